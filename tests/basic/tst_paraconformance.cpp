// The vibration page and a registry-road test page pass the conformance test.
#include "kvtest.h"
#include "paraconformancesuite.h"
#include "testpages.h"

class tst_ParaConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override { return paratest::conformancePages(); }
};

KV_TEST(tst_ParaConformance)
#include "tst_paraconformance.moc"
