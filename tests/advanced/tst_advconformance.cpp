// The take-off and landing pages pass the conformance test.
#include "advancedpages.h"
#include "kvtest.h"
#include "paraconformancesuite.h"

class tst_AdvConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override { return advtest::pages(); }
};

KV_TEST(tst_AdvConformance)
#include "tst_advconformance.moc"
