// The mixing-matrix page passes the conformance test: the rows of both tables and, on a
// quad-plane, the control allocation with the VTOL type.
#include "kvtest.h"
#include "paraconformancesuite.h"
#include "zuctrllayoutmatrixform.h"

namespace {

QWidget* makeMatrixPage(const QString& kv, PROTOCOL_TYPE type)
{
    paratest::prepareRegistry(type);
    const tVer v { 44, 2, 12, 0 };
    ZuKeldroInstance::instance()->setGNCVer(&v);
    // The matrix objects of an export hold only rows read before: every row starts read, so
    // that a file written after one structure's transfer imports whole.
    const uchar zero[7] = {};
    for (int id = 176; id < 200; ++id)
        ZuKeldroInstance::instance()->paraManage.setParaData(ZuCtrlLayoutMatrixForm::matrixRowKey(id), zero, 7);
    auto* page = new ZuCtrlLayoutMatrixForm(nullptr, nullptr, kv);
    page->setProtocol(paratest::protocolOf(type));
    page->updateGNCVerType();
    return page;
}

QList<paratest::PageUnderTest> matrixPages()
{
    return { { "ZuCtrlLayoutMatrixForm FW", PROTOCOL_FCS_FW, makeMatrixPage, paratest::kitOf<ZuCtrlLayoutMatrixForm> },
        { "ZuCtrlLayoutMatrixForm QP", PROTOCOL_FCS_QP, makeMatrixPage, paratest::kitOf<ZuCtrlLayoutMatrixForm> } };
}

} // namespace

class tst_CtrlLayoutMatrixConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override { return matrixPages(); }
};

KV_TEST(tst_CtrlLayoutMatrixConformance)
#include "tst_ctrllayoutmatrixconformance.moc"
