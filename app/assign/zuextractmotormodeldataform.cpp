/*
 * Gets motor test data, shows one table row per group and fits a throttle-curve factor for the row
 * picked. The data comes from a web query (names, a choice in a dialog, then that model's
 * parameters) or from a spreadsheet. Both paths end in infoList, fillTable and selectFirstRow,
 * whose selection runs onRowChanged, the fit and the signal with the result. infoList owns
 * nothing: it points to the web client's list or to ownedList. resetData raises querySerial, and
 * the asynchronous steps compare their own copy of it to notice that the data was reset meanwhile.
 */
#include "zuextractmotormodeldataform.h"

#include "ui_zuextractmotormodeldataform.h"
#include "zucustommessagebox.h"
#include "zufilenameseam.h"
#include "zulogger.h"
#include "zumsgtipform.h"
#include "zuselectinfocomdialog.h"
#include "zuxlsxsheetreader.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QToolTip>

#include <cmath>
#include <limits>
#include <vector>

ZuExtractMotorModelDataForm::ZuExtractMotorModelDataForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ZuExtractMotorModelDataForm)
    , tableModel(new QStandardItemModel)
{
    // Registered under the typedef's name so that a queued connection whose signature spells tdf4
    // can find the type.
    qRegisterMetaType<tdf4>("tdf4");
    ui->setupUi(this);
    setLocalImportVisible(false);
    initTableView();
    // The view emits entered on plain hovering only with mouse tracking on; the cell tool tips
    // depend on it.
    ui->tableViewMM->setMouseTracking(true);
    connect(ui->tableViewMM, &QTableView::entered, this, &ZuExtractMotorModelDataForm::onShowTableSectionToolTip);
    const QString tip = QStringLiteral("%1: AB1804 KV2400").arg(tr("MsgQueryPeloraTip"));
    ui->lineEditMotorModel->setToolTip(tip);
    ui->lineEditMotorModel->setPlaceholderText(tip);
    connect(&webClient, &ZuMMFilePeloraHttpHelper::sigGetAllModelInfoResult, this,
        &ZuExtractMotorModelDataForm::onHandleMMInfoDownloaded);
    connect(&webClient, &ZuMMFilePeloraHttpHelper::sigGetModelListInfoResult, this,
        &ZuExtractMotorModelDataForm::onHandleMMListInfoDownloaded);
    connect(&webClient, &ZuMMFilePeloraHttpHelper::sigGetMotorModelTempResult, this,
        &ZuExtractMotorModelDataForm::onHandleMMTemplateDownloaded);
}

// Connections are cut first, so that neither the web client nor the selection model calls back
// into a panel being taken apart. infoList is dropped, not deleted, as the list belongs to the
// client or to ownedList. selectDialog has no parent, so it must be deleted here.
ZuExtractMotorModelDataForm::~ZuExtractMotorModelDataForm()
{
    webClient.disconnect(this);
    disconnect(rowConnection);
    delete selectDialog;
    delete msgTipForm; // a child of the page, which may outlive the panel
    infoList = nullptr;
    // The view lets go of its model when the model is destroyed.
    delete tableModel;
    delete ui;
}

void ZuExtractMotorModelDataForm::setRunDialog(RunDialog run)
{
    runDialog = std::move(run);
}

void ZuExtractMotorModelDataForm::showMessage(const QString& text)
{
    ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), text, QDialogButtonBox::Ok);
}

void ZuExtractMotorModelDataForm::setLocalImportVisible(bool visible)
{
    ui->btnMsgTipMMPT->setVisible(visible);
    ui->btnDownloadMMPT->setVisible(visible);
    ui->btnLoadLocalPara->setVisible(visible);
}

void ZuExtractMotorModelDataForm::setHeaderTexts()
{
    const QStringList headers { tr("TableMotorModel"), tr("TableProplellerType"), tr("TableESC"),
        QStringLiteral("%1 V").arg(tr("TableWorkVolt")), QStringLiteral("%1 \u00B5s").arg(tr("TableThrRange")) };
    tableModel->setHorizontalHeaderLabels(headers);
}

// Runs at construction and again from resetData, since clearing the model also drops its columns
// and header labels. The model stays attached to the view and the selection model stays the same,
// so resetData has to cut the old rowConnection first; otherwise one row change would be handled
// twice.
void ZuExtractMotorModelDataForm::initTableView()
{
    QTableView* view = ui->tableViewMM;
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->setShowGrid(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->verticalHeader()->setVisible(false);
    view->horizontalHeader()->setVisible(true);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setHighlightSections(false);
    if (view->model() != tableModel) view->setModel(tableModel);
    tableModel->setColumnCount(5);
    setHeaderTexts();
    const int widths[5] = { 120, 100, 100, 80, 80 };
    for (int c = 0; c < 5; ++c)
        view->setColumnWidth(c, widths[c]);
    rowConnection = connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &ZuExtractMotorModelDataForm::onRowChanged);
}

// Starts each query or import. infoList is cleared before ownedList is freed, because it may point
// to that list. The signal tells listeners that the former factor no longer holds.
void ZuExtractMotorModelDataForm::resetData()
{
    ++querySerial;
    tableModel->clear();
    disconnect(rowConnection);
    infoList = nullptr;
    ownedList.reset();
    initTableView();
    nonlinEnabled = false;
    nonlinFactor = 0.0f;
    emit sigUpdateNonlinCoeffThrtCurve(false, 0.0f);
}

// A factor of 0.8 shows as 0.80. When disabled the label is blank rather than 0.00, because 0 is
// also a possible result of the fit.
void ZuExtractMotorModelDataForm::showThrtCurveFactor(float factor, bool enabled)
{
    if (enabled)
        ui->labelMotorNLCoeff->setText(QString::number(factor, 'f', 2));
    else
        ui->labelMotorNLCoeff->clear();
    ui->labelMotorNLCoeff->setEnabled(enabled);
}

void ZuExtractMotorModelDataForm::retranslate()
{
    ui->btnQueryMMFromPelora->setText(tr("BtnQueryFromPelora"));
    ui->btnDownloadMMPT->setText(tr("BtnDownloadTemplate"));
    ui->btnLoadLocalPara->setText(tr("BtnImportData"));
    const QString tip = QStringLiteral("%1: AB1804 KV2400").arg(tr("MsgQueryPeloraTip"));
    ui->lineEditMotorModel->setToolTip(tip);
    ui->lineEditMotorModel->setPlaceholderText(tip);
    ui->labelMotorCoeffDesc->setText(tr("LabelMotorCoeff"));
    setHeaderTexts();
}

QString ZuExtractMotorModelDataForm::resultCodeText(tdu1 code)
{
    switch (code) {
    case 0:
        return tr("DLSucc");
    case 1:
        return tr("DLTimeout");
    case 2:
        return tr("DLNetWorkErr");
    case 3:
    case 4:
        return tr("DLNotFoundData");
    case 5:
        return tr("DLDataMismatch");
    default:
        return tr("DLUnkown");
    }
}

// ---- web query

void ZuExtractMotorModelDataForm::on_btnQueryMMFromPelora_clicked()
{
    const QString text = ui->lineEditMotorModel->text().trimmed();
    if (text.isEmpty()) {
        showMessage(tr("MsgPlsTypeValidMotorType"));
        return;
    }
    selectedModel.clear();
    resetData();
    // Copied after resetData raised the number. If the query runs as 5 and an import follows
    // before the answer, querySerial is 6 while listSerial stays 5, and the answer is dropped.
    listSerial = querySerial;
    webClient.requestModelList(text);
}

void ZuExtractMotorModelDataForm::onHandleMMListInfoDownloaded(tdu1 code)
{
    if (listSerial != querySerial) return; // a newer query or an import took over
    if (code != 0) {
        showMessage(resultCodeText(code));
        setLocalImportVisible(true);
        return;
    }
    if (webClient.modelList().isEmpty()) {
        showMessage(tr("MsgValidDataNotFound"));
        setLocalImportVisible(true);
        return;
    }
    // processEvents can run an import or another query, which replaces the data this call works
    // on. The check after it ends the outdated call, and the names are read only then.
    const quint64 serial = querySerial;
    QCoreApplication::processEvents();
    if (serial != querySerial) return;
    const QStringList names = webClient.modelList();
    if (names.isEmpty()) return;
    chooseModelAndQuery(names);
}

// One dialog is kept and connected once. The choice reaches selectedModel through sigItemSelected;
// the dialog's return value only tells accepted from cancelled.
void ZuExtractMotorModelDataForm::chooseModelAndQuery(const QStringList& names)
{
    if (!selectDialog) {
        selectDialog = new ZuSelectInfoComDialog(nullptr);
        connect(selectDialog, &ZuSelectInfoComDialog::sigItemSelected, this,
            &ZuExtractMotorModelDataForm::onQMMFileItemSelected);
    }
    selectDialog->setItems(names);
    // A visible dialog is still in use from an earlier call, so it gets the new names but is not
    // run a second time.
    if (selectDialog->isVisible()) {
        allSerial = querySerial;
        webClient.requestAllByModel(selectedModel);
        return;
    }
    const quint64 serial = querySerial;
    // A function given to setRunDialog takes the place of exec and must return the same kind of
    // result code.
    const int result = runDialog ? runDialog(*selectDialog) : selectDialog->exec();
    if (serial != querySerial) return; // the dialog's event loop ran a newer query
    if (result == QDialog::Accepted) {
        allSerial = querySerial;
        webClient.requestAllByModel(selectedModel);
    } else {
        selectedModel.clear();
    }
}

void ZuExtractMotorModelDataForm::onQMMFileItemSelected(QString item)
{
    selectedModel = item;
}

void ZuExtractMotorModelDataForm::onHandleMMInfoDownloaded(tdu1 code)
{
    // allSerial moves only when parameters are requested, so a new name query or an import in
    // between makes it differ and this answer is dropped.
    if (allSerial != querySerial) return;
    if (code != 0) {
        showMessage(resultCodeText(code));
        setLocalImportVisible(true);
        return;
    }
    ownedList.reset();
    infoList = webClient.modelInfoList();
    if (infoList->idCount() > 0 && infoList->groupCount() > 0) {
        const quint64 serial = querySerial;
        QCoreApplication::processEvents();
        if (serial != querySerial) return;
        // Fetched and counted again, since the client's list may have changed while events were
        // processed.
        infoList = webClient.modelInfoList();
        if (infoList->idCount() <= 0 || infoList->groupCount() <= 0) return;
        if (fillTable()) selectFirstRow();
        return;
    }
    showMessage(tr("MsgValidDataNotFound"));
    setLocalImportVisible(true);
}

// ---- help tip and template

void ZuExtractMotorModelDataForm::on_btnMsgTipMMPT_clicked()
{
    updateMsgTip(false);
}

// Works as a toggle: the tip is shown if it was hidden and hide is false, and hidden in the other
// cases. Its parent is the page rather than this panel, so the panel's edges do not clip it.
void ZuExtractMotorModelDataForm::updateMsgTip(bool hide)
{
    if (!msgTipForm) {
        msgTipForm = new ZuMsgTipForm(parentWidget());
        msgTipForm->setFixedHeight(150);
    }
    // Escaping keeps a < or & in a translated text from being read as markup.
    const auto paragraph = [](const QString& format, const QString& text) {
        return QStringLiteral("<p>") + format.arg(text.toHtmlEscaped()) + QStringLiteral("</ p>");
    };
    const QString html
        = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                         "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                         "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                         "p, li { white-space: pre-wrap; }\n"
                         "</style></head><body style=\" font-family:'微软雅黑'; color:rgb(0,176,240); "
                         "font-size:12pt; font-weight:400; font-style:normal;\">\n"
                         "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
                         "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>")
        + paragraph(QStringLiteral("<b>%1</b><br />"), tr("MsgParagDescModeDataNotFound"))
        + paragraph(QStringLiteral("1.%1<br />"), tr("MsgParagDescDownloadTemplate"))
        + paragraph(QStringLiteral("2.%1<br />"), tr("MsgParagDescLoadLocalData")) + QStringLiteral("</body></html>");
    msgTipForm->setMsgTip(html);
    // Puts the tip's right edge 250 pixels right of the button's left edge: a button at x 300 and
    // a tip 400 wide give 300 + 250 - 400 = 150.
    msgTipForm->move(ui->btnMsgTipMMPT->x() + 250 - msgTipForm->width(), ui->btnMsgTipMMPT->y() + 50);
    if (msgTipForm->isHidden() && !hide)
        msgTipForm->show();
    else
        msgTipForm->hide();
}

void ZuExtractMotorModelDataForm::on_btnDownloadMMPT_clicked()
{
    webClient.downloadTemplate(QDir::currentPath() + QStringLiteral("/downloads/"));
}

void ZuExtractMotorModelDataForm::onHandleMMTemplateDownloaded(bool ok, QString path)
{
    if (ok)
        showMessage(QStringLiteral("%1: %2").arg(tr("MsgDLMotorTempSucc"), path));
    else
        showMessage(tr("MsgDownloadMotorTempFailed"));
}

// ---- spreadsheet import

void ZuExtractMotorModelDataForm::on_btnLoadLocalPara_clicked()
{
    const QString file = ZuFileNameSeam::getOpenFileName(this, tr("MsgImportXlsxFile"),
        lastXlsxPath.isEmpty() ? QStringLiteral(".") : lastXlsxPath,
        QStringLiteral("xlsx files(*.xlsx);;xls files(*.xls)"));
    // Cancelling stores the empty path too, so the next dialog starts at "." again. It returns
    // before resetData, so the table and the factor on show stay.
    lastXlsxPath = file;
    if (file.isEmpty()) {
        showMessage(tr("MsgFileNotSelected"));
        return;
    }
    resetData();
    if (loadXlsxFile(file) && infoList && infoList->idCount() > 0) {
        ZuMotorModelInfo first;
        if (infoList->modelInfoById(0, first)) {
            ui->lineEditMotorModel->setText(first.model);
            if (fillTable()) selectFirstRow();
            return;
        }
    }
    // Reached when the import failed or held no record; the field is emptied so that it does not
    // name a model the table lacks.
    ui->lineEditMotorModel->clear();
}

bool ZuExtractMotorModelDataForm::loadXlsxFile(const QString& path)
{
    ZuXlsxSheetReader reader;
    if (!reader.open(path)) {
        showMessage(tr("MsgOpenXlsxFileError"));
        return false;
    }
    return importSheet(reader);
}

bool ZuExtractMotorModelDataForm::importSheet(const ZuSheetSource& sheet)
{
    if (sheet.sheetCount() < 1) return false;
    int lastRow = -1, lastColumn = -1;
    const qint64 cells = sheet.listCells(lastRow, lastColumn);
    // The cell count must fill a rectangle of exactly 7 columns: a last row of 11 needs 11 * 7 =
    // 77 cells. The product is taken in 64 bits so that a large row number cannot overflow it.
    if (cells != qint64(lastRow) * qint64(lastColumn) || lastColumn != 7) {
        showMessage(tr("MsgXlsxFormatError"));
        return false;
    }
    const QVector<ZuXlsxCellRange> merged = sheet.mergedRanges();
    ownedList.reset(new ZuMotorModelFileInfoList);
    infoList = ownedList.get();

    // For columns 1 to 3 of every data row: the first merged range, in listed order, that holds
    // the cell. Each position is assigned once (a "next free row" chain per column), so the cost
    // stays linear in rows plus ranges.
    const int rows = qMax(0, lastRow - 1);
    std::vector<int> firstRange(size_t(rows) * 3, -1);
    for (int c = 0; c < 3 && rows > 0; ++c) {
        // An entry equal to its own index is a row still without a range; the others lead on to
        // the next free row. The extra entry at index rows is the stop at the end, which no range
        // can take.
        std::vector<int> next(size_t(rows) + 1);
        for (int i = 0; i <= rows; ++i)
            next[size_t(i)] = i;
        const auto find = [&next](int i) {
            int root = i;
            while (next[size_t(root)] != root)
                root = next[size_t(root)];
            // Points the entries just passed straight at the root, so later searches jump over
            // taken rows instead of walking them again.
            while (next[size_t(i)] != root) {
                const int up = next[size_t(i)];
                next[size_t(i)] = root;
                i = up;
            }
            return root;
        };
        for (int k = 0; k < merged.size(); ++k) {
            const ZuXlsxCellRange& range = merged.at(k);
            if (range.firstColumn > c + 1 || range.lastColumn < c + 1) continue;
            const int from = qMax(range.firstRow, 2) - 2;
            const int to = qMin(range.lastRow, lastRow) - 2;
            // With ranges over sheet rows 2-4 and then 4-6, the first takes indices 0 to 2. The
            // second starts at 2, find gives 3, and it takes 3 and 4, so index 2 keeps the range
            // listed first. A range without data rows starts at rows, which is past to, and the
            // loop does not run.
            for (int i = from <= to ? find(from) : rows; i <= to; i = find(i)) {
                firstRange[size_t(i) * 3 + size_t(c)] = k;
                next[size_t(i)] = i + 1;
            }
        }
    }

    const QString separator = QStringLiteral(",");
    QStringList texts;
    for (int r = 2; r <= lastRow; ++r) {
        ZuMotorModelInfo record;
        texts.clear();
        for (int c = 1; c <= 7; ++c) {
            QVariant value = sheet.read(r, c);
            if (c <= 3) {
                // Sheet row 5, column 2 is entry (5 - 2) * 3 + (2 - 1) = 10. A merged cell reads
                // the range's first row in its own column, so all rows of the range get the same
                // value.
                const int k = firstRange[size_t(r - 2) * 3 + size_t(c - 1)];
                if (k >= 0) value = sheet.read(merged.at(k).firstRow, c);
            }
            // A value that cannot become text still adds an empty field, so the fields after it
            // keep their places.
            texts.append(value.canConvert<QString>() ? value.toString() : QString());
        }
        // One bad row ends the import. The rows before it stay in the list, but the false result
        // keeps the caller from showing them.
        if (!record.parseRow(texts.join(separator), separator)) {
            showMessage(tr("MsgXlsxParseError"));
            return false;
        }
        infoList->addModelInfo(record);
    }
    return true;
}

// ---- table

bool ZuExtractMotorModelDataForm::fillTable()
{
    if (!infoList) return false;
    if (infoList->groupCount() <= 0) {
        showMessage(tr("MsgDataInValid"));
        setLocalImportVisible(true);
        return false;
    }
    for (const ZuMotorModelGroup* group : infoList->groups())
        appendTableRow(group->first());
    return true;
}

// The texts of columns 0, 1 and 3 are more than display, as onRowChanged builds the group key from
// them. A change to their format, such as a second decimal for the voltage, would make the key
// lookup miss.
void ZuExtractMotorModelDataForm::appendTableRow(const ZuMotorModelInfo& info)
{
    // Equal limits give "-"; limits of 1100 and 1940 give "1100-1940".
    const QString pwm
        = info.pwmMin == info.pwmMax ? QStringLiteral("-") : QStringLiteral("%1-%2").arg(info.pwmMin).arg(info.pwmMax);
    const QStringList texts { info.model, info.propeller, info.esc, QString::number(info.voltage, 'f', 1), pwm };
    QList<QStandardItem*> items;
    for (const QString& text : texts) {
        auto* item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        items.append(item);
    }
    tableModel->appendRow(items);
}

void ZuExtractMotorModelDataForm::selectFirstRow()
{
    if (tableModel->rowCount() < 1) return;
    // Changing the current index fires currentRowChanged, so the first group is fitted and
    // reported without a click.
    ui->tableViewMM->setCurrentIndex(tableModel->index(0, 0));
    ui->tableViewMM->selectRow(0);
}

void ZuExtractMotorModelDataForm::onRowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid()) return;
    const int row = current.row();
    // Model AB1804 KV2400, propeller 2030 and 7.4 V give "AB1804 KV2400_2030_7.4"; the ESC is not
    // part of the key. All three go in through one arg call, so a %1 inside a name is not
    // replaced.
    const QString key
        = QStringLiteral("%1_%2_%3")
              .arg(tableModel->index(row, 0).data().toString(), tableModel->index(row, 1).data().toString(),
                  tableModel->index(row, 3).data().toString());
    if (!infoList || infoList->groupCount() <= 0) return;
    const ZuMotorModelGroup* group = infoList->groupByKey(key);
    if (!group) return;
    fitThrtCurveFactor(key, group);
    emit sigUpdateNonlinCoeffThrtCurve(nonlinEnabled, nonlinFactor);
    showThrtCurveFactor(nonlinFactor, nonlinEnabled);
}

void ZuExtractMotorModelDataForm::onShowTableSectionToolTip(const QModelIndex& index)
{
    if (index.isValid()) QToolTip::showText(QCursor::pos(), index.data().toString());
}

// ---- fit

ZuExtractMotorModelDataForm::FitResult ZuExtractMotorModelDataForm::fitGroup(const ZuMotorModelGroup& group)
{
    FitResult result;
    if (group.isEmpty()) return result;
    if (group.size() == 1) {
        result.outcome = FitOutcome::Single;
        return result;
    }
    float minThr = group.first().throttle, maxThr = minThr;
    int minThrust = group.first().thrust, maxThrust = minThrust;
    for (const ZuMotorModelInfo& info : group) {
        // Texts such as "nan" and "inf" read as numbers; they make the group unusable.
        if (!std::isfinite(info.throttle)) return result;
        minThr = qMin(minThr, info.throttle);
        maxThr = qMax(maxThr, info.throttle);
        minThrust = qMin(minThrust, info.thrust);
        maxThrust = qMax(maxThrust, info.thrust);
    }
    if (minThr == maxThr || minThrust == maxThrust) return result;
    // Both maxima are divisors below, so they have to be above zero.
    if (!(maxThr > 0.0f) || maxThrust <= 0) return result;

    std::vector<float> xs, ys;
    xs.reserve(size_t(group.size()));
    ys.reserve(size_t(group.size()));
    for (const ZuMotorModelInfo& info : group) {
        xs.push_back(info.throttle / maxThr);
        // Thrust is an integer and is converted before dividing; 300 / 1000 in integers would be
        // 0.
        ys.push_back(float(double(info.thrust) / double(maxThrust)));
    }
    float candidate = 0.0f;
    float best = 0.0f;
    float bestError = std::numeric_limits<float>::infinity();
    // Tries a from 0 to about 1 in 101 steps and keeps the smallest sum of absolute errors.
    // Throttle 50 and 100 with thrust 300 and 1000 become (0.5, 0.3) and (1, 1): the first point
    // wants 0.5 - 0.25 * a = 0.3, so a ends near 0.8, and the second adds nothing.
    for (int i = 0; i < 101; ++i) {
        float error = 0.0f;
        for (size_t p = 0; p < xs.size(); ++p) {
            const double x = xs[p];
            const double term = std::fabs(double(candidate) * x * x + (1.0 - double(candidate)) * x - double(ys[p]));
            error = float(double(error) + term);
        }
        if (i == 0 || error <= bestError) { // a tie goes to the later, larger candidate
            bestError = error;
            best = candidate;
        }
        // The candidate is rounded to float at each step, so it is not exactly i * 0.01; another
        // way of stepping could change which candidate wins a close case.
        candidate = float(double(candidate) + 0.01);
    }
    result.outcome = FitOutcome::Fitted;
    result.factor = best;
    result.minThrottle = minThr;
    result.maxThrottle = maxThr;
    result.minThrust = minThrust;
    result.maxThrust = maxThrust;
    return result;
}

// Stores the outcome in nonlinEnabled and nonlinFactor, from which onRowChanged sends the signal
// and sets the label. A refused fit switches the factor off, while a single record leaves it
// enabled with the factor fitGroup returned.
bool ZuExtractMotorModelDataForm::fitThrtCurveFactor(const QString& key, const ZuMotorModelGroup* group)
{
    const FitResult fit = group ? fitGroup(*group) : FitResult();
    if (fit.outcome == FitOutcome::Refused) {
        nonlinEnabled = false;
        nonlinFactor = 0.0f;
        return false;
    }
    nonlinEnabled = true;
    nonlinFactor = fit.factor;
    // Kept in a variable because both log calls read the bytes through constData.
    const QByteArray k = key.toUtf8();
    ZULogger::instance()->info(
        1, "Motor Model %s,Enabled,%d,Nonlinear Factor:%.02f", k.constData(), 1, double(nonlinFactor));
    // The ranges are filled in only by a real fit, so a single record gets no detail line.
    if (fit.outcome == FitOutcome::Fitted) {
        const QByteArray detail = QStringLiteral("current data throttle [%1,%2]and tension range[%3,%4] a:%5")
                                      .arg(double(fit.minThrottle), 0, 'f', 2)
                                      .arg(double(fit.maxThrottle), 0, 'f', 2)
                                      .arg(double(fit.minThrust), 0, 'f', 2)
                                      .arg(double(fit.maxThrust), 0, 'f', 2)
                                      .arg(double(fit.factor), 0, 'f', 3)
                                      .toUtf8();
        ZULogger::instance()->debug(1, "Motor Model %s,Enabled,%d,%s", k.constData(), 1, detail.constData());
    }
    return true;
}
