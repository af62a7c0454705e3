/*
 * Tunes one actuator output: shows its maximum, middle, minimum and unload positions, moves the
 * output live from a slider, and uploads the result. A member row supplies widget names, channel
 * indexes and options; initForm() must run before the form is used, as it creates the kit's record
 * and the live uploader. Records reach the widgets through showRecord(), and box edits go back to
 * the kit's page copy through boxEdited(). Slider, arrows and typed values meet in
 * onSliderValue(), which checks the standby gate and offers the value to m_live; that calls
 * liveSend() to upload it. Releasing m_live locks the controls.
 */
#include "zuactuningform.h"

#include "switchcontrol.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zuhelptip.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zuliveupload.h"
#include "zulogger.h"
#include "zuspinbox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSlider>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace {
const char kPwmKey[] = "Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM";
const char kSbusKey[] = "Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS";
const char kPwmMatrix[] = "Taluno.keldro.adjctrl.MatrixPWMInfo.PWM";
const char kSbusMatrix[] = "Taluno.keldro.adjctrl.MatixSBUSInfo.SBUS";
const char kNoKey[] = "Taluno.keldro.adjctrl.ActuatorNone";
// The record's fields: the positions in ZuActuningForm::Position order.
enum { Record = 0, MaxField = 0, MidField = 1, MinField = 2, UnloadField = 3 };
const char kTable[] = "ACTUATORPARA";
const char* const kPositionMembers[] = { "posMax", "posMid", "posMin", "unload" };
// Looked up once and kept. The result of find() is used unchecked, so the table must be in the
// catalogue.
int recordSize()
{
    static const int size = zucat::find(kTable)->size;
    return size;
}

// Marks the strings for Qt's translation extraction. Some are looked up through a key held in a
// variable, as in refuseOnce(), where the extraction tool cannot see the text.
const char* const kCommonKeys[] = {
    QT_TRANSLATE_NOOP("ZuActuningForm", "MsgInfo"),
    QT_TRANSLATE_NOOP("ZuActuningForm", "MsgNeedConfirmFCWaitMode"),
    QT_TRANSLATE_NOOP("ZuActuningForm", "MsgMustSyncDataFirst"),
    QT_TRANSLATE_NOOP("ZuActuningForm", "BtnDragToUnLock"),
    QT_TRANSLATE_NOOP("ZuActuningForm", "BtnUnlocked"),
};

ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

// Milliseconds since the first call. Press, release and tick times are compared with each other,
// so they need an elapsed time rather than the time of day, which can be set back.
qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

// The position indexes the array directly and must be 0 to 3, in the order of kPositionMembers.
const ZuMemberPlace& placeOf(int position)
{
    static const ZuMemberPlace places[4]
        = { zuMemberPlace(kTable, kPositionMembers[0]), zuMemberPlace(kTable, kPositionMembers[1]),
              zuMemberPlace(kTable, kPositionMembers[2]), zuMemberPlace(kTable, kPositionMembers[3]) };
    return places[position];
}

// The channel record's direction byte (the actuator table leaves it out).
const ZuMemberPlace& reversePlace()
{
    static const ZuMemberPlace place = zuMemberPlace("ActuatorPWMInfo.PWM1", "Reverse");
    return place;
}

// The wire id of channel index n of a mode's family without its split (the members' default).
int unsplitId(int mode, int index)
{
    return zucat::family(mode == 2 ? zucat::ActuatorSbus : zucat::ActuatorPwm).firstWireId + index;
}
} // namespace

// Gives 0 when the read leaves v untouched. Callers check the record's size beforehand.
int ZuActuningForm::positionOf(const QByteArray& record, Position p)
{
    double v = 0;
    placeOf(p).read(record, v);
    return int(v);
}

void ZuActuningForm::setPosition(QByteArray& record, Position p, int value)
{
    placeOf(p).write(record, value);
}

ZuActuningForm::ZuActuningForm(QWidget* parent, MsgLooper* looper, const ZuTuneMember& row, int channelIndex)
    : ZuParaPage(parent, looper)
    , m_row(row)
    , m_index(channelIndex)
    , m_clock(monotonicMs)
{
    Q_UNUSED(kCommonKeys);
}

// m_live is still null if initForm() never ran. The release hook is cleared before release(),
// since it would otherwise call onSwtCtrlUIEnable() on a form that is being destroyed.
ZuActuningForm::~ZuActuningForm()
{
    // The widget's own destructor hides it: the form is no longer there to lock.
    if (!m_live) return;
    m_live->watch(nullptr);
    m_live->setReleaseHook(nullptr);
    m_live->release(ZuLiveUpload::Closed);
}

QWidget* ZuActuningForm::w(const char* name) const
{
    return name ? findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

QSpinBox* ZuActuningForm::box(const char* name) const
{
    return name ? findChild<QSpinBox*>(QLatin1String(name)) : nullptr;
}

// Run once, after the form's widgets exist: they are found by object name, and a name that is
// missing is mostly skipped without a message. The setters for channel, mode and controller state
// use m_live unchecked, so they must come later.
void ZuActuningForm::initForm()
{
    // One record, re-pointed by channel and mode; the three positions come from the form, the
    // rest from the registry. The form takes part in no batch and no parameter file.
    // The record has no title of its own: the page is named as the window shows it, else by its
    // window title ("WndACActCHPitchForm" of "ZuACActCHPitchForm").
    ZuParaStruct st = ZuParaStruct::pointedLater("ActuatorNone", kTable, 0);
    // The fields are listed in Position order, so a Position value can be used directly as a field
    // index. boxEdited() and liveSend() rely on this.
    st.fields
        = { ZuParaField::member(kPositionMembers[0]).pageSet(), ZuParaField::member(kPositionMembers[1]).pageSet(),
              ZuParaField::member(kPositionMembers[2]).pageSet(), ZuParaField::member(kPositionMembers[3]).pageSet() };
    st.onRegistry().notExported().notImported();

    ZuParaPageDesc desc;
    desc.context = m_row.context;
    // The description takes a raw pointer, so the bytes live in a member instead of a temporary
    // that would be gone after this statement. The log texts below are kept in m_logTexts for the
    // same reason.
    m_titleKey = "Wnd" + QByteArray(m_row.context).mid(2);
    desc.titleKey = m_titleKey.constData();
    desc.configElement = "AssignControlForm";
    desc.structs = { st };
    desc.groups = { { nullptr, nullptr, m_row.dot, m_row.download, m_row.upload, { Record } } };
    desc.noBatch = true;
    const QByteArray name(m_row.logName);
    m_logTexts = { "Download Actuator " + name + " parameter[%s]",
        "Sucess to download Actuator " + name + " Info[0x%x]", "Failed to download Actuator " + name + " Info[0x%x]",
        "Upload Actuator " + name + " parameter[%s][%s]", "%s to upload Actuator " + name + " parameter [0x%x]" };
    desc.log.downloadRequest = m_logTexts[0].constData();
    desc.log.downloadOk = m_logTexts[1].constData();
    desc.log.downloadFailed = m_logTexts[2].constData();
    desc.log.uploadRequest = m_logTexts[3].constData();
    desc.log.uploadResult = m_logTexts[4].constData();
    desc.options.timer = false;
    // Keeps the page copy as it was before new bytes arrive. onStored() hands it to showRecord()
    // so that a record can be compared with the one it replaces.
    desc.beforeShow = [this](int, const QByteArray&) { m_copyBefore = kit()->pageCopy(Record); };
    desc.preUpload = [this](int, QByteArray& bytes) {
        return adjustUpload(bytes) ? ZuUploadVerdict::send() : ZuUploadVerdict::refuse();
    };
    m_help = std::make_unique<ZuHelpTip>(
        this, QStringLiteral(":/resources/basic_assigncontrol_assingtune_fw_%1.html"), 30, 150, 200);
    // Not every channel form has a help button.
    if (w("btnDescMsgTip")) desc.groups[0].help(m_help.get(), "btnDescMsgTip");
    buildKit(desc);
    if (looper()) setProtocol(looper()->fcsProtocol());
    connect(kit(), &ZuParaPageKit::structureStored, this, &ZuActuningForm::onStored);
    connect(kit(), &ZuParaPageKit::transferEnded, this, &ZuActuningForm::onEnded);

    // The range of the positions and the live value (pulse widths in microseconds).
    SpinBoxCfg cfg { 100, 0, 1 };
    const QDomElement page = ZUPrivateWidget::kvConfigPage(QStringLiteral("AssignControlForm"));
    if (!page.isNull()) {
        const QDomElement group = page.firstChildElement(QStringLiteral("ActuatorControl"));
        if (!group.isNull()) ZUPrivateWidget::readSpinCfg(group, cfg, QStringLiteral("PWMMax"));
    }
    m_min = int(cfg.MIN);
    m_max = int(cfg.MAX);
    // setRange() and the clamp in showHeldValue() need the bounds in order, so a configuration
    // with the maximum below the minimum is turned round.
    if (m_max < m_min) std::swap(m_min, m_max);

    m_slider = findChild<QAbstractSlider*>(QLatin1String(m_row.slider));
    m_ctrl = box("spinBoxCtrlValue");
    m_switch = findChild<SwitchControl*>(QStringLiteral("btnConfirmStandBy"));
    // The ranges and starting values are set before the signals are connected below, so filling in
    // the minimum does not count as an edit.
    for (const char* n : { m_row.aBox, m_row.midBox, m_row.bBox, m_row.unloadBox }) {
        if (QSpinBox* b = box(n)) {
            b->setRange(m_min, m_max);
            b->setSingleStep(std::max(1, int(cfg.SingleStep)));
            b->setValue(m_min);
        }
    }
    if (m_slider) m_slider->setRange(m_min, m_max);
    if (m_ctrl) {
        m_ctrl->setRange(m_min, m_max);
        m_ctrl->setSingleStep(2);
        m_ctrl->setValue(m_min);
        m_ctrl->setFocusPolicy(Qt::WheelFocus);
        if (auto* z = qobject_cast<ZUSpinBox*>(m_ctrl)) {
            z->setButtonsVisible(true);
            z->setEditReadOnly(true);
            connect(z, &ZUSpinBox::sigSpinBoxUpPressed, this, &ZuActuningForm::onSpinBoxUpPressed);
            connect(z, &ZUSpinBox::sigSpinBoxUpReleased, this, &ZuActuningForm::onSpinBoxUpReleased);
            connect(z, &ZUSpinBox::sigSpinBoxDownPressed, this, &ZuActuningForm::onSpinBoxDownPressed);
            connect(z, &ZUSpinBox::sigSpinBoxDownReleased, this, &ZuActuningForm::onSpinBoxDownReleased);
        }
        connect(m_ctrl, &QSpinBox::editingFinished, this, &ZuActuningForm::onCtrlEditingFinished);
    }
    const char* boxes[] = { m_row.aBox, m_row.midBox, m_row.bBox, m_row.unloadBox };
    for (int i = 0; i < 4; ++i)
        if (QSpinBox* b = box(boxes[i]))
            connect(b, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, i, b](int v) { boxEdited(m_setClicked ? m_setClicked : b, i, v); });
    const char* sets[] = { m_row.aSet, m_row.midSet, m_row.bSet, m_row.unloadSet };
    for (int i = 0; i < 4; ++i) {
        auto* b = qobject_cast<QAbstractButton*>(w(sets[i]));
        QSpinBox* target = box(boxes[i]);
        if (b && target)
            connect(b, &QAbstractButton::clicked, this, [this, target, b] {
                // Holds the button in m_setClicked just for the duration of setValue(), which
                // emits valueChanged synchronously. If the box already has the live value, no
                // signal comes and nothing is marked as edited.
                const QScopedValueRollback<QObject*> by(m_setClicked, b);
                if (m_ctrl) target->setValue(m_ctrl->value());
            });
    }
    if (m_slider) {
        connect(m_slider, &QAbstractSlider::valueChanged, this, &ZuActuningForm::onSliderValue);
        connect(m_slider, &QAbstractSlider::sliderPressed, this, &ZuActuningForm::onSliderPressed);
        connect(m_slider, &QAbstractSlider::sliderReleased, this, &ZuActuningForm::onSliderReleased);
    }
    if (auto* d = qobject_cast<QAbstractButton*>(w(m_row.download)))
        connect(d, &QAbstractButton::clicked, this, &ZuActuningForm::onDownloadClicked);
    if (auto* u = qobject_cast<QAbstractButton*>(w(m_row.upload)))
        connect(u, &QAbstractButton::clicked, this, &ZuActuningForm::onUploadClicked);
    if (auto* rev = qobject_cast<ZuMultiClickBtn*>(w("btnReverse"))) {
        rev->setClickCount(2);
        connect(rev, &ZuMultiClickBtn::onMultiClickEvent, this, &ZuActuningForm::onbtnReverseRangeClicked);
    }

    m_live = new ZuLiveUpload(
        this, [this](double v) { return liveSend(v); }, [this] { return now(); });
    m_live->watch(this);
    // Locks the form directly as well as through the switch: with no switch, or one already off,
    // no stateChanged would arrive to do it.
    m_live->setReleaseHook([this](ZuLiveUpload::Reason) {
        if (m_switch && m_switch->isOn()) m_switch->setOn(false);
        onSwtCtrlUIEnable(false);
    });
    if (m_switch) {
        m_switch->setCheckedColor(QColor(51, 204, 0), QColor(83, 204, 0));
        m_switch->setUncheckedColor(QColor(255, 170, 0), QColor(255, 170, 0));
        connect(m_switch, &SwitchControl::stateChanged, this, &ZuActuningForm::onSwtCtrlUIEnable);
    }
    onSwtCtrlUIEnable(false);

    for (const auto& c : m_row.captions)
        addCaption(c.first, c.second);

    repointRecord();
    layoutSide();
    layoutTests();
    retranslate();
    // Starts from the unread state, so the boxes show no made-up numbers if reload() finds no
    // known record.
    showNoRecord();
    reload();
}

// The index counts from 0 and the key from 1: mode 2 with index 0 gives the key ending in SBUS1.
// Any mode but 2 is taken as PWM.
QString ZuActuningForm::recordKeyOf(tdu1 mode, int index)
{
    return QLatin1String(mode == 2 ? kSbusKey : kPwmKey) + QString::number(index + 1);
}

QString ZuActuningForm::matrixKeyOf(tdu1 mode, int index)
{
    return QLatin1String(mode == 2 ? kSbusMatrix : kPwmMatrix) + QString::number(index + 1);
}

bool ZuActuningForm::knowsIndex() const
{
    return std::find(m_row.indexes.begin(), m_row.indexes.end(), m_index) != m_row.indexes.end();
}

// Empty when the index is not one of this member's or has no wire id. Callers take the empty key
// as a sign that there is no record to show.
QString ZuActuningForm::recordKey() const
{
    return knowsIndex() && paraId() >= 0 ? recordKeyOf(m_mode, m_index) : QString();
}

// A member without a hasMatrix rule has a matrix row for each index it knows; with a rule, a
// refused index gives an empty key.
QString ZuActuningForm::matrixKey() const
{
    if (!knowsIndex()) return QString();
    if (m_row.hasMatrix && !m_row.hasMatrix(m_mode == 2 ? 2 : 1, m_index)) return QString();
    return matrixKeyOf(m_mode, m_index);
}

// Returns -1 for an unknown index. A member's own wireId rule wins over the default, which is the
// family's first id plus the index, so index 3 gives the first id plus 3.
int ZuActuningForm::paraId() const
{
    if (!knowsIndex()) return -1;
    const int mode = m_mode == 2 ? 2 : 1;
    if (m_row.wireId) return m_row.wireId(mode, m_index);
    return unsplitId(mode, m_index);
}

bool ZuActuningForm::isRightSide() const
{
    return std::find(m_row.rightSide.begin(), m_row.rightSide.end(), m_index) != m_row.rightSide.end();
}

void ZuActuningForm::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(monotonicMs);
}

// With no valid channel the id becomes 0 and the key kNoKey, so the kit stops pointing at the
// previous output's record.
void ZuActuningForm::repointRecord()
{
    const QString key = recordKey();
    kit()->repoint(Record, std::max(0, paraId()), key.isEmpty() ? QLatin1String(kNoKey) : key);
}

void ZuActuningForm::reload()
{
    // Shows the channel's record without storing it: an edit not uploaded yet (made here or on
    // another page) stays.
    if (recordKey().isEmpty()) return;
    QByteArray bytes;
    if (!kit()->currentRecord(Record, bytes) || bytes.size() != recordSize()) return;
    // The kit has bytes here but does not count them as known. The widgets are put in the unread
    // state last, so these numbers are not left looking like the controller's values.
    if (!kit()->currentRecordKnown(Record)) {
        kit()->showChannelRecord(Record, bytes, true, false);
        showNoRecord();
        return;
    }
    kit()->showWithoutSync(Record, bytes);
    showRecord(bytes, inLiveMode());
}

// Clears m_recordShown, which makes the next showRecord() fill in all widgets, even in live mode.
// The slider stays disabled until then, as there is no position to start from.
void ZuActuningForm::showNoRecord()
{
    m_recordShown = false;
    for (const char* name : { m_row.aBox, m_row.midBox, m_row.bBox, m_row.unloadBox })
        zuShowUnread(box(name));
    zuShowUnread(m_ctrl);
    if (m_slider) m_slider->setEnabled(false);
}

// The live upload is released before the record is re-pointed, so that a pending value for the old
// output is not sent to the new one. The same order holds in setPWMSBUSModel().
void ZuActuningForm::setChannelIndex(int index)
{
    m_index = index;
    m_live->release(ZuLiveUpload::Repointed);
    repointRecord();
    reload();
}

void ZuActuningForm::setPWMSBUSModel(tdu1 model, const QString& key)
{
    Q_UNUSED(key);
    m_mode = model == 2 ? 2 : 1;
    m_live->release(ZuLiveUpload::Repointed);
    repointRecord();
    reload();
}

// The upper four bits hold the state, and 1 means standby: 0x12 counts as standby, 0x20 does not.
// The live uploader uses this report for its gate.
void ZuActuningForm::setFCState(tdu1 status)
{
    m_fcState = status;
    m_live->reportStandby((status >> 4) == 1);
}

void ZuActuningForm::downloadPara()
{
    if (paraId() < 0) return;
    kit()->startDownloadUnasked(0);
}

void ZuActuningForm::onDownloadClicked()
{
    if (paraId() < 0) return;
    kit()->startDownload(0);
}

void ZuActuningForm::onUploadClicked()
{
    if (paraId() < 0) return;
    kit()->startUpload(0);
}

void ZuActuningForm::setDownUpBtnEnabled(bool enabled)
{
    for (const char* n : { m_row.download, m_row.upload })
        if (QWidget* b = w(n)) b->setEnabled(enabled);
    // A batch owns the outputs while it runs: the form stays locked until it ends.
    m_live->setBatchRunning(!enabled);
    // The batch may have brought a new record for this output, so the widgets are refreshed from
    // the registry.
    if (enabled) reload();
}

void ZuActuningForm::setTaskMode(DownUpTaskMode mode)
{
    ZuParaPage::setTaskMode(mode);
}

void ZuActuningForm::lockOutputs()
{
    m_live->release(ZuLiveUpload::LinkLost);
}

void ZuActuningForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
}

// The registry can change while the form is hidden, so each showing reads the record again.
void ZuActuningForm::showEvent(QShowEvent* event)
{
    ZuParaPage::showEvent(event);
    reload();
}

// Returns false, with the page untouched, for null data, a wrong length or an id that does not fit
// the channel index. With store set the kit takes the bytes, and showing them is left to
// onStored(); otherwise they are displayed without being stored.
bool ZuActuningForm::applyActuatorPara(const uchar* data, int len, int id, bool store)
{
    if (len != recordSize() || !data) return false;
    if (!knowsIndex()) return false;
    if (id != unsplitId(2, m_index) && id != unsplitId(1, m_index) && id != paraId()) return false;
    const QByteArray bytes(reinterpret_cast<const char*>(data), len);
    if (store) return kit()->apply(Record, data, len, true);
    kit()->showWithoutSync(Record, bytes);
    showRecord(bytes, inLiveMode());
    return true;
}

void ZuActuningForm::onStored(int s)
{
    if (s != Record) return;
    showRecord(kit()->pageCopy(Record), inLiveMode(), &m_copyBefore);
}

void ZuActuningForm::onEnded(int group, bool isDownload, bool ok)
{
    Q_UNUSED(ok);
    if (isDownload) return;
    // An acknowledgement after an arrow press of more than 70 ms ends that live mode.
    if (m_releaseAt - m_pressAt > ShortClickMs) {
        m_fastRepeat = true;
        m_arrowPressed = false;
        m_editFinished = false;
    }
    // The live uploads settled and no value waits for the next tick: the record stored is what
    // the controller holds, shown also under a held slider.
    if (inLiveMode() && kit()->state(group) == PARA_TRANS_IDLE && !m_live->hasPending())
        showRecord(kit()->pageCopy(Record), false);
}

// With keepLive the widgets the user is moving keep their value and the others follow the record.
// Given the earlier record, a member that shows changes in S.BUS mode rewrites just the positions
// that differ. A record of the wrong size is ignored.
void ZuActuningForm::showRecord(const QByteArray& bytes, bool keepLive, const QByteArray* before)
{
    if (bytes.size() != recordSize()) return;
    // Coming from no value, every widget shows the record.
    keepLive = keepLive && m_recordShown;
    const bool onlyChanges
        = m_recordShown && m_row.sbusShowsChanges && m_mode == 2 && before && before->size() == recordSize();
    auto changed = [&](Position p) { return !onlyChanges || positionOf(*before, p) != positionOf(bytes, p); };
    // Setting the boxes below emits valueChanged; this flag makes boxEdited() ignore it, so a
    // displayed record is not taken for the user's edit.
    m_filling = true;
    if (!m_recordShown) {
        m_recordShown = true;
        for (const char* name : { m_row.aBox, m_row.midBox, m_row.bBox, m_row.unloadBox })
            zuEndUnread(box(name));
        zuEndUnread(m_ctrl);
        if (m_slider) m_slider->setEnabled(m_live->isUnlocked());
    }
    const int posMax = positionOf(bytes, PosMax);
    const int posMid = positionOf(bytes, PosMid);
    const int posMin = positionOf(bytes, PosMin);
    QSpinBox* a = box(m_row.aBox);
    QSpinBox* b = box(m_row.bBox);
    QSpinBox* mid = box(m_row.midBox);
    const bool liveA = m_row.live == ZuTuneMember::LiveA;
    // Decides which end box A stands for. With m_direction true and no mirroring, a record of
    // maximum 2000 and minimum 1000 shows 1000 in A and 2000 in B; with m_direction false they
    // change places.
    const bool aIsMin = m_direction != m_row.mirroredAB;
    if (a && !(liveA && keepLive) && changed(aIsMin ? PosMin : PosMax)) a->setValue(aIsMin ? posMin : posMax);
    if (b && changed(aIsMin ? PosMax : PosMin)) b->setValue(aIsMin ? posMax : posMin);
    if (QSpinBox* u = box(m_row.unloadBox); u && changed(Unload)) u->setValue(positionOf(bytes, Unload));
    const int liveValue = liveA ? (aIsMin ? posMin : posMax) : posMid;
    // Remembered even when the live widgets are left alone, because showHeldValue() returns the
    // slider to it when a movement is refused.
    m_heldValue = liveValue;
    bool showLive = !keepLive;
    // Here the comparison replaces keepLive. If the middle goes from 1500 to 1520 on a member with
    // a live middle, the slider follows, unless an arrow press or a typed value is still being
    // handled.
    if (onlyChanges)
        showLive = changed(liveA ? (aIsMin ? PosMin : PosMax) : PosMid) && !m_arrowPressed && !m_editFinished;
    if (showLive) {
        if (mid) mid->setValue(posMid);
        if (m_slider) {
            // Without the blocker, setValue() would run onSliderValue(), and showing a record
            // could send a value to the output.
            const QSignalBlocker block(m_slider);
            m_slider->setValue(liveValue);
        }
        if (m_ctrl) m_ctrl->setValue(liveValue);
        // The slider's value is used when there is one, since it has been limited to the
        // configured range.
        redrawPicture(m_slider ? m_slider->value() : liveValue);
    }
    m_liveDirty = false;
    m_filling = false;
    afterShow();
}

// Runs for edits by the user and by the set buttons. The value is written first, then followEdit()
// works on a copy of the record, and the positions it changed are written back. All the fields
// touched are marked as edited under the same input.
void ZuActuningForm::boxEdited(QObject* input, int which, int v)
{
    if (m_filling) return;
    // A, middle, B, unload: the user's value goes into the page copy, with what the member
    // derives from it.
    const bool aIsMin = m_direction != m_row.mirroredAB;
    int field = MidField;
    if (which == 0) field = aIsMin ? MinField : MaxField;
    if (which == 2) field = aIsMin ? MaxField : MinField;
    if (which == 3) field = UnloadField;
    kit()->setFieldValue(Record, field, v);
    QByteArray record = kit()->pageCopy(Record);
    if (record.size() != recordSize()) return;
    const QByteArray before = record;
    followEdit(record);
    std::vector<int> edited { field };
    for (const Position p : { PosMax, PosMid, PosMin, Unload })
        if (positionOf(record, p) != positionOf(before, p)) {
            kit()->setFieldValue(Record, int(p), positionOf(record, p));
            edited.push_back(int(p));
        }
    for (int f : edited)
        kit()->markEdited(input, Record, f);
}

// A false return refuses the upload. Live uploads write their value into the middle field of the
// page copy, so a later normal upload takes the middle from its box again.
bool ZuActuningForm::adjustUpload(QByteArray& bytes)
{
    if (bytes.size() != recordSize()) return false;
    // Outside live mode a middle box stands for the middle once a live value was sent.
    if (!inLiveMode() && m_liveDirty && m_row.live == ZuTuneMember::LiveMid) {
        if (QSpinBox* mid = box(m_row.midBox)) setPosition(bytes, PosMid, mid->value());
    }
    return true;
}

// Maps the value linearly to an angle. For 1000 to 2000 and 30 degrees, 1000 gives 30 in both
// cases; 1500 gives 15 one-sided and 0 two-sided; 2000 gives 0 and -30. An empty range returns
// false, which avoids a division by zero, and leaves the angle alone.
bool ZuActuningForm::pictureAngle(int value, int min, int max, bool oneSided, float degrees, float& angle)
{
    if (max <= min) return false;
    const float t = float(value - min) / float(max - min);
    angle = oneSided ? (1.f - t) * degrees : (1.f - 2.f * t) * degrees;
    return true;
}

void ZuActuningForm::redrawPicture(int value)
{
    if (m_row.pictureKind == ZuTuneMember::NoPicture) return;
    float angle = m_angle;
    if (!pictureAngle(value, m_min, m_max, m_row.pictureKind == ZuTuneMember::OneSided, m_row.degrees, angle)) return;
    // The two sign changes are independent, so a reversed picture on the right side turns the same
    // way as a normal one on the left.
    if (!m_pictureDirection) angle = -angle;
    if (isRightSide()) angle = -angle;
    m_angle = angle;
    auto* pic = findChild<ZuRotateImgLabel*>(QLatin1String(m_row.picture));
    if (!pic) return;
    if (m_row.pivotTopCentre) {
        pic->setRotation(angle, pic->width() / 2, 0);
        return;
    }
    // The picture turns about its outer edge at half height: the left edge normally, the last
    // pixel column on the right side.
    const int cx = isRightSide() ? pic->width() - 1 : 0;
    pic->setRotation(angle, cx, pic->height() / 2);
}

void ZuActuningForm::refuseOnce(const char* key)
{
    if (m_gestureRefused) return;
    // Set before the box opens, so further refusals during the same gesture do not stack up more
    // boxes. A new slider press or actuator test clears it; arrows and typed edits clear it only
    // outside live mode.
    m_gestureRefused = true;
    ZuCustomMessageBox::information(nullptr, tt("MsgInfo"), tt(key));
}

void ZuActuningForm::showHeldValue()
{
    const int v = std::clamp(m_heldValue, m_min, m_max);
    if (m_slider) {
        // Blocked because a plain setValue() would call onSliderValue() again, which is where this
        // method is called from.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(v);
    }
    if (m_ctrl) m_ctrl->setValue(v);
    redrawPicture(v);
}

void ZuActuningForm::endGesture()
{
    // The message box took the mouse, the button's release included.
    if (m_arrowTimer) killTimer(m_arrowTimer);
    m_arrowTimer = 0;
    m_arrowPressed = false;
    m_editFinished = false;
    // setSliderDown(false) emits sliderReleased, so onSliderReleased() runs as it would for a real
    // release.
    if (m_slider && m_slider->isSliderDown()) m_slider->setSliderDown(false);
}

void ZuActuningForm::onSliderValue(int v)
{
    // A standby gone stale locks the form and lets go of the output before any box says so.
    const bool live = inLiveMode();
    m_live->watchStandby();
    if (!m_live->gateOpen()) {
        // Nothing reaches the output: the slider goes back to what it holds.
        showHeldValue();
        if (!live || m_gestureRefused) return;
        refuseOnce("MsgNeedConfirmFCWaitMode");
        endGesture();
        return;
    }
    // The slider drives the box, also after an arrow or an edit (they set the slider to the
    // box's value first): what the slider shows is what goes out.
    if (m_ctrl) m_ctrl->setValue(v);
    redrawPicture(v);
    if (!inLiveMode()) return;
    m_fastRepeat = false;
    // arrowTick() measures its spacing from this time, whichever control caused the value.
    m_lastLiveAt = now();
    m_live->offer(v);
}

// Called by m_live when a value is due; false tells it that nothing was sent. The value goes into
// the page copy before startUpload(), so that the upload carries it. On a member with a live A,
// the field is the minimum or the maximum, by the same rule as in showRecord().
bool ZuActuningForm::liveSend(double value)
{
    if (!kit()->isUploadable(Record)) {
        refuseOnce("MsgMustSyncDataFirst");
        return false;
    }
    const int v = int(value);
    const bool aIsMin = m_direction != m_row.mirroredAB;
    const int field = m_row.live == ZuTuneMember::LiveA ? (aIsMin ? MinField : MaxField) : MidField;
    kit()->setFieldValue(Record, field, v);
    m_liveDirty = true;
    m_heldValue = v;
    kit()->startUpload(0);
    return true;
}

// Standby is checked again right before sending, since it may have gone stale after the button was
// enabled.
bool ZuActuningForm::sendGated(const MsgLooper::RequestBuilder& build)
{
    m_live->watchStandby();
    if (!m_live->gateOpen()) {
        refuseOnce("MsgNeedConfirmFCWaitMode");
        return false;
    }
    return kit()->port().sendRequest(build);
}

bool ZuActuningForm::sendActuatorTest(int code)
{
    m_gestureRefused = false;
    // Only a fixed-wing or quad-plane payload; the multirotor one would drive a motor.
    const PROTOCOL_TYPE type = kit()->vehicleType();
    if (type != PROTOCOL_FCS_FW && type != PROTOCOL_FCS_QP) return false;
    return sendGated([code](ZUFcsProtocolBase* p, uchar& len) -> const uchar* {
        if (!p) return nullptr;
        ZuActuatorDetect detect;
        uchar n = 0;
        const uchar* payload = detect.detectFwMotor(code, 3000, n);
        if (!payload || n == 0) return nullptr;
        len = n; // the payload's length in, the record's out
        return p->actuatorDetect(payload, len);
    });
}

void ZuActuningForm::onSliderPressed()
{
    m_gestureRefused = false;
    m_sliderDown = true;
    m_holdRunning = false;
}

// A release without a preceding press is ignored. A real one starts the hold time, during which
// sliderHeld() still reports the slider as held.
void ZuActuningForm::onSliderReleased()
{
    if (!m_sliderDown) return;
    m_sliderDown = false;
    m_holdRunning = true;
    m_sliderReleasedAt = now();
}

bool ZuActuningForm::sliderHeld() const
{
    return m_sliderDown || (m_holdRunning && now() - m_sliderReleasedAt < HoldMs);
}

// The flag and press time are set before the slider moves, because setValue() runs onSliderValue()
// synchronously. The timer is started once, so a second press without a release does not shift the
// tick grid.
void ZuActuningForm::arrowPressed()
{
    if (!inLiveMode()) m_gestureRefused = false;
    m_arrowPressed = true;
    m_pressAt = now();
    if (m_slider && m_ctrl) m_slider->setValue(m_ctrl->value());
    if (!m_arrowTimer) {
        m_nextTickAt = m_pressAt + ArrowTickMs;
        m_arrowTimer = startTimer(ArrowTickMs, Qt::PreciseTimer);
    }
}

// Stops the repeat but leaves m_arrowPressed set. It is cleared later, when an upload ends after a
// long press, when the gesture is broken off, or when the form locks.
void ZuActuningForm::arrowReleased()
{
    m_releaseAt = now();
    if (m_arrowTimer) killTimer(m_arrowTimer);
    m_arrowTimer = 0;
}

void ZuActuningForm::arrowTick()
{
    if (!m_arrowTimer || !m_slider || !m_ctrl) return;
    // A tick counts on the 50 ms grid of the clock from the press; a late one moves the grid.
    const qint64 t = now();
    // With a press at 1000 the first tick counts from 1050 and the next from 1100. If that one
    // arrives at 1170, 1150 has passed too, so the grid restarts at 1220 and missed ticks are not
    // made up.
    if (t < m_nextTickAt) return;
    m_nextTickAt += ArrowTickMs;
    if (m_nextTickAt <= t) m_nextTickAt = t + ArrowTickMs;
    // Waits for the spacing since the last live value, unless an acknowledged long press has set
    // m_fastRepeat; the next value accepted in live mode clears it again.
    if (t - m_lastLiveAt > ArrowSpacingMs || m_fastRepeat) m_slider->setValue(m_ctrl->value());
}

void ZuActuningForm::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_arrowTimer) {
        arrowTick();
        return;
    }
    ZuParaPage::timerEvent(event);
}

// Setting the slider is what sends the typed value. If the slider already stands there, no signal
// follows and nothing goes out.
void ZuActuningForm::onCtrlEditingFinished()
{
    if (!inLiveMode()) m_gestureRefused = false;
    m_editFinished = true;
    if (m_slider && m_ctrl) m_slider->setValue(m_ctrl->value());
}

void ZuActuningForm::onSwtCtrlUIEnable(bool on)
{
    m_live->setUnlocked(on);
    if (!on) {
        if (m_arrowTimer) killTimer(m_arrowTimer);
        m_arrowTimer = 0;
        m_sliderDown = m_holdRunning = m_arrowPressed = m_editFinished = false;
    }
    // The widgets follow what m_live reports, not the switch position asked for. The slider also
    // needs a record on show.
    const bool unlocked = m_live->isUnlocked();
    if (m_slider) m_slider->setEnabled(unlocked && m_recordShown);
    if (m_ctrl && m_row.ctrlFollowsSwitch) m_ctrl->setEnabled(unlocked);
    for (const auto& t : m_row.tests)
        if (QWidget* b = w(t.button)) b->setEnabled(unlocked);
}

// Turns round just the picture and the slider's appearance. The record, the slider's value and
// m_direction stay as they are.
void ZuActuningForm::onbtnReverseRangeClicked()
{
    m_pictureDirection = !m_pictureDirection;
    if (m_slider) m_slider->setInvertedAppearance(!m_pictureDirection);
    redrawPicture(m_ctrl ? m_ctrl->value() : 0);
}

// True when the sign of the matrix value and the reverse byte agree: 100 with 0, or -100 with 1. A
// matrix value of 0 gives false for either.
bool ZuActuningForm::directionOf(int c, int reverse) const
{
    return (c > 0 && reverse == 0) || (c < 0 && reverse == 1);
}

// Works out m_direction from the channel's matrix row and its record. If a key is empty or a copy
// fails, the earlier direction stays. directionAxis() must lie within 0 to 6, as it indexes the
// seven signed bytes directly.
void ZuActuningForm::onUpdateActTuneDirBaseMatrixPara()
{
    const QString mkey = matrixKey();
    const QString rkey = recordKey();
    if (mkey.isEmpty() || rkey.isEmpty()) return;
    qint8 row[7] = {};
    QByteArray rec(recordSize(), '\0');
    if (!registry().copyParaData(mkey, reinterpret_cast<uchar*>(row), 7)) return;
    if (!registry().copyParaData(rkey, reinterpret_cast<uchar*>(rec.data()), recordSize())) return;
    double reverse = 0;
    reversePlace().read(rec, reverse);
    bool dir = directionOf(row[directionAxis()], int(reverse));
    if (m_row.invertRight && isRightSide()) dir = !dir;
    // Set before afterDirection() is called, so that code already sees the new assignment of A and
    // B.
    m_direction = dir;
    afterDirection(row);
}

void ZuActuningForm::layoutTests()
{
    // One connection per test button however often the layout is redone.
    for (const auto& c : m_testLinks)
        disconnect(c);
    m_testLinks.clear();
    for (const auto& t : m_row.tests) {
        auto* b = qobject_cast<ZuMultiClickBtn*>(w(t.button));
        if (!b) continue;
        b->setClickCount(2);
        // Copied so that the lambda holds the value itself and does not depend on the loop's
        // reference.
        const int code = t.code;
        m_testLinks.push_back(connect(b, &ZuMultiClickBtn::onMultiClickEvent, this, [this, code] { runTest(code); }));
    }
}

void ZuActuningForm::runTest(int code)
{
    sendActuatorTest(code);
}

void ZuActuningForm::retranslatePage()
{
    if (m_switch) m_switch->setStateText(tt("BtnDragToUnLock"), tt("BtnUnlocked"), Qt::white);
}

// Looks in this class's own context, not m_row.context, so the member forms share one translation
// of the common texts.
QString ZuActuningForm::tt(const char* key) const
{
    return QCoreApplication::translate("ZuActuningForm", key);
}
