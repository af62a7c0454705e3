// The extended-parameter tab passes the conformance test on its own commands.
#include "extparapages.h"
#include "kvtest.h"
#include "paraconformancesuite.h"

class tst_ACExtParaConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override { return assigntest::extParaPages(); }
};

KV_TEST(tst_ACExtParaConformance)
#include "tst_acextparaconformance.moc"
