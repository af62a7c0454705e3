/*
 * Edits the control matrix of an actuator page: 24 rows of seven signed coefficients, shown as a
 * PWM and an S.BUS table. The page keeps the rows in m_curMatrix, and the kit moves them as one
 * structure each to and from the controller, with rows 0 to 23 as structure indices. Clicking a
 * layout button fills the shown table from that layout's defaults, and the option boxes then
 * adjust single coefficients. In the other direction, stored or loaded rows go through
 * recogniseLayout, which picks the button and boxes that match the matrix. The flag m_recognising
 * tells the box slots which direction is running, so that recognition does not write to the matrix
 * it is reading.
 */
#include "zuctrllayoutmatrixform.h"

#include "ui_zuctrllayoutmatrixform.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"
#include "zuplaneparamanage.h"
#include "zuprivatepushbutton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QTableWidget>

#include <cstdlib>
#include <cstring>

namespace {

const char kContext[] = "ZuCtrlLayoutMatrixForm";
// The rows are in wire-id order from the first PWM row's: PWM 1-10, S.BUS 1-10, PWM 11-14.
const int kFirstRowId = zucat::family(zucat::MatrixPwm).firstWireId;

// The translation keys of the page's tables and messages.
const char* const kHeaderKeys[zumatrix::kColumns] = { QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "TableRoll"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "TablePitch"), QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "TableYaw"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "TableThr"), QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "TablePrcht"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "TableFlap"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "TablePhoto") };
// Member names of the seven coefficients in column order, so kRowObjectKeys[c] and column c of a
// row describe the same byte.
const char* const kRowObjectKeys[zumatrix::kColumns]
    = { "Roll", "Pitch", "Yaw", "Throttle", "Parachute", "Flap", "Photo" };
const char* const kPwmTitle = QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgMatrixPWMInfo");
const char* const kSbusTitle = QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgMatrixSBUSInfo");
const char* const kAllocTitle = QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgQPCtrlAllocPara");
const char* const kVtolTitle = QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgVTOLType");
const char* const kRefusedRow = QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgUploadingMatrixControlParaFailed");
const char* const kSumQuestion = QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgSumParaOver100EachChannelContinue");
const char* const kKitKeys[] = { QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgInfo"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgQuestion"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgMustSyncDataFirst"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgNotDownloaded"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgTranportTimeOut"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutMatrixForm", "MsgZuCtrlLayoutMatrixForm") };

// Registry names of the rows ("MatrixPWMInfo.PWM1" ...), kept for the kit's lifetime.
const char* rowName(int row)
{
    // Built once, on the first call. The pointers handed out stay valid because the static vector
    // is not changed after it is filled.
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> v;
        const zucat::ChannelFamily& sbus = zucat::family(zucat::MatrixSbus);
        const zucat::ChannelFamily& pwm = zucat::family(zucat::MatrixPwm);
        // The registry prefix is cut off here and put back by matrixRowKey when a full key is
        // needed.
        const size_t prefix = std::string(zucat::kKeyPrefix).size();
        for (int r = 0; r < zumatrix::kRows; ++r) {
            const int id = kFirstRowId + r;
            const int n = zucat::channelOfWireId(sbus, id);
            // channelOfWireId gives 0 for an id outside the family, so a row that is not S.BUS
            // falls through to the PWM family.
            const std::string key
                = n ? zucat::channelKey(sbus, n) : zucat::channelKey(pwm, zucat::channelOfWireId(pwm, id));
            v.push_back(QByteArray::fromStdString(key.substr(prefix)));
        }
        return v;
    }();
    return names[size_t(row)].constData();
}

// Matrix rows 10 to 19 are the S.BUS channels; the PWM channels lie on both sides of them, at 0 to
// 9 and 20 to 23.
bool isSbusRow(int row)
{
    return row >= 10 && row < 20;
}

// The table row of a matrix row in its own table.
int tableRowOf(int row)
{
    // Matrix row 13 is S.BUS 4 and lands in row 3 of the S.BUS table; matrix row 21 is PWM 12 and
    // lands in row 11 of the PWM table. Both come from subtracting 10, in the first case for the
    // PWM rows before S.BUS, in the second for the S.BUS rows in between.
    return row < 10 ? row : (row < 20 ? row - 10 : row - 10);
}

bool model45Of(const tVer& v)
{
    return ZUPrivateWidget::isGNCModel4Or5(v.firmwareType);
}

QString styleOf(const QString& path)
{
    return QStringLiteral("border-image: url(%1)").arg(path);
}

} // namespace

// Builds the tables, then the page description, then the kit from it. The order in which
// structures are added matters, because the rest of the class uses a matrix row number directly as
// a structure index.
ZuCtrlLayoutMatrixForm::ZuCtrlLayoutMatrixForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::ZuCtrlLayoutMatrixForm>())
{
    Q_UNUSED(kKitKeys);
    // Registered under the typedef names so that queued signals can carry these types.
    qRegisterMetaType<tds4>("tds4");
    qRegisterMetaType<tdu1>("tdu1");
    zumatrix::initResources();
    m_ui->setupUi(this);
    // The tables are filled before setProtocol connects itemChanged, so the initial zeros do not
    // run the edit handlers.
    initMatrixTable(m_ui->tableWidget_PWM, 14, "PWM");
    initMatrixTable(m_ui->tableWidget_SBUS, 10, "SBUS");

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgZuCtrlLayoutMatrixForm");
    desc.configElement = "ZuCtrlLayoutMatrixForm";
    for (int r = 0; r < zumatrix::kRows; ++r) {
        const bool sbus = isSbusRow(r);
        std::vector<ZuParaField> fields;
        for (int c = 0; c < zumatrix::kColumns; ++c) {
            // The range is that of a signed byte, largest value first. It admits -128 because a
            // controller may hold it, although the edit handlers below turn that value down as
            // input.
            ZuParaField f = ZuParaField::member(kRowObjectKeys[c])
                                .cell(sbus ? "tableWidget_SBUS" : "tableWidget_PWM", tableRowOf(r), c)
                                .intRange(127, -128, 1)
                                .refuseOutside();
            fields.push_back(f);
        }
        ZuParaStruct s = ZuParaStruct::of(rowName(r), GRowFirst + r);
        s.titleKey = sbus ? kSbusTitle : kPwmTitle;
        // The rows are kept out of the kit's own file handling because the two file objects
        // further down write and read them as whole tables.
        s.with(std::move(fields)).onRegistry().notExported().notImported();
        // Rows 20 to 23 are PWM 11 to 14, which take part in a transfer on a model 4 or 5
        // controller.
        if (r >= 20) s.inChainWhen(ZuGate::model4Or5());
        desc.structs.push_back(s);
    }
    // This single field has no widget of its own: setProtocol and on_chBoxMRReverse_clicked put
    // its value in through setFieldValue.
    desc.structs.push_back(ZuParaStruct::of("QPCtrlAllocPara", GQp)
                               .title(kAllocTitle)
                               .with({ ZuParaField::member("Type").pageSet() })
                               .onRegistry()
                               .inChainWhen(ZuGate::onVehicles({ PROTOCOL_FCS_QP }))
                               .inFileWhen(ZuGate::onVehicles({ PROTOCOL_FCS_QP })));
    // Travels with the allocation on a quad-plane, but the page shows no field for it and it stays
    // out of the parameter file.
    desc.structs.push_back(ZuParaStruct::of("VTOLType", GQp)
                               .title(kVtolTitle)
                               .onRegistry()
                               .notExported()
                               .notImported()
                               .inChainWhen(ZuGate::onVehicles({ PROTOCOL_FCS_QP })));

    ZuTransferLog pwmLog;
    pwmLog.downloadRequest = "Download PWM Matrix control parameter[%s]";
    pwmLog.downloadOk = "Successful to download PWM Matrix control parameter[%s]";
    pwmLog.downloadFailed = "Failed to download PWM Matrix control parameter[%s]";
    pwmLog.uploadRequest = "Upload PWM Matrix control parameter[%s][%s]";
    pwmLog.uploadResult = "%s to upload PWM Matrix control parameter[%s]";
    pwmLog.downloadRequestLevel = pwmLog.downloadOkLevel = pwmLog.uploadRequestLevel = ZuTransferLog::Info;
    ZuTransferLog sbusLog = pwmLog;
    sbusLog.downloadRequest = "Download SBUS Matrix control parameter[%s]";
    sbusLog.downloadOk = "Successful to download SBUS Matrix control parameter[%s]";
    sbusLog.downloadFailed = "Failed to download SBUS Matrix control parameter[%s]";
    sbusLog.uploadRequest = "Upload SBUS Matrix control parameter[%s][%s]";
    sbusLog.uploadResult = "%s to upload SBUS Matrix control parameter[%s]";
    ZuTransferLog qpLog = pwmLog;
    qpLog.downloadRequest = "Download QP Control Allocation parameter[%s]";
    qpLog.downloadOk = "Successful to download QP Control Layout control parameter[%s]";
    qpLog.downloadFailed = "Failed to download QP Control Layout control parameter[%s]";
    qpLog.uploadRequest = "Upload QP Control Layout control parameter[%s][%s]";
    qpLog.uploadResult = "%s to upload QP Control Layout control parameter[%s]";

    // Both manual chains start with the quad-plane pair, which its gate leaves out on other
    // vehicles. The rows follow in table order, so the PWM chain goes from matrix row 9 straight
    // to row 20.
    std::vector<int> pwmChain { SAlloc, SVtol };
    std::vector<int> sbusChain { SAlloc, SVtol };
    for (int r = 0; r < 10; ++r)
        pwmChain.push_back(r);
    for (int r = 20; r < 24; ++r)
        pwmChain.push_back(r);
    for (int r = 10; r < 20; ++r)
        sbusChain.push_back(r);
    // The two whole-table groups serve the manual buttons; the one-row groups after them serve the
    // batch steps.
    desc.groups.push_back(
        ZuParaGroup { nullptr, nullptr, "label_ACRxDataIcon", "btn_ACDownload", "btn_ACUpload", pwmChain }.logs(
            pwmLog));
    desc.groups.push_back(
        ZuParaGroup { nullptr, nullptr, "label_ACRxDataIcon", "btn_ACDownload", "btn_ACUpload", sbusChain }.logs(
            sbusLog));
    for (int r = 0; r < zumatrix::kRows; ++r) {
        // Rows PWM11-PWM14 take part only on a model 4 or 5 controller (their cells stay: the
        // page refuses their edits on other controllers).
        // (A gated group hides its widgets where it is inactive: these take no dot.)
        ZuParaGroup g { nullptr, nullptr, r < 20 ? "label_ACRxDataIcon" : nullptr, nullptr, nullptr, { r } };
        g.logs(isSbusRow(r) ? sbusLog : pwmLog);
        if (r >= 20) g.gate = ZuGate::model4Or5();
        desc.groups.push_back(g);
    }
    desc.groups.push_back(
        ZuParaGroup { nullptr, nullptr, nullptr, nullptr, nullptr, { SAlloc, SVtol } }.logs(qpLog).only(
            { PROTOCOL_FCS_QP }));
    // Batch: one step per PWM row, then per S.BUS row, then the quad-plane pair.
    for (int r = 0; r < 10; ++r)
        desc.downloadSteps.push_back(ZuBatchStep::ofGroup(GRowFirst + r));
    // PWM 11 to 14 come before the S.BUS rows so that the whole PWM table is finished first.
    // startTaskStep depends on this order when it looks for the first S.BUS step.
    for (int r = 20; r < 24; ++r)
        desc.downloadSteps.push_back(ZuBatchStep::ofGroup(GRowFirst + r));
    for (int r = 10; r < 20; ++r)
        desc.downloadSteps.push_back(ZuBatchStep::ofGroup(GRowFirst + r));
    desc.downloadSteps.push_back(ZuBatchStep::ofGroup(GQp));
    desc.uploadSteps = desc.downloadSteps;

    desc.options = ZuTransferOptions::timed();
    desc.options.timerManualOnly = true;
    // The page reports an abandoned transfer itself, in onTransferAbandoned.
    desc.options.giveUp = ZuTransferOptions::Silent;
    desc.options.refusedTextKey = kRefusedRow;
    desc.preUpload = [this](int s, QByteArray& bytes) { return beforeUpload(s, bytes); };

    ZuFileObject pwmObject;
    pwmObject.save = [this](QJsonObject& json) { saveMatrixObject(json, true); };
    pwmObject.load = [this](const QJsonObject& json, bool realLoad) { return loadMatrixObject(json, true, realLoad); };
    pwmObject.titleKey = kPwmTitle;
    pwmObject.required = true;
    pwmObject.note = [this] { return m_matrixNote[0]; };
    // Starts as a copy of the PWM object, so it is required as well. The save, load, title and
    // note must each be replaced, or the S.BUS object would handle the PWM rows.
    ZuFileObject sbusObject = pwmObject;
    sbusObject.save = [this](QJsonObject& json) { saveMatrixObject(json, false); };
    sbusObject.load
        = [this](const QJsonObject& json, bool realLoad) { return loadMatrixObject(json, false, realLoad); };
    sbusObject.titleKey = kSbusTitle;
    sbusObject.note = [this] { return m_matrixNote[1]; };
    desc.fileObjects = { pwmObject, sbusObject };
    buildKit(desc, kvconfigFile);

    // These connections need the kit, so they come after buildKit.
    connect(kit(), &ZuParaPageKit::structureStored, this, &ZuCtrlLayoutMatrixForm::onStructureStored);
    connect(kit(), &ZuParaPageKit::transferEnded, this, &ZuCtrlLayoutMatrixForm::onTransferEnded);
    connect(kit(), &ZuParaPageKit::transferAbandoned, this, &ZuCtrlLayoutMatrixForm::onTransferAbandoned);

    // The button ids are what onSBUSPWMBtnClicked receives: 0 for PWM, 1 for S.BUS. PWM is checked
    // before the group is connected, so the slot does not run during construction.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(m_ui->rBtnPWM, 0);
    m_modeGroup->addButton(m_ui->rBtnSBUS, 1);
    m_ui->rBtnPWM->setChecked(true);
    connect(m_modeGroup, &QButtonGroup::idToggled, this, &ZuCtrlLayoutMatrixForm::onSBUSPWMBtnClicked);
    showExtraPWMRows(false);
    m_ui->stackedWidget_CurFlight->setCurrentIndex(0);
    retranslate();
}

ZuCtrlLayoutMatrixForm::~ZuCtrlLayoutMatrixForm() = default;

// ---- set-up ----

void ZuCtrlLayoutMatrixForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    // The base class comes first because the steps below ask for the vehicle type and the
    // controller model.
    ZuParaPage::setProtocol(protocol);
    // After the kit's own cell handlers: the cell then shows what the page copy holds.
    connect(m_ui->tableWidget_PWM, &QTableWidget::itemChanged, this, &ZuCtrlLayoutMatrixForm::onPWMMatrixItemChanged,
        Qt::UniqueConnection);
    connect(m_ui->tableWidget_SBUS, &QTableWidget::itemChanged, this, &ZuCtrlLayoutMatrixForm::onSBUSMatrixItemChanged,
        Qt::UniqueConnection);
    createLayoutButtons();
    // Starts on the custom layout with userClick false, so the view changes but no defaults are
    // filled in.
    onFLYTButtonClicked(zumatrix::kCustomLayout, false);
    m_ui->chBoxPrcht->setChecked(false);
    // setChecked does not emit clicked, so the slot is called by hand to bring the picture and the
    // item signal into line. With the custom layout selected it writes no coefficient.
    on_chBoxPrcht_clicked(false);
    m_ui->chBoxPhoto->setChecked(false);
    on_chBoxPhoto_clicked(false);
    const bool qp = vehicleType() == PROTOCOL_FCS_QP;
    m_ui->chBoxMRReverse->setVisible(qp);
    if (qp) {
        // Neither state until the control allocation is read.
        m_ui->chBoxMRReverse->setTristate(true);
        m_ui->chBoxMRReverse->setCheckState(Qt::PartiallyChecked);
        m_mrReverse = false;
        m_qpCtrlAlloc = 1;
        // 1 is the value for the unreversed state, the same one on_chBoxMRReverse_clicked uses
        // when the box is cleared.
        kit()->setFieldValue(SAlloc, 0, 1);
        showFlightLayout(m_flightLayout);
        m_ui->chBoxPrcht->hide();
        m_ui->labelPrchtChNum->hide();
        m_ui->labelPrchtPng->hide();
    }
    showExtraPWMRows(isModel4Or5());
}

void ZuCtrlLayoutMatrixForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
    // The model decides whether layouts 262 and 518 are offered, so the buttons are rebuilt rather
    // than updated. Clearing first avoids a second set in the same grid cells.
    clearLayoutButtons();
    createLayoutButtons();
    const bool qp = vehicleType() == PROTOCOL_FCS_QP;
    const bool big = isModel4Or5();
    showExtraPWMRows(big);
    m_ui->labelPhotoChNum->setText(big ? QStringLiteral("Ph-OUT") : QStringLiteral("10"));
    if (qp) {
        // On a quad-plane the flap coefficients sit in PWM 11 and 12, which other controllers
        // lack.
        m_ui->chBoxFlap->setVisible(big);
        m_ui->chBoxPrcht->hide();
        m_ui->labelPrchtChNum->hide();
        m_ui->labelPrchtPng->hide();
    }
    // The new buttons select the layout the matrix holds: a controller that answers again
    // after a link loss keeps the layout that was read from it.
    applyRecognition(pwmMode());
}

bool ZuCtrlLayoutMatrixForm::isModel4Or5() const
{
    return model45Of(gncVer());
}

bool ZuCtrlLayoutMatrixForm::pwmMode() const
{
    // The radio button is the one record of which table is shown. Code that switches tables must
    // therefore set the button before it calls anything that asks pwmMode.
    return m_ui->rBtnPWM->isChecked();
}

void ZuCtrlLayoutMatrixForm::initMatrixTable(QTableWidget* table, int rows, const char* rowPrefix)
{
    table->clearContents();
    table->setColumnCount(zumatrix::kColumns);
    table->setRowCount(rows);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setFocusPolicy(Qt::NoFocus);
    for (QHeaderView* h : { table->horizontalHeader(), table->verticalHeader() }) {
        h->setVisible(true);
        h->setDefaultAlignment(Qt::AlignCenter);
        h->setStretchLastSection(false);
        h->setHighlightSections(false);
        h->setSectionResizeMode(QHeaderView::Stretch);
    }
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section{color:white;background:rgb(0, 176, 240);border-right:2px solid white; "
        "border-top:0px;border-bottom:2px solid white;text-align:center;min-height:20px;max-height:35px;}"));
    table->verticalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::QTableCornerButton::section,QHeaderView::section{background-color:rgb(0, 176, "
                       "240);color: white; padding-left: 0px;border:2px solid white;border-top:0px solid "
                       "white;border-top:0px solid white;}"));
    table->setStyleSheet(QStringLiteral(
        "QHeaderView{background:transparent;}QTableView QTableCornerButton::section{background-color:rgb(0, 176, "
        "240);color: white; padding-left: 0px;border:2px solid white;border-top:0px solid white;border-top:0px solid "
        "white;}QTableView{background-color:rgb(203, 203, 203);alternate-background-color:rgb(231, 231, 231); "
        "border:0px solid white;text-align:center;}QTableView::item {border-bottom:2px solid white;border-right:2px "
        "solid white;text-align:center;}QTableView::item::selected{color:black;background:rgba(0, 112, 192,125);}"));
    QStringList rowHeaders;
    for (int r = 0; r < rows; ++r)
        rowHeaders << QLatin1String(rowPrefix) + QString::number(r + 1);
    table->setVerticalHeaderLabels(rowHeaders);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < zumatrix::kColumns; ++c) {
            // Each cell needs its own item, since setCellValue and cellValue treat a cell without
            // one as missing. The table owns the items.
            auto* item = new QTableWidgetItem(QStringLiteral("0"));
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    setMatrixHeaderTexts(table);
}

void ZuCtrlLayoutMatrixForm::setMatrixHeaderTexts(QTableWidget* table)
{
    QStringList headers;
    for (const char* key : kHeaderKeys)
        headers << QCoreApplication::translate(kContext, key);
    table->setHorizontalHeaderLabels(headers);
}

void ZuCtrlLayoutMatrixForm::showExtraPWMRows(bool show)
{
    // Hides table rows 10 to 13, PWM 11 to 14, without removing them; their items and values stay.
    // The fixed height follows the number of visible rows.
    for (int r = 10; r < 14; ++r)
        m_ui->tableWidget_PWM->setRowHidden(r, !show);
    m_ui->tableWidget_PWM->setFixedHeight(show ? 400 : 330);
}

void ZuCtrlLayoutMatrixForm::retranslatePage()
{
    m_ui->labelACSelectLayout->setText(tr("LabSelectLayout"));
    m_ui->chBoxMRReverse->setText(tr("CHBoxMRReverse"));
    m_ui->chBoxFlap->setText(tr("CHBoxFlap"));
    m_ui->chBoxHTail->setText(tr("CHBoxHTail"));
    m_ui->chBoxSteerWheel->setText(tr("CHBoxSteerWheel"));
    setWindowTitle(tr("MsgZuCtrlLayoutMatrixForm"));
    setMatrixHeaderTexts(m_ui->tableWidget_PWM);
    setMatrixHeaderTexts(m_ui->tableWidget_SBUS);
    // The custom layout's picture carries the language.
    updateLayoutButtons(m_flightLayout);
}

void ZuCtrlLayoutMatrixForm::resetImportState()
{
    // Drops both the text kept for the last import and the state held by the base class.
    m_importMsg.clear();
    clearImportState();
}

// ---- cells ----

bool ZuCtrlLayoutMatrixForm::setCellValue(QTableWidget* table, int row, int column, qint8 value)
{
    // Returns false and changes nothing for a missing table or cell.
    if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount()) return false;
    QTableWidgetItem* item = table->item(row, column);
    if (!item) return false;
    // A changed text raises itemChanged, so once setProtocol has run, the edit handlers see values
    // set by code as well as typed ones. Set m_inCellUpdate around a call where that is not
    // wanted.
    item->setText(QString::number(int(value)));
    return true;
}

int ZuCtrlLayoutMatrixForm::cellValue(QTableWidget* table, int row, int column) const
{
    if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount()) return 0;
    const QTableWidgetItem* item = table->item(row, column);
    if (!item) return 0;
    bool ok = false;
    const int v = item->text().toInt(&ok, 10);
    // Text that is not a whole number counts as 0, as does a missing cell.
    return ok ? v : 0;
}

void ZuCtrlLayoutMatrixForm::onPWMMatrixItemChanged(QTableWidgetItem* item)
{
    // m_inCellUpdate is set while onTransferAbandoned puts a stored row back; it then copies the
    // row into the matrix itself.
    if (!item || !item->tableWidget() || m_inCellUpdate) return;
    const int row = item->row();
    const int column = item->column();
    if (row < 0 || row >= 14 || column < 0 || column >= zumatrix::kColumns) return;
    // Table row and matrix row differ from PWM 11 on: table row 10 is matrix row 20.
    const int m = zumatrix::matrixRow(row, true);
    // A row the controller lacks keeps its stored value.
    if (row >= zumatrix::tableRowCount(true, isModel4Or5())) {
        // Restoring the text runs this handler again. That ends by itself, because setting the
        // same text a second time raises no signal.
        setCellValue(m_ui->tableWidget_PWM, row, column, m_curMatrix[m][column]);
        return;
    }
    // The controller's -128 is kept as it came; the editor takes -127..127.
    const int v = cellValue(m_ui->tableWidget_PWM, row, column);
    if (v < -127) {
        setCellValue(m_ui->tableWidget_PWM, row, column, m_curMatrix[m][column]);
        return;
    }
    // The cast counts on the kit's range check having run first, which the order of connection in
    // setProtocol provides. Text such as 200 would otherwise wrap to -56.
    m_curMatrix[m][column] = qint8(v);
}

void ZuCtrlLayoutMatrixForm::onSBUSMatrixItemChanged(QTableWidgetItem* item)
{
    if (!item || !item->tableWidget() || m_inCellUpdate) return;
    const int row = item->row();
    const int column = item->column();
    if (row < 0 || row >= 10 || column < 0 || column >= zumatrix::kColumns) return;
    const int v = cellValue(m_ui->tableWidget_SBUS, row, column);
    if (v < -127) {
        setCellValue(m_ui->tableWidget_SBUS, row, column, m_curMatrix[10 + row][column]);
        return;
    }
    // The S.BUS table has the same ten rows on each controller model, so no check for missing rows
    // is needed, and the matrix row is the table row plus 10.
    m_curMatrix[10 + row][column] = qint8(v);
}

QTableWidget* ZuCtrlLayoutMatrixForm::currentTable() const
{
    // Follows the radio button, so it may differ from the table a matrix row belongs to;
    // writeCoeff picks the row's own table instead.
    return pwmMode() ? m_ui->tableWidget_PWM : m_ui->tableWidget_SBUS;
}

void ZuCtrlLayoutMatrixForm::writeCoeff(int matrixRow, int column, qint8 value, bool cell)
{
    // A row outside the matrix is ignored. The column is not checked, so callers must pass one of
    // the seven.
    if (matrixRow < 0 || matrixRow >= zumatrix::kRows) return;
    // The matrix is written before the cell because the cell change runs the edit handler, which
    // may restore the cell from the matrix. In the other order the old value could come back.
    m_curMatrix[matrixRow][column] = value;
    if (!cell) return;
    // The row's own table, whichever is shown: the cells always show the matrix.
    QTableWidget* table = isSbusRow(matrixRow) ? m_ui->tableWidget_SBUS : m_ui->tableWidget_PWM;
    setCellValue(table, tableRowOf(matrixRow), column, value);
}

void ZuCtrlLayoutMatrixForm::copyCellsFromMatrix(
    int firstTableRow, int lastTableRow, std::initializer_list<int> columns)
{
    // Works on the shown table, with both row bounds included; table rows that have no matrix row
    // are passed over.
    const bool pwm = pwmMode();
    for (int t = firstTableRow; t <= lastTableRow; ++t) {
        const int m = zumatrix::matrixRow(t, pwm);
        if (m < 0) continue;
        for (int c : columns)
            setCellValue(currentTable(), t, c, m_curMatrix[m][c]);
    }
}

// ---- layout buttons and view ----

void ZuCtrlLayoutMatrixForm::createLayoutButtons()
{
    const bool big = isModel4Or5();
    // Fixed-wing layouts are 256 to 262 and quad-plane layouts 512 to 518. The highest of each
    // needs a model 4 or 5 controller, and the custom button is added for each vehicle.
    std::vector<int> codes;
    if (vehicleType() == PROTOCOL_FCS_FW)
        codes = { 257, 256, 259, 258, 261, 260 };
    else if (vehicleType() == PROTOCOL_FCS_QP)
        codes = { 512, 513, 514, 515, 516, 517 };
    if (big && vehicleType() == PROTOCOL_FCS_FW) codes.push_back(262);
    if (big && vehicleType() == PROTOCOL_FCS_QP) codes.push_back(518);
    codes.push_back(zumatrix::kCustomLayout);
    const QString language = ZuKeldroInstance::instance()->getLanguage();
    for (int code : codes) {
        auto* b = new ZuPrivateSelectePrefPushButton(this);
        b->setObjectName(QStringLiteral("btnFLYT_%1").arg(code));
        b->setFixedSize(115, 115);
        b->setPicture(zumatrix::picturePath(zumatrix::layoutButtonPicture(code, language)), code);
        // The low byte of the code gives the place in a grid of two columns: 259 has low byte 3
        // and goes to row 1, column 1, while 262 has 6 and goes to row 3, column 0.
        m_ui->gridLayout_ACtrlLayout->addWidget(b, (code & 0xFF) / 2, code & 1);
        b->show();
        connect(b, &ZuPrivateSelectePrefPushButton::sigbtnClicked, this, &ZuCtrlLayoutMatrixForm::onFLYTButtonClicked);
        // The arrays are indexed by the offset in the family, so 259 is kept at 3 and 514 at 2.
        if (zumatrix::isFwLayout(code)) m_fwButtons[size_t(code - 256)] = b;
        if (zumatrix::isQpLayout(code)) m_qpButtons[size_t(code - 512)] = b;
        if (code == zumatrix::kCustomLayout) m_customButton = b;
    }
}

void ZuCtrlLayoutMatrixForm::clearLayoutButtons()
{
    // takeAt hands over the layout item but not the widget it holds, so both are deleted here.
    while (QLayoutItem* item = m_ui->gridLayout_ACtrlLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The pointers must be cleared with the widgets, as layoutButton would otherwise return
    // deleted buttons.
    m_fwButtons.fill(nullptr);
    m_qpButtons.fill(nullptr);
    m_customButton = nullptr;
}

ZuPrivateSelectePrefPushButton* ZuCtrlLayoutMatrixForm::layoutButton(int code) const
{
    if (zumatrix::isFwLayout(code)) return m_fwButtons[size_t(code - 256)];
    if (zumatrix::isQpLayout(code)) return m_qpButtons[size_t(code - 512)];
    // The result is null for an unknown code and for a layout that has no button at the moment, so
    // callers must check it.
    return code == zumatrix::kCustomLayout ? m_customButton : nullptr;
}

void ZuCtrlLayoutMatrixForm::updateLayoutButtons(int selected)
{
    const QString language = ZuKeldroInstance::instance()->getLanguage();
    auto set = [&](int code) {
        ZuPrivateSelectePrefPushButton* b = layoutButton(code);
        // A layout may have no button, for example 262 on a controller that is not model 4 or 5.
        if (!b) return;
        QString path = zumatrix::picturePath(zumatrix::layoutButtonPicture(code, language));
        // The selected button uses a second picture whose file name ends in _pressed.png instead
        // of .png.
        if (code == selected) path.replace(QStringLiteral(".png"), QStringLiteral("_pressed.png"));
        b->setPicture(path, code);
    };
    // Goes through the seven codes of the vehicle's family, so the button that was selected before
    // gets its plain picture back.
    for (int i = 0; i < 7; ++i)
        set(vehicleType() == PROTOCOL_FCS_QP ? 512 + i : 256 + i);
    set(zumatrix::kCustomLayout);
}

void ZuCtrlLayoutMatrixForm::onFLYTButtonClicked(int code, bool userClick)
{
    // Selecting comes before filling: showFlightLayout sets m_flightLayout, and the box slots that
    // fillDefaultMatrix runs choose their rows by it. Callers that pass userClick false change the
    // view and leave the coefficients alone.
    updateLayoutButtons(code);
    showFlightLayout(code);
    if (userClick) fillDefaultMatrix(code, pwmMode());
}

bool ZuCtrlLayoutMatrixForm::optionVisible(QWidget* box) const
{
    // Shown by the layout on the standard page, whether or not the tab is on screen.
    return box->isVisibleTo(m_ui->page_StandCurFlight);
}

void ZuCtrlLayoutMatrixForm::showFlightLayout(int code)
{
    // The layout is stored and announced first, even when the code turns out to have no picture
    // below; the signals for single items come after it.
    m_flightLayout = code;
    emit sigUpdateFLType(code);
    const bool big = isModel4Or5();
    auto& u = *m_ui;
    if (code >= 256 && code <= 259) {
        u.chBoxFlap->show();
        u.chBoxHTail->hide();
        u.chBoxSteerWheel->hide();
    } else if (code == 260 || code == 261) {
        u.chBoxFlap->hide();
        u.chBoxHTail->hide();
        u.chBoxSteerWheel->hide();
    } else if (code == 262) {
        u.chBoxFlap->show();
        u.chBoxHTail->show();
        u.chBoxSteerWheel->show();
    } else if (code >= 512 && code <= 515) {
        // These layouts have their flaps on PWM 11 and 12, so the box is offered on a model 4 or 5
        // controller.
        u.chBoxFlap->setVisible(big);
        u.chBoxHTail->hide();
    } else if (code == 516 || code == 517) {
        u.chBoxFlap->hide();
        u.chBoxHTail->hide();
    } else if (code == 518) {
        u.chBoxFlap->show();
        u.chBoxHTail->show();
        u.chBoxSteerWheel->hide();
        u.chBoxMRReverse->show();
    }
    // The picture depends on the check marks and not on whether the boxes are visible, so hiding a
    // box above does not clear its state.
    const QString picture = zumatrix::matrixPicture(
        code, u.chBoxFlap->isChecked(), u.chBoxHTail->isChecked(), u.chBoxSteerWheel->isChecked(), m_mrReverse, big);
    if (code == zumatrix::kCustomLayout) {
        // Page 0 holds the standard picture, page 1 the PWM table and page 2 the S.BUS table. The
        // custom layout ends here, without item signals.
        u.stackedWidget_CurFlight->setCurrentIndex(pwmMode() ? 1 : 2);
        return;
    }
    // With no picture for the code, the previous view stays and no item signals are sent.
    if (picture.isEmpty()) return;
    const bool flapPhoto = (code >= 256 && code <= 259) || (code >= 512 && code <= 515) || code == 262 || code == 518;
    if (code == 262) {
        emit sigShowSteerWheelItem(u.chBoxSteerWheel->isChecked());
        emit sigShowHTailItem(u.chBoxHTail->isChecked());
    }
    if (code == 518) emit sigShowHTailItem(u.chBoxHTail->isChecked());
    // A hidden box counts as off even if it is still checked. Going from layout 257 with flaps on
    // to 260 hides the box, and for 513 on a smaller controller the flap item is reported as not
    // shown.
    if (flapPhoto) emit sigShowFlapItem(optionVisible(u.chBoxFlap) && u.chBoxFlap->isChecked());
    emit sigShowPhotoItem(optionVisible(u.chBoxPhoto) && u.chBoxPhoto->isChecked());
    m_picture = picture;
    u.labelCurFlight->setStyleSheet(styleOf(zumatrix::picturePath(picture)));
    u.stackedWidget_CurFlight->setCurrentIndex(0);
}

void ZuCtrlLayoutMatrixForm::updatePrchtPicture(bool c)
{
    m_ui->labelPrchtPng->setStyleSheet(styleOf(zumatrix::parachutePicturePath(c)));
}

void ZuCtrlLayoutMatrixForm::updatePhotoPicture(bool c)
{
    m_ui->labelPhotoPng->setStyleSheet(styleOf(zumatrix::photoPicturePath(c)));
}

void ZuCtrlLayoutMatrixForm::onSBUSPWMBtnClicked(int id, bool checked)
{
    // idToggled comes once for the button that goes off and once for the one that goes on; the
    // second is enough.
    if (!checked) return;
    const bool pwm = id == 0;
    emit sigUpdatePWMSBUSModel(pwm ? 1 : 2);
    // The two tables can hold different layouts, so the buttons and boxes are worked out again
    // from the table now shown.
    applyRecognition(pwm);
}

// ---- option boxes ----

void ZuCtrlLayoutMatrixForm::on_chBoxPrcht_clicked(bool c)
{
    updatePrchtPicture(c);
    emit sigShowPrchtItem(c);
    // The picture and the item follow the box in each case, but the coefficient is written for a
    // real change in a fixed-wing layout and not during recognition.
    if (m_recognising || !zumatrix::isFwLayout(m_flightLayout)) return;
    // The ninth channel of the shown table: matrix row 8 for PWM, row 18 for S.BUS.
    writeCoeff((pwmMode() ? 0 : 10) + 8, zumatrix::Parachute, c ? 100 : 0);
}

void ZuCtrlLayoutMatrixForm::on_chBoxPhoto_clicked(bool c)
{
    updatePhotoPicture(c);
    emit sigShowPhotoItem(c);
    // The tenth channel of the shown table: matrix row 9 for PWM, row 19 for S.BUS.
    int target = (pwmMode() ? 0 : 10) + 9;
    if (isModel4Or5()) {
        // On a model 4 or 5 controller the photo output is PWM 14, matrix row 23. The S.BUS table
        // has no counterpart, so in that mode there is nothing to write.
        if (!pwmMode()) return;
        target = 23;
    }
    if (m_recognising || !(zumatrix::isFwLayout(m_flightLayout) || zumatrix::isQpLayout(m_flightLayout))) return;
    writeCoeff(target, zumatrix::Photo, c ? 100 : 0);
}

void ZuCtrlLayoutMatrixForm::on_chBoxFlap_clicked(bool c)
{
    emit sigShowFlapItem(c);
    const int code = m_flightLayout;
    // The offset selects the shown table. Ticking the box in layout 256 writes -100 to PWM 6 and
    // 100 to PWM 7 (rows 5 and 6), or to S.BUS 6 and 7 (rows 15 and 16).
    const int o = pwmMode() ? 0 : 10;
    const qint8 neg = c ? -100 : 0;
    const qint8 pos = c ? 100 : 0;
    const bool big = isModel4Or5();
    const bool write = !m_recognising;
    if (code == 256 || code == 258) {
        // The comma operator keeps both writes under the one condition; splitting them into two
        // statements needs braces.
        if (write) writeCoeff(o + 5, zumatrix::Flap, neg), writeCoeff(o + 6, zumatrix::Flap, pos);
    } else if (code == 257 || code == 259 || code == 262) {
        if (write) writeCoeff(o + 6, zumatrix::Flap, neg), writeCoeff(o + 7, zumatrix::Flap, pos);
    } else if (code == 260 || code == 261) {
        // These layouts offer no flap box, so the flap column is cleared on each of the rows the
        // other fixed-wing layouts use for it.
        if (write)
            for (int n = 5; n <= 7; ++n)
                writeCoeff(o + n, zumatrix::Flap, 0);
    } else if ((code >= 512 && code <= 515) || code == 518) {
        // Quad-plane flaps are fixed to matrix rows 20 and 21, PWM 11 and 12, whichever table is
        // shown.
        if (write && big) writeCoeff(20, zumatrix::Flap, neg), writeCoeff(21, zumatrix::Flap, pos);
    } else if (code == 516 || code == 517) {
        if (write && big) writeCoeff(20, zumatrix::Flap, 0), writeCoeff(21, zumatrix::Flap, 0);
    } else {
        return;
    }
    // The flap state is part of the layout picture, so the view is drawn again.
    showFlightLayout(m_flightLayout);
}

void ZuCtrlLayoutMatrixForm::on_chBoxMRReverse_clicked(bool c)
{
    // Ends the undecided state that setProtocol gives the box; from here it is either on or off.
    m_ui->chBoxMRReverse->setTristate(false);
    m_mrReverse = c;
    // The allocation value is 10 for reversed and 1 for not reversed; onStructureStored reads it
    // back by the same rule.
    m_qpCtrlAlloc = c ? 10 : 1;
    if (vehicleType() == PROTOCOL_FCS_QP) {
        kit()->setFieldValue(SAlloc, 0, m_qpCtrlAlloc);
        // Setting the field from code is not a user edit of a bound widget, so the edit is marked
        // by hand.
        kit()->markEdited(m_ui->chBoxMRReverse, SAlloc, 0);
    }
    showFlightLayout(m_flightLayout);
}

void ZuCtrlLayoutMatrixForm::on_chBoxSteerWheel_clicked(bool c)
{
    if (!isModel4Or5()) return;
    emit sigShowSteerWheelItem(c);
    if (m_flightLayout != 262) return;
    // The steering wheel takes its yaw coefficient on the tenth channel, matrix row 9 or 19, and
    // exists in layout 262 alone.
    if (!m_recognising) writeCoeff((pwmMode() ? 0 : 10) + 9, zumatrix::Yaw, c ? 100 : 0);
    showFlightLayout(262);
}

void ZuCtrlLayoutMatrixForm::on_chBoxHTail_clicked(bool c)
{
    if (!isModel4Or5()) return;
    emit sigShowHTailItem(c);
    int tail = 0;
    int elevator = 0;
    if (m_flightLayout == 262) {
        // Channel numbers here count from 1. For 262 the tail pair is channels 3 and 4 and the
        // elevator channel 6; for 518 they are 7 and 8, and 10.
        tail = 3;
        elevator = 6;
    } else if (m_flightLayout == 518) {
        tail = 7;
        elevator = 10;
    } else {
        return;
    }
    if (!m_recognising) {
        const int o = pwmMode() ? 0 : 10;
        const int t1 = o + tail - 1;
        const int t2 = o + tail;
        const int el = o + elevator - 1;
        // With the box on, the tail pair carries yaw alone and the elevator channel carries pitch.
        // With it off, the pair mixes both: 80 and 20 in size add up to 100, which is just within
        // the limit that rowSumOver checks.
        writeCoeff(t1, zumatrix::Pitch, c ? 0 : 80);
        writeCoeff(t1, zumatrix::Yaw, c ? -100 : -20);
        writeCoeff(t2, zumatrix::Pitch, c ? 0 : -80);
        writeCoeff(t2, zumatrix::Yaw, c ? -100 : -20);
        writeCoeff(el, zumatrix::Pitch, c ? 100 : 0);
    }
    showFlightLayout(m_flightLayout);
}

// ---- defaults and recognition ----

void ZuCtrlLayoutMatrixForm::runBox(
    zumatrix::Box state, QWidget* box, void (ZuCtrlLayoutMatrixForm::*slot)(bool), bool recognise)
{
    // Keep leaves the box as it is and does not run its slot.
    if (state == zumatrix::Box::Keep) return;
    const bool on = state == zumatrix::Box::On;
    static_cast<QCheckBox*>(box)->setChecked(on);
    const bool was = m_recognising;
    // The slot is called by hand because setChecked does not emit clicked. With recognise true it
    // updates pictures and items but writes no coefficient; the former flag is put back
    // afterwards.
    m_recognising = recognise;
    (this->*slot)(on);
    m_recognising = was;
}

void ZuCtrlLayoutMatrixForm::fillDefaultMatrix(int code, bool pwm)
{
    const bool big = isModel4Or5();
    // Without a default for the layout, the matrix and the boxes stay as they are.
    if (!zumatrix::hasDefault(code, big)) return;
    std::memset(m_defMatrix, 0, sizeof m_defMatrix);
    // The horizontal tail box is read before the fill, since the defaults depend on it.
    if (!zumatrix::defaultMatrix(code, big, pwm, m_ui->chBoxHTail->isChecked(), m_defMatrix)) return;
    // Covers the rows of one table; the other table keeps its coefficients.
    const int rows = zumatrix::tableRowCount(pwm, big);
    for (int t = 0; t < rows; ++t) {
        const int m = zumatrix::matrixRow(t, pwm);
        for (int c = 0; c < zumatrix::kColumns; ++c)
            writeCoeff(m, c, m_defMatrix[m][c]);
    }
    const zumatrix::BoxStates b
        = zumatrix::fillBoxStates(code, m_defMatrix, pwm, big, vehicleType() == PROTOCOL_FCS_FW);
    // The boxes run after the rows are written, and with recognition off, so their slots may set
    // coefficients on top of the defaults. Run earlier, their values would be overwritten by the
    // loop above.
    runBox(b.flap, m_ui->chBoxFlap, &ZuCtrlLayoutMatrixForm::on_chBoxFlap_clicked, false);
    runBox(b.parachute, m_ui->chBoxPrcht, &ZuCtrlLayoutMatrixForm::on_chBoxPrcht_clicked, false);
    runBox(b.photo, m_ui->chBoxPhoto, &ZuCtrlLayoutMatrixForm::on_chBoxPhoto_clicked, false);
    runBox(b.steerWheel, m_ui->chBoxSteerWheel, &ZuCtrlLayoutMatrixForm::on_chBoxSteerWheel_clicked, false);
    runBox(b.hTail, m_ui->chBoxHTail, &ZuCtrlLayoutMatrixForm::on_chBoxHTail_clicked, false);
}

int ZuCtrlLayoutMatrixForm::recogniseLayout(bool pwm) const
{
    return zumatrix::recogniseLayout(m_curMatrix, pwm, isModel4Or5(), vehicleType() == PROTOCOL_FCS_QP).code;
}

void ZuCtrlLayoutMatrixForm::applyRecognition(bool pwm)
{
    const zumatrix::Recognition r
        = zumatrix::recogniseLayout(m_curMatrix, pwm, isModel4Or5(), vehicleType() == PROTOCOL_FCS_QP);
    if (r.code != zumatrix::kCustomLayout) {
        // Must be set before the slots run, because they branch on it: the steering wheel slot,
        // for one, returns early unless the layout is 262.
        m_flightLayout = r.code;
        // Recognition is on for these calls, so the boxes follow the matrix and the matrix stays
        // as it was read.
        runBox(r.boxes.flap, m_ui->chBoxFlap, &ZuCtrlLayoutMatrixForm::on_chBoxFlap_clicked, true);
        runBox(r.boxes.parachute, m_ui->chBoxPrcht, &ZuCtrlLayoutMatrixForm::on_chBoxPrcht_clicked, true);
        runBox(r.boxes.photo, m_ui->chBoxPhoto, &ZuCtrlLayoutMatrixForm::on_chBoxPhoto_clicked, true);
        runBox(r.boxes.steerWheel, m_ui->chBoxSteerWheel, &ZuCtrlLayoutMatrixForm::on_chBoxSteerWheel_clicked, true);
        runBox(r.boxes.hTail, m_ui->chBoxHTail, &ZuCtrlLayoutMatrixForm::on_chBoxHTail_clicked, true);
    }
    // A matrix that matches no standard layout shows the custom one, with the boxes left
    // unchanged. userClick is false, as a fill would replace the coefficients just recognised.
    onFLYTButtonClicked(r.code, false);
}

// ---- transfers ----

void ZuCtrlLayoutMatrixForm::on_btn_ACDownload_clicked()
{
    kit()->startDownload(pwmMode() ? GPwm : GSbus);
}

void ZuCtrlLayoutMatrixForm::on_btn_ACUpload_clicked()
{
    const bool pwm = pwmMode();
    // The whole table is checked before the first row is sent, so a refusal here leaves the
    // controller untouched.
    if (!checkTableBeforeUpload(pwm)) return;
    kit()->startUpload(pwm ? GPwm : GSbus);
}

bool ZuCtrlLayoutMatrixForm::rowSumOver(int matrixRow) const
{
    int sum = 0;
    // Sizes are added without their signs, so 80 and -20 give 100 and pass, while 100 and -20 give
    // 120 and count as over. Widening to int first lets -128 count as 128.
    for (int c = 0; c < zumatrix::kColumns; ++c)
        sum += std::abs(int(m_curMatrix[matrixRow][c]));
    return sum > 100;
}

QString ZuCtrlLayoutMatrixForm::rowLabel(int id)
{
    // A wire id in the S.BUS family gives a channel from 1 up; 0 means the id belongs to PWM.
    if (const int n = zucat::channelOfWireId(zucat::family(zucat::MatrixSbus), id))
        return QStringLiteral("SBUS%1").arg(n);
    return QStringLiteral("PWM%1").arg(zucat::channelOfWireId(zucat::family(zucat::MatrixPwm), id));
}

bool ZuCtrlLayoutMatrixForm::checkTableBeforeUpload(bool pwm)
{
    const int rows = zumatrix::tableRowCount(pwm, isModel4Or5());
    // One question for the table, naming its channels over the sum.
    DownUpTaskCheck::Question over;
    over.text = tr(kSumQuestion);
    for (int t = 0; t < rows; ++t) {
        const int m = zumatrix::matrixRow(t, pwm);
        if (rowSumOver(m)) over.subjects << rowLabel(kFirstRowId + m);
    }
    // Any answer but Yes, closing the box included, stops the upload.
    if (!over.subjects.isEmpty()
        && ZuCustomMessageBox::question(nullptr, tr("MsgQuestion"), over.shown()) != QDialogButtonBox::Yes)
        return false;
    for (int t = 0; t < rows; ++t) {
        const int m = zumatrix::matrixRow(t, pwm);
        // The matrix row is also the structure index. The first row that cannot be uploaded is
        // named and ends the check, so one message appears even if several are missing.
        if (kit()->isUploadable(m)) continue;
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"),
            QStringLiteral("%1 %2,%3")
                .arg(rowLabel(kFirstRowId + m), tr("MsgNotDownloaded"), tr("MsgMustSyncDataFirst")));
        return false;
    }
    // The quad-plane pair is part of both manual chains, so it must be ready whichever table is
    // sent.
    if (vehicleType() == PROTOCOL_FCS_QP && (!kit()->isUploadable(SAlloc) || !kit()->isUploadable(SVtol))) {
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgMustSyncDataFirst"));
        return false;
    }
    return true;
}

ZuUploadVerdict ZuCtrlLayoutMatrixForm::beforeUpload(int s, QByteArray& bytes)
{
    // A manual upload asked its question for the whole table before it started.
    if (s >= zumatrix::kRows || taskMode() == DOWNUP_TASK_MANUAL || bytes.size() != 7) return ZuUploadVerdict::send();
    int sum = 0;
    // Adds up the bytes about to be sent rather than m_curMatrix. The cast to qint8 matters where
    // plain char is unsigned.
    for (char b : bytes)
        sum += std::abs(int(qint8(b)));
    return sum > 100 ? ZuUploadVerdict::ask(kSumQuestion, rowLabel(kFirstRowId + s)) : ZuUploadVerdict::send();
}

void ZuCtrlLayoutMatrixForm::onStructureStored(int s)
{
    // Keeps m_curMatrix equal to the kit's page copy after a row is stored; recognition and the
    // sum check both read the matrix. Structures other than the rows and the allocation fall
    // through without effect.
    const QByteArray copy = kit()->pageCopy(s);
    if (s < zumatrix::kRows && copy.size() == 7) {
        for (int c = 0; c < zumatrix::kColumns; ++c)
            m_curMatrix[s][c] = qint8(copy[c]);
        return;
    }
    if (s == SAlloc && copy.size() == 1) {
        const quint8 v = quint8(copy[0]);
        m_ui->chBoxMRReverse->setTristate(false);
        // Here the box follows the value without clicked being emitted, so what was just received
        // is not marked as an edit.
        m_ui->chBoxMRReverse->setChecked(v == 10);
        m_mrReverse = v == 10;
        // The received value itself goes back with the next upload.
        m_qpCtrlAlloc = v;
        showFlightLayout(m_flightLayout);
    }
}

void ZuCtrlLayoutMatrixForm::onTransferEnded(int group, bool, bool ok)
{
    // Recognition waits for the last row of a table, since a partly read matrix could match the
    // wrong layout. A manual transfer ends with its table group; a batch ends PWM with row 23 on
    // model 4 or 5, else row 9, and S.BUS with row 19.
    const int lastPwm = isModel4Or5() ? 23 : 9;
    if (group == GPwm || group == GRowFirst + lastPwm) {
        if (ok) applyRecognition(true);
    } else if (group == GSbus || group == GRowFirst + 19) {
        if (ok) applyRecognition(false);
    }
}

void ZuCtrlLayoutMatrixForm::onTransferAbandoned(int group)
{
    // The id of the structure that was given up says which row to put back; an id outside the
    // rows, as for the quad-plane pair, gets the general message at the end.
    const int id = kit()->givenUpId(group);
    const int row = id - kFirstRowId;
    if (row >= 0 && row < zumatrix::kRows) {
        // The stored row again, without storing it.
        int size = 0;
        const uchar* held = ZuKeldroInstance::instance()->paraManage.getParaData(matrixRowKey(id), size);
        if (held && size == 7) {
            // Copied, so the row no longer depends on the registry's buffer while the cells are
            // being changed.
            const QByteArray bytes(reinterpret_cast<const char*>(held), 7);
            // With the edit handlers running, a stored -128 would be turned down and replaced by
            // the older matrix value.
            m_inCellUpdate = true;
            kit()->showWithoutSync(row, bytes);
            m_inCellUpdate = false;
            for (int c = 0; c < zumatrix::kColumns; ++c)
                m_curMatrix[row][c] = qint8(bytes[c]);
        }
        // The channel number is cut from the label: four letters are dropped from SBUS7 and three
        // from PWM12.
        ZULogger::instance()->info(1, "Time out tranport %s[%d] Matrix control parameter[%s]",
            isSbusRow(row) ? "SBUS" : "PWM", rowLabel(id).mid(isSbusRow(row) ? 4 : 3).toInt(),
            taskMode() == DOWNUP_TASK_MANUAL ? "Manual" : "Batch");
        // A batch run gets the log entry without a message box, which would hold up the remaining
        // steps.
        if (taskMode() == DOWNUP_TASK_MANUAL)
            ZuCustomMessageBox::error(
                nullptr, tr("MsgError"), QStringLiteral("%1 %2").arg(rowLabel(id), tr("MsgTranportTimeOut")));
        return;
    }
    if (taskMode() == DOWNUP_TASK_MANUAL)
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgTranportTimeOut"));
}

void ZuCtrlLayoutMatrixForm::setTaskMode(DownUpTaskMode mode)
{
    ZuParaPage::setTaskMode(mode);
    if (mode == DOWNUP_TASK_MANUAL) {
        // The group's signal is blocked and the slot called directly. This way it runs exactly
        // once, also when PWM was already checked and no toggle would occur.
        const QSignalBlocker block(m_modeGroup);
        m_ui->rBtnPWM->setChecked(true);
        onSBUSPWMBtnClicked(0, true);
    }
}

bool ZuCtrlLayoutMatrixForm::startTaskStep(bool isDownload, int step)
{
    // The number of PWM steps, 14 on a model 4 or 5 controller and else 10, is also the index of
    // the first S.BUS step.
    const int p = zumatrix::tableRowCount(true, isModel4Or5());
    if (step == 0 || step == p) {
        const bool pwm = step == 0;
        // Shows the table whose rows are about to move. The switch comes before the step starts
        // and uses the same blocked signal and direct call as setTaskMode.
        const QSignalBlocker block(m_modeGroup);
        (pwm ? m_ui->rBtnPWM : m_ui->rBtnSBUS)->setChecked(true);
        onSBUSPWMBtnClicked(pwm ? 0 : 1, true);
    }
    return ZuParaPage::startTaskStep(isDownload, step);
}

// ---- parameter file ----

QString ZuCtrlLayoutMatrixForm::matrixRowKey(int id)
{
    const int row = id - kFirstRowId;
    // An id outside the matrix gives an empty key.
    if (row < 0 || row >= zumatrix::kRows) return QString();
    return QStringLiteral("Taluno.keldro.adjctrl.") + QLatin1String(rowName(row));
}

QString ZuCtrlLayoutMatrixForm::matrixRowKeyByIndex(int row, bool pwm)
{
    // Takes a table row counted from 0: row 10 of the PWM table is matrix row 20 and gives the key
    // of PWM 11.
    const int m = zumatrix::matrixRow(row, pwm);
    return m < 0 ? QString() : matrixRowKey(kFirstRowId + m);
}

// A row's members come from the converter table of the matrix rows.
bool ZuCtrlLayoutMatrixForm::matrixRowToJson(QJsonObject& obj, const qint8* row)
{
    // The PWM record describes the S.BUS rows as well, as both have the same seven members.
    const zuconv::Structure* table = zuconv::findChannelRecord(QStringLiteral("MatrixPWMInfo.PWM%1"));
    if (!row || !table) return false;
    zuconv::writeMembers(*table, reinterpret_cast<const uchar*>(row), obj);
    return true;
}

bool ZuCtrlLayoutMatrixForm::matrixRowFromJson(const QJsonObject& obj, qint8* row, QList<zuconv::Refusal>* why)
{
    const zuconv::Structure* table = zuconv::findChannelRecord(QStringLiteral("MatrixPWMInfo.PWM%1"));
    // Fails for a null row, a missing record or refused members; the reasons for refusal are added
    // to why.
    return row && table && zuconv::readMembers(*table, obj, reinterpret_cast<uchar*>(row), why);
}

zuconv::ChannelObject ZuCtrlLayoutMatrixForm::matrixObject(bool pwm) const
{
    zuconv::ChannelObject o { pwm ? "MatrixPWMInfo" : "MatrixSBUSInfo", pwm ? "PWM" : "SBUS",
        zumatrix::tableRowCount(pwm, isModel4Or5()) };
    // Reading ends at the first bad row, so the rows taken are an unbroken run from channel 1.
    o.stopAtUnread = true;
    return o;
}

void ZuCtrlLayoutMatrixForm::saveMatrixObject(QJsonObject& json, bool pwm) const
{
    ZuPlaneParaManage* registry = &ZuKeldroInstance::instance()->paraManage;
    auto row = [&](int n, QJsonObject& obj) {
        // The converter counts channels from 1, table rows count from 0.
        const QString key = matrixRowKeyByIndex(n - 1, pwm);
        int size = 0;
        const uchar* bytes = registry->getParaData(key, size);
        // Only rows that came from the controller or a file.
        if (!bytes || size != 7 || !registry->isParaValid(key)) return false;
        matrixRowToJson(obj, reinterpret_cast<const qint8*>(bytes));
        return true;
    };
    zuconv::writeChannelObject(matrixObject(pwm), 1, row, json);
}

bool ZuCtrlLayoutMatrixForm::loadMatrixObject(const QJsonObject& json, bool pwm, bool realLoad)
{
    auto row = [&](int n, const QJsonObject& obj, QList<zuconv::Refusal>& why) {
        qint8 bytes[zumatrix::kColumns] = {};
        // The bytes are collected in a local row first, so a refused row does not reach the kit.
        if (!matrixRowFromJson(obj, bytes, &why)) return false;
        // The checking pass changes nothing; rows read before a bad one stay applied.
        if (realLoad) kit()->apply(zumatrix::matrixRow(n - 1, pwm), reinterpret_cast<const uchar*>(bytes), 7, true);
        return true;
    };
    const zuconv::ChannelRead read = zuconv::readChannelObject(matrixObject(pwm), json, row);
    // The object's title and why it was not taken, in the import message and the log.
    QString& note = m_matrixNote[pwm ? 0 : 1];
    // Rebuilt on each pass, the checking one included, so the note describes the latest attempt.
    // With refusals it reads as the title, the reasons in brackets and a semicolon.
    note = QStringLiteral("  ") + tr(pwm ? kPwmTitle : kSbusTitle);
    if (!read.refusals.isEmpty()) note += QStringLiteral(" (%1)").arg(zuconv::refusalsText(read.refusals));
    note += QLatin1Char(';');
    if (realLoad && !read.refusals.isEmpty()) ZuParaPageKit::logRefusals(matrixObject(pwm).name, read.refusals);
    if (!read.found) return false;
    // Done even when a later row was bad, because the rows before it have already been applied and
    // the view must match them.
    if (realLoad) applyRecognition(pwm);
    // Success needs the object to be present and each of its rows to have been read.
    return read.unread.isEmpty();
}

bool ZuCtrlLayoutMatrixForm::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    const bool ok = ZuParaPage::loadParaFromFile(json, bRealLoad);
    // Fetched after the base class has run the file objects, as their loads write the notes the
    // message draws on.
    m_importMsg = importMessage();
    if (bRealLoad) {
        // Each file object recognises its own table, and S.BUS comes last. Switching to PWM here
        // recognises that table again, so the buttons and boxes agree with the table shown.
        const QSignalBlocker block(m_modeGroup);
        m_ui->rBtnPWM->setChecked(true);
        onSBUSPWMBtnClicked(0, true);
    }
    return ok;
}
