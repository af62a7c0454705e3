/*
 * Shows and edits the output record that fires the camera, together with the camera timing.
 * m_record is the form's own copy of that record: showRecord() fills it, setPulse() writes typed
 * or clicked widths into it and into the kit, and the preUpload hook puts those widths into the
 * outgoing bytes. The record's channel depends on the output mode and the controller model, so the
 * kit is repointed before the channel is downloaded or uploaded, and reload() runs when mode or
 * model is updated.
 */
#include "zuacactchphotoform.h"

#include "ui_zuacactchphotoform.h"
#include "zucontrols.h"
#include "zukeldroinstance.h"
#include "zuprivatepushbutton.h"
#include "zuspinbox.h"
#include "zuversion.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

namespace {

const char kContext[] = "ZuACActCHPhotoForm";
// The PWM and S.BUS records are of one size.
const int kRecordSize = zucat::family(zucat::ActuatorPwm).size;
// Top of both width boxes and the high value of an edge trigger, whose other width is 0.
constexpr int kEdgeHigh = 20000;
constexpr int kPhotoTenMs = 500;
constexpr int kPhotoSeries = 10;
enum Page { EdgePage = 0, LevelPage = 1 };
// ChainGroup moves the channel record and the timing; BatchGroup moves the timing alone, so a
// batch never touches the channel record through this form.
enum Group { ChainGroup = 0, BatchGroup = 1 };
// The pulse widths in the channel record's fields: written by the form, kept as an edit.
enum ChannelField { MaxField = 0, MinField = 1 };

// The members of the channel record the form uses.
enum Member { PosMax, PosMin, Reverse };
// The table must stay in the order of Member, which indexes it. It is resolved once, and the
// places found for PWM1 serve for whichever channel the record came from, S.BUS included.
const ZuMemberPlace& placeOf(Member m)
{
    static const ZuMemberPlace places[3] = { zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMax"),
        zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMin"), zuMemberPlace("ActuatorPWMInfo.PWM1", "Reverse") };
    return places[m];
}

int valueOf(const QByteArray& r, Member m)
{
    // Stays 0 if the read leaves it alone; a fraction would be cut off by the conversion to int.
    double v = 0;
    placeOf(m).read(r, v);
    return int(v);
}

void setValue(QByteArray& r, Member m, int v)
{
    placeOf(m).write(r, v);
}

// The rest and photo pulse widths of a record: posMax holds the photo width unless reversed.
int restOf(const QByteArray& r)
{
    return valueOf(r, Reverse) ? valueOf(r, PosMax) : valueOf(r, PosMin);
}

int photoOf(const QByteArray& r)
{
    // With PosMax 20000 and PosMin 0, a plain record rests at 0 and fires at 20000; with Reverse
    // set it rests at 20000 and fires at 0.
    return valueOf(r, Reverse) ? valueOf(r, PosMin) : valueOf(r, PosMax);
}

// The camera trigger's output: channel 15 on model 4 and 5 controllers, 10 on the others.
int cameraChannel(quint8 versionType)
{
    return zuversion::isModel4Or5(versionType) ? 15 : 10;
}

const zucat::ChannelFamily& cameraFamily(quint8 mode)
{
    return zucat::family(mode == 2 ? zucat::ActuatorSbus : zucat::ActuatorPwm);
}

const zucat::Para& cameraInfo()
{
    static const zucat::Para* p = zucat::find("CameraInfoCtrlPara");
    return *p;
}

} // namespace

ZuACActCHPhotoForm::ZuACActCHPhotoForm(
    QWidget* parent, MsgLooper* looper, int channelIndex, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(new Ui::ZuACActCHPhotoForm)
    , m_record(kRecordSize, '\0')
{
    Q_UNUSED(channelIndex); // the camera output follows the output mode and the model
    m_ui->setupUi(this);

    // The camera channel's record travels as the registry holds it, its two pulse widths the
    // form's (a typed width is an edit of the record); the camera timing is shown in its two boxes.
    ZuParaStruct channel = ZuParaStruct::of("ActuatorPWMInfo.PWM10", ChainGroup);
    channel.titleKey = QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "LabSpecTrigger");
    channel.onRegistry().notExported().notImported();
    // Both widths are declared as set by the page because no box maps to a fixed field: Reverse
    // decides which box belongs to PosMax.
    channel.with({ ZuParaField::member("PosMax").pageSet(), ZuParaField::member("PosMin").pageSet() });
    ZuParaStruct info = ZuParaStruct::of("CameraInfoCtrlPara", ChainGroup)
                            .title(QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "MsgCameraInfo"))
                            .onRegistry()
                            .with({ ZuParaField::member("FocusTime")
                                        .shown("spinBoxExpoDelay", "labelExpoDelay", "labelExpoDelayRange")
                                        .config("ExposureDelay", "CameraControl")
                                        .configFrom("ExtPrefParaForm")
                                        .intRange(1000, 0, 1),
                                ZuParaField::member("RetainTime")
                                    .shown("spinBoxHoleTime", "labelHoleTime", "labelHoleTimeRange")
                                    .config("ShutterKept", "CameraControl")
                                    .configFrom("ExtPrefParaForm")
                                    .intRange(2000, 0, 10) });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "WndACActCHPhotoForm");
    desc.configElement = "ExtPrefParaForm";
    desc.structs = { channel, info };
    // Its over-range entries name the actuator page the form is shown on and the form.
    desc.groups = { ZuParaGroup { nullptr, QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "WndACActCHPhotoForm"),
                        "label_PhotoRxDataIcon", "btn_PhotoDownload", "btn_PhotoUpload", { Channel, CameraInfo } },
        { nullptr, nullptr, "label_PhotoRxDataIcon", nullptr, nullptr, { CameraInfo } } };
    desc.batchGroups = { BatchGroup };
    desc.options = ZuTransferOptions::timed(500);
    desc.options.giveUp = ZuTransferOptions::BoxInManual;
    desc.log.downloadRequest = "Download Act Photo parameter[%s]";
    desc.log.downloadOk = "Successful to download Basic Feature parameter[0x%x]";
    desc.log.downloadFailed = "Failed to download Basic Feature parameter[0x%x]";
    desc.log.uploadRequest = "Upload Basic Profile of Flight control parameter[%s][%s]";
    desc.log.uploadResult = "%s to upload Basic Parametr FW 0x%x";
    // Only the channel record is touched. Its two widths come from m_record, which can hold values
    // the boxes had to clamp, and the other bytes go out as the kit supplied them. A record of
    // another size is refused rather than patched at wrong places.
    desc.preUpload = [this](int s, QByteArray& bytes) {
        if (s != Channel) return ZuUploadVerdict::send();
        if (bytes.size() != kRecordSize) return ZuUploadVerdict::refuse();
        setValue(bytes, PosMax, valueOf(m_record, PosMax));
        setValue(bytes, PosMin, valueOf(m_record, PosMin));
        return ZuUploadVerdict::send();
    };
    buildKit(desc, kvconfigFile);

    // The range is set before valueChanged is connected, so setting up the boxes cannot count as
    // an edit.
    for (QSpinBox* box :
        { static_cast<QSpinBox*>(m_ui->spinBoxLTDefaultPWM), static_cast<QSpinBox*>(m_ui->spinBoxLTPhotoPWM) }) {
        box->setRange(0, kEdgeHigh);
        box->setSingleStep(1);
    }
    connect(m_ui->spinBoxLTDefaultPWM, QOverload<int>::of(&QSpinBox::valueChanged), this,
        [this](int v) { setPulse(m_ui->spinBoxLTDefaultPWM, false, v); });
    connect(m_ui->spinBoxLTPhotoPWM, QOverload<int>::of(&QSpinBox::valueChanged), this,
        [this](int v) { setPulse(m_ui->spinBoxLTPhotoPWM, true, v); });

    const char* const pictures[2] = { ":/images/fwcontrol/risingedgephoto", ":/images/fwcontrol/fallingedge" };
    for (int id = 0; id < 2; ++id) {
        m_edge[id] = new ZuPrivateSelectePrefPushButton(m_ui->pageSpecTrigger);
        m_edge[id]->setObjectName(id == 0 ? QStringLiteral("btnRisingEdge") : QStringLiteral("btnFallingEdge"));
        m_edge[id]->setFixedSize(210, 210);
        m_edge[id]->setPicture(QLatin1String(pictures[id]) + QStringLiteral(".png"), id);
        m_ui->gridLayout_EdgeTrigger->addWidget(m_edge[id], 0, id);
        connect(m_edge[id], &ZuPrivateSelectePrefPushButton::sigbtnClicked, this,
            &ZuACActCHPhotoForm::onEdgeTButtonClicked);
    }
    selectEdge(0);

    for (ZuMultiClickBtn* b : { m_ui->btnSwtTrigger, m_ui->btnTCPhotoOnce, m_ui->btnTCPhotoTen })
        b->setClickCount(2);
    connect(m_ui->btnSwtTrigger, &ZuMultiClickBtn::onMultiClickEvent, this, &ZuACActCHPhotoForm::onSwtTrigger);
    connect(m_ui->btnTCPhotoOnce, &ZuMultiClickBtn::onMultiClickEvent, this, &ZuACActCHPhotoForm::onPhotoOnce);
    connect(m_ui->btnTCPhotoTen, &ZuMultiClickBtn::onMultiClickEvent, this, &ZuACActCHPhotoForm::onPhotoTen);
    showPage(LevelPage);

    addCaption("btnSwtTrigger", QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "BtnSwtTrigger"));
    addCaption("labelExpoDelay", QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "LabExpoDeley"));
    addCaption("labelHoleTime", QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "LabHoldTime"));
    addCaption("btnTCPhotoOnce", QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "BtnPhotoOnce"));
    addCaption("btnTCPhotoTen", QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "BtnPhotoTen"));
    addCaption("labelTestCmd", QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "LabTestCmd"));
    addCaption("labelLTDefaultPWM", QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "LabDefaultPW"));
    addCaption("labelLTPhotoPWM", QT_TRANSLATE_NOOP("ZuACActCHPhotoForm", "LabPhotoPW"));

    // After the kit stores the channel record, the form reads it back from the registry. If that
    // read fails, the empty array is dropped by the size check in showRecord() and the display
    // stays.
    connect(kit(), &ZuParaPageKit::structureStored, this, [this](int s) {
        if (s == Channel) showRecord(registryRecord());
    });
    setProtocol(looper ? looper->fcsProtocol() : nullptr);
    ZuParaPage::retranslate();
}

ZuACActCHPhotoForm::~ZuACActCHPhotoForm()
{
    delete m_ui;
}

QString ZuACActCHPhotoForm::cameraChannelKey(quint8 mode, quint8 versionType)
{
    // Other modes count as PWM; an unknown version as another model.
    return QString::fromStdString(zucat::channelKey(cameraFamily(mode), cameraChannel(versionType)));
}

int ZuACActCHPhotoForm::cameraChannelParaId(quint8 mode, quint8 versionType)
{
    // Mode 2 on a model 4 or 5 controller gives the wire id of S.BUS channel 15; mode 1 on another
    // model gives that of PWM channel 10.
    return zucat::channelWireId(cameraFamily(mode), cameraChannel(versionType));
}

QString ZuACActCHPhotoForm::cameraChannelKey() const
{
    return cameraChannelKey(m_mode, gncVer().firmwareType);
}

int ZuACActCHPhotoForm::cameraChannelParaId() const
{
    return cameraChannelParaId(m_mode, gncVer().firmwareType);
}

// The camera channel's registry record (empty: none of 9 bytes).
QByteArray ZuACActCHPhotoForm::registryRecord() const
{
    QByteArray r(kRecordSize, '\0');
    if (!ZuKeldroInstance::instance()->paraManage.copyParaData(
            cameraChannelKey(), reinterpret_cast<uchar*>(r.data()), kRecordSize))
        return QByteArray();
    return r;
}

// Points the channel record at the camera output and shows what the registry holds: an edit
// not uploaded yet (made here or on another page), else its record when valid, no value
// otherwise; nothing is stored.
void ZuACActCHPhotoForm::reload()
{
    // Both groups must be idle, so that a reload in the middle of a transfer does not change the
    // channel under it. The download and upload slots repoint again, which covers a change that
    // was passed over here.
    if (kit()->state(ChainGroup) == PARA_TRANS_IDLE && kit()->state(BatchGroup) == PARA_TRANS_IDLE)
        kit()->repoint(Channel, cameraChannelParaId(), cameraChannelKey());
    const QByteArray r = registryRecord();
    const bool valid = ZuKeldroInstance::instance()->paraManage.isParaValid(cameraChannelKey());
    QByteArray current;
    // An edit is recognised by comparison: the kit's bytes differ from the registry's. A width
    // changed and then put back therefore no longer counts. The edit is tested before validity, so
    // it is shown even when the registry's record is not valid.
    const bool edited = !r.isEmpty() && kit()->currentRecord(Channel, current) && current != r;
    if (edited)
        showRecord(current);
    else if (valid && !r.isEmpty())
        showRecord(r);
    else
        showNoRecord(r.isEmpty() ? QByteArray(kRecordSize, '\0') : r);
    // The camera timing as the registry holds it, or as the user edited it since.
    QByteArray info;
    const QString infoKey = QString::fromStdString(zucat::key(cameraInfo()));
    // Without a valid registry record the timing boxes are left as they are.
    if (ZuKeldroInstance::instance()->paraManage.isParaValid(infoKey) && kit()->currentRecord(CameraInfo, info))
        kit()->showWithoutSync(CameraInfo, info);
}

void ZuACActCHPhotoForm::setPWMSBUSModel(quint8 mode)
{
    // The mode is stored first because reload() derives the channel key and id from it.
    m_mode = mode;
    reload();
}

void ZuACActCHPhotoForm::setChannelIndex(int index)
{
    // The host's index has no say in the camera channel; the call serves only to refresh the form.
    Q_UNUSED(index);
    setPWMSBUSModel(m_mode);
}

void ZuACActCHPhotoForm::downloadPara()
{
    kit()->repoint(Channel, cameraChannelParaId(), cameraChannelKey());
    kit()->startDownloadUnasked(ChainGroup);
}

void ZuACActCHPhotoForm::setDownUpBtnEnabled(bool enabled)
{
    // Enabling takes effect only when neither group is moving data; otherwise the buttons are
    // turned off even for enabled = true. The reload is tied to the same condition, so values are
    // not replaced during a transfer.
    const bool idle = kit()->state(ChainGroup) == PARA_TRANS_IDLE && kit()->state(BatchGroup) == PARA_TRANS_IDLE;
    kit()->setGroupButtonsEnabled(enabled && idle);
    if (enabled && idle) reload();
}

void ZuACActCHPhotoForm::updateGNCVerType()
{
    // The base class goes first. A new controller type can move the camera from channel 10 to 15
    // or back, so the record has to be looked up again afterwards.
    ZuParaPage::updateGNCVerType();
    reload();
}

bool ZuACActCHPhotoForm::startTaskStep(bool isDownload, int step)
{
    if (taskStep() != 0) return false;
    return ZuParaPage::startTaskStep(isDownload, step);
}

void ZuACActCHPhotoForm::showEvent(QShowEvent* event)
{
    ZuParaPage::showEvent(event);
    // The registry or the kit's edit may have changed while the form was hidden, so each showing
    // starts from their present state.
    reload();
}

// A width the user set: the shown record and the kit's edit of the channel record take it.
void ZuACActCHPhotoForm::setPulse(QObject* input, bool photo, int v)
{
    // posMax holds the photo width unless the record is reversed.
    const bool inMax = photo != (valueOf(m_record, Reverse) != 0);
    // For the photo width of a reversed record, inMax is true != true, so PosMin takes the value;
    // the rest width of the same record goes to PosMax.
    setValue(m_record, inMax ? PosMax : PosMin, v);
    // Both widths are handed over though one changed, so the kit's record agrees with m_record in
    // full. Only the changed field is then marked as edited, in the name of the input that caused
    // it.
    kit()->setFieldValue(Channel, MaxField, valueOf(m_record, PosMax));
    kit()->setFieldValue(Channel, MinField, valueOf(m_record, PosMin));
    kit()->markEdited(input, Channel, inMax ? MaxField : MinField);
}

void ZuACActCHPhotoForm::showRecord(const QByteArray& r)
{
    // Also catches the empty array that registryRecord() returns on failure; the earlier record
    // and display then stay.
    if (r.size() != kRecordSize) return;
    m_record = r;
    kit()->showWithoutSync(Channel, r);
    const int rest = restOf(r);
    const int photo = photoOf(r);
    {
        // Showing is no edit. The boxes clamp; the record keeps what came.
        const QSignalBlocker restBlock(m_ui->spinBoxLTDefaultPWM);
        const QSignalBlocker photoBlock(m_ui->spinBoxLTPhotoPWM);
        zuEndUnread(m_ui->spinBoxLTDefaultPWM);
        zuEndUnread(m_ui->spinBoxLTPhotoPWM);
        m_ui->spinBoxLTDefaultPWM->setValue(rest);
        m_ui->spinBoxLTPhotoPWM->setValue(photo);
    }
    // The edge page needs an exact pair: 0 and 20000 is a rising edge, 20000 and 0 a falling one.
    // Anything else, such as 1000 and 2000, opens the level page and leaves the edge selection
    // unchanged. The comparison uses the record's widths, not the clamped ones in the boxes.
    if (rest == 0 && photo == kEdgeHigh) {
        selectEdge(0);
        showPage(EdgePage);
    } else if (rest == kEdgeHigh && photo == 0) {
        selectEdge(1);
        showPage(EdgePage);
    } else {
        showPage(LevelPage);
    }
}

// A channel record nobody read, imported or typed: the widths show no value, neither edge is
// chosen and the level page stands; the bytes are kept for the widths the user sets.
void ZuACActCHPhotoForm::showNoRecord(const QByteArray& r)
{
    // The Reverse value in these bytes still matters: setPulse() reads it to decide which field
    // the first typed width goes to.
    m_record = r;
    kit()->showChannelRecord(Channel, r, true, false);
    zuShowUnread(m_ui->spinBoxLTDefaultPWM);
    zuShowUnread(m_ui->spinBoxLTPhotoPWM);
    // No button has id -1, so both get their unpressed picture.
    selectEdge(-1);
    showPage(LevelPage);
}

// Takes an actuator record that arrived from outside the form. paraId is only checked against the
// PWM range; with store set, the bytes are kept under the current camera channel, whichever PWM
// channel the id names. Without store they are just displayed. False means that the size, the
// pointer or the id did not fit and nothing changed.
bool ZuACActCHPhotoForm::applyActuatorPara(const uchar* data, int len, int paraId, bool store)
{
    if (len != kRecordSize || !data) return false;
    // Any id from the first PWM channel's to the last one's.
    const zucat::ChannelFamily& pwm = zucat::family(zucat::ActuatorPwm);
    if (paraId < zucat::channelWireId(pwm, 1) || paraId > zucat::channelWireId(pwm, pwm.count)) return false;
    const QByteArray r(reinterpret_cast<const char*>(data), kRecordSize);
    if (store) {
        kit()->repoint(Channel, cameraChannelParaId(), cameraChannelKey());
        kit()->apply(Channel, data, len, true);
    }
    showRecord(r);
    return true;
}

bool ZuACActCHPhotoForm::applyCameraInfo(const uchar* data, int len, bool apply)
{
    if (len != cameraInfo().size || !data) return false;
    // With apply false the call is only a check: true then says that the data has the right size,
    // and nothing is stored.
    if (apply) kit()->apply(CameraInfo, data, len, true);
    return true;
}

void ZuACActCHPhotoForm::selectEdge(int id)
{
    const char* const pictures[2] = { ":/images/fwcontrol/risingedgephoto", ":/images/fwcontrol/fallingedge" };
    for (int i = 0; i < 2; ++i)
        m_edge[i]->setPicture(
            QLatin1String(pictures[i]) + (i == id ? QStringLiteral("_pressed.png") : QStringLiteral(".png")), i);
    // Remembers the id as given, so -1 stands for no edge chosen.
    m_selectedEdge = id;
}

void ZuACActCHPhotoForm::showPage(int page)
{
    m_ui->stackedWidget_Trigger->setCurrentIndex(page);
    // The caption is translated at each call, which lets retranslatePage() refresh it by showing
    // the current page again.
    m_ui->labelTrigger->setText(page == EdgePage ? tr("LabSpecTrigger") : tr("LabLevelTrigger"));
}

void ZuACActCHPhotoForm::onEdgeTButtonClicked(int id, bool)
{
    // m_edge has two entries and is indexed with id below, so other ids stop here.
    if (id != 0 && id != 1) return;
    selectEdge(id);
    // The unread state of both boxes is ended before they receive values.
    zuEndUnread(m_ui->spinBoxLTPhotoPWM);
    zuEndUnread(m_ui->spinBoxLTDefaultPWM);
    // Rising: rest 0, photo 20000; falling the opposite. Sent with the next upload.
    m_ui->spinBoxLTPhotoPWM->setValue(id == 0 ? kEdgeHigh : 0);
    m_ui->spinBoxLTDefaultPWM->setValue(id == 0 ? 0 : kEdgeHigh);
    // setValue() emits valueChanged only when the number differs, so a box already at its target
    // would leave the record without this width. The direct calls make sure that both widths are
    // taken and name the edge button as the input.
    setPulse(m_edge[id], true, id == 0 ? kEdgeHigh : 0);
    setPulse(m_edge[id], false, id == 0 ? 0 : kEdgeHigh);
}

void ZuACActCHPhotoForm::onSwtTrigger()
{
    // Switches the view only; the widths and the record change when an edge is clicked or a width
    // is typed.
    showPage(m_ui->stackedWidget_Trigger->currentIndex() == EdgePage ? LevelPage : EdgePage);
}

bool ZuACActCHPhotoForm::sendPhoto()
{
    return kit()->port().sendRequest([](ZUFcsProtocolBase* p, uchar& len) { return p->takePhoto(len); });
}

void ZuACActCHPhotoForm::onPhotoOnce()
{
    // A single photo ends a running series. The count is cleared so that the next series starts
    // from its first photo.
    if (m_photoTen && m_photoTen->isActive()) {
        m_photoTen->stop();
        m_photoCount = 0;
    }
    sendPhoto();
}

void ZuACActCHPhotoForm::onPhotoTen()
{
    if (!m_photoTen) {
        // Created on first use and owned by the form, so the timer is null until a series has been
        // asked for.
        m_photoTen = new QTimer(this);
        m_photoTen->setInterval(kPhotoTenMs);
        connect(m_photoTen, &QTimer::timeout, this, &ZuACActCHPhotoForm::onPhotoTenTimeOut);
    }
    // Nothing is sent here: the first photo goes out at the first timeout, 500 ms later.
    m_photoTen->start();
}

void ZuACActCHPhotoForm::onPhotoTenTimeOut()
{
    // Ticks 1 to 10 each send a photo. Tick 11 raises the count to 11, which is over 10, so it
    // resets the count and stops the timer without sending, 5.5 s after the start.
    if (++m_photoCount > kPhotoSeries) {
        m_photoCount = 0;
        if (m_photoTen) m_photoTen->stop();
        return;
    }
    sendPhoto();
}

void ZuACActCHPhotoForm::on_btn_PhotoDownload_clicked()
{
    // The target is set anew right before the transfer, as the mode or the model may have changed
    // since the last repoint.
    kit()->repoint(Channel, cameraChannelParaId(), cameraChannelKey());
    kit()->startDownload(ChainGroup);
}

void ZuACActCHPhotoForm::on_btn_PhotoUpload_clicked()
{
    kit()->repoint(Channel, cameraChannelParaId(), cameraChannelKey());
    kit()->startUpload(ChainGroup);
}

void ZuACActCHPhotoForm::retranslatePage()
{
    showPage(m_ui->stackedWidget_Trigger->currentIndex());
    // Captions take their text's width (the layout's minimum would cut longer wordings).
    for (QLabel* l : { m_ui->labelTrigger, m_ui->labelExpoDelay, m_ui->labelHoleTime, m_ui->labelTestCmd,
             m_ui->labelLTDefaultPWM, m_ui->labelLTPhotoPWM }) {
        // The layout's own minimum is saved once, since the next line overwrites it. With a
        // minimum of 100, a 140 wide text gives 140 and a later 90 wide one goes back to 100
        // instead of staying at 140.
        if (!l->property("layoutMinWidth").isValid()) l->setProperty("layoutMinWidth", l->minimumWidth());
        l->setMinimumWidth(qMax(l->property("layoutMinWidth").toInt(), l->sizeHint().width()));
    }
    setWindowTitle(QCoreApplication::translate(kContext, "WndACActCHPhotoForm"));
}
