#include "fwparacfgpageform.h"

#include "vibanalyzeform.h"

FWParaCfgPageForm::FWParaCfgPageForm(QWidget* parent, MsgLooper* looper)
    : ZuContainerPage(parent, looper, "FWParaCfgPageForm", ZuNavigator::guideList("listWidget_GuideII"))
{
    registerTelemetryMetaTypes();
    ZUFcsProtocolBase* protocol = looper ? looper->fcsProtocol() : nullptr;
    // The QP vehicle shows the page in the multirotor container.
    m_vib = addChild<VIBAnalyzeForm>(
        ZuChildDesc(
            QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnVIBSupp"), QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgVIBSupp"))
            .when([protocol] { return protocol && protocol->getProtocolType() == PROTOCOL_FCS_FW; })
            .relayTelemetry());
}
