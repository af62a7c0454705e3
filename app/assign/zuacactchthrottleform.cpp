/*
 * Keeps the throttle's middle position tied to its two ends and switches the captions between two
 * engine modes. The m_engine flag drives retranslatePage(), which sets texts and visibility
 * together. The middle is recomputed both while an end is edited and again just before an upload,
 * through the same middleOf().
 */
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
    // The click handler flips the flag, so starting from false leaves the form in engine mode,
    // with the flame-out controls hidden, and sets the first captions in the same call.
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
    // The base goes first, so the mode's captions below are the ones that stay.
    ZuActuningForm::retranslatePage();
    auto tr = [](const char* key) { return QCoreApplication::translate(kContext, key); };
    ui->labelEngineTip->setText(tr(m_engine ? "LabUseEngine" : "LabUseEleEngine"));
    ui->btnSetMinTHR->setText(tr(m_engine ? "LabSetMinTHR" : "LabSetIdleTHR"));
    ui->btnSetMaxTHR->setText(tr("LabSetMaxTHR"));
    for (QWidget* w : { static_cast<QWidget*>(ui->btnSetFlameout), static_cast<QWidget*>(ui->spinBoxFlameout),
             static_cast<QWidget*>(ui->labelFlameoutUnit) })
        w->setVisible(!m_engine);
}

// The middle goes out halfway between the two ends.
bool ZuACActCHThrottleForm::adjustUpload(QByteArray& bytes)
{
    // The base may change the bytes or refuse the upload, so the middle is taken from the ends it
    // leaves. Ends of 2000 and 1001 give 1500.5, which is sent as 1500.
    if (!ZuActuningForm::adjustUpload(bytes)) return false;
    setPosition(bytes, PosMid, middleOf(positionOf(bytes, PosMax), positionOf(bytes, PosMin)));
    return true;
}

// A typed end moves the middle with it: the edit holds the middle the upload sends.
void ZuACActCHThrottleForm::followEdit(QByteArray& record)
{
    setPosition(record, PosMid, middleOf(positionOf(record, PosMax), positionOf(record, PosMin)));
}
