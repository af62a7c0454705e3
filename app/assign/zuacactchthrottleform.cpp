#include "zuacactchthrottleform.h"

#include "ui_zuacactchthrottleform.h"
#include "zuactuningmembers.h"

#include <QCoreApplication>

namespace {
const char kContext[] = "ZuACActCHThrottleForm";
const char* const kEngineKeys[] = {
    QT_TRANSLATE_NOOP("ZuACActCHThrottleForm", "LabUseEngine"),
    QT_TRANSLATE_NOOP("ZuACActCHThrottleForm", "LabUseEleEngine"),
    QT_TRANSLATE_NOOP("ZuACActCHThrottleForm", "LabSetMinTHR"),
    QT_TRANSLATE_NOOP("ZuACActCHThrottleForm", "LabSetIdleTHR"),
    QT_TRANSLATE_NOOP("ZuACActCHThrottleForm", "LabSetMaxTHR"),
};
} // namespace

ZuACActCHThrottleForm::ZuACActCHThrottleForm(const QString& key, QWidget* parent, MsgLooper* looper, int channelIndex)
    : ZuActuningForm(parent, looper, zutune::throttle(), channelIndex)
    , ui(new Ui::ZuACActCHThrottleForm)
{
    Q_UNUSED(key);
    Q_UNUSED(kEngineKeys);
    ui->setupUi(this);
    initForm();
    ui->btnSwtEngne->setClickCount(2);
    connect(ui->btnSwtEngne, &ZuMultiClickBtn::onMultiClickEvent, this, &ZuACActCHThrottleForm::onbtnSwtEngineClicked);
    m_engine = false;
    onbtnSwtEngineClicked();
}

ZuACActCHThrottleForm::~ZuACActCHThrottleForm()
{
    delete ui;
}

void ZuACActCHThrottleForm::onbtnSwtEngineClicked()
{
    m_engine = !m_engine;
    retranslatePage();
}

void ZuACActCHThrottleForm::retranslatePage()
{
    ZuActuningForm::retranslatePage();
    auto tr = [](const char* key) { return QCoreApplication::translate(kContext, key); };
    ui->labelEngineTip->setText(tr(m_engine ? "LabUseEngine" : "LabUseEleEngine"));
    ui->btnSetMinTHR->setText(tr(m_engine ? "LabSetMinTHR" : "LabSetIdleTHR"));
    ui->btnSetMaxTHR->setText(tr("LabSetMaxTHR"));
    for (QWidget* w : { static_cast<QWidget*>(ui->btnSetFlameout), static_cast<QWidget*>(ui->spinBoxFlameout),
             static_cast<QWidget*>(ui->labelFlameoutUnit) })
        w->setVisible(!m_engine);
}

bool ZuACActCHThrottleForm::adjustUpload(QByteArray& bytes)
{
    if (bytes.size() != 9) return false;
    const int posMax = int(uchar(bytes[0])) | int(uchar(bytes[1])) << 8;
    const int posMin = int(uchar(bytes[4])) | int(uchar(bytes[5])) << 8;
    const int mid = middleOf(posMax, posMin);
    bytes[2] = char(mid & 0xFF);
    bytes[3] = char((mid >> 8) & 0xFF);
    return true;
}
