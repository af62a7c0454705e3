#include "fwparacfgpageform.h"

#include "msglooper.h"
#include "vibanalyzeform.h"
#include "zukeldroinstance.h"

FWParaCfgPageForm::FWParaCfgPageForm(QWidget* parent, MsgLooper* looper)
    : ZuContainerPage(parent, looper, "FWParaCfgPageForm")
{
    registerTelemetryMetaTypes();
    ZUFcsProtocolBase* protocol = looper ? looper->fcsProtocol() : nullptr;
    // The QP vehicle shows the page in the multirotor container.
    if (!protocol || protocol->getProtocolType() != PROTOCOL_FCS_FW) return;
    m_vib = new VIBAnalyzeForm(this, looper);
    m_vib->setAdvancedFeature(ZuKeldroInstance::instance()->getAdvancedFeature());
    m_vib->setProtocol(protocol);
    addPage(zuChildPage(m_vib, QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnVIBSupp"),
                QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgVIBSupp")),
        m_vib);
    connect(this, &FWParaCfgPageForm::readyDispatchTelemetry, m_vib, &VIBAnalyzeForm::onDispatchTelemetry);
}
