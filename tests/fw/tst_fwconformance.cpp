// The fixed-wing pages pass the conformance test on FW and QP.
#include "fwpages.h"
#include "kvtest.h"
#include "paraconformancesuite.h"

class tst_FWConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override { return fwtest::pages(); }
};

KV_TEST(tst_FWConformance)
#include "tst_fwconformance.moc"
