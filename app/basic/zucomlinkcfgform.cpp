/*
 * Sends the telemetry period and the multi-plane switch as separate requests through one record
 * port, and shows each answer when it arrives. The constructor ties three reply ids to three
 * handlers; a click only sends, and the matching handler later logs the outcome, flashes the lamp
 * and, on failure of a write, opens an error box. The rate choice lives in m_rateIndex, because
 * the combo box is emptied and refilled on each language change. The multi-plane mode last read
 * lives in m_record, from which the buttons are set again after a refused write.
 */
#include "zucomlinkcfgform.h"

#include "ui_zucomlinkcfgform.h"

#include "msglooper.h"
#include "zucustommessagebox.h"
#include "zulogger.h"

namespace {

// The rate choices in Hz and the periods they write.
const char* const kRates[] = { "5", "10" };
// Must equal the number of entries in kRates: it bounds the index accepted from the combo box.
constexpr int kRateCount = 2;

// The period is 1000 divided by the rate: index 0 (5 Hz) gives 200, index 1 (10 Hz) gives 100. Any
// other index, also the -1 of an empty box, gives 100, so a new entry in kRates needs its own case
// here.
ushort periodOf(int index)
{
    return index == 0 ? 200 : 100;
}

const char* outcome(bool ok)
{
    return ok ? "Successful" : "Failed";
}

} // namespace

ZuComLinkCfgForm::ZuComLinkCfgForm(QWidget* parent, MsgLooper* looper)
    : ZUPrivateWidget(parent, looper)
    , ui(new Ui::ZuComLinkCfgForm)
    , m_port(new ZuRecordPort(this, nullptr, nullptr, QueueSlots))
    , m_rateTip(this, QStringLiteral(":/resources/basic_commpara_telfequency_%1.html"), 60, 80, TipHeight)
    , m_multiPlaneTip(this, QStringLiteral(":/resources/basic_commpara_multimode_%1.html"), 80, 250, TipHeight)
{
    ui->setupUi(this);
    m_port->setLooper(looper);
    m_port->on(TelPeriodReplyId, [this](const uchar* r) { onTelPeriodReply(r); });
    m_port->on(SetMultiPlaneReplyId, [this](const uchar* r) { onSetMultiPlaneReply(r); });
    m_port->on(GetMultiPlaneReplyId, [this](const uchar* r) { onGetMultiPlaneReply(r); });
    ui->btn_MultiPlaneInfoDownload->setDownUpStyle(true);
    ui->btn_MultiPlaneInfoUpload->setDownUpStyle(false);
    ui->btn_TelPeriodInfoUpload->setDownUpStyle(false);
    fillRates();
}

ZuComLinkCfgForm::~ZuComLinkCfgForm()
{
    // Leave the message loop before the widgets go, since the reply handlers write to ui.
    if (looper()) looper()->removeMsgHandler(this);
    delete ui;
}

void ZuComLinkCfgForm::retranslate()
{
    setWindowTitle(tr("MsgComLinkCfgForm"));
    ui->group_TelPeriod->setTitle(tr("GpbTelPeriod"));
    ui->label_TelPeriod->setText(tr("LabPeriod"));
    ui->group_MultiPlaneInfo->setTitle(tr("GpbMultiPlaneId"));
    ui->label_MultiPlane->setText(tr("LabMultiPlaneId"));
    ui->rBtn_MPDisabled->setText(tr("RBtnDisabled"));
    ui->rBtn_MPEnabled->setText(tr("RBtnEnable"));
    fillRates();
    m_rateTip.toggle(ui->btnTelPeriodParaMsgTip, true);
    m_multiPlaneTip.toggle(ui->btnMultiPlaneParaMsgTip, true);
}

bool ZuComLinkCfgForm::saveParaToFile(QJsonObject&)
{
    return true;
}

bool ZuComLinkCfgForm::loadParaFromFile(QJsonObject, bool)
{
    return true;
}

void ZuComLinkCfgForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    m_port->setProtocol(protocol);
}

void ZuComLinkCfgForm::handleMessage(const tdu1* msg, int len, bool ok)
{
    m_port->receive(msg, len, ok);
}

// Clearing the box drops its selection, so the choice is put back from m_rateIndex. That is why
// the index is kept outside the widget.
void ZuComLinkCfgForm::fillRates()
{
    ui->cmb_TelPeriodInfoValue->clear();
    for (const char* rate : kRates)
        ui->cmb_TelPeriodInfoValue->addItem(QLatin1String(rate));
    ui->cmb_TelPeriodInfoValue->setCurrentIndex(m_rateIndex);
}

// Qt emits activated only for a choice by the user, so the clear and refill in fillRates cannot
// overwrite m_rateIndex.
void ZuComLinkCfgForm::on_cmb_TelPeriodInfoValue_activated(int index)
{
    if (index >= 0 && index < kRateCount) m_rateIndex = index;
}

void ZuComLinkCfgForm::on_btn_TelPeriodInfoUpload_clicked()
{
    ZULogger::instance()->debug(1, "Upload Telemetery Period[Manual]");
    const ushort period = periodOf(ui->cmb_TelPeriodInfoValue->currentIndex());
    m_port->sendRequest([period](ZUFcsProtocolBase* p, uchar& len) { return p->setTelPeriod(period, len); });
}

void ZuComLinkCfgForm::onTelPeriodReply(const uchar* record)
{
    // Two things must hold for success: the record parses (return value 0) and the result byte the
    // controller sent is 0.
    uchar result = 0;
    // A reply that does not parse is a failure, not a success.
    const bool ok = m_port->protocol()->respondSetTelPeriod(record, &result) == 0 && result == 0;
    ZULogger::instance()->info(0, "%s to upload Telemetery Period[Manual]", outcome(ok));
    ZuRecordPort::flash(ui->label_TelPeriodInforRxDataIcon, ok);
    if (!ok) {
        ZuCustomMessageBox::error(nullptr, tr("MsgError"), tr("MsgUploadingSetTelPeriodFailed"));
        return;
    }
    // The signal carries the rate in Hz, not the period sent: with "10" selected, 100 is written
    // and 10 is emitted. Text that is no number, or lies outside 1 to 1000, emits nothing.
    bool converted = false;
    const int rate = ui->cmb_TelPeriodInfoValue->currentText().toInt(&converted, 10);
    if (converted && rate >= 1 && rate <= 1000) emit sigUploadTelcCycle(rate);
}

void ZuComLinkCfgForm::on_btn_MultiPlaneInfoDownload_clicked()
{
    ZULogger::instance()->debug(1, "Download Multi-Plane FcsID[Manual]");
    m_port->sendRequest([](ZUFcsProtocolBase* p, uchar& len) { return p->getMulitPlaneFcsId(len); });
}

void ZuComLinkCfgForm::onGetMultiPlaneReply(const uchar* record)
{
    // Parsed into a local record first, so a reply that does not parse leaves m_record and the
    // radio buttons as they were.
    tGetFcsDevIdAck ack {};
    const bool ok = m_port->protocol()->respondGetMulitPlaneFcsId(record, &ack) == 0;
    if (ok) {
        m_record = ack;
        showMultiPlane(ack);
    }
    ZULogger::instance()->debug(0, "%s to download Multi-Plane FcsID[Manual]", outcome(ok));
    ZuRecordPort::flash(ui->label_MultiPlaneInfoRxDataIcon, ok);
}

void ZuComLinkCfgForm::on_btn_MultiPlaneInfoUpload_clicked()
{
    ZULogger::instance()->debug(1, "Upload Multi-Plane FcsID[Manual]");
    // Captured by value below, so the request does not depend on the buttons after the click.
    const uchar flag = ui->rBtn_MPDisabled->isChecked() ? 0 : 1;
    m_port->sendRequest([flag](ZUFcsProtocolBase* p, uchar& len) { return p->setMulitPlaneFcsId(flag, len); });
}

void ZuComLinkCfgForm::onSetMultiPlaneReply(const uchar* record)
{
    uchar result = 0;
    const bool ok = m_port->protocol()->respondSetMulitPlaneFcsId(record, &result) == 0 && result == 0;
    ZULogger::instance()->info(0, "%s to upload Multi-Plane FcsID[Manual]", outcome(ok));
    ZuRecordPort::flash(ui->label_MultiPlaneInfoRxDataIcon, ok);
    if (ok) return;
    // The controller keeps what it had: show the mode last read from it.
    showMultiPlane(m_record);
    ZuCustomMessageBox::error(nullptr, tr("MsgError"), tr("MsgUploadingSetMultiPlaneFcsIdFailed"));
}

// Only the id 1 counts as enabled. Any other value selects Disabled, and so does the zeroed record
// held before the first read.
void ZuComLinkCfgForm::showMultiPlane(const tGetFcsDevIdAck& record)
{
    if (record.fcsId() == 1)
        ui->rBtn_MPEnabled->setChecked(true);
    else
        ui->rBtn_MPDisabled->setChecked(true);
}

void ZuComLinkCfgForm::on_btnTelPeriodParaMsgTip_clicked()
{
    m_rateTip.toggle(ui->btnTelPeriodParaMsgTip, false);
}

void ZuComLinkCfgForm::on_btnMultiPlaneParaMsgTip_clicked()
{
    m_multiPlaneTip.toggle(ui->btnMultiPlaneParaMsgTip, false);
}
