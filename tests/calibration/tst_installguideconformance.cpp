// The installation page's attitude and antenna tables pass the conformance test, on the
// structures' own records (the external antenna shares the main antenna's table).
#include "installationguideform.h"
#include "kvtest.h"
#include "paraconformancesuite.h"
#include "zukeldroinstance.h"

namespace {

QByteArray record(quint8 id, const QByteArray& data)
{
    return gncsupport::record(id, data.constData(), data.size());
}

paratest::PageUnderTest installPage(const char* name, int type)
{
    paratest::PageUnderTest p { name, protocolTypeOf(type).value(),
        [](const QString& kv, PROTOCOL_TYPE vehicleType) {
            paratest::prepareRegistry(vehicleType);
            // The long antenna record.
            const tVer version { 8, 2, 19, 0 };
            ZuKeldroInstance::instance()->setGNCVer(&version);
            auto* page = new InstallationGuideForm(nullptr, nullptr, kv);
            page->setProtocol(paratest::protocolOf(vehicleType));
            page->updateGNCVerType();
            return static_cast<QWidget*>(page);
        },
        paratest::kitOf<InstallationGuideForm> };
    p.replyRecord = [](int s, const QByteArray& bytes) {
        return record(s == InstallationGuideForm::AttAngle ? 0xF1 : 0xF3, bytes);
    };
    p.ackRecord = [](int s, quint8 result) {
        return s == InstallationGuideForm::AttAngle ? record(0xF0, QByteArray(1, char(result)))
                                                    : record(0xF2, QByteArray(1, '\0') + char(result));
    };
    // The antenna byte picks the record's antenna; it is no field of its own.
    p.covers = [](int s, int f) {
        return s == InstallationGuideForm::AttAngle || (s == InstallationGuideForm::MainAntenna && f < 5);
    };
    return p;
}

} // namespace

class tst_InstallGuideConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override
    {
        return { installPage("InstallationGuideForm/MR", 1), installPage("InstallationGuideForm/QP", 3) };
    }
};

KV_TEST(tst_InstallGuideConformance)
#include "tst_installguideconformance.moc"
