#include "fwparacfgpageform.h"

#include "msglooper.h"
#include "vibanalyzeform.h"
#include "zukeldroinstance.h"

FWParaCfgPageForm::FWParaCfgPageForm(QWidget* parent, MsgLooper* looper)
    : ZUPrivateWidget(parent, looper)
    , m_children(this, "FWParaCfgPageForm")
{
    setObjectName(QStringLiteral("FWParaCfgPageForm"));
    registerTelemetryMetaTypes();
    ZUFcsProtocolBase* protocol = looper ? looper->fcsProtocol() : nullptr;
    // The QP vehicle shows the page in the multirotor container.
    if (!protocol || protocol->getProtocolType() != PROTOCOL_FCS_FW) return;
    m_vib = new VIBAnalyzeForm(this, looper);
    m_vib->setAdvancedFeature(ZuKeldroInstance::instance()->getAdvancedFeature());
    m_vib->setProtocol(protocol);
    looper->addMsgHandler(m_vib);
    m_children.addPage({ m_vib, m_vib, "BtnVIBSupp", "MsgVIBSupp", [this] { m_vib->clearImportState(); },
        [this] { m_vib->markImportMissing(); }, [this] { return m_vib->importMessage(); } });
    connect(this, &FWParaCfgPageForm::readyDispatchTelemetry, m_vib, &VIBAnalyzeForm::onDispatchTelemetry);
}

FWParaCfgPageForm::~FWParaCfgPageForm()
{
    if (looper() && m_vib) looper()->removeMsgHandler(m_vib);
}

void FWParaCfgPageForm::setChildTaskHandler(IDownUpTaskHandler* handler)
{
    m_children.setTaskHandler(handler);
}

void FWParaCfgPageForm::setTaskHandler(IDownUpTaskHandler* handler)
{
    DownUpTaskItem::setTaskHandler(handler);
    m_children.setTaskHandler(handler);
}

void FWParaCfgPageForm::setTaskMode(DownUpTaskMode mode)
{
    DownUpTaskItem::setTaskMode(mode);
    m_children.setTaskMode(mode);
}

int FWParaCfgPageForm::taskStepCount(bool isDownload)
{
    return m_children.taskStepCount(isDownload);
}

bool FWParaCfgPageForm::startTaskStep(bool isDownload, int step)
{
    m_step = step;
    return m_children.startTaskStep(isDownload, step);
}

bool FWParaCfgPageForm::saveParaToFile(QJsonObject& json)
{
    return m_children.saveParaToFile(json);
}

bool FWParaCfgPageForm::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    m_importMessage.clear();
    return m_children.loadParaFromFile(json, bRealLoad, m_importMessage);
}

void FWParaCfgPageForm::retranslate()
{
    m_children.retranslate();
}
