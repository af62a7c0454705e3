#include "mrparacfgpageform.h"

#include "msglooper.h"
#include "vibanalyzeform.h"
#include "zukeldroinstance.h"

MRParaCfgPageForm::MRParaCfgPageForm(QWidget* parent, MsgLooper* looper)
    : ZUPrivateWidget(parent, looper)
    , m_children(this, "MRParaCfgPageForm")
{
    setObjectName(QStringLiteral("MRParaCfgPageForm"));
    registerTelemetryMetaTypes();
    m_vib = new VIBAnalyzeForm(this, looper);
    m_vib->setAdvancedFeature(ZuKeldroInstance::instance()->getAdvancedFeature());
    m_vib->setProtocol(looper ? looper->fcsProtocol() : nullptr);
    if (looper) looper->addMsgHandler(m_vib);
    m_children.addPage({ m_vib, m_vib, "BtnVIBSupp", "MRVIBAnalyze", [this] { m_vib->clearImportState(); },
        [this] { m_vib->markImportMissing(); }, [this] { return m_vib->importMessage(); } });
    connect(this, &MRParaCfgPageForm::readyDispatchTelemetry, m_vib, &VIBAnalyzeForm::onDispatchTelemetry);
}

MRParaCfgPageForm::~MRParaCfgPageForm()
{
    if (looper()) looper()->removeMsgHandler(m_vib);
}

void MRParaCfgPageForm::setChildTaskHandler(IDownUpTaskHandler* handler)
{
    m_children.setTaskHandler(handler);
}

void MRParaCfgPageForm::setTaskHandler(IDownUpTaskHandler* handler)
{
    DownUpTaskItem::setTaskHandler(handler);
    m_children.setTaskHandler(handler);
}

void MRParaCfgPageForm::setTaskMode(DownUpTaskMode mode)
{
    DownUpTaskItem::setTaskMode(mode);
    m_children.setTaskMode(mode);
}

int MRParaCfgPageForm::taskStepCount(bool isDownload)
{
    return m_children.taskStepCount(isDownload);
}

bool MRParaCfgPageForm::startTaskStep(bool isDownload, int step)
{
    m_step = step;
    return m_children.startTaskStep(isDownload, step);
}

bool MRParaCfgPageForm::saveParaToFile(QJsonObject& json)
{
    return m_children.saveParaToFile(json);
}

bool MRParaCfgPageForm::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    m_importMessage.clear();
    return m_children.loadParaFromFile(json, bRealLoad, m_importMessage);
}

void MRParaCfgPageForm::retranslate()
{
    m_children.retranslate();
}
