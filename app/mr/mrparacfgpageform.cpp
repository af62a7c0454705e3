#include "mrparacfgpageform.h"

#include "vibanalyzeform.h"

// Rows in list order; the batch runs attitude, angular velocity, height, location, gimbal
// follow, vibration; export and import take attitude, then vibration, then the rest.
MRParaCfgPageForm::MRParaCfgPageForm(QWidget* parent, MsgLooper* looper)
    : ZuContainerPage(parent, looper, "MRParaCfgPageForm", ZuNavigator::guideList("listWidget_GuideII"))
{
    registerTelemetryMetaTypes();
    setWindowTitle(tr("MsgMRParaCfgForm"));
    m_vib = addChild<VIBAnalyzeForm>(ZuChildDesc(
        QT_TRANSLATE_NOOP("MRParaCfgPageForm", "BtnVIBSupp"), QT_TRANSLATE_NOOP("MRParaCfgPageForm", "MRVIBAnalyze"))
                                         .at(ZuChildDesc::BatchOrder, 5)
                                         .at(ZuChildDesc::ExportOrder, 1)
                                         .at(ZuChildDesc::ImportOrder, 1)
                                         .relayTelemetry());
    children().setCurrent(0);
}
