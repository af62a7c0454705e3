/*
 * Manages the actuator channel records, 15 PWM and 16 S.BUS, and shows a guide list beside a stack
 * of channel forms. The constructor describes the records, batch steps and file objects to the
 * page kit; downloaded and imported records land in the shared registry and are copied from there,
 * or alongside, into a local cache and the forms. The flight layout and the output mode decide
 * which guide entries are visible and which channel a form edits. List row, stack index and Item
 * value are the same number throughout, so the three must be built in one order.
 */
#include "zuctrllayoutacutorform.h"

#include "ui_zuctrllayoutacutorform.h"
#include "zuacactchailform.h"
#include "zuacactchflapform.h"
#include "zuacactchhtailform.h"
#include "zuacactchphotoform.h"
#include "zuacactchpitchform.h"
#include "zuacactchprchtform.h"
#include "zuacactchqpmrotorform.h"
#include "zuacactchsteerwheelform.h"
#include "zuacactchthrottleform.h"
#include "zuacactchvtrailform.h"
#include "zuacactchyawform.h"
#include "zuacactcustomform.h"
#include "zuchannelformresources.h"
#include "zucontainerkit.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zulogger.h"
#include "zumatrixdefaults.h"
#include "zuplaneparamanage.h"
#include "zuversion.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonObject>
#include <QListWidget>
#include <QStackedWidget>

#include <cstring>
#include <string>
#include <vector>

using namespace zulayout;

namespace {

const char kContext[] = "ZuCtrlLayoutAcutorForm";
const zucat::ChannelFamily& familyOf(bool pwm)
{
    return zucat::family(pwm ? zucat::ActuatorPwm : zucat::ActuatorSbus);
}
// Taken from the PWM family but used for S.BUS copies too, so both families need the same record
// size. It must not exceed sizeof(tActuatorPara) either, because records are copied straight into
// that struct.
const int kRecordSize = familyOf(true).size;
constexpr int kPwmMax = 15;
constexpr int kSbusCount = 16;
// Structures: PWM 1-15, then S.BUS 1-16; one group each.
constexpr int kStructCount = kPwmMax + kSbusCount;

// A channel's members in the file come from the converter table of the actuator records.
const zuconv::Structure& actuatorRecord()
{
    // Looked up once, by the PWM name pattern, and used for both families: an S.BUS channel has
    // the same members in the file as a PWM one.
    static const zuconv::Structure* table = zuconv::findChannelRecord(QStringLiteral("ActuatorPWMInfo.PWM%1"));
    return *table;
}

ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

// Names and log formats live as long as the program (the kit keeps their pointers).
struct ChannelTexts {
    std::string name;
    std::string downloadOk;
    std::string downloadFailed;
    std::string uploadResult;
};

const std::vector<ChannelTexts>& channelTexts()
{
    static const std::vector<ChannelTexts> texts = [] {
        std::vector<ChannelTexts> out;
        // Structure numbers start at 0, channel numbers at 1. s = 0 gives PWM1, s = 14 gives
        // PWM15, s = 15 gives SBUS1, and s = 17 gives 17 - 15 + 1 = SBUS3.
        for (int s = 0; s < kStructCount; ++s) {
            const bool pwm = s < kPwmMax;
            const int n = pwm ? s + 1 : s - kPwmMax + 1;
            const std::string kind = pwm ? "PWM" : "SBUS";
            const std::string num = std::to_string(n);
            ChannelTexts t;
            t.name = pwm ? "ActuatorPWMInfo.PWM" + num : "ActuatorSBUSInfo.SBUS" + num;
            // The %s stays in the text as a placeholder; only the family and the channel number
            // are filled in here.
            const std::string tail = " to download " + kind + "[" + num + "] Actuator control parameter[%s]";
            t.downloadOk = "Successful" + tail;
            t.downloadFailed = "Failed" + tail;
            t.uploadResult = "%s" + tail;
            out.push_back(std::move(t));
        }
        return out;
    }();
    return texts;
}

// Reading and writing use the same member table, so a saved record comes back under the same names
// and offsets.
bool actuatorParaFromJson(const QJsonObject& obj, tActuatorPara& para, QList<zuconv::Refusal>* why = nullptr)
{
    return zuconv::readMembers(actuatorRecord(), obj, reinterpret_cast<uchar*>(&para), why);
}

QJsonObject actuatorParaToJson(const tActuatorPara& p)
{
    QJsonObject obj;
    zuconv::writeMembers(actuatorRecord(), reinterpret_cast<const uchar*>(&p), obj);
    return obj;
}

// Read by position: 0 and 1 name the file objects, 2 to 5 and 7 build the import notes, 6 is the
// window title. Moving an entry changes texts elsewhere, so new ones belong at the end.
const char* const kImportKeys[] = {
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "MsgActuatorPWMInfo"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "MsgActuatorSBUSInfo"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "MsgAllChannel"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "MsgChannel"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "MsgActuatorPWM"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "MsgActuatorSBUS"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "WndZuCtrlLayoutAcutorForm"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "MsgOtherChannelsTaken"),
};

const char kGuideStyle[] = "QListWidget { background: transparent; }"
                           "QListWidget::item { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                           " stop:0 rgba(218, 223, 220, 150), stop:1 rgba(255, 255, 255, 200));"
                           " padding: 0px; border: 2px solid white; color: black; }"
                           "QListWidget::item:hover { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                           " stop:0 rgba(80, 183, 250, 150), stop:1 rgba(255, 255, 255, 200)); color: white; }"
                           "QListWidget::item:pressed { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                           " stop:0 rgba(67, 113, 254, 150), stop:1 rgba(255, 255, 255, 200)); color: white; }"
                           "QListWidget::item:selected { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                           " stop:0 rgba(7, 0, 255, 150), stop:1 rgba(231, 237, 255, 200)); color: white; }";

// The guide list's width and its captions' font size.
constexpr int kGuideWidth = 120;
// The size fitGuideFonts() starts from, and so also the largest a caption can have.
constexpr double kGuidePoints = 10;

} // namespace

ZuCtrlLayoutAcutorForm::ZuCtrlLayoutAcutorForm(QWidget* parent, MsgLooper* looper)
    : ZuParaPage(parent, looper)
    , ui(new Ui::ZuCtrlLayoutAcutorForm)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ZuCtrlLayoutAcutorForm"));
    // The forms' and layouts' pictures live in this static library's resources.
    kvInitChannelFormResources();
    // Both registrations come before any form is made or layout picture set, since a resource path
    // that is not registered yet loads nothing.
    zumatrix::initResources();
    ui->setupUi(this);
    ui->listWidget_Guide->setStyleSheet(QLatin1String(kGuideStyle));
    setWindowTitle(tr(kImportKeys[6]));

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = kImportKeys[6];
    desc.configElement = "AssignControlForm";
    const std::vector<ChannelTexts>& texts = channelTexts();
    const ZuGate model45 = ZuGate::model4Or5();
    for (int s = 0; s < kStructCount; ++s) {
        const bool pwm = s < kPwmMax;
        const int index = pwm ? s : s - kPwmMax;
        ZuParaStruct st = ZuParaStruct::of(texts[size_t(s)].name.c_str(), s);
        // The kit leaves these structures out of its own file work. The two file objects further
        // down save and load them, channel by channel, with their own notes.
        st.onRegistry().notExported().notImported();
        desc.structs.push_back(st);
        // One group holding one structure, so the group number equals s, and the same s serves for
        // downloads, uploads, repointing and import marks.
        ZuParaGroup group { nullptr, nullptr, nullptr, nullptr, nullptr, { s } };
        ZuTransferLog log;
        log.downloadOk = texts[size_t(s)].downloadOk.c_str();
        log.downloadFailed = texts[size_t(s)].downloadFailed.c_str();
        log.uploadResult = texts[size_t(s)].uploadResult.c_str();
        log.downloadOkLevel = ZuTransferLog::Info;
        log.downloadFailedLevel = ZuTransferLog::Info;
        log.uploadResultLevel = ZuTransferLog::Info;
        group.logs(log);
        // An index from 10 on means PWM 11 to 15, which are used with firmware models 4 and 5
        // only. The batch steps below carry the same gate, so the two places must change together.
        if (pwm && index >= 10) group.gate = model45;
        desc.groups.push_back(group);
    }
    desc.options.storage = ZuTransferOptions::Registry;
    desc.options.timer = false;
    desc.options.failedDownload = ZuTransferOptions::BackToIdle;
    desc.options.forbiddenInBatch = ZuTransferOptions::Quiet;
    desc.options.manualEndsRequest = true;
    desc.options.queueSlots = 10;
    // Both directions: PWM channels, then S.BUS channels. An upload step first stages the
    // registry's record in the cache.
    for (int s = 0; s < kStructCount; ++s) {
        const bool pwm = s < kPwmMax;
        const int index = pwm ? s : s - kPwmMax;
        // The loop values are captured by copy because the step runs long after the loop has
        // ended. The custom form is turned to the channel first, so that it shows the one being
        // read; 1 stands for PWM and 2 for S.BUS.
        ZuBatchStep down = ZuBatchStep::call([this, s, index, pwm](bool) {
            if (auto* custom = customForm()) custom->setChannel(pwm ? 1 : 2, index);
            kit()->startDownload(s);
            return true;
        });
        if (pwm && index >= 10) down.gate = model45;
        desc.downloadSteps.push_back(down);
        ZuBatchStep up = ZuBatchStep::call([this, s, index, pwm](bool) {
            if (auto* custom = customForm()) custom->setChannel(pwm ? 1 : 2, index);
            // The registry is the source of an upload. Its record goes to the cache, then the kit
            // is pointed at this channel's id and key, and only then does the upload start. For s
            // = 16 that is S.BUS index 1, channel 2.
            cacheFromRegistry(index, pwm);
            // The channel forms store their records in the registry too: its valid flag decides.
            kit()->repoint(s, paraIdOfChannel(index, pwm), paraKeyOfChannel(index, pwm));
            kit()->startUpload(s);
            return true;
        });
        if (pwm && index >= 10) up.gate = model45;
        desc.uploadSteps.push_back(up);
    }
    // The camera form runs its own step and reports to the batch owner itself.
    ZuBatchStep camera = ZuBatchStep::call([this](bool isDownload) {
        // The camera form counts its own steps, so it is started with 0 and not with this page's
        // step number. Without the form the step reports false.
        auto* photo = photoForm();
        return photo && photo->startTaskStep(isDownload, 0);
    });
    // Evaluated when the steps are asked for, not now: the kit is built before buildItems()
    // creates the camera form. One gate serves both directions and looks at the form's download
    // count.
    camera.gate.when
        = [this](PROTOCOL_TYPE, const tVer&) { return photoForm() && photoForm()->taskStepCount(true) > 0; };
    desc.downloadSteps.push_back(camera);
    desc.uploadSteps.push_back(camera);
    // k = 0 is PWM and k = 1 is S.BUS. The same number picks the title key and the note, and
    // loadChannels() writes its note under the same index.
    for (int k = 0; k < 2; ++k) {
        const bool pwm = k == 0;
        ZuFileObject o;
        o.save = [this, pwm](QJsonObject& json) { saveChannels(pwm, json); };
        o.load = [this, pwm](const QJsonObject& json, bool realLoad) { return loadChannels(pwm, json, realLoad); };
        o.note = [this, k]() { return m_fileNote[k]; };
        o.titleKey = kImportKeys[k];
        o.required = true;
        desc.fileObjects.push_back(o);
    }
    // The camera-trigger form writes the camera timing ("CameraInfo") beside the channels, and
    // checks and shows a file's values as a download's (the extended-peripherals page reads them
    // back; whether the file must hold them is that page's to say).
    ZuFileObject cameraInfo;
    cameraInfo.save = [this](QJsonObject& json) {
        if (auto* photo = photoForm()) photo->saveParaToFile(json);
    };
    cameraInfo.load = [this](const QJsonObject& json, bool realLoad) {
        if (auto* photo = photoForm()) photo->loadParaFromFile(json, realLoad);
        return true;
    };
    desc.fileObjects.push_back(cameraInfo);
    buildKit(desc);
    connect(kit(), &ZuParaPageKit::structureStored, this, &ZuCtrlLayoutAcutorForm::onStored);

    // No items or forms exist yet, so these calls only set the layout, the output mode and the
    // picture. The null checks in the methods they reach are needed for this.
    onUpdateFLType(263);
    onUpdatePWMSBUSModel(1);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget_Content"));
    ui->HLayout_SettingPage->addWidget(m_stackedWidget);

    ui->listWidget_Guide->setViewMode(QListView::IconMode);
    ui->listWidget_Guide->setIconSize(QSize(120, 30));
    ui->listWidget_Guide->setMovement(QListView::Static);
    ui->listWidget_Guide->setMaximumWidth(kGuideWidth);
    ui->listWidget_Guide->setFocusPolicy(Qt::NoFocus);
    buildItems();
    // Applied a second time now that the items exist: this call hides entries, gives the forms
    // their channels and selects an entry.
    onUpdateFLType(263);
}

ZuCtrlLayoutAcutorForm::~ZuCtrlLayoutAcutorForm()
{
    delete ui;
}

void ZuCtrlLayoutAcutorForm::buildItems()
{
    QFont font(QStringLiteral("微软雅黑"), int(kGuidePoints));
    font.setWeight(0);
    // Item, list row and stack index grow together here. switchContentWidget() relies on that when
    // it turns a row straight into a stack index and an Item.
    for (int i = 0; i < kItemCount; ++i) {
        // Passing the list to the constructor appends the item, which puts it at row i.
        auto* it = new QListWidgetItem(ui->listWidget_Guide);
        it->setFont(font);
        // The function key is only a first text; retranslate() replaces it with the caption for
        // the layout and mode.
        it->setText(QLatin1String(itemRow(Item(i)).functionKey));
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        it->setSizeHint(QSize(kGuideWidth, 30));
        m_items[size_t(i)] = it;
        QWidget* form = makeForm(Item(i));
        m_forms[size_t(i)] = form;
        // Not all forms need be message handlers, and makeForm() returns a plain QWidget, so the
        // interface is looked for at run time.
        if (auto* handler = dynamic_cast<IMsgHandler*>(form); handler && looper()) looper()->addMsgHandler(handler);
        m_stackedWidget->addWidget(form);
        // customForm() reads m_forms, so this works only after the new form has been stored there.
        if (i == Custom) customForm()->setChannelIndex(0);
    }
    // The list turns the stack's sides: over-range entries name its items.
    ZuContainerKit::SideEntries sides;
    // The context is put together when a caption is asked for, so it follows later changes of
    // layout, output mode, vehicle type and firmware.
    sides.caption = [this](int side) {
        if (side < 0 || side >= kItemCount) return ZuText();
        const TextContext ctx { m_flightLayout, m_outputMode, vehicleType(), isModel4Or5() };
        return itemKeyedText(Item(side), ctx);
    };
    sides.hidden = [this](int side) { return side < 0 || side >= kItemCount || m_items[size_t(side)]->isHidden(); };
    ZuContainerKit::setSideEntries(m_stackedWidget, sides);
    // The first item is shown without a read: while the page is made no link is open, and the
    // link's opening empties the send ring.
    ui->listWidget_Guide->setCurrentItem(m_items[MultiRotor]);
    // The change signal is connected just below, after the selection. That is what keeps the first
    // selection from starting a read, and why the stack has to be turned by hand here.
    m_stackedWidget->setCurrentIndex(MultiRotor);
    connect(ui->listWidget_Guide, &QListWidget::currentItemChanged, this, &ZuCtrlLayoutAcutorForm::switchContentWidget);
}

QWidget* ZuCtrlLayoutAcutorForm::makeForm(Item which)
{
    MsgLooper* lp = looper();
    // There is no default label, so a compiler that checks enum switches can point out an Item
    // without a case. Custom leaves the switch and ends at the last return.
    switch (which) {
    case MultiRotor:
        return new ZuACActCHQpMRotorForm(this, lp);
    case AILLeft:
        return new ZuACActCHAILForm(this, lp, 0, true);
    case AILRight:
        return new ZuACActCHAILForm(this, lp, 1, true);
    case Pitch:
        return new ZuACActCHPitchForm(this, lp, 2);
    case Yaw:
        return new ZuACActCHYawForm(this, lp, 3);
    case VTailLeft:
        return new ZuACActCHVTrailForm(this, lp, 2);
    case VTailRight:
        return new ZuACActCHVTrailForm(this, lp, 3);
    case Throttle:
        return new ZuACActCHThrottleForm(QString(), this, lp, 4);
    case HTail:
        return new ZuACActCHHTailForm(this, lp, 5);
    case RightThrottle:
        return new ZuACActCHThrottleForm(QString(), this, lp, 5);
    case FlapLeft:
        return new ZuACActCHFlapForm(this, lp, 5);
    case FlapRight:
        return new ZuACActCHFlapForm(this, lp, 6);
    case Prcht:
        return new ZuACActCHPrchtForm(this, lp);
    case SteerWheel:
        return new ZuACActCHSteerWheelForm(this, lp, 9);
    case Photo:
        return new ZuACActCHPhotoForm(this, lp, 9);
    case Custom:
        break;
    }
    return new ZuACActCustomForm(this, lp, 0);
}

// Null for an entry whose form is not a ZuActuningForm, and also before buildItems() has made the
// form. Callers test the result for both reasons.
ZuActuningForm* ZuCtrlLayoutAcutorForm::tuningForm(Item which) const
{
    return qobject_cast<ZuActuningForm*>(m_forms[which]);
}

ZuACActCustomForm* ZuCtrlLayoutAcutorForm::customForm() const
{
    return qobject_cast<ZuACActCustomForm*>(m_forms[Custom]);
}

ZuACActCHPhotoForm* ZuCtrlLayoutAcutorForm::photoForm() const
{
    return qobject_cast<ZuACActCHPhotoForm*>(m_forms[Photo]);
}

ZuACActCHQpMRotorForm* ZuCtrlLayoutAcutorForm::liftForm() const
{
    return qobject_cast<ZuACActCHQpMRotorForm*>(m_forms[MultiRotor]);
}

bool ZuCtrlLayoutAcutorForm::isModel4Or5() const
{
    return zuversion::isModel4Or5(gncVer().firmwareType);
}

void ZuCtrlLayoutAcutorForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    // With a null protocol the vehicle type stays as it was, but the null is still passed to the
    // base class and the forms, so that they stop using the old object.
    if (protocol) setVehicleType(protocol->getProtocolType());
    ZuParaPage::setProtocol(protocol);
    // The forms send through their own kits, which need the protocol object too.
    for (QWidget* w : m_forms)
        if (auto* form = qobject_cast<ZuParaPage*>(w)) {
            // The vehicle type goes in before the protocol, in the same order as for the page
            // itself.
            if (protocol) form->setVehicleType(protocol->getProtocolType());
            form->setProtocol(protocol);
        }
}

void ZuCtrlLayoutAcutorForm::updateGNCVerType()
{
    // The base class goes first and retranslate() last, because the captions are built from the
    // page's own firmware version.
    ZuParaPage::updateGNCVerType();
    if (auto* photo = photoForm()) photo->updateGNCVerType();
    if (auto* custom = customForm()) custom->updateGNCVerType();
    if (auto* lift = liftForm()) lift->updateGNCVerType();
    for (Item i : { AILLeft, AILRight, Pitch, Yaw, SteerWheel, VTailLeft, VTailRight, Throttle, RightThrottle, HTail,
             FlapLeft, FlapRight, Prcht })
        if (auto* f = tuningForm(i)) f->updateGNCVerType();
    // A controller with fewer PWM outputs shows no channel above them in the layouts.
    retranslate();
}

void ZuCtrlLayoutAcutorForm::setTaskMode(DownUpTaskMode mode)
{
    ZuParaPage::setTaskMode(mode);
    if (auto* photo = photoForm()) photo->setTaskMode(mode);
    // During a batch the forms' download and upload buttons are disabled, so a manual transfer
    // cannot mix with the batch steps. The camera form gets the mode itself because it takes part
    // in the batch.
    const bool manual = mode == DOWNUP_TASK_MANUAL;
    if (auto* lift = liftForm()) lift->setDownUpBtnEnabled(manual);
    for (Item i : { AILLeft, AILRight, FlapLeft, FlapRight, VTailLeft, VTailRight, Throttle, RightThrottle, HTail,
             Pitch, Yaw, Prcht, SteerWheel })
        if (auto* f = tuningForm(i)) f->setDownUpBtnEnabled(manual);
    if (auto* custom = customForm()) custom->setDownUpBtnEnabled(manual);
}

void ZuCtrlLayoutAcutorForm::setFCState(tdu1 state)
{
    m_fcState = state;
    // Every form that moves an output live, the throttles and the parachute included.
    for (QWidget* w : m_forms)
        if (auto* f = qobject_cast<ZuActuningForm*>(w)) f->setFCState(state);
}

void ZuCtrlLayoutAcutorForm::lockOutputs()
{
    // Hidden forms are locked too, since hiding an entry does not by itself release an output its
    // form was driving.
    for (QWidget* w : m_forms)
        if (auto* f = qobject_cast<ZuActuningForm*>(w)) f->lockOutputs();
}

void ZuCtrlLayoutAcutorForm::setChildTaskHandler(IDownUpTaskHandler* handler)
{
    // The page and its camera form both report to the batch owner, so they need the same handler.
    setTaskHandler(handler);
    if (auto* photo = photoForm()) photo->setTaskHandler(handler);
}

void ZuCtrlLayoutAcutorForm::clearImportState()
{
    ZuParaPage::clearImportState();
    m_fileNote[0].clear();
    m_fileNote[1].clear();
}

int ZuCtrlLayoutAcutorForm::channelParaId(int channel) const
{
    // Only output modes 1 (PWM) and 2 (S.BUS) have channel ids. Any other mode gives 0, the value
    // paraIdOfChannel() also returns for a channel without an id.
    return m_outputMode == 1 || m_outputMode == 2 ? paraIdOfChannel(channel, m_outputMode == 1) : 0;
}

void ZuCtrlLayoutAcutorForm::refreshTuneDirections()
{
    for (Item i :
        { AILLeft, AILRight, VTailLeft, VTailRight, Pitch, Yaw, Throttle, RightThrottle, FlapLeft, FlapRight, Prcht })
        if (auto* f = tuningForm(i)) f->onUpdateActTuneDirBaseMatrixPara();
}

bool ZuCtrlLayoutAcutorForm::hasLeftAILSide(tds4 layout) const
{
    return zulayout::hasLeftAILSide(layout, isModel4Or5());
}

// Finds which channel the current layout gives to a function and returns its key for the current
// output mode. For channel number 3, index becomes 2. If the layout has no such channel the key is
// empty and index is left alone, so callers can put a default in it beforehand, as
// applyFlightLayout() does.
QString ZuCtrlLayoutAcutorForm::channelKey(Binder binder, bool first, int& index) const
{
    const int n = channelNumber(m_flightLayout, binder, first, isModel4Or5());
    if (n <= 0) return QString();
    index = n - 1;
    return zulayout::channelKey(n, m_outputMode);
}

QString ZuCtrlLayoutAcutorForm::aileronChannelKey(bool first, int& index) const
{
    // first chooses between the two channels of a pair: true for the left aileron, false for the
    // right one. Tail, throttle and flap work the same way.
    return channelKey(Binder::Aileron, first, index);
}

QString ZuCtrlLayoutAcutorForm::tailChannelKey(bool first, int& index) const
{
    return channelKey(Binder::Tail, first, index);
}

QString ZuCtrlLayoutAcutorForm::throttleChannelKey(bool first, int& index) const
{
    return channelKey(Binder::Throttle, first, index);
}

QString ZuCtrlLayoutAcutorForm::flapChannelKey(bool first, int& index) const
{
    return channelKey(Binder::Flap, first, index);
}

QString ZuCtrlLayoutAcutorForm::hTailChannelKey(int& index) const
{
    // A function with a single channel asks for the first one; the steering wheel does the same.
    return channelKey(Binder::HTail, true, index);
}

QString ZuCtrlLayoutAcutorForm::steerWheelChannelKey(int& index) const
{
    return channelKey(Binder::SteerWheel, true, index);
}

void ZuCtrlLayoutAcutorForm::onUpdateFLType(tds4 layout)
{
    // Stored before anything else, because channelKey() and the captions read the member and not
    // the argument.
    m_flightLayout = layout;
    applyFlightLayout();
    refreshTuneDirections();
    retranslate();
}

void ZuCtrlLayoutAcutorForm::applyFlightLayout()
{
    const LayoutRow* row = layoutOf(m_flightLayout);
    // For an unknown layout number the picture, the visible entries, the channels and the
    // selection stay as they were. The number itself is already stored by then and is used for the
    // captions.
    if (!row) return;
    const bool model45 = isModel4Or5();
    m_picture = picturePath(*row, ZuKeldroInstance::instance()->getLanguage());
    ui->labelCurFlightType->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(m_picture));
    // Visibility is set for all entries first, because the selection at the end depends on whether
    // the lift entry is hidden. This also overrides what the onShow... switches set earlier.
    for (int i = 0; i < kItemCount; ++i)
        if (m_items[size_t(i)] && m_items[size_t(i)]->listWidget())
            m_items[size_t(i)]->setHidden(!itemVisible(*row, Item(i), model45, m_outputMode));
    for (int i = 0; i < kItemCount; ++i) {
        // A form the layout does not bind keeps its last channel; its entry has nothing to do with
        // this layout.
        if (!itemBound(*row, Item(i))) continue;
        const ItemRow& r = itemRow(Item(i));
        // Start from the default for the vehicle type, then let the layout overrule it. If the
        // layout puts the function on channel 6, index becomes 5; if it has none, channelKey()
        // leaves the default standing.
        int index = vehicleType() == PROTOCOL_FCS_QP ? r.defaultQp : r.defaultFw;
        if (r.binder != Binder::None) channelKey(r.binder, r.first, index);
        if (i == Photo) {
            // The camera form has a fixed index, 9, and the parachute below has 8, whatever the
            // layout says.
            if (auto* photo = photoForm()) photo->setChannelIndex(9);
        } else if (i == FlapLeft || i == FlapRight) {
            if (auto* flap = qobject_cast<ZuACActCHFlapForm*>(m_forms[size_t(i)]))
                flap->setChannelIndex(index, i == FlapRight);
        } else if (auto* f = tuningForm(Item(i))) {
            // Indexes count from 0 here, so the parachute's 8 is channel 9.
            f->setChannelIndex(i == Prcht ? 8 : index);
        }
    }
    for (Item i : { AILLeft, AILRight })
        if (itemBound(*row, i))
            if (auto* f = qobject_cast<ZuACActCHAILForm*>(m_forms[i])) f->setSurfaceType(row->ailerons, row->hasHTail);
    for (Item i : { VTailLeft, VTailRight })
        if (itemBound(*row, i))
            if (auto* f = qobject_cast<ZuACActCHVTrailForm*>(m_forms[i])) f->setSurfaceType(row->vTail, row->hasHTail);
    QListWidgetItem* lift = m_items[MultiRotor];
    // Selecting comes last on purpose. A changed selection runs switchContentWidget(), which in
    // manual mode starts a read for the new form, and by then that form must have its channel and
    // surface type.
    const Item current = currentItem(*row, lift && !lift->isHidden());
    if (m_items[current]) ui->listWidget_Guide->setCurrentItem(m_items[current]);
}

void ZuCtrlLayoutAcutorForm::onUpdatePWMSBUSModel(tdu1 mode)
{
    // channelKey() builds the key from m_outputMode, so the new mode has to be stored before the
    // loop.
    m_outputMode = mode;
    const struct {
        Item item;
        Binder binder;
        bool first;
    } keyed[] = { { AILLeft, Binder::Aileron, true }, { AILRight, Binder::Aileron, false },
        { VTailLeft, Binder::Tail, true }, { VTailRight, Binder::Tail, false }, { Pitch, Binder::Tail, true },
        { Yaw, Binder::Tail, false }, { Throttle, Binder::Throttle, true }, { RightThrottle, Binder::Throttle, false },
        { FlapLeft, Binder::Flap, true }, { FlapRight, Binder::Flap, false } };
    // Pitch and the left V-tail share the first tail channel, yaw and the right V-tail the second,
    // so both kinds of tail are kept up to date whichever is shown. index only serves as the out
    // parameter; the forms are given the key, which is empty when the layout has no such channel.
    for (const auto& k : keyed) {
        int index = 0;
        if (auto* f = tuningForm(k.item)) f->setPWMSBUSModel(mode, channelKey(k.binder, k.first, index));
    }
    if (auto* f = tuningForm(Prcht)) f->setPWMSBUSModel(mode);
    int index = 0;
    if (auto* f = tuningForm(SteerWheel)) f->setPWMSBUSModel(mode, steerWheelChannelKey(index));
    if (auto* f = tuningForm(HTail)) f->setPWMSBUSModel(mode, hTailChannelKey(index));
    if (auto* photo = photoForm()) photo->setPWMSBUSModel(mode);
    if (auto* custom = customForm()) custom->setPWMSBUSModel(mode);
    refreshTuneDirections();
    retranslate();
}

void ZuCtrlLayoutAcutorForm::showItems(std::initializer_list<Item> which, bool show)
{
    // The switch holds until the next applyFlightLayout(), which works out the visibility of all
    // entries again.
    for (Item i : which)
        if (m_items[i] && m_items[i]->listWidget()) m_items[i]->setHidden(!show);
    selectAfterShowSwitch();
}

void ZuCtrlLayoutAcutorForm::selectAfterShowSwitch()
{
    QListWidgetItem* lift = m_items[MultiRotor];
    // The selection goes back to the lift entry if it is visible, otherwise to the left aileron,
    // so it does not stay on an entry that was just hidden. In manual mode this can start a read
    // of the newly selected form.
    QListWidgetItem* next = lift && !lift->isHidden() ? lift : m_items[AILLeft];
    if (next) ui->listWidget_Guide->setCurrentItem(next);
}

void ZuCtrlLayoutAcutorForm::onShowFlapItem(bool show)
{
    showItems({ FlapLeft, FlapRight }, show);
}

void ZuCtrlLayoutAcutorForm::onShowPrchtItem(bool show)
{
    showItems({ Prcht }, show);
}

void ZuCtrlLayoutAcutorForm::onShowPhotoItem(bool show)
{
    showItems({ Photo }, show);
}

void ZuCtrlLayoutAcutorForm::onShowHTailItem(bool show)
{
    // The right V-tail form learns of the horizontal tail before the entry is switched. The second
    // argument has the same meaning as hasHTail in applyFlightLayout().
    if (auto* f = qobject_cast<ZuACActCHVTrailForm*>(m_forms[VTailRight])) f->setSurfaceType(false, show);
    showItems({ HTail }, show);
}

void ZuCtrlLayoutAcutorForm::onShowSteerWheelItem(bool show)
{
    showItems({ SteerWheel }, show);
}

void ZuCtrlLayoutAcutorForm::switchContentWidget(QListWidgetItem* current, QListWidgetItem* previous)
{
    // current is null when the list loses its current item; the previous one is then kept on show.
    QListWidgetItem* it = current ? current : previous;
    if (!it || !m_stackedWidget) return;
    const int row = ui->listWidget_Guide->row(it);
    if (row < 0 || row >= m_stackedWidget->count()) return;
    m_stackedWidget->setCurrentIndex(row);
    // In a batch only the page is turned. A read started here would come between the transfers of
    // the batch.
    if (taskMode() != DOWNUP_TASK_MANUAL) return;
    // The lift and camera forms are reached through their own types, the others as tuning forms. A
    // form that is none of these is shown without a read.
    if (row == MultiRotor) {
        if (auto* lift = liftForm()) lift->downloadPara();
    } else if (row == Photo) {
        if (auto* photo = photoForm()) photo->downloadPara();
    } else if (auto* f = tuningForm(Item(row))) {
        f->downloadPara();
    }
}

// Maps a channel to its cache slot: 0 to 9 hold PWM 1 to 10, 10 to 25 hold S.BUS 1 to 16, and 26
// to 30 hold PWM 11 to 15. PWM index 12 goes to 12 + 16 = 28, S.BUS index 15 to 25. The upper PWM
// channels follow the S.BUS block, so the slots of one family are not contiguous.
int ZuCtrlLayoutAcutorForm::cacheIndex(int index, bool isPWM)
{
    // The unsigned type turns a negative index such as -1 into 65535, which fails the upper bounds
    // and gives -1 without a test of its own.
    const quint16 i = quint16(index);
    if (isPWM) {
        if (i < 10) return i;
        if (i < 15) return i + 16;
        return -1;
    }
    return i < kSbusCount ? i + 10 : -1;
}

void ZuCtrlLayoutAcutorForm::onUpdateActCtrlUIData(tds4 channel, bool isPWM, tActuatorPara para)
{
    const int e = cacheIndex(channel, isPWM);
    // Channels without a slot are dropped silently.
    if (e >= 0) m_actuatorCache[size_t(e)] = para;
}

QByteArray ZuCtrlLayoutAcutorForm::cacheEntry(int entry) const
{
    if (entry < 0 || entry >= kCacheEntries) return QByteArray();
    // This constructor copies the bytes, so the result stays as it is when the cache entry changes
    // later. An entry out of range gives an empty array.
    return QByteArray(reinterpret_cast<const char*>(&m_actuatorCache[size_t(entry)]), kRecordSize);
}

QString ZuCtrlLayoutAcutorForm::paraKeyOfChannel(int index, bool isPWM)
{
    return zulayout::channelKey(index + 1, isPWM ? 1 : 2);
}

int ZuCtrlLayoutAcutorForm::paraIdOfChannel(int index, bool isPWM)
{
    // The index counts from 0 and the wire id is asked for by channel number, hence the + 1.
    // Results that are not positive become 0, so callers have one value for "no id".
    const int id = zucat::channelWireId(familyOf(isPWM), index + 1);
    return id > 0 ? id : 0;
}

// The inverse of the split in onStored(): PWM index 14 is structure 14, S.BUS index 0 is structure
// 15. An index outside its family gives -1.
int ZuCtrlLayoutAcutorForm::structOfChannel(int index, bool isPWM)
{
    if (isPWM) return index >= 0 && index < kPwmMax ? index : -1;
    return index >= 0 && index < kSbusCount ? kPwmMax + index : -1;
}

void ZuCtrlLayoutAcutorForm::cacheFromRegistry(int index, bool isPWM)
{
    tActuatorPara para {};
    // If the registry has no copy to give, the old cache entry stays and is not overwritten with
    // the zeroed record.
    if (registry().copyParaData(paraKeyOfChannel(index, isPWM), reinterpret_cast<uchar*>(&para), kRecordSize))
        onUpdateActCtrlUIData(index, isPWM, para);
}

// Runs when the kit has stored a downloaded structure in the registry. The cache is brought up to
// date first, then the forms are shown the same record as raw bytes.
void ZuCtrlLayoutAcutorForm::onStored(int s)
{
    const bool pwm = s < kPwmMax;
    const int index = pwm ? s : s - kPwmMax;
    cacheFromRegistry(index, pwm);
    QByteArray bytes(kRecordSize, '\0');
    if (registry().copyParaData(paraKeyOfChannel(index, pwm), reinterpret_cast<uchar*>(bytes.data()), kRecordSize))
        showParaInForms(index, bytes, pwm);
}

void ZuCtrlLayoutAcutorForm::showParaInForms(int index, const QByteArray& record, bool isPWM)
{
    const auto* data = reinterpret_cast<const uchar*>(record.constData());
    const uint id = uint(paraIdOfChannel(index, isPWM));
    if (auto* custom = customForm()) {
        // The custom form is turned to the family and channel of the record before the data is
        // applied, so the values don't appear under the channel it showed before.
        custom->setPWMSBUSModel(isPWM ? 1 : 2);
        custom->setChannelIndex(quint8(index));
        custom->applyChannelPara(data, record.size(), id, false);
    }
    // The lift form takes part for QP vehicles only, and only for PWM indexes 0 to 3, that is PWM
    // 1 to 4.
    if (vehicleType() == PROTOCOL_FCS_QP && isPWM && index < 4)
        if (auto* lift = liftForm()) lift->applyChannelPara(data, record.size(), id, false);
}

zuconv::ChannelObject ZuCtrlLayoutAcutorForm::channelObject(bool isPWM) const
{
    return { isPWM ? "ActuatorPWMInfo" : "ActuatorSBUSInfo", isPWM ? "PWM" : "SBUS",
        isPWM ? pwmChannelCount() : kSbusCount };
}

bool ZuCtrlLayoutAcutorForm::saveChannels(bool isPWM, QJsonObject& json) const
{
    // n is the channel number from 1, while the registry key is built from an index, hence n - 1.
    // Returning false leaves the channel out of the file.
    auto channel = [&](int n, QJsonObject& obj) {
        tActuatorPara para {};
        bool valid = false;
        // A record never read from the controller or a confirmed file stays out of the file.
        if (!registry().copyParaData(
                paraKeyOfChannel(n - 1, isPWM), reinterpret_cast<uchar*>(&para), kRecordSize, &valid)
            || !valid)
            return false;
        obj = actuatorParaToJson(para);
        return true;
    };
    zuconv::writeChannelObject(channelObject(isPWM), 1, channel, json);
    return true;
}

// Reads one family from the file and returns true only if its object is found and no channel is
// left unread. Good channels are taken even when others are refused; the result is then still
// false, and the note says what happened. With realLoad false the records are only checked and
// nothing is stored.
bool ZuCtrlLayoutAcutorForm::loadChannels(bool isPWM, const QJsonObject& json, bool realLoad)
{
    QString& note = m_fileNote[isPWM ? 0 : 1];
    note.clear();
    const QString info
        = QStringLiteral("  ") + tr(isPWM ? kImportKeys[0] : kImportKeys[1]) + tr(kImportKeys[2]) + QLatin1Char(';');
    auto channel = [&](int n, const QJsonObject& obj, QList<zuconv::Refusal>& why) {
        tActuatorPara para {};
        if (!actuatorParaFromJson(obj, para, &why)) return false;
        if (realLoad) {
            // The registry gets the record first, since uploads read from it. The import mark, the
            // cache and the forms follow with the same values.
            registry().setParaData(paraKeyOfChannel(n - 1, isPWM), reinterpret_cast<const uchar*>(&para), kRecordSize);
            // Kept until an upload sends them: showing the channel reads nothing over them.
            kit()->markImported(structOfChannel(n - 1, isPWM));
            onUpdateActCtrlUIData(n - 1, isPWM, para);
            showParaInForms(n - 1, QByteArray(reinterpret_cast<const char*>(&para), kRecordSize), isPWM);
        }
        return true;
    };
    const zuconv::ChannelObject object = channelObject(isPWM);
    const zuconv::ChannelRead read = zuconv::readChannelObject(object, json, channel);
    if (read.found && read.unread.isEmpty()) return true;
    // Every channel read is taken; a refused one alone keeps what the program held.
    const int taken = read.found ? object.count - int(read.unread.size()) : 0;
    // A trial load writes nothing to the log, so a check followed by the real load reports a
    // refusal once.
    if (realLoad && !read.refusals.isEmpty()) {
        if (taken > 0) {
            QStringList left;
            for (int n : read.unread)
                left << QLatin1String(object.prefix) + QString::number(n);
            ZULogger::instance()->warn(0, "Import: the file's %s %s not taken, its other %d channels taken: %s",
                object.name, left.join(QStringLiteral(", ")).toUtf8().constData(), taken,
                zuconv::refusalsText(read.refusals, false).toUtf8().constData());
        } else
            ZuParaPageKit::logRefusals(object.name, read.refusals);
    }
    if (!read.found) {
        note = info;
        const QString why = zuconv::refusalsText(read.refusals);
        // info ends with a semicolon; inserting at size - 1 puts the reason in brackets in front
        // of it.
        if (!why.isEmpty()) note.insert(note.size() - 1, QStringLiteral(" (%1)").arg(why));
        return false;
    }
    const QString family = tr(isPWM ? kImportKeys[4] : kImportKeys[5]);
    note = QStringLiteral("  ") + zuconv::unreadChannelsWithWhy(family, tr(kImportKeys[3]), read) + QLatin1Char(';');
    // After the unread channels the note tells how many were taken. If there were none it falls
    // back to the text that covers all channels.
    note += taken > 0 ? QStringLiteral("  ") + tr(kImportKeys[7]).arg(family).arg(taken) + QLatin1Char(';') : info;
    return false;
}

void ZuCtrlLayoutAcutorForm::retranslate()
{
    ZuParaPage::retranslate();
    const TextContext ctx { m_flightLayout, m_outputMode, vehicleType(), isModel4Or5() };
    // The key texts come from a shared table, so the lookup is passed in as a function that uses
    // this class's translation context.
    const Translate translate = [](const char* key) { return tr(key); };
    for (int i = 0; i < kItemCount; ++i)
        if (m_items[size_t(i)]) {
            m_items[size_t(i)]->setText(itemText(Item(i), ctx, translate));
            if (auto* form = qobject_cast<ZUPrivateWidget*>(m_forms[size_t(i)])) form->retranslate();
        }
    // Last, because the fitting measures the captions that were just set.
    fitGuideFonts();
}

// A caption wider than its entry gets a smaller font, down to 7 pt, so that it shows whole: the
// list keeps its width beside the channel forms at the window's smallest size.
void ZuCtrlLayoutAcutorForm::fitGuideFonts()
{
    // An entry's white border and the view's text margins take 5 px on each side, and the text
    // is laid out in fractions of a pixel: a pixel more each side.
    constexpr int room = kGuideWidth - 14;
    for (QListWidgetItem* item : m_items) {
        if (!item) continue;
        // Each fit starts again from 10 pt, so a caption that was shrunk grows back when a shorter
        // text or another language replaces it.
        QFont font(item->font());
        font.setPointSizeF(kGuidePoints);
        // The room is 120 - 14 = 106 px. The size drops by half a point per turn, at most six
        // times from 10 to 7 pt; a caption still too wide at 7 pt keeps that size.
        while (QFontMetricsF(font).horizontalAdvance(item->text()) > room && font.pointSizeF() > 7)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        if (item->font() != font) item->setFont(font);
    }
}
