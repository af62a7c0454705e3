/*
 * Page that reads the controller's firmware version and build time, restores its default
 * parameters, and offers import and export of a parameter file. Button clicks and batch steps send
 * requests through m_port; incoming frames enter at handleMessage, and the port calls the handler
 * registered for the reply id, which parses the record, flashes a label, and finishes the request.
 * A version can also come from a parameter file through loadVersionInfo, which first fills
 * candidate texts and applies them only on demand. Both routes update the page's copy, then the
 * program-wide version, and then emit sigSynGNCFirmwareVerType.
 */
#include "gncverinfopageform.h"

#include "msglooper.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zuhelptip.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"

#include "ZUKVProtocol/zuversion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace {

// The free and static functions look up texts in this context. It must match the one the
// translation files use for the model names, or the lookups return the untranslated keys.
const char kContext[] = "GNCVerInfoPageForm";
// Stands in version texts for a code without a model. fromThisUnnamedController recognises such
// texts by it, so texts already saved with another wording would no longer match.
const char kUnknownModel[] = "UNKNOWN GNC";

// The version page's models: the firmware types that name one.
const zuversion::FirmwareType* modelOf(quint8 code)
{
    // A code missing from the table and an entry with a null model are treated alike: both give
    // nullptr, so callers need a single test.
    const zuversion::FirmwareType* t = zuversion::firmwareType(code);
    return t && t->model ? t : nullptr;
}

QString translated(const char* key)
{
    return QCoreApplication::translate(kContext, key);
}

const char kRedButton[] = "QPushButton{background-color:#FF6666;border:1px solid #FF6666;border-radius:2px;"
                          "color:white;font:10pt;}"
                          "QPushButton:hover{font:9pt;}"
                          "QPushButton:pressed{font:12pt;}";
const char kBlueButton[] = "QPushButton{background-color:#1694F1;border:1px solid #1694F1;border-radius:2px;"
                           "color:white;font:10pt;}"
                           "QPushButton:hover{font:9pt;}"
                           "QPushButton:pressed{font:12pt;}";

// Shows a read-only text whole: the edit is at least as wide as the text with its frame and margins.
void showWhole(QLineEdit* e, const QString& text)
{
    e->setText(text);
    QStyleOptionFrame opt;
    opt.initFrom(e);
    // A frameless edit gets width 0 here, so the style reserves no room for a frame that is not
    // drawn.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.state |= QStyle::State_Sunken;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins margins = e->textMargins();
    // QLineEdit keeps two pixels on each side of its text.
    const int around = e->width() - contents.width() + margins.left() + margins.right() + 4;
    // With a width of 100, contents of 96 and no text margins, around is 100 - 96 + 4 = 8, so a
    // text 130 pixels wide asks for 138. The minimum is computed anew for each text, so a short
    // one brings it back down to 100.
    e->setMinimumWidth(qMax(100, e->fontMetrics().horizontalAdvance(text) + around));
}

} // namespace

// The help pages live in this static library; registered once, by the first page.
static void initDevParaResources()
{
    static bool done = false;
    if (!done) {
        // The macro declares a function at the point of use, so this helper has to stay outside
        // the unnamed namespace above.
        Q_INIT_RESOURCE(devpara);
        done = true;
    }
}

// The order matters: the port gets its looper and handlers first, the widgets are built next, and
// only then can slots be connected by name and texts be set on the widgets.
GNCVerInfoPageForm::GNCVerInfoPageForm(QWidget* parent, MsgLooper* looper)
    : ZUPrivateWidget(parent, looper)
    , m_port(new ZuRecordPort(this, this, &m_step, QueueSlots))
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    initDevParaResources();
    m_port->setLooper(looper);
    // Only the reply to the request in flight ends the wait (and a batch step). A reply that does
    // not parse is no success: the batch owner's step time-out repeats the step.
    m_port->setReportFailures(false);
    // Each handler gets the raw record and parses it through the port's protocol object. The ids
    // here must match those passed to send, or a reply would reach no handler.
    m_port->on(ZUFcsProtocolBase::LoadDefaultReplyId, [this](const uchar* r) { onRestoreReply(r); });
    m_port->on(ZUFcsProtocolBase::VersionReplyId, [this](const uchar* r) { onVersionReply(r); });
    m_port->on(ZUFcsProtocolBase::BuildTimeReplyId, [this](const uchar* r) { onBuildTimeReply(r); });
    // Only the restore request has a visible reaction to a time-out on this page; for other ids
    // this slot does nothing.
    connect(m_port, &ZuRecordPort::replyTimedOut, this, [this](uchar id) {
        if (id == ZUFcsProtocolBase::LoadDefaultReplyId) onRestoreCtrlParaTimeOut();
    });
    m_clickWindowStart = m_clock();
    buildWidgets();
    btn_GetVerNoDownload->setDownUpStyle(true);
    btn_GetVerBuildTime->setDownUpStyle(true);
    m_helpTip = std::make_unique<ZuHelpTip>(this, QStringLiteral(":/resources/info_paraimport_%1.html"), 520, 40, 200);
    // Connects the on_name_clicked slots to child widgets by object name, so it must follow
    // buildWidgets. Renaming a button's object name without its slot leaves the button without
    // effect.
    QMetaObject::connectSlotsByName(this);
    retranslate();
}

GNCVerInfoPageForm::~GNCVerInfoPageForm() = default;

// Creates the widgets, stores them in the members and gives them object names. Most captions are
// left to retranslate, and the few set here are replaced by it.
void GNCVerInfoPageForm::buildWidgets()
{
    setObjectName(QStringLiteral("GNCVerInfoPageForm"));
    // At least the form's 900 x 600; it grows with the window.
    setMinimumSize(900, 600);
    QFont pageFont(QString::fromUtf8("微软雅黑"), 10);
    setFont(pageFont);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(9, 40, 9, 50);
    grid->setVerticalSpacing(20);

    groupBox_GetVerNo = new ZuGroupBox(this);
    groupBox_GetVerNo->setObjectName(QStringLiteral("groupBox_GetVerNo"));
    groupBox_GetVerNo->setMinimumSize(351, 270);
    groupBox_GetVerNo->setAlignment(Qt::AlignHCenter);
    QFont groupFont(pageFont);
    groupFont.setPointSize(9);
    groupBox_GetVerNo->setFont(groupFont);
    auto* firmware = new QVBoxLayout(groupBox_GetVerNo);
    firmware->setContentsMargins(30, 25, 9, 9);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(15);
    fields->setVerticalSpacing(10);
    fields->setContentsMargins(0, 0, 10, 0);
    // The pointers are taken by reference, so each call fills the page's own members. The object
    // names are passed separately because the slot connection depends on them.
    auto makeRow = [&](int row, QLabel*& label, const char* labelName, QLineEdit*& edit, const char* editName,
                       ZuTwinkleLabel*& dot, const char* dotName, ZuIconButton*& button, const char* buttonName) {
        label = new QLabel(groupBox_GetVerNo);
        label->setObjectName(QLatin1String(labelName));
        // 60 x 21 at least: a longer caption widens its column instead of being cut.
        label->setMinimumSize(60, 21);
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        edit = new QLineEdit(groupBox_GetVerNo);
        edit->setObjectName(QLatin1String(editName));
        edit->setReadOnly(true);
        edit->setMinimumWidth(100);
        edit->setFixedHeight(22);
        dot = new ZuTwinkleLabel(groupBox_GetVerNo);
        dot->setObjectName(QLatin1String(dotName));
        dot->setFixedSize(30, 30);
        dot->setFrameShape(QFrame::Box);
        button = new ZuIconButton(groupBox_GetVerNo);
        button->setObjectName(QLatin1String(buttonName));
        button->setFixedSize(60, 30);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        fields->addWidget(dot, row, 2);
        fields->addWidget(button, row, 3);
    };
    makeRow(0, label_VerNo, "label_VerNo", lineEdit_GNCVerNo, "lineEdit_GNCVerNo", label_GetVerNoRxDataIcon,
        "label_GetVerNoRxDataIcon", btn_GetVerNoDownload, "btn_GetVerNoDownload");
    makeRow(1, label_VerBuildTime, "label_VerBuildTime", lineEdit_GNCVerBuildTime, "lineEdit_GNCVerBuildTime",
        label_GetGNCBuildTimeRxDataIcon, "label_GetGNCBuildTimeRxDataIcon", btn_GetVerBuildTime, "btn_GetVerBuildTime");
    firmware->addLayout(fields);

    auto* restoreRow = new QHBoxLayout;
    restoreRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    label_RestoreCtrlParaRxDataIcon = new ZuTwinkleLabel(groupBox_GetVerNo);
    label_RestoreCtrlParaRxDataIcon->setObjectName(QStringLiteral("label_RestoreCtrlParaRxDataIcon"));
    label_RestoreCtrlParaRxDataIcon->setFixedSize(30, 30);
    label_RestoreCtrlParaRxDataIcon->setFrameShape(QFrame::Box);
    restoreRow->addWidget(label_RestoreCtrlParaRxDataIcon);
    btn_RestoreCtrlPara = new QPushButton(groupBox_GetVerNo);
    btn_RestoreCtrlPara->setObjectName(QStringLiteral("btn_RestoreCtrlPara"));
    btn_RestoreCtrlPara->setMinimumSize(140, 35);
    btn_RestoreCtrlPara->setFixedHeight(35);
    btn_RestoreCtrlPara->setStyleSheet(QLatin1String(kRedButton));
    btn_RestoreCtrlPara->setText(QStringLiteral("BtnRestorePara*"));
    btn_RestoreCtrlPara->setToolTip(QStringLiteral("Click This Button Four Times Quickly"));
    restoreRow->addWidget(btn_RestoreCtrlPara);
    restoreRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    firmware->addLayout(restoreRow);

    TextBrower_RestoreCtrlParaTip = new QTextBrowser(groupBox_GetVerNo);
    TextBrower_RestoreCtrlParaTip->setObjectName(QStringLiteral("TextBrower_RestoreCtrlParaTip"));
    TextBrower_RestoreCtrlParaTip->setMinimumHeight(50);
    TextBrower_RestoreCtrlParaTip->setMaximumHeight(100);
    TextBrower_RestoreCtrlParaTip->setFrameShape(QFrame::NoFrame);
    TextBrower_RestoreCtrlParaTip->setStyleSheet(QStringLiteral("background:transparent;font:bold 10pt;"));
    firmware->addWidget(TextBrower_RestoreCtrlParaTip);

    groupBox_ExImportAllPara = new ZuGroupBox(this);
    groupBox_ExImportAllPara->setObjectName(QStringLiteral("groupBox_ExImportAllPara"));
    groupBox_ExImportAllPara->setMinimumWidth(200);
    groupBox_ExImportAllPara->setAlignment(Qt::AlignHCenter);
    auto* files = new QVBoxLayout(groupBox_ExImportAllPara);
    auto* tipRow = new QHBoxLayout;
    tipRow->addStretch();
    btnExInParaMsgTip = new QPushButton(groupBox_ExImportAllPara);
    btnExInParaMsgTip->setObjectName(QStringLiteral("btnExInParaMsgTip"));
    btnExInParaMsgTip->setFixedSize(25, 25);
    btnExInParaMsgTip->setStyleSheet(QStringLiteral("border-image:url(:/images/utils/msgMore.png);"));
    tipRow->addWidget(btnExInParaMsgTip);
    files->addLayout(tipRow);
    files->addStretch();
    // Builds one button in a row of its own; the stretch on both sides keeps the fixed-size button
    // centred when the group widens.
    auto addFileButton = [&](QPushButton*& button, const char* name, const char* style) {
        button = new QPushButton(groupBox_ExImportAllPara);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(140, 35);
        button->setStyleSheet(QLatin1String(style));
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(button);
        row->addStretch();
        files->addLayout(row);
    };
    addFileButton(btn_ImportAllPara, "btn_ImportAllPara", kRedButton);
    files->addSpacing(20);
    addFileButton(btn_ExportAllPara, "btn_ExportAllPara", kBlueButton);
    files->addStretch();

    // The expanding spacers in columns 0 and 3 take up spare width equally, which keeps the two
    // groups together in the middle of a wide window.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    grid->addWidget(groupBox_GetVerNo, 0, 1);
    grid->addWidget(groupBox_ExImportAllPara, 0, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);

    // Each call places the second widget right after the first, so the pairs form one chain and
    // must stay in this order.
    setTabOrder(btn_GetVerNoDownload, btn_GetVerBuildTime);
    setTabOrder(btn_GetVerBuildTime, btn_RestoreCtrlPara);
    setTabOrder(btn_RestoreCtrlPara, btn_ImportAllPara);
    setTabOrder(btn_ImportAllPara, btn_ExportAllPara);
    setTabOrder(btn_ExportAllPara, lineEdit_GNCVerNo);
    setTabOrder(lineEdit_GNCVerNo, lineEdit_GNCVerBuildTime);
    setTabOrder(lineEdit_GNCVerBuildTime, TextBrower_RestoreCtrlParaTip);
}

// Touches nearly all captioned widgets without a null test, so it must not run before
// buildWidgets. The version and build time fields are not reset here.
void GNCVerInfoPageForm::retranslate()
{
    groupBox_GetVerNo->setTitle(tr("GpbGNCFirmware"));
    groupBox_ExImportAllPara->setTitle(tr("GpbImportOrExportAllParameter"));
    label_VerNo->setText(tr("LabVersionNo"));
    label_VerBuildTime->setText(tr("LabBuildTime"));
    btn_RestoreCtrlPara->setText(tr("BtnRestoreControlPara*"));
    btn_RestoreCtrlPara->setToolTip(tr("BtnClickFourTimesQuickly"));
    TextBrower_RestoreCtrlParaTip->setText(tr("LLabAllParaResetedExceptAnglesCalibratedData"));
    btn_ExportAllPara->setText(tr("BtnExport"));
    btn_ExportAllPara->setToolTip(tr("TipExportParaToLocalFile"));
    btn_ImportAllPara->setText(tr("BtnImport"));
    btn_ImportAllPara->setToolTip(tr("TipImportParaFromLocalFile"));
}

// --- firmware-type table ---

const char* GNCVerInfoPageForm::firmwareTypeKey(quint8 code)
{
    // Returns the untranslated key; firmwareTypeName translates it for display. The pointer refers
    // to the table or to the constant above, so the caller does not free it.
    const zuversion::FirmwareType* t = modelOf(code);
    return t ? t->model : kUnknownModel;
}

PROTOCOL_TYPE GNCVerInfoPageForm::vehicleTypeOfCode(quint8 code)
{
    const zuversion::FirmwareType* t = modelOf(code);
    return t ? t->vehicleType : PROTOCOL_NONE;
}

QString GNCVerInfoPageForm::firmwareTypeName(quint8 code)
{
    return translated(firmwareTypeKey(code));
}

QString GNCVerInfoPageForm::modelNameOf(const QString& text)
{
    // Reduces a version text to its model name: " [M]2.1.7" becomes "M", and so does "[M", the
    // form applyVersionText passes through firmwareTypeFromName. A text without brackets comes
    // back whole, only trimmed.
    QString name = text.trimmed();
    if (name.startsWith(QLatin1Char('['))) name.remove(0, 1);
    const int close = name.indexOf(QLatin1Char(']'));
    if (close >= 0) name.truncate(close);
    return name.trimmed();
}

int GNCVerInfoPageForm::firmwareTypeFromName(const QString& text)
{
    const QString name = modelNameOf(text);
    if (name.isEmpty()) return -1;
    for (const zuversion::FirmwareType& t : zuversion::kFirmwareTypes) {
        // Either the current translation or the raw key matches, so a file written without a
        // translation is recognised too. If two entries share a name, the first in the table wins.
        if (t.model && (name == translated(t.model) || name == QLatin1String(t.model))) return t.code;
    }
    // Codes are handled as quint8, so -1 cannot be taken for one of them.
    return -1;
}

PROTOCOL_TYPE GNCVerInfoPageForm::planeTypeFromFileName() const
{
    // Works on the candidate text, so loadVersionInfo or a version reply must come first. A known
    // model name decides by itself; only a text without one is compared with the connected
    // controller.
    if (m_candidateVersionText.isEmpty()) return PROTOCOL_NONE;
    const int code = firmwareTypeFromName(m_candidateVersionText);
    if (code >= 0) return vehicleTypeOfCode(quint8(code));
    return fromThisUnnamedController(m_candidateVersionText) ? ZuKeldroInstance::instance()->getProtocolType()
                                                             : PROTOCOL_NONE;
}

bool GNCVerInfoPageForm::fromThisUnnamedController(const QString& text) const
{
    // The version text of a controller whose code has no model names no vehicle type: it is the
    // program's own when the controller it talks to has such a code and runs that version.
    const QString model = modelNameOf(text);
    if (model != QLatin1String(kUnknownModel) && model != translated(kUnknownModel)) return false;
    // Before the first accepted version reply m_version says nothing about a controller, so no
    // match is possible. A controller whose code does name a model cannot be the source of an
    // unnamed text.
    if (!m_versionSynced || vehicleTypeOfCode(m_version.firmwareType) != PROTOCOL_NONE) return false;
    // Compares only what follows the first bracket, so the language of the unknown-model name
    // makes no difference: "[X]2.1.7" gives "2.1.7". Without a bracket the position is -1 + 1 = 0
    // and the whole text is compared.
    const auto numbers = [](const QString& t) { return t.mid(t.indexOf(QLatin1Char(']')) + 1).trimmed(); };
    return numbers(text) == numbers(versionText(m_version));
}

QString GNCVerInfoPageForm::versionText(const tVer& ver)
{
    // For a model M with 2, 1 and 7 this gives "[M]2.1.7". modelNameOf and applyVersionText take
    // this form apart again, and saved files contain it, so a change here has to be matched there.
    return QStringLiteral("[%1]%2.%3.%4")
        .arg(firmwareTypeName(ver.firmwareType))
        .arg(uint(ver.major))
        .arg(uint(ver.minor))
        .arg(uint(ver.patch));
}

QString GNCVerInfoPageForm::buildTimeText(const tFcsDateTime& time)
{
    const uint year = time.year;
    // Fields are zero-padded to a fixed width; a cleared time reads "0000-00-00 00:00:00".
    return QString::asprintf("%04u-%02u-%02u %02u:%02u:%02u", year, uint(time.month), uint(time.day), uint(time.hour),
        uint(time.minute), uint(time.second));
}

// --- requests ---

void GNCVerInfoPageForm::requestVersion()
{
    // The lambda builds the frame when the port calls it, and the id names the reply that ends the
    // wait. The answer arrives later in onVersionReply, so nothing is known yet when this returns.
    m_port->send(
        [](ZUFcsProtocolBase* p, uchar& len) { return p->getFcsVersion(len); }, ZUFcsProtocolBase::VersionReplyId);
}

void GNCVerInfoPageForm::requestBuildTime()
{
    m_port->send([](ZUFcsProtocolBase* p, uchar& len) { return p->getFcsCompileTime(len); },
        ZUFcsProtocolBase::BuildTimeReplyId);
}

void GNCVerInfoPageForm::sendRestoreDefaults()
{
    // Unlike the two reads, this passes its own time-out, RestoreTimeoutMs. If it runs out, the
    // port's signal leads to onRestoreCtrlParaTimeOut.
    m_port->send([](ZUFcsProtocolBase* p, uchar& len) { return p->loadDefaultParam(len); },
        ZUFcsProtocolBase::LoadDefaultReplyId, RestoreTimeoutMs);
}

void GNCVerInfoPageForm::onGetVersionType()
{
    requestVersion();
}

void GNCVerInfoPageForm::on_btn_GetVerNoDownload_clicked()
{
    requestVersion();
}

void GNCVerInfoPageForm::on_btn_GetVerBuildTime_clicked()
{
    requestBuildTime();
}

void GNCVerInfoPageForm::on_btn_ImportAllPara_clicked()
{
    // The page only announces the wish; reading the file is left to whoever receives the signal.
    emit improtAllParaFromFile(true);
}

void GNCVerInfoPageForm::on_btn_ExportAllPara_clicked()
{
    emit exportAllPara2File();
}

void GNCVerInfoPageForm::on_btnExInParaMsgTip_clicked()
{
    m_helpTip->toggle(btnExInParaMsgTip, false);
}

// --- restore defaults ---

void GNCVerInfoPageForm::on_btn_RestoreCtrlPara_clicked()
{
    const qint64 now = m_clock();
    // The window runs from its first click, not from the previous one. A click at or after
    // ClickWindowMs opens a new window and counts as its first, so slow clicks never add up to a
    // restore.
    if (now - m_clickWindowStart >= ClickWindowMs) {
        m_clickWindowStart = now;
        m_clickCount = 1;
        return;
    }
    // Compared for equality, so the question appears once per window: a further click in the same
    // window goes past RestoreClicks and returns here.
    if (++m_clickCount != RestoreClicks) return;
    // No is the default button, so a stray Enter after the quick clicks does not start the
    // restore.
    const int answer = ZuCustomMessageBox::question(nullptr, tr("MsgQuestion"), tr("MsgWantRestorePara"),
        ZuCustomMessageBox::StandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No), QDialogButtonBox::No);
    if (answer != QDialogButtonBox::Yes) return;
    sendRestoreDefaults();
    ZULogger::instance()->info(1, "Restore all control parameters on your GNC");
}

void GNCVerInfoPageForm::onRestoreCtrlParaTimeOut()
{
    // The wait is over without an answer, so the timer is stopped and the label flashes as for a
    // failed reply.
    m_port->stopTimer();
    ZuRecordPort::flash(label_RestoreCtrlParaRxDataIcon, false);
}

// --- replies ---

void GNCVerInfoPageForm::handleMessage(const tdu1* msg, int len, bool ok)
{
    // Frames are not inspected here: the port matches them to the request and calls one of the
    // handlers registered in the constructor.
    m_port->receive(msg, len, ok);
}

void GNCVerInfoPageForm::onVersionReply(const uchar* record)
{
    // Cleared first so that a parse which fills only some fields leaves zeros in the others, not
    // parts of the previous version.
    std::memset(&m_version, 0, sizeof m_version);
    const int result = m_port->protocol()->respondReadFcsVersion(record, &m_version);
    ZuRecordPort::flash(label_GetVerNoRxDataIcon, result == 0);
    m_versionText = versionText(m_version);
    m_candidateVersionText = m_versionText;
    showWhole(lineEdit_GNCVerNo, m_versionText);
    // Finished before the early return, so a refused reply also ends the wait and is reported as a
    // failure.
    m_port->finish(ZUFcsProtocolBase::VersionReplyId, result == 0);
    if (result != 0) return; // a refused or malformed reply is no version of the controller

    // The page's copy may hold a version applied from a parameter file. A controller running
    // something else then counts as changed, even if it has not changed since the last reply.
    const tVer copy = gncVer();
    const bool changed = copy.firmwareType != m_version.firmwareType || copy.major != m_version.major
        || copy.minor != m_version.minor || copy.patch != m_version.patch;
    // The first accepted reply is announced even if it equals the copy: a file with the same
    // version may have been applied before the controller ever answered.
    const bool first = !m_versionSynced;
    // Synced and copied before the signal, so that its receivers see the new state.
    m_versionSynced = true;
    setGNCVer(m_version);
    if (first || changed) {
        ZuKeldroInstance::instance()->setGNCVer(&m_version);
        emit sigSynGNCFirmwareVerType();
    }
}

void GNCVerInfoPageForm::onBuildTimeReply(const uchar* record)
{
    tFcsDateTime time;
    std::memset(&time, 0, sizeof time);
    const int result = m_port->protocol()->respondReadFcsCompileTime(record, &time);
    ZuRecordPort::flash(label_GetGNCBuildTimeRxDataIcon, result == 0);
    // A failed parse may have filled some fields; clearing them again shows all zeros instead of a
    // half-read date.
    if (result != 0) std::memset(&time, 0, sizeof time);
    m_buildTimeText = buildTimeText(time);
    m_candidateBuildTimeText = m_buildTimeText;
    showWhole(lineEdit_GNCVerBuildTime, m_buildTimeText);
    m_port->finish(ZUFcsProtocolBase::BuildTimeReplyId, result == 0);
}

void GNCVerInfoPageForm::onRestoreReply(const uchar* record)
{
    // Stopped before the record is parsed: the answer has arrived, whatever it says, so the
    // time-out must not flash a failure on top of the result.
    m_port->stopTimer();
    const int result = m_port->protocol()->respondLoadDefaultParam(record);
    ZuRecordPort::flash(label_RestoreCtrlParaRxDataIcon, result == 0);
    m_port->finish(ZUFcsProtocolBase::LoadDefaultReplyId, result == 0, false); // not a batch step
    // The log tells success from refusal; a request that gets no answer does not reach this line.
    ZULogger::instance()->info(
        0, "%s to restore all control parameter on your GNC", result == 0 ? "Successful" : "Failed");
}

// --- batch ---

int GNCVerInfoPageForm::taskStepCount(bool)
{
    // Step 0 reads the version and step 1 the build time. The count must agree with the steps
    // startTaskStep handles.
    return 2;
}

void GNCVerInfoPageForm::setTaskMode(DownUpTaskMode mode)
{
    DownUpTaskItem::setTaskMode(mode);
    // The two read buttons send the same requests as the batch steps, so they are disabled while a
    // batch runs to keep a click from interfering.
    const bool manual = mode == DOWNUP_TASK_MANUAL;
    btn_GetVerNoDownload->setEnabled(manual);
    btn_GetVerBuildTime->setEnabled(manual);
}

bool GNCVerInfoPageForm::startTaskStep(bool isDownload, int step)
{
    // The port was given the address of m_step in the constructor, so the number is stored before
    // a request goes out.
    m_step = step;
    // The page has only values to read, so an upload step sends nothing and returns false, as an
    // unknown step number does.
    if (!isDownload) return false;
    m_port->beginStep();
    if (step == 0) {
        requestVersion();
        return true;
    }
    if (step == 1) {
        requestBuildTime();
        return true;
    }
    return false;
}

// --- parameter file ---

bool GNCVerInfoPageForm::saveParaToFile(QJsonObject& obj)
{
    ZUPrivateWidget::saveParaToFile(obj);
    // Stores the texts as displayed, from the last reply or an applied file. loadVersionInfo reads
    // them back under the same two keys.
    obj.insert(QStringLiteral("Version"), m_versionText);
    obj.insert(QStringLiteral("BuildTime"), m_buildTimeText);
    return true;
}

bool GNCVerInfoPageForm::loadVersionInfo(const QJsonObject& versionInfo, bool realLoad, bool apply)
{
    // Cleared before anything is checked, so a file without a version cannot be judged by the
    // candidates of an earlier one.
    m_candidateVersionText.clear();
    m_candidateBuildTimeText.clear();
    const QJsonValue version = versionInfo.value(QStringLiteral("Version"));
    if (version.isUndefined()) return false;
    m_candidateVersionText = version.toString();
    // A value that is not a string also reads as empty and is rejected here. An empty build time,
    // in contrast, is accepted as long as its key exists.
    if (m_candidateVersionText.isEmpty()) return false;
    const QJsonValue buildTime = versionInfo.value(QStringLiteral("BuildTime"));
    if (buildTime.isUndefined()) return false;
    m_candidateBuildTimeText = buildTime.toString();
    // Without both flags only the candidates change, so a caller can ask planeTypeFromFileName
    // about a file before deciding to take it over.
    if (realLoad && apply) {
        m_versionText = m_candidateVersionText;
        m_buildTimeText = m_candidateBuildTimeText;
        showWhole(lineEdit_GNCVerNo, m_versionText);
        showWhole(lineEdit_GNCVerBuildTime, m_buildTimeText);
        applyVersionText(m_versionText);
    }
    return true;
}

void GNCVerInfoPageForm::applyVersionText(const QString& text)
{
    if (!text.contains(QLatin1Char(']')) || !text.contains(QLatin1Char('.'))) return;
    const int close = text.indexOf(QLatin1Char(']'));
    // For "[M]2.1.7" close is 2 and numbers becomes "2.1.7". Anything from a second bracket on is
    // cut: "[M]2.1.7]x" gives the same.
    QString numbers = text.mid(close + 1);
    const int second = numbers.indexOf(QLatin1Char(']'));
    if (second >= 0) numbers.truncate(second);
    if (!numbers.contains(QLatin1Char('.'))) return;

    // Starts from the page's current copy, so a field the text does not reach keeps its value.
    tVer ver = gncVer();
    const int code = firmwareTypeFromName(text.left(close));
    // The file of the connected controller whose code has no model keeps that code: the pages
    // stay gated for the controller whose values they hold.
    if (code >= 0)
        ver.firmwareType = quint8(code);
    else
        ver.firmwareType = fromThisUnnamedController(text) ? m_version.firmwareType : quint8(0xFF);
    // The type is stored before the numbers are read, so it holds even when they turn out
    // incomplete.
    setGNCVer(ver);
    const QStringList parts = numbers.split(QLatin1Char('.'));
    int read = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const uint value = i < parts.size() ? parts.at(i).toUInt(&ok, 10) : 0;
        // A missing or unreadable part becomes 0 and ends the loop: "2.x.7" sets major 2 and minor
        // 0, leaves patch as it was, and stops with read at 1. Parts after the third are ignored.
        const quint8 byte = ok ? quint8(value) : quint8(0);
        if (i == 0)
            ver.major = byte;
        else if (i == 1)
            ver.minor = byte;
        else
            ver.patch = byte;
        setGNCVer(ver);
        if (!ok) break;
        ++read;
    }
    // Only a complete version goes to the whole program and is announced; the page's copy is
    // already up to date when receivers run. m_version and m_versionSynced stay untouched, because
    // they describe the connected controller, not a file.
    if (read == 3) {
        ZuKeldroInstance::instance()->setGNCVer(&ver);
        emit sigSynGNCFirmwareVerType();
    }
}
