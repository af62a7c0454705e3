/*
 * Shows one PWM or S.BUS output at a time and moves its record through the page kit. m_mode picks
 * the page (1 PWM, 2 S.BUS) and m_channel holds the output counted from 0, while the number boxes
 * and the kit count from 1. A selection by the host, a number box or an incoming record points the
 * kit at the output with showChannel(). PWM limits depend on the output and its record, so
 * showPwm() sets them before the values are shown: a spin box cuts what lies outside its range.
 */
#include "zuacactcustomform.h"

#include "ui_zuacactcustomform.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zuversion.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

const char kContext[] = "ZuACActCustomForm";
// The PWM and S.BUS records are of one size.
const int kRecordSize = zucat::family(zucat::ActuatorPwm).size;
// Upper limits of a wide-range PWM output: the first for the three positions, the second for the
// unload value. Other outputs use the configured limits.
constexpr int kWideMax = 20000;
constexpr int kWideUnloadMax = 2000;
// Fields of the record table.
enum Field { PosMax = 0, PosMid = 1, PosMin = 2, Reverse = 3, Unload = 4 };

const char* const kDirections[] = { QT_TRANSLATE_NOOP("ZuACActCustomForm", "LitDirtForward"),
    QT_TRANSLATE_NOOP("ZuACActCustomForm", "LitDirtReverse") };

struct PageNames {
    const char* prefix; // "PWM" or "SBUS"
    const char* direction;
    const char* directionCaption;
};

ZuParaField box(const char* member, const char* value, const char* caption, const char* range, const char* cfg)
{
    return ZuParaField::member(member).shown(value, caption, range).config(cfg, "ActuatorControl").intRange(2500, 0, 1);
}

// One page's record: the channels of a catalogue family, one shown at a time.
ZuParaStruct channelRecord(bool pwm, int group)
{
    // The record starts as output 1; the family pattern given below lets showChannel() point it at
    // another output.
    ZuParaStruct st = ZuParaStruct::of(pwm ? "ActuatorPWMInfo.PWM1" : "ActuatorSBUSInfo.SBUS1", group);
    st.titleKey
        = pwm ? QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabPWM") : QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabSBUS");
    st.onRegistry().notExported().notImported();
    if (pwm) {
        // The order must stay that of the Field enum, whose values index this list: PosMax is
        // entry 0, Reverse 3 and Unload 4. The S.BUS list keeps the same order.
        st.with({ box("PosMax", "spinBox_PWMMaxValue", "label_PWMMax", "label_PWMMaxRange", "PWMMax"),
            box("PosMid", "spinBox_PWMMidValue", "label_PWMMid", "label_PWMMidRange", "PWMMid"),
            box("PosMin", "spinBox_PWMMinValue", "label_PWMMin", "label_PWMMinRange", "PWMMin"),
            ZuParaField::member("Reverse").combo(
                "cmb_PWMDirectionValue", "label_PWMDirection", { kDirections[0], kDirections[1] }),
            box("Unload", "spinBox_PWMUnLoadValue", "label_PWMUnLoad", "label_PWMUnLoadRange", "PWMUnload") });
        st.ofFamily(ZuRecordFamily::ofCatalogue("ActuatorPWMInfo.PWM%1", "ActuatorPWMInfo", "PWM"));
    } else {
        // The S.BUS boxes name the same PWMMax to PWMUnload configuration entries as the PWM page,
        // so a limit changed there applies to both pages.
        st.with({ box("PosMax", "spinBox_SBUSMaxValue", "label_SBUSMax", "label_SBUSMaxRange", "PWMMax"),
            box("PosMid", "spinBox_SBUSMidValue", "label_SBUSMid", "label_SBUSMidRange", "PWMMid"),
            box("PosMin", "spinBox_SBUSMinValue", "label_SBUSMin", "label_SBUSMinRange", "PWMMin"),
            ZuParaField::member("Reverse").combo(
                "cmb_SBUSDirectonValue", "label_SBUSExDirection", { kDirections[0], kDirections[1] }),
            box("Unload", "spinBox_SBUSUnLoadValue", "label_SBUSUnLoad", "label_SBUSUnLoadRange", "PWMUnload") });
        st.ofFamily(ZuRecordFamily::ofCatalogue("ActuatorSBUSInfo.SBUS%1", "ActuatorSBUSInfo", "SBUS"));
    }
    return st;
}

// A field's value in a record, where the table puts it.
int valueOf(const ZuParaPageKit* kit, const QByteArray& b, int field)
{
    double v = 0;
    // The value is located through the PWM table, so the bytes must be a PWM record and the field
    // number one of the Field enum.
    kit->desc().structs[ZuACActCustomForm::Pwm].fields[size_t(field)].valueIn(
        reinterpret_cast<const uchar*>(b.constData()), v);
    return int(v);
}

// True for a record of maximum 20000 with middle, minimum and unload all 0. The direction is not
// looked at, so either setting matches.
bool isEdgeRecord(const ZuParaPageKit* kit, const QByteArray& b)
{
    return valueOf(kit, b, PosMax) == kWideMax && valueOf(kit, b, PosMid) == 0 && valueOf(kit, b, PosMin) == 0
        && valueOf(kit, b, Unload) == 0;
}

// PWM or S.BUS output n (from 1) of a wire id, or 0.
int pwmOutputOf(int paraId)
{
    return zucat::channelOfWireId(zucat::family(zucat::ActuatorPwm), paraId);
}

int sbusOutputOf(int paraId)
{
    return zucat::channelOfWireId(zucat::family(zucat::ActuatorSbus), paraId);
}

} // namespace

ZuACActCustomForm::ZuACActCustomForm(QWidget* parent, MsgLooper* looper, int channelIndex, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(new Ui::ZuACActCustomForm)
    , m_channel(channelIndex)
{
    m_ui->setupUi(this);

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("ZuACActCustomForm", "WndACActCustomForm");
    desc.configElement = "AssignControlForm";
    // Pwm and Sbus index the structures as well as the groups, so both lists must hold PWM first
    // and S.BUS second.
    desc.structs = { channelRecord(true, Pwm), channelRecord(false, Sbus) };
    desc.groups = { { nullptr, nullptr, "label_PWMRxDataIcon", "btn_PWMDownload", "btn_PWMUpload", { Pwm } },
        { nullptr, nullptr, "label_SBUSRxDataIcon", "btn_SBUSDownload", "btn_SBUSUpload", { Sbus } } };
    desc.noBatch = true;
    // Every field comes from the boxes.
    desc.options.collect = ZuTransferOptions::PageCopy;
    ZuTransferLog pwmLog;
    pwmLog.downloadRequest = "Download Actuator Custom PWM parameter[%s]";
    pwmLog.downloadOk = "Sucess to download Actuator Info[0x%x]";
    pwmLog.downloadFailed = "Failed to download Actuator Info[0x%x]";
    pwmLog.downloadFailedLevel = ZuTransferLog::Debug;
    pwmLog.uploadRequest = "Upload Actuator PWM parameter[%s][%s]";
    pwmLog.uploadResult = "%s to upload Actuator Custom parameter 0x%x";
    // Copied after the PWM texts are set: the result messages are shared and just the two request
    // texts are replaced.
    ZuTransferLog sbusLog = pwmLog;
    sbusLog.downloadRequest = "Download Actuator Custom SBUS parameter[%s]";
    sbusLog.uploadRequest = "Upload Actuator SBUS parameter[%s][%s]";
    desc.groups[Pwm].logs(pwmLog);
    desc.groups[Sbus].logs(sbusLog);
    buildKit(desc, kvconfigFile);

    // The number boxes: their lower bound from kvconfig.xml, the PWM upper bound the output count.
    SpinBoxCfg pwmNum { 100, 0, 1 };
    SpinBoxCfg sbusNum { 100, 0, 1 };
    const QDomElement page = kvConfigPage(QStringLiteral("AssignControlForm"), kvconfigFile);
    const QDomElement control = page.firstChildElement(QStringLiteral("ActuatorControl"));
    readSpinCfg(control, pwmNum, QStringLiteral("PWMNum"));
    readSpinCfg(control, sbusNum, QStringLiteral("SBUSNum"));
    // Kept because applyNumberRange() runs again when the firmware version changes, long after
    // this configuration was read.
    m_pwmNumMin = pwmNum.MIN;
    applySpinCfg(m_ui->spinBox_SBUSNumValue, sbusNum);
    setRangeLabel(m_ui->label_SBUSNumRange, sbusNum.MIN, sbusNum.MAX);
    // Needs the kit built and m_pwmNumMin set, as it uses both.
    applyNumberRange();

    addCaption("label_PWMNum", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabNum"));
    addCaption("label_SBUSNum", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabNum"));
    addCaption("label_PWMMax", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabMax"));
    addCaption("label_SBUSMax", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabMax"));
    addCaption("label_PWMMid", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabMid"));
    addCaption("label_SBUSMid", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabMid"));
    addCaption("label_PWMMin", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabMin"));
    addCaption("label_SBUSMin", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabMin"));
    addCaption("label_PWMDirection", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabDirection"));
    addCaption("label_SBUSExDirection", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabDirection"));
    addCaption("label_PWMUnLoad", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabUnload"));
    addCaption("label_SBUSUnLoad", QT_TRANSLATE_NOOP("ZuACActCustomForm", "LabUnload"));

    // The number is taken when editing ends (a typed "1" of "12" selects nothing).
    m_ui->spinBox_PWMNumValue->setKeyboardTracking(false);
    m_ui->spinBox_SBUSNumValue->setKeyboardTracking(false);
    connect(m_ui->spinBox_PWMNumValue, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &ZuACActCustomForm::onUpdateActuatorPWMIndexValue);
    connect(m_ui->spinBox_SBUSNumValue, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &ZuACActCustomForm::onUpdateActuatorSBUSIndexValue);
    // A PWM record the controller sent (or took) decides its output's range anew.
    connect(kit(), &ZuParaPageKit::structureStored, this, [this](int s) {
        // S.BUS outputs have no wide range, so their records need nothing here.
        if (s != Pwm) return;
        // The range is set first and the boxes are filled after it. The other way round, a stored
        // 20000 would be cut to the old limit on its way into the box.
        showPwm(kit()->channelOf(Pwm), kit()->pageCopy(Pwm), true);
        refreshPwmBoxes();
    });
    setProtocol(looper ? looper->fcsProtocol() : nullptr);
    ZuParaPage::retranslate();
}

ZuACActCustomForm::~ZuACActCustomForm()
{
    delete m_ui;
}

// This count bounds the number box, the kit's channels and the index checks, so they agree on
// whether outputs 11 to 15 exist.
int ZuACActCustomForm::pwmOutputCount() const
{
    return zuversion::isModel4Or5(gncVer().firmwareType) ? 15 : 10;
}

// Maps an output to its place in m_rangeMode: 1 to 10 give 0 to 9, and 11 to 15 give 20 to 24.
// Slots 10 to 19 are not produced, so the array must reach index 24. Any other number gives -1,
// which callers must test before indexing.
int ZuACActCustomForm::rangeSlot(int n)
{
    if (n >= 1 && n <= 10) return n - 1;
    if (n >= 11 && n <= 15) return n + 9;
    return -1;
}

// Gives 1 for a wide output and -1 for a number without a slot. applyRange() treats whatever is
// not 1 as the normal range.
int ZuACActCustomForm::rangeModeOf(int pwmOutput) const
{
    const int slot = rangeSlot(pwmOutput);
    return slot < 0 ? -1 : m_rangeMode[size_t(slot)];
}

void ZuACActCustomForm::applyNumberRange()
{
    const int count = pwmOutputCount();
    // Lowering the maximum can change the number, for instance from 15 to 10, and the signal would
    // then select an output in the middle of the range change.
    QSignalBlocker block(m_ui->spinBox_PWMNumValue);
    applySpinCfg(m_ui->spinBox_PWMNumValue, SpinBoxCfg { count, m_pwmNumMin, 1 });
    setRangeLabel(m_ui->label_PWMNumRange, m_pwmNumMin, count);
    kit()->setChannelCount(Pwm, count);
}

void ZuACActCustomForm::updateGNCVerType()
{
    // The base handles the new version first; the output count is then worked out again from the
    // firmware type.
    ZuParaPage::updateGNCVerType();
    applyNumberRange();
}

// Takes an index from 0 and shows output index + 1, so index 9 selects PWM10. A mode other than 1
// or 2 turns to the PWM page and selects nothing, and an index past the last output leaves the
// selection as it was.
void ZuACActCustomForm::setChannelIndex(quint8 index)
{
    const bool sbus = m_mode == 2;
    m_ui->stackedWidget->setCurrentIndex(sbus ? 1 : 0);
    if (m_mode != 1 && m_mode != 2) return;
    QSpinBox* number = sbus ? m_ui->spinBox_SBUSNumValue : m_ui->spinBox_PWMNumValue;
    const int count = sbus ? 16 : pwmOutputCount();
    if (index >= count) return;
    m_channel = index;
    {
        // setValue() emits nothing when the number is unchanged. With the signal blocked and the
        // handler called directly below, the output is loaded exactly once in both cases.
        QSignalBlocker block(number);
        number->setValue(index + 1);
    }
    if (sbus)
        onUpdateActuatorSBUSIndexValue(index + 1);
    else
        onUpdateActuatorPWMIndexValue(index + 1);
}

// Changes the page and selects the remembered output on it. If that index does not exist there,
// such as 15 on the PWM page, the page still turns but the output is not selected.
void ZuACActCustomForm::setPWMSBUSModel(quint8 mode)
{
    m_mode = mode;
    setChannelIndex(quint8(m_channel));
}

void ZuACActCustomForm::setChannel(quint8 mode, int index)
{
    m_mode = mode;
    // The check comes before the narrowing cast, since 256 would otherwise become index 0. The
    // mode is taken even when the index is refused.
    if (index >= 0 && index <= 0xFF) setChannelIndex(quint8(index));
}

void ZuACActCustomForm::setDownUpBtnEnabled(bool enabled)
{
    kit()->setGroupButtonsEnabled(enabled);
    // Enabling marks the end of the host's hold, during which the registry may have changed, so
    // the shown output is loaded again.
    if (enabled) reload();
}

// The shown output again as the registry holds it (after a batch, or when shown).
void ZuACActCustomForm::reload()
{
    // Either page's transfer blocks the reload, because selecting an output re-points the record
    // that the transfer is working on.
    if (kit()->state(Pwm) != PARA_TRANS_IDLE || kit()->state(Sbus) != PARA_TRANS_IDLE) return;
    if (m_mode == 1 || m_mode == 2) setChannelIndex(quint8(m_channel));
}

void ZuACActCustomForm::showEvent(QShowEvent* event)
{
    ZuParaPage::showEvent(event);
    reload();
}

// Sets the limits of the four number boxes from the stored mode: positions up to 20000 and unload
// up to 2000 when wide, the configured limits otherwise. It decides nothing itself, so m_rangeMode
// must be up to date.
void ZuACActCustomForm::applyRange(int n)
{
    const bool wide = rangeModeOf(n) == 1;
    for (int f : { PosMax, PosMid, PosMin }) {
        if (wide)
            kit()->setFieldRange(Pwm, f, 0, kWideMax);
        else
            kit()->restoreFieldRange(Pwm, f);
    }
    if (wide)
        kit()->setFieldRange(Pwm, Unload, 0, kWideUnloadMax);
    else
        kit()->restoreFieldRange(Pwm, Unload);
}

// With recompute the mode is decided from the record and the output number, and stored; without it
// the stored mode is applied again. An output without a slot changes nothing.
void ZuACActCustomForm::showPwm(int n, const QByteArray& record, bool recompute)
{
    const int slot = rangeSlot(n);
    if (slot < 0) return;
    if (recompute) {
        const bool model45 = zuversion::isModel4Or5(gncVer().firmwareType);
        // The camera output (PWM10, or PWM15 on model 4/5) and edge records take the wide range.
        const bool wide = isEdgeRecord(kit(), record) || (n == 10 && !model45) || (n == 15 && model45);
        // Remembered per output, so that going to another output and back finds the same limits.
        m_rangeMode[size_t(slot)] = wide ? 1 : 0;
    }
    applyRange(n);
}

// The boxes show the record again after a range change (the record keeps its bytes).
void ZuACActCustomForm::refreshPwmBoxes()
{
    // Values come from the record's bytes and not from the boxes, which may already have cut them
    // to an earlier range. An empty or odd-sized copy leaves the boxes alone.
    const QByteArray copy = kit()->pageCopy(Pwm);
    if (copy.size() != kRecordSize) return;
    for (int f : { PosMax, PosMid, PosMin, Unload }) {
        auto* box = qobject_cast<QSpinBox*>(kit()->fieldBox(Pwm, f));
        if (!box) continue;
        // Showing a stored value must not look like an edit by the user.
        QSignalBlocker block(box);
        box->setValue(valueOf(kit(), copy, f));
    }
}

// Runs when the number box changes and when setChannelIndex() selects an output. An invalid number
// is reported and leaves the selection untouched.
void ZuACActCustomForm::onUpdateActuatorPWMIndexValue(int n)
{
    if (n < 1 || n > pwmOutputCount()) {
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgInValidNum"));
        return;
    }
    // Set before the registry is read, so the choice is remembered even when the read fails and
    // the kit stays on its former output. The download and upload slots compare the two and
    // re-point the kit if needed.
    m_channel = n - 1;
    QByteArray record(kRecordSize, '\0');
    const QString key = QString::fromStdString(zucat::channelKey(zucat::family(zucat::ActuatorPwm), n));
    if (!ZuKeldroInstance::instance()->paraManage.copyParaData(
            key, reinterpret_cast<uchar*>(record.data()), kRecordSize))
        return;
    // A wide-range output stays wide until a record of its own says otherwise.
    showPwm(n, record, rangeModeOf(n) == 0);
    // Comes after showPwm(), so that the boxes already have this output's limits when its values
    // arrive.
    kit()->showChannel(Pwm, n);
}

// S.BUS has 16 outputs on every firmware type and one set of limits, so the kit can be pointed at
// the output without a range step.
void ZuACActCustomForm::onUpdateActuatorSBUSIndexValue(int n)
{
    if (n < 1 || n > 16) {
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgInValidNum"));
        return;
    }
    m_channel = n - 1;
    kit()->showChannel(Sbus, n);
}

// Takes a record from outside, turns to its output and shows it, storing it when asked. False
// means null data or a wrong length; an id that is neither PWM nor S.BUS returns true and changes
// nothing.
bool ZuACActCustomForm::setActuatorPara(const void* data, int len, int paraId, bool store)
{
    if (len != kRecordSize || !data) return false;
    // A copy of its own, so the steps below do not depend on the caller's buffer.
    const QByteArray record(static_cast<const char*>(data), kRecordSize);
    int s = -1;
    int n = pwmOutputOf(paraId);
    QSpinBox* number = nullptr;
    if (n > 0) {
        s = Pwm;
        number = m_ui->spinBox_PWMNumValue;
        // Decided anew from the arriving record, which may move the output from wide to normal or
        // back before its values are shown.
        showPwm(n, record, true);
    } else if ((n = sbusOutputOf(paraId)) > 0) {
        s = Sbus;
        number = m_ui->spinBox_SBUSNumValue;
    } else {
        return true;
    }
    {
        // Without the block, the number's handler would load the registry's record for this output
        // before the new one is applied.
        QSignalBlocker block(number);
        number->setValue(n);
    }
    m_channel = n - 1;
    // Pointing the record at the output first: storing then goes under its key.
    kit()->showChannel(s, n);
    // Both branches show the record; they differ in whether it is also stored.
    if (store)
        kit()->apply(s, reinterpret_cast<const uchar*>(record.constData()), kRecordSize, true);
    else
        kit()->showWithoutSync(s, record);
    return true;
}

// The same operation under the signature that takes an unsigned id.
bool ZuACActCustomForm::applyChannelPara(const uchar* data, int len, uint paraId, bool apply)
{
    return setActuatorPara(data, len, int(paraId), apply);
}

void ZuACActCustomForm::on_btn_PWMDownload_clicked()
{
    const int n = m_ui->spinBox_PWMNumValue->value();
    // Re-pointed only when another output is asked for: the shown one's values not uploaded yet
    // stay until the download's question is answered.
    if (kit()->channelOf(Pwm) != n && !kit()->showChannel(Pwm, n)) return;
    // Reached once the kit points at output n, so a refused re-pointing leaves m_channel as it
    // was.
    m_channel = n - 1;
    kit()->startDownload(Pwm);
}

void ZuACActCustomForm::on_btn_PWMUpload_clicked()
{
    const int n = m_ui->spinBox_PWMNumValue->value();
    // Re-pointed only when another output is asked for: the edits of the shown one stay.
    if (kit()->channelOf(Pwm) != n && !kit()->showChannel(Pwm, n)) return;
    m_channel = n - 1;
    kit()->startUpload(Pwm);
}

void ZuACActCustomForm::on_btn_SBUSDownload_clicked()
{
    const int n = m_ui->spinBox_SBUSNumValue->value();
    // Re-pointed only when another output is asked for: the shown one's values not uploaded yet
    // stay until the download's question is answered.
    if (kit()->channelOf(Sbus) != n && !kit()->showChannel(Sbus, n)) return;
    // Keeps the remembered index in step with the box, so a later reload() returns to this output.
    m_channel = n - 1;
    kit()->startDownload(Sbus);
}

void ZuACActCustomForm::on_btn_SBUSUpload_clicked()
{
    const int n = m_ui->spinBox_SBUSNumValue->value();
    // The same rule as for the PWM upload: re-pointing to the output already shown is skipped to
    // keep its edits, and a refusal sends nothing.
    if (kit()->channelOf(Sbus) != n && !kit()->showChannel(Sbus, n)) return;
    m_channel = n - 1;
    kit()->startUpload(Sbus);
}

void ZuACActCustomForm::retranslatePage()
{
    // The captions were registered with addCaption() in the constructor, which leaves the window
    // title to this override.
    setWindowTitle(QCoreApplication::translate(kContext, "WndACActCustomForm"));
}
