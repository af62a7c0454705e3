// The motor-model data panel: thrust-curve fit, spreadsheet import, web flow and its widgets.
#include "assignsupport.h"
#include "kvtest.h"
#include "ui_zuextractmotormodeldataform.h"
#include "zucontrols.h"
#include "zuextractmotormodeldataform.h"
#include "zufilenameseam.h"
#include "zulogger.h"
#include "zumsgtipform.h"
#include "zuresources.h"
#include "zuselectinfocomdialog.h"
#include "zuxlsxsheetreader.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <cmath>

using assigntest::HttpStandIn;
using assigntest::MessageRecorder;
using assigntest::SheetFixture;
using Form = ZuExtractMotorModelDataForm;

// QTest::addColumn and QFETCH carry the group in a QVariant, which needs this declaration. It must
// stand at global scope and before the first use of the type as a column.
Q_DECLARE_METATYPE(ZuMotorModelGroup)

namespace {

// The points share model, propeller and voltage, so they form one group with the key M_P_12.0 that
// the log checks look for. Throttle and thrust are the two values that vary.
ZuMotorModelGroup group(const QVector<QPair<float, int>>& points)
{
    ZuMotorModelGroup g;
    for (const auto& p : points) {
        ZuMotorModelInfo info;
        info.model = QStringLiteral("M");
        info.propeller = QStringLiteral("P");
        info.voltage = 12.0f;
        info.throttle = p.first;
        info.thrust = p.second;
        g.append(info);
    }
    return g;
}

// Factor candidate n: 0 plus 0.01 n times, rounded to float each time.
float candidate(int n)
{
    float c = 0.0f;
    // The steps are added one by one because the rounding errors are part of the expected value.
    // After 100 steps the sum is about 0.9999993, whereas 100 * 0.01 computed at once would give
    // 1.
    for (int i = 0; i < n; ++i)
        c = float(double(c) + 0.01);
    return c;
}

// The candidates run from n = 0 to n = 100, so this is the largest factor a fit can return.
float lastCandidate()
{
    return candidate(100);
}

// There is no "us" entry, which is why the PWM column shows "-" in fullWebFlow. The numbers are
// written as texts, as the client requires.
QByteArray record(int id, const QString& model, double volt, int throttle, int thrust)
{
    return QStringLiteral(R"({"id":%1,"model":"%2","propeller":"10x4","v":"%3","accelerator":"%4","g":"%5","esc":"E"})")
        .arg(id)
        .arg(model)
        .arg(volt)
        .arg(throttle)
        .arg(thrust)
        .toUtf8();
}

// A service with the names "AB12-A" and "AB12-B"; each model has two groups of square-law data.
HttpStandIn::Answer service(const HttpStandIn::Request& r)
{
    HttpStandIn::Answer a;
    const QString model = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("model")).toString();
    if (r.path.endsWith(QLatin1String("getModel"))) {
        a.body = R"({"count":2,"result":["AB12-A","AB12-B"]})";
    } else {
        QByteArray rows;
        int id = 0;
        // 22.2 is sent before 12.0 on purpose: the table must list 12.0 first, which shows that it
        // sorts by key and not by arrival. With t from 1 to 5, throttle runs from 20 to 100 and
        // thrust from 40 to 1000, ids 1 to 10 in total.
        for (double v : { 22.2, 12.0 })
            for (int t = 1; t <= 5; ++t)
                rows += (rows.isEmpty() ? "" : ",") + record(++id, model, v, t * 20, t * t * 40);
        a.body = "{\"count\":" + QByteArray::number(id) + ",\"result\":[" + rows + "]}";
    }
    return a;
}

// The panel's client pointed at a stand-in of the service.
bool serve(HttpStandIn& server, Form& form)
{
    server.setHandler(service);
    if (!server.start()) return false;
    // The address is read after start() has succeeded.
    form.client()->setBaseUrl(server.baseUrl());
    return true;
}

// Answers the panel's file dialog with a fixed name for the lifetime of the object. An empty name
// stands for a cancelled dialog. The hook is static, and the destructor clears it instead of
// restoring an earlier one, so these objects must not be nested.
class FileAnswer {
public:
    explicit FileAnswer(const QString& file)
    {
        ZuFileNameSeam::setHook([file](bool, const QString&, const QString&, const QString&) { return file; });
    }
    ~FileAnswer() { ZuFileNameSeam::setHook({}); }
};

// Counts occurrences of the text in the whole file, so a line that holds it twice counts twice. A
// log that cannot be opened counts as 0.
int logLines(const QString& path, const char* what)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().count(what);
}

} // namespace

class TestMotorModelForm : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    // Path of the log that fit and fitDetails read back.
    QString m_log;

    // Returns an empty path when the file could not be written, and import() checks for that.
    // Names must differ between fixtures, since the same name means the same file.
    QString fixture(const QString& name, const SheetFixture& f)
    {
        const QString path = m_tmp.filePath(name + QStringLiteral(".xlsx"));
        if (!assigntest::writeXlsx(path, f)) return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        kvInitWidgetResources();
        m_log = m_tmp.filePath(QStringLiteral("opr.log"));
        // Logging goes to the temporary folder because the fit tests check the written text.
        ZULogger::instance()->setLogFile(m_log);
        ZULogger::instance()->setLevel(ZULogger::LevelDebug);
    }

    void fit_data()
    {
        QTest::addColumn<ZuMotorModelGroup>("points");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<float>("factor");
        QVector<QPair<float, int>> linear, square, equalThrottle, equalThrust;
        // Linear runs from (10, 100) to (100, 1000), square from (10, 10) to (100, 1000). The
        // other two hold one axis constant, which leaves no curve to fit.
        for (int i = 1; i <= 10; ++i) {
            linear.append({ float(i * 10), i * 100 });
            square.append({ float(i * 10), i * i * 10 });
            equalThrottle.append({ 50.0f, i * 100 });
            equalThrust.append({ float(i), 300 });
        }
        // Outcomes travel as int, so the enum needs no metatype declaration of its own.
        const int refused = int(Form::FitOutcome::Refused), single = int(Form::FitOutcome::Single),
                  fitted = int(Form::FitOutcome::Fitted);
        // Scaled by their maxima, the linear points have equal throttle and thrust, for example
        // 0.3 and 0.3, and need no curvature: factor 0. In the square row 0.3 pairs with 0.09,
        // which asks for the largest factor.
        QTest::newRow("linear") << group(linear) << fitted << 0.0f;
        QTest::newRow("square") << group(square) << fitted << lastCandidate();
        // One record is enough to enable the curve, with factor 0. An empty group is refused.
        QTest::newRow("one record") << group({ { 50.0f, 800 } }) << single << 0.0f;
        QTest::newRow("empty") << ZuMotorModelGroup() << refused << 0.0f;
        QTest::newRow("equal throttles") << group(equalThrottle) << refused << 0.0f;
        QTest::newRow("equal thrusts") << group(equalThrust) << refused << 0.0f;
        // x = 0 and 1 fit every candidate exactly: all errors tie and the largest wins.
        QTest::newRow("tie") << group({ { 0.0f, 0 }, { 1.0f, 1 } }) << fitted << lastCandidate();
        // The largest value of each axis has to be positive. Negative values as such are allowed,
        // as the last row shows.
        QTest::newRow("largest throttle not above 0") << group({ { -10.0f, 100 }, { -5.0f, 200 } }) << refused << 0.0f;
        QTest::newRow("largest thrust not above 0") << group({ { 10.0f, -100 }, { 20.0f, -5 } }) << refused << 0.0f;
        // One value that is not finite refuses the whole group. It is not skipped in favour of the
        // remaining points.
        QTest::newRow("nan throttle") << group({ { 10.0f, 100 }, { std::nanf(""), 200 } }) << refused << 0.0f;
        QTest::newRow("inf throttle") << group({ { 10.0f, 100 }, { INFINITY, 200 } }) << refused << 0.0f;
        // Agrees with the curve y = (1 - a)x + ax² on values divided by 20 and 200, with absolute
        // errors summed. The points become (-0.25, 0), (0.5, 0.5) and (1, 1), and the error is
        // |0.3125a - 0.25| + 0.25a. It falls until a = 0.8 and rises afterwards, hence candidate
        // 80. Squared errors would have their minimum near 0.49 instead.
        QTest::newRow("negative throttle kept")
            << group({ { -5.0f, 0 }, { 10.0f, 100 }, { 20.0f, 200 } }) << fitted << candidate(80);
    }
    void fit()
    {
        QFETCH(ZuMotorModelGroup, points);
        QFETCH(int, outcome);
        QFETCH(float, factor);
        const Form::FitResult r = Form::fitGroup(points);
        QCOMPARE(int(r.outcome), outcome);
        // Exactly the candidate, not merely close (0.9999993 is not 1).
        QCOMPARE(QString::number(double(r.factor), 'g', 9), QString::number(double(factor), 'g', 9));

        Form form;
        // Earlier rows have logged the same key, so the difference is what counts for this one.
        const int before = logLines(m_log, "Motor Model M_P_12.0");
        const bool set = form.fitThrtCurveFactor(QStringLiteral("M_P_12.0"), &points);
        // A single record also counts as set. A refused group returns false, switches the curve
        // off and leaves the factor at 0.
        QCOMPARE(set, outcome != int(Form::FitOutcome::Refused));
        QCOMPARE(form.nonlinCurveEnabled(), set);
        QCOMPARE(form.nonlinCurveFactor(), factor);
        // A fitted group mentions the key twice, in the factor entry and the range entry. A single
        // record gives one entry and a refusal none.
        const int lines = outcome == int(Form::FitOutcome::Fitted) ? 2
            : outcome == int(Form::FitOutcome::Single)             ? 1
                                                                   : 0;
        QCOMPARE(logLines(m_log, "Motor Model M_P_12.0") - before, lines);
    }

    void fitDetails()
    {
        QVERIFY(std::fabs(lastCandidate() - 0.9999993f) < 1e-7f);
        QVERIFY(lastCandidate() != 1.0f);
        Form form;
        // The label rounds to two decimals, so 0.9999993 is shown as "1.00" although the stored
        // factor is not 1.
        form.showThrtCurveFactor(lastCandidate(), true);
        QCOMPARE(form.form()->labelMotorNLCoeff->text(), QStringLiteral("1.00"));
        QVERIFY(form.form()->labelMotorNLCoeff->isEnabled());
        // When the curve is disabled the label is emptied whatever factor is passed, here 0.5.
        form.showThrtCurveFactor(0.5f, false);
        QVERIFY(form.form()->labelMotorNLCoeff->text().isEmpty());
        QVERIFY(!form.form()->labelMotorNLCoeff->isEnabled());
        // A null group is refused like an empty one.
        QVERIFY(!form.fitThrtCurveFactor(QStringLiteral("k"), nullptr));

        // These entries were written by the "square" row of fit, whose throttle spans 10 to 100
        // and thrust 10 to 1000. Qt Test runs slots in declaration order, so fit must stay ahead
        // of this slot and has to be part of the run.
        QFile log(m_log);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("Motor Model M_P_12.0,Enabled,1,Nonlinear Factor:1.00"));
        QVERIFY(text.contains("Motor Model M_P_12.0,Enabled,1,current data throttle [10.00,100.00]and tension "
                              "range[10.00,1000.00] a:1.000"));
    }

    void resultCodeTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "DLSucc";
        QTest::newRow("1") << 1 << "DLTimeout";
        QTest::newRow("2") << 2 << "DLNetWorkErr";
        QTest::newRow("3") << 3 << "DLNotFoundData";
        // Codes 3 and 4 share one text. Code 6 stands for values past the known range, which fall
        // through to the unknown text. The strings are the untranslated keys, as no translator is
        // installed here.
        QTest::newRow("4") << 4 << "DLNotFoundData";
        QTest::newRow("5") << 5 << "DLDataMismatch";
        QTest::newRow("6") << 6 << "DLUnkown";
    }
    void resultCodeTexts()
    {
        QFETCH(int, code);
        QTEST(Form::resultCodeText(tdu1(code)), "text");
    }

    void startState()
    {
        Form form;
        QCOMPARE(form.model()->columnCount(), 5);
        QCOMPARE(form.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("TableWorkVolt V"));
        QCOMPARE(form.model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("TableThrRange \u00B5s"));
        QCOMPARE(form.form()->tableViewMM->columnWidth(0), 120);
        // The import buttons stay hidden until a query has failed. isHidden() is used because the
        // panel itself is not shown, and isVisible() would be false for its children in either
        // case.
        QVERIFY(form.form()->btnLoadLocalPara->isHidden());
        QVERIFY(form.form()->btnDownloadMMPT->isHidden());
        QVERIFY(form.form()->btnMsgTipMMPT->isHidden());
        QCOMPARE(
            form.form()->lineEditMotorModel->placeholderText(), QStringLiteral("MsgQueryPeloraTip: AB1804 KV2400"));
        QVERIFY(!form.dataSet());
        QCOMPARE(form.minimumWidth(), 550);
    }

    // Spreadsheet import through the file dialog, on generated fixtures.
    void import_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("edit");

        SheetFixture merged;
        merged.rows = { assigntest::headerRow() };
        // The first three cells of the four rows are left empty and get their values from the
        // merged ranges below. Cells are numbered from 1 as row, column, row, column, so { 2, 1,
        // 5, 1 } covers rows 2 to 5 of the first column.
        for (int i = 1; i <= 4; ++i)
            merged.rows.append({ QVariant(), QVariant(), QVariant(), QStringLiteral("n"), i * 25,
                QStringLiteral("1100-1940"), i * i * 50 });
        merged.merges
            = { { 2, 1, 5, 1, QStringLiteral("AB12") }, { 2, 2, 5, 2, QStringLiteral("10x4") }, { 2, 3, 5, 3, 22.2 } };
        QTest::newRow("merged over four rows") << fixture("merged", merged) << "" << 1 << 4 << "AB12";

        SheetFixture missing;
        missing.rows = { assigntest::headerRow(), assigntest::dataRow("M", "P", 12.0, 50, "", 800),
            assigntest::dataRow("M", "P", 12.0, 60, "", 900) };
        // Index [2][3] is sheet row 3, column 4. One empty cell there refuses the whole sheet, so
        // the complete row before it is not stored either.
        missing.rows[2][3] = QVariant();
        QTest::newRow("one missing cell") << fixture("missing", missing) << "MsgXlsxFormatError" << 0 << 0 << "";

        SheetFixture eight;
        eight.rows = { assigntest::headerRow(), assigntest::dataRow("M", "P", 12.0, 50, "", 800) };
        // The header gets the eighth column too, so the sheet is consistent in itself and is
        // refused for its width.
        for (auto& row : eight.rows)
            row.append(QStringLiteral("extra"));
        QTest::newRow("eight columns") << fixture("eight", eight) << "MsgXlsxFormatError" << 0 << 0 << "";

        SheetFixture emptyFirst;
        emptyFirst.rows = { assigntest::headerRow(), assigntest::dataRow("M", "P", 12.0, 50, "", 800) };
        emptyFirst.emptyFirstSheet = true;
        QTest::newRow("empty first sheet") << fixture("emptyfirst", emptyFirst) << "MsgXlsxFormatError" << 0 << 0 << "";

        SheetFixture header;
        // A sheet without data rows is valid: no message, an empty table, and the edit field
        // cleared.
        header.rows = { assigntest::headerRow() };
        QTest::newRow("header only") << fixture("header", header) << "" << 0 << 0 << "";

        SheetFixture badPwm;
        badPwm.rows = { assigntest::headerRow(), assigntest::dataRow("M", "P", 12.0, 50, "1100-1900", 800),
            assigntest::dataRow("M", "P", 12.0, 60, "1100-19x0", 900) };
        // The first data row is stored before the second fails, so one record remains in the data
        // set while the table stays empty. Compare the format errors above, which leave no record
        // behind.
        QTest::newRow("1100-19x0") << fixture("badpwm", badPwm) << "MsgXlsxParseError" << 0 << 1 << "";

        SheetFixture comma;
        // The sheet has the right shape, so the comma gives a parse error rather than a format
        // error.
        comma.rows = { assigntest::headerRow(), assigntest::dataRow("M,2", "P", 12.0, 50, "", 800) };
        QTest::newRow("comma in a cell") << fixture("comma", comma) << "MsgXlsxParseError" << 0 << 0 << "";

        SheetFixture volts;
        // The group key keeps one decimal of the voltage, so 12.0 and 12.04 both become M_P_12.0.
        // That makes 2 table rows from 3 records. The edit field ends with "N", the model of the
        // last sheet row. A PWM range with equal ends is accepted.
        volts.rows = { assigntest::headerRow(), assigntest::dataRow("M", "P", 12.0, 50, "1100-1900", 800),
            assigntest::dataRow("M", "P", 12.04, 60, "1100-1900", 900),
            assigntest::dataRow("N", "P", 12.0, 60, "1500-1500", 900) };
        QTest::newRow("12.0 and 12.04") << fixture("volts", volts) << "" << 2 << 3 << "N";

        const QString bad = m_tmp.filePath(QStringLiteral("broken.xlsx"));
        QFile b(bad);
        // Begins with the zip signature, so checking the first bytes is not enough to notice that
        // this is no workbook.
        if (b.open(QIODevice::WriteOnly)) b.write("PK\x03\x04 not really");
        b.close();
        QTest::newRow("not a workbook") << bad << "MsgOpenXlsxFileError" << 0 << 0 << "";
        // No file is written under this name. The result is the same message as for a broken
        // workbook.
        QTest::newRow("xls name") << m_tmp.filePath(QStringLiteral("old.xls")) << "MsgOpenXlsxFileError" << 0 << 0
                                  << "";
    }
    void import()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        // Catches a fixture that could not be written. Without this an empty name would act like a
        // cancelled dialog.
        QVERIFY(!file.isEmpty());
        Form form;
        // Text typed earlier must be gone after an import, replaced by the imported model or
        // cleared on failure.
        form.form()->lineEditMotorModel->setText(QStringLiteral("typed"));
        QSignalSpy fits(&form, &Form::sigUpdateNonlinCoeffThrtCurve);
        MessageRecorder boxes;
        {
            // The file name has to be in place before the click, since the click handler asks for
            // it.
            FileAnswer answer(file);
            form.form()->btnLoadLocalPara->click();
        }
        QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList { message });
        QTEST(form.model()->rowCount(), "rows");
        int records = 0;
        // Some failures leave no data set, which counts as 0 records.
        if (form.dataSet())
            for (const ZuMotorModelGroup* g : form.dataSet()->groups())
                records += g->size();
        QTEST(records, "records");
        QTEST(form.form()->lineEditMotorModel->text(), "edit");
        QVERIFY(!fits.isEmpty());
        QCOMPARE(fits.first().at(0).toBool(), false); // the reset comes first
        if (form.model()->rowCount() > 0) {
            QCOMPARE(form.form()->tableViewMM->currentIndex().row(), 0);
            // The second signal comes from selecting row 0, which starts the fit of its group.
            // Failed and empty imports select nothing.
            QCOMPARE(fits.size(), 2);
        }
    }

    // A shared and an inline string of the same text, and a number and its text, read alike.
    void sameRecordsFromEqualCells()
    {
        SheetFixture numbers;
        numbers.rows = { assigntest::headerRow(), assigntest::dataRow("M", "P", 22.2, 50, "1100-1900", 800),
            assigntest::dataRow("M", "P", 22.2, 70, "1100-1900", 1600) };
        SheetFixture texts = numbers;
        // Row 0 is the header and is skipped. The zero-based cells 2, 4 and 6 are voltage,
        // throttle and thrust, now stored as text with the same digits.
        for (int r = 1; r < texts.rows.size(); ++r)
            for (int c : { 2, 4, 6 })
                texts.rows[r][c] = texts.rows[r][c].toString();
        SheetFixture inlineTexts = texts;
        // Makes the writer store strings inside the cells instead of in the shared string table,
        // so the reader has to take its other path.
        inlineTexts.constantMemory = true;
        QStringList dumps;
        for (const SheetFixture* f : { &numbers, &texts, &inlineTexts }) {
            // The size of dumps numbers the files same0, same1 and same2, so the fixtures do not
            // overwrite one another.
            const QString path = fixture(QStringLiteral("same%1").arg(dumps.size()), *f);
            ZuXlsxSheetReader reader;
            QVERIFY2(reader.open(path), qPrintable(reader.errorText()));
            Form form;
            MessageRecorder boxes;
            QVERIFY(form.importSheet(reader));
            QVERIFY(boxes.texts.isEmpty());
            // The numbers are printed with six significant digits, which hides the rounding of
            // 22.2 stored as a float.
            QString dump;
            for (const ZuMotorModelGroup* g : form.dataSet()->groups())
                for (const ZuMotorModelInfo& i : *g)
                    dump += QStringLiteral("%1|%2|%3|%4|%5|%6|%7;")
                                .arg(i.model, i.propeller)
                                .arg(double(i.voltage))
                                .arg(double(i.throttle))
                                .arg(i.pwmMin)
                                .arg(i.pwmMax)
                                .arg(i.thrust);
            dumps.append(dump);
        }
        // Compares with a literal first. If the three dumps were only compared with one another, a
        // mistake common to them would pass.
        QCOMPARE(dumps.at(0), QStringLiteral("M|P|22.2|50|1100|1900|800;M|P|22.2|70|1100|1900|1600;"));
        QCOMPARE(dumps.at(1), dumps.at(0));
        QCOMPARE(dumps.at(2), dumps.at(0));
    }

    // The merged lookup takes the first listed range that holds the cell.
    void mergedLookupInListedOrder()
    {
        ZuMemorySheet sheet;
        const QVector<QVariant> header = assigntest::headerRow();
        for (int c = 1; c <= 7; ++c)
            sheet.setCell(1, c, header[c - 1]);
        // Column 1 holds R2 to R5 and the throttle in column 5 is 20 to 50, so a record's throttle
        // tells which sheet row it came from. Column 6, the PWM range, is left blank, which is
        // allowed.
        for (int r = 2; r <= 5; ++r)
            for (int c = 1; c <= 7; ++c)
                sheet.setCell(r, c,
                    c == 1       ? QVariant(QStringLiteral("R%1").arg(r))
                        : c == 2 ? QVariant(QStringLiteral("P"))
                        : c == 6 ? QVariant(QString())
                                 : QVariant(r * 10));
        // A covered cell takes the value at the top left of its range, even if it has its own. Row
        // 4 reads R3 through this range, and row 5 reads R2 through the next one.
        sheet.addMergedRange({ 3, 1, 4, 1 });
        sheet.addMergedRange({ 2, 1, 5, 1 }); // overlaps: rows 3 and 4 keep the first range
        // If this range were used, the throttles would be replaced by the header text in row 1 and
        // the import would fail.
        sheet.addMergedRange({ 1, 5, 5, 5 }); // column 5 is not looked up
        Form form;
        MessageRecorder boxes;
        QVERIFY(form.importSheet(sheet));
        QStringList models;
        for (const ZuMotorModelGroup* g : form.dataSet()->groups())
            for (const ZuMotorModelInfo& i : *g)
                models << QStringLiteral("%1@%2").arg(i.model).arg(double(i.throttle));
        // Sorting makes the check independent of the order of the groups.
        models.sort();
        QCOMPARE(models, QStringList({ "R2@20", "R2@50", "R3@30", "R3@40" }));
    }

    void cancelledFileDialogKeepsData()
    {
        Form form;
        MessageRecorder boxes;
        SheetFixture f;
        f.rows = { assigntest::headerRow(), assigntest::dataRow("M", "P", 12.0, 50, "", 800),
            assigntest::dataRow("M", "P", 12.0, 90, "", 1600) };
        {
            FileAnswer answer(fixture("keep", f));
            form.form()->btnLoadLocalPara->click();
        }
        QVERIFY(form.dataSet());
        QSignalSpy fits(&form, &Form::sigUpdateNonlinCoeffThrtCurve);
        {
            // Braces are needed here: with parentheses the line would declare a function named
            // answer instead of an object.
            FileAnswer answer { QString() };
            form.form()->btnLoadLocalPara->click();
        }
        // A single message also shows that the first import went through without one.
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgFileNotSelected") });
        // The reset signal is absent because the file name is checked before anything is cleared.
        // Cancelling must not cost the user the loaded data.
        QVERIFY(fits.isEmpty());
        QVERIFY(form.dataSet());
        QCOMPARE(form.model()->rowCount(), 1);
        QCOMPARE(form.form()->lineEditMotorModel->text(), QStringLiteral("M"));
    }

    void rowChangeFits()
    {
        Form form;
        MessageRecorder boxes;
        ZuMemorySheet sheet;
        const QVector<QVariant> header = assigntest::headerRow();
        for (int c = 1; c <= 7; ++c)
            sheet.setCell(1, c, header[c - 1]);
        // r runs on across both models, so A fills sheet rows 2 to 5 and B rows 6 to 9. A is
        // linear with thrust 100 to 400, and B follows a square law with 100 to 1600.
        int r = 2;
        for (const char* model : { "A", "B" })
            for (int t = 1; t <= 4; ++t, ++r) {
                const QVector<QVariant> row = assigntest::dataRow(
                    QString::fromLatin1(model), "P", 12.0, t * 25, "", model[0] == 'A' ? t * 100 : t * t * 100);
                for (int c = 1; c <= 7; ++c)
                    sheet.setCell(r, c, row[c - 1]);
            }
        QVERIFY(form.importSheet(sheet));
        // importSheet() fills the data set alone, and the table needs this separate call.
        QVERIFY(form.fillTable());
        QCOMPARE(form.model()->rowCount(), 2);
        // Attached after fillTable(), so signals from filling and selecting are not counted.
        QSignalSpy fits(&form, &Form::sigUpdateNonlinCoeffThrtCurve);
        form.form()->tableViewMM->setCurrentIndex(form.model()->index(1, 0));
        QCOMPARE(fits.size(), 1);
        QCOMPARE(fits.first().at(0).toBool(), true);
        QCOMPARE(fits.first().at(1).toFloat(), lastCandidate());
        QCOMPARE(form.form()->labelMotorNLCoeff->text(), QStringLiteral("1.00"));
        // Row 0 is chosen through column 2: the row decides which group is fitted, not the column.
        // Model A is linear, so the factor returns to 0.
        form.form()->tableViewMM->setCurrentIndex(form.model()->index(0, 2));
        QCOMPARE(fits.size(), 2);
        QCOMPARE(fits.last().at(1).toFloat(), 0.0f);
        QVERIFY(boxes.texts.isEmpty());
    }

    void tipButtonToggles()
    {
        QWidget page;
        auto* form = new Form(&page);
        page.resize(700, 400);
        page.show();
        // The tip is created on the first click, so callers must expect null before that.
        QVERIFY(!form->tipForm());
        form->form()->btnMsgTipMMPT->click();
        QVERIFY(form->tipForm());
        QVERIFY(form->tipForm()->isVisible());
        QCOMPARE(form->tipForm()->height(), 150);
        // The tip is a child of the page, not of the panel. Qt's parent ownership would therefore
        // not remove it together with the panel, and the panel has to do that itself.
        QCOMPARE(form->tipForm()->parentWidget(), &page);
        form->form()->btnMsgTipMMPT->click();
        QVERIFY(form->tipForm()->isHidden());
        // Updating must not bring back a tip that the user has closed.
        form->updateMsgTip(true);
        QVERIFY(form->tipForm()->isHidden());
        form->form()->btnMsgTipMMPT->click();
        QVERIFY(form->tipForm()->isVisible());
        delete form; // takes its tip along
        QCOMPARE(page.findChildren<ZuMsgTipForm*>().size(), 0);
        // The page going first takes panel and tip in one sweep.
        auto* again = new Form(&page);
        // This panel is left to the page's destructor, which deletes panel and tip as siblings.
        // Neither may then be deleted a second time through the other.
        again->form()->btnMsgTipMMPT->click();
        QCOMPARE(page.findChildren<ZuMsgTipForm*>().size(), 1);
    }

    void templateThroughThePanel()
    {
        const QByteArray xlsx = assigntest::xlsxBytes({ { assigntest::headerRow() }, {}, false, false });
        HttpStandIn server;
        QVERIFY(server.start());
        server.setHandler([xlsx](const HttpStandIn::Request&) {
            HttpStandIn::Answer a;
            a.body = xlsx;
            return a;
        });
        QTemporaryDir work;
        const QString old = QDir::currentPath();
        // The panel saves into "downloads" below the current folder, so the process moves into a
        // temporary one. It moves back at the end, before that folder is removed.
        QVERIFY(QDir::setCurrent(work.path()));
        Form form;
        form.client()->setBaseUrl(server.baseUrl());
        MessageRecorder boxes;
        form.form()->btnDownloadMMPT->click();
        KV_TRY_COMPARE(boxes.texts.size(), 1);
        // Built from currentPath() and not work.path(), because the two can be spelled differently
        // when the temporary folder is reached through a symbolic link.
        const QString path = QDir::currentPath() + QStringLiteral("/downloads/Taluno多旋翼动力选型模板.xlsx");
        QCOMPARE(boxes.texts.first(), QStringLiteral("MsgDLMotorTempSucc: ") + path);
        QVERIFY(QFile::exists(path));
        // An empty address makes the client report failure without a request. The message then
        // carries no path.
        form.client()->setBaseUrl(QString());
        form.form()->btnDownloadMMPT->click();
        KV_TRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.last(), QStringLiteral("MsgDownloadMotorTempFailed"));
        QVERIFY(QDir::setCurrent(old));
    }

    void emptyModelText()
    {
        Form form;
        MessageRecorder boxes;
        QSignalSpy fits(&form, &Form::sigUpdateNonlinCoeffThrtCurve);
        // Blanks alone count as no input. The message comes directly from the click, and nothing
        // is reset, so loaded data would stay.
        form.form()->lineEditMotorModel->setText(QStringLiteral("   "));
        form.form()->btnQueryMMFromPelora->click();
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgPlsTypeValidMotorType") });
        QVERIFY(fits.isEmpty());
    }

    void failedQueryShowsImport()
    {
        Form form;
        // With no usable address the client reports code 2 after the call has returned, so the
        // message has to be waited for.
        form.client()->setBaseUrl(QString());
        MessageRecorder boxes;
        form.form()->lineEditMotorModel->setText(QStringLiteral("AB12"));
        form.form()->btnQueryMMFromPelora->click();
        KV_TRY_COMPARE(boxes.texts, QStringList { QStringLiteral("DLNetWorkErr") });
        QVERIFY(!form.form()->btnLoadLocalPara->isHidden());
        QVERIFY(!form.form()->btnDownloadMMPT->isHidden());
        QVERIFY(!form.form()->btnMsgTipMMPT->isHidden());
    }

    // Query, names, the dialog (answered through the seam), records, row 0 and its fit.
    void fullWebFlow()
    {
        HttpStandIn server;
        Form form;
        QVERIFY(serve(server, form));
        QStringList offered;
        // Takes the place of running the dialog modally, which would block the test. It reads the
        // offered names, picks the second and presses OK, and its return value is the dialog
        // result the panel acts on.
        form.setRunDialog([&offered](ZuSelectInfoComDialog& d) {
            for (int i = 0; i < d.itemList()->count(); ++i)
                offered << d.itemList()->itemText(i);
            d.itemList()->setCurrentIndex(1);
            d.okButton()->click();
            return d.result();
        });
        MessageRecorder boxes;
        QSignalSpy fits(&form, &Form::sigUpdateNonlinCoeffThrtCurve);
        // The blanks around the name must be trimmed: the first request below carries "AB12".
        form.form()->lineEditMotorModel->setText(QStringLiteral(" AB12 "));
        form.form()->btnQueryMMFromPelora->click();
        KV_TRY_COMPARE(form.model()->rowCount(), 2);
        QCOMPARE(offered, QStringList({ "AB12-A", "AB12-B" }));
        QCOMPARE(form.chosenModel(), QStringLiteral("AB12-B"));
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(server.requests[0].body).object().value("model").toString(),
            QStringLiteral("AB12"));
        QCOMPARE(QJsonDocument::fromJson(server.requests[1].body).object().value("model").toString(),
            QStringLiteral("AB12-B"));
        QVERIFY(boxes.texts.isEmpty());
        // A comparison of pointers: after a web query the panel shows the client's own list and
        // not a copy of it.
        QCOMPARE(form.dataSet(), form.client()->modelInfoList());
        // Rows in key order: 12.0 before 22.2.
        QCOMPARE(form.model()->index(0, 3).data().toString(), QStringLiteral("12.0"));
        // "E" is the esc text of the records. The "-" in the next check stands for the PWM range
        // they lack.
        QCOMPARE(form.model()->index(0, 2).data().toString(), QStringLiteral("E"));
        QCOMPARE(form.model()->index(0, 4).data().toString(), QStringLiteral("-"));
        QCOMPARE(form.form()->tableViewMM->currentIndex().row(), 0);
        QCOMPARE(fits.last().at(0).toBool(), true);
        // The thrust of t * t * 40 follows a square law, so selecting row 0 yields the largest
        // factor.
        QCOMPARE(fits.last().at(1).toFloat(), lastCandidate());
        QCOMPARE(form.nonlinCurveFactor(), lastCandidate());

        // A second query forgets the client's list without deleting it.
        server.setHandler([](const HttpStandIn::Request&) {
            HttpStandIn::Answer a;
            a.body = R"({"count":0,"result":[]})";
            return a;
        });
        form.form()->btnQueryMMFromPelora->click();
        // Already empty before the answer arrives, as the click itself clears the panel.
        QVERIFY(!form.dataSet());
        QCOMPARE(form.model()->rowCount(), 0);
        KV_TRY_COMPARE(boxes.texts, QStringList { QStringLiteral("DLNotFoundData") });
        // The client owns the list and still holds the 10 records of the first query. The panel
        // may drop its pointer but must not delete what it points to.
        QCOMPARE(form.client()->modelInfoList()->idCount(), 10);
        QVERIFY(!form.form()->btnLoadLocalPara->isHidden());
    }

    void cancelledSelection()
    {
        HttpStandIn server;
        Form form;
        QVERIFY(serve(server, form));
        int runs = 0;
        form.setRunDialog([&runs](ZuSelectInfoComDialog& d) {
            ++runs;
            d.cancelButton()->click();
            return d.result();
        });
        MessageRecorder boxes;
        form.form()->lineEditMotorModel->setText(QStringLiteral("AB12"));
        form.form()->btnQueryMMFromPelora->click();
        KV_TRY_COMPARE(runs, 1);
        // Gives a request for records time to reach the server, so the count of 1 below is
        // meaningful.
        QTest::qWait(100);
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(form.chosenModel().isEmpty());
        QVERIFY(boxes.texts.isEmpty());
    }

    // The query button pressed again while a slot lets pending events run: the older flow
    // stops there and only the newer one fills the table.
    void queryAgainWhileEventsRun_data()
    {
        QTest::addColumn<int>("point"); // 0 names slot, 1 records slot, 2 inside the dialog
        QTest::newRow("names") << 0;
        QTest::newRow("records") << 1;
        QTest::newRow("dialog") << 2;
    }
    void queryAgainWhileEventsRun()
    {
        QFETCH(int, point);
        HttpStandIn server;
        Form form;
        QVERIFY(serve(server, form));
        int runs = 0;
        bool again = false;
        form.setRunDialog([&](ZuSelectInfoComDialog& d) {
            ++runs;
            if (again) {
                // Cleared before the click, because the dialog of the newer query runs through
                // this same function and would otherwise press the button again.
                again = false;
                form.form()->lineEditMotorModel->setText(QStringLiteral("XY9"));
                form.form()->btnQueryMMFromPelora->click();
            }
            // The older dialog is still accepted after the newer query has begun. The panel must
            // recognise that this result is out of date and not act on it.
            d.okButton()->click();
            return int(QDialog::Accepted);
        });
        MessageRecorder boxes;
        form.form()->lineEditMotorModel->setText(QStringLiteral("AB12"));
        form.form()->btnQueryMMFromPelora->click();
        // A complete first flow leaves names and records in the client, so the slots can be called
        // directly below.
        KV_TRY_COMPARE(form.model()->rowCount(), 2);
        QCOMPARE(server.requests.size(), 2);

        const auto pressAgain = [&form] {
            form.form()->lineEditMotorModel->setText(QStringLiteral("XY9"));
            form.form()->btnQueryMMFromPelora->click();
        };
        if (point == 0) {
            // The timer fires when the slot processes events, which puts the click in the middle
            // of the older flow.
            QTimer::singleShot(0, &form, pressAgain);
            form.onHandleMMListInfoDownloaded(0);
        } else if (point == 1) {
            QTimer::singleShot(0, &form, pressAgain);
            form.onHandleMMInfoDownloaded(0);
        } else {
            again = true;
            form.onHandleMMListInfoDownloaded(0);
        }
        // Right after the interrupted slot: the newer query reset everything.
        QCOMPARE(form.model()->rowCount(), 0);
        KV_TRY_COMPARE(form.model()->rowCount(), 2);
        QTest::qWait(100);
        QVERIFY(boxes.texts.isEmpty());
        // Two requests belong to the first flow and two to the newer query. The interrupted flow
        // adds none, and the third request already names XY9.
        QCOMPARE(server.requests.size(), 4);
        QCOMPARE(
            QJsonDocument::fromJson(server.requests[2].body).object().value("model").toString(), QStringLiteral("XY9"));
        QCOMPARE(form.dataSet(), form.client()->modelInfoList());
        QVERIFY(form.nonlinCurveEnabled());
    }

    void screenshot_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("zh_CN") << "zh_CN";
    }
    void screenshot()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        // Installed before the panel is built, so its captions are created in the chosen language.
        QCoreApplication::installTranslator(&translator);
        QWidget page;
        auto* form = new Form(&page);
        auto* layout = new QVBoxLayout(&page);
        layout->addWidget(form);
        // A failed query makes the import buttons appear, so they are in the picture. The message
        // is counted and not compared, because its text depends on the language.
        form->client()->setBaseUrl(QString());
        MessageRecorder boxes;
        form->form()->lineEditMotorModel->setText(QStringLiteral("AB12"));
        form->form()->btnQueryMMFromPelora->click();
        KV_TRY_COMPARE(boxes.texts.size(), 1);
        SheetFixture f;
        f.rows = { assigntest::headerRow() };
        int t = 0;
        // Three propellers at two voltages give the 6 groups expected below, with 4 throttle steps
        // each. t counts from 0 to 23 and shifts the thrusts a little, so the groups are not
        // identical.
        for (const char* prop : { "10x4", "12x5", "13x4.4" })
            for (double v : { 22.2, 24.0 })
                for (int i = 1; i <= 4; ++i, ++t)
                    f.rows.append(assigntest::dataRow(QStringLiteral("AB1804 KV2400"), QString::fromLatin1(prop), v,
                        i * 25, QStringLiteral("1100-1940"), i * i * 60 + t));
        {
            FileAnswer answer(fixture("shot", f));
            form->form()->btnLoadLocalPara->click();
        }
        QCOMPARE(form->model()->rowCount(), 6);
        page.resize(560, 260);
        page.show();
        // The layout has to be settled before widths are measured and the panel is grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Captions keep their whole text.
        for (QLabel* label : { form->form()->labelMotorCoeffDesc })
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                qPrintable(QStringLiteral("%1: %2 < %3 (panel %4)")
                               .arg(label->text())
                               .arg(label->width())
                               .arg(label->fontMetrics().horizontalAdvance(label->text()))
                               .arg(form->width())));
        for (QPushButton* b :
            { form->form()->btnQueryMMFromPelora, form->form()->btnDownloadMMPT, form->form()->btnLoadLocalPara })
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()), qPrintable(b->text()));
        QDir().mkpath(QStringLiteral(KV_SHOT_DIR));
        const QImage image = form->grab().toImage();
        QVERIFY(image.save(QStringLiteral(KV_SHOT_DIR "/motormodelpanel_%1.png").arg(language)));
        QVERIFY(!form->form()->labelMotorNLCoeff->text().isEmpty());
        // Deleted while the translator is still installed, so the panel does not have to handle
        // the language change that its removal triggers.
        delete form;
        QCoreApplication::removeTranslator(&translator);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KV_TEST(TestMotorModelForm)
#include "tst_motormodelform.moc"
