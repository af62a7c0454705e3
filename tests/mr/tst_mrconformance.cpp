// The multirotor pages pass the conformance test.
#include "kvtest.h"
#include "mrpages.h"
#include "paraconformancesuite.h"

class tst_MRConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override { return mrtest::pages(); }
};

KV_TEST(tst_MRConformance)
#include "tst_mrconformance.moc"
