// The multirotor output-channel page passes the conformance test: the actuator records behind
// their groups and the landing gear on the registry road.
#include "kvtest.h"
#include "paraconformancesuite.h"

#include "zukeldroinstance.h"
#include "zumrassignctrlexform.h"

namespace {

QWidget* makePage(const QString& kv, PROTOCOL_TYPE type)
{
    paratest::prepareRegistry(type);
    const tVer v { 41, 2, 19, 0 };
    ZuKeldroInstance::instance()->setGNCVer(&v);
    auto* page = new ZuMRAssignCtrlExForm(nullptr, nullptr, kv);
    page->setProtocol(paratest::protocolOf(type));
    page->updateGNCVerType();
    return page;
}

} // namespace

class tst_MRAssignCtrlExConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override
    {
        paratest::PageUnderTest row { "ZuMRAssignCtrlExForm MR", PROTOCOL_FCS_MR, makePage,
            paratest::kitOf<ZuMRAssignCtrlExForm> };
        // The parameter file does not carry the landing gear's remote-control byte (its own
        // tests cover it).
        row.covers = [](int s, int f) { return !(s == ZuMRAssignCtrlExForm::LandingGear && f == 2); };
        return { row };
    }
};

KV_TEST(tst_MRAssignCtrlExConformance)
#include "tst_mrassignctrlexconformance.moc"
