// The motor layout page passes the conformance test: control allocation and thrust curve.
#include "kvtest.h"
#include "paraconformancesuite.h"
#include "zuenginelayoutsettingform.h"

#include <QComboBox>

namespace {

QList<paratest::PageUnderTest> layoutPages()
{
    return { { "ZuEngineLayoutSettingForm", PROTOCOL_FCS_MR,
        [](const QString& kv, PROTOCOL_TYPE type) {
            paratest::prepareRegistry(type);
            const tVer v { 41, 2, 12, 0 };
            ZuKeldroInstance::instance()->setGNCVer(&v);
            auto* page = new ZuEngineLayoutSettingForm(nullptr, nullptr, kv);
            page->setProtocol(paratest::protocolOf(type));
            page->updateGNCVerType();
            // Uploads of the allocation need fresh standby.
            page->setFcsState(1);
            return static_cast<QWidget*>(page);
        },
        paratest::kitOf<ZuEngineLayoutSettingForm>,
        // With the common engine type the allocation goes out with PlusMax 1940 and PlusStop 920;
        // with any other its pulses as they came.
        [](int structure, QByteArray& bytes, const paratest::Harness& h) {
            const auto* engine = h.page->findChild<QComboBox*>(QStringLiteral("cmb_EngineType"));
            if (structure != 0 || !engine || engine->currentIndex() != 0) return;
            bytes.replace(9, 2, QByteArray("\x94\x07", 2));
            bytes.replace(13, 2, QByteArray("\x98\x03", 2));
        } } };
}

} // namespace

class tst_EngineLayoutConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override { return layoutPages(); }
};

KV_TEST(tst_EngineLayoutConformance)
#include "tst_enginelayoutconformance.moc"
