#include "mrparacfgpageform.h"

#include "msglooper.h"
#include "vibanalyzeform.h"
#include "zukeldroinstance.h"

MRParaCfgPageForm::MRParaCfgPageForm(QWidget* parent, MsgLooper* looper)
    : ZuContainerPage(parent, looper, "MRParaCfgPageForm")
{
    registerTelemetryMetaTypes();
    m_vib = new VIBAnalyzeForm(this, looper);
    m_vib->setAdvancedFeature(ZuKeldroInstance::instance()->getAdvancedFeature());
    m_vib->setProtocol(looper ? looper->fcsProtocol() : nullptr);
    addPage(zuChildPage(m_vib, QT_TRANSLATE_NOOP("MRParaCfgPageForm", "BtnVIBSupp"),
                QT_TRANSLATE_NOOP("MRParaCfgPageForm", "MRVIBAnalyze")),
        m_vib);
    connect(this, &MRParaCfgPageForm::readyDispatchTelemetry, m_vib, &VIBAnalyzeForm::onDispatchTelemetry);
}
