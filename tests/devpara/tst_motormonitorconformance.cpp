// The motor self-check and motor-monitor page passes the conformance test.
#include "kvtest.h"
#include "paraconformancesuite.h"
#include "zukeldroinstance.h"
#include "zumotormonitorparaform.h"

namespace {

paratest::PageUnderTest motorPage(const char* name, PROTOCOL_TYPE type)
{
    return { name, type,
        [](const QString& kv, PROTOCOL_TYPE vehicleType) {
            paratest::prepareRegistry(vehicleType);
            // The structures are part of the file from 2.15.1 on.
            const tVer version { 8, 2, 19, 0 };
            ZuKeldroInstance::instance()->setGNCVer(&version);
            auto* page = new ZuMotorMonitorParaForm(nullptr, nullptr, kv);
            page->setProtocol(paratest::protocolOf(vehicleType));
            return static_cast<QWidget*>(page);
        },
        paratest::kitOf<ZuMotorMonitorParaForm> };
}

} // namespace

class tst_MotorMonitorConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override
    {
        // The quad-plane shows all four structures.
        return { motorPage("ZuMotorMonitorParaForm/QP", PROTOCOL_FCS_QP) };
    }
};

KV_TEST(tst_MotorMonitorConformance)
#include "tst_motormonitorconformance.moc"
