// The FW/QP default mixing matrices, the option boxes after a fill, the layout recognition and the
// picture names with their resources.
#include "kvtest.h"
#include "zumatrixdefaults.h"
#include "zuprivatewidget.h"

#include <QImage>
#include <QRegularExpression>
#include <QtTest>
#include <cstring>

using namespace zumatrix;
// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace below, and take the fully qualified type name.
Q_DECLARE_METATYPE(zumatrix::Box)

namespace {

// Expected matrices are written as "<output><column><value>..." tokens, for example
// "3P80Y-20": output 3 pitch 80 and yaw -20. Columns: R roll, P pitch, Y yaw, T throttle,
// C parachute, F flap, H photo. Outputs above 10 exist in the PWM table only.
bool parseMatrix(const QString& text, bool pwm, Matrix& m)
{
    // Tokens write just the cells they name, so the rest must be zero beforehand.
    std::memset(m, 0, sizeof(Matrix));
    // A letter's position in this string is its matrix column, R being 0 and H being 6. describe()
    // uses the same order.
    static const QString letters = QStringLiteral("RPYTCFH");
    // The anchors force the whole token to match, so a typing error in a table is reported instead
    // of being skipped. The second pattern then picks out the single letter and value pairs.
    static const QRegularExpression token(QStringLiteral("^(\\d+)((?:[RPYTCFH]-?\\d+)+)$"));
    static const QRegularExpression coef(QStringLiteral("([RPYTCFH])(-?\\d+)"));
    for (const QString& t : text.split(' ', Qt::SkipEmptyParts)) {
        const auto tm = token.match(t);
        // The matrix may already be partly filled at this point, so callers must check the result
        // before using it; they do so with QVERIFY.
        if (!tm.hasMatch()) return false;
        const int out = tm.captured(1).toInt();
        // Outputs are counted from 1 and table rows from 0. For output 11, matrixRow(10, true)
        // gives row 20, while the S.BUS table has no such output and gives -1.
        const int row = matrixRow(out - 1, pwm);
        auto it = coef.globalMatch(tm.captured(2));
        while (it.hasNext()) {
            const auto cm = it.next();
            // "3P80Y-20" in the PWM table sets row 2, column 1 to 80 and column 2 to -20. Outputs
            // the table lacks are dropped without an error, which lets one PWM text describe the
            // S.BUS default as well.
            if (row >= 0) m[row][letters.indexOf(cm.captured(1))] = qint8(cm.captured(2).toInt());
        }
    }
    // An empty text is valid and gives an all-zero matrix.
    return true;
}

// Turns a matrix into text so that a failed comparison shows the differing coefficients. It prints
// storage rows, not output numbers: PWM output 11 appears as "row20".
QString describe(const Matrix& m)
{
    static const char letters[] = "RPYTCFH";
    QStringList rows;
    for (int r = 0; r < kRows; ++r) {
        QString s;
        // Zero cells are left out, so two matrices give the same text exactly when their cells
        // agree.
        for (int c = 0; c < kColumns; ++c)
            if (m[r][c]) s += QStringLiteral("%1%2").arg(letters[c]).arg(m[r][c]);
        if (!s.isEmpty()) rows << QStringLiteral("row%1:%2").arg(r).arg(s);
    }
    return rows.join(' ');
}

// Asks the same predicate as the program instead of comparing version numbers here. The tests use
// 42 as a model 4 or 5 controller and 44 as another one.
bool model45(int versionType)
{
    return ZUPrivateWidget::isGNCModel4Or5(tdu1(versionType));
}

// The Part's defaults in the PWM numbering; "" for a code without a default.
QString expectedDefault(int code, bool m45, bool hTail)
{
    // The photo output is 14 on model 4 or 5 and 10 elsewhere. Since S.BUS stops at 10,
    // parseMatrix() drops "14H100" there, and the S.BUS default of a model 4 or 5 controller has
    // no photo cell.
    const QString fwPhoto = m45 ? QStringLiteral(" 14H100") : QStringLiteral(" 10H100");
    switch (code) {
    case 256:
        return "1R-100 2R-100 3P100 4Y100 5T100 6F-100 7F100 9C100" + fwPhoto;
    case 257:
        return "1R-100 2R-100 3P100 4Y100 5T100 6T100 7F-100 8F100 9C100" + fwPhoto;
    case 258:
        return "1R-100 2R-100 3P80Y20 4P-80Y20 5T100 6F-100 7F100 9C100" + fwPhoto;
    case 259:
        return "1R-100 2R-100 3P80Y20 4P-80Y20 5T100 6T100 7F-100 8F100 9C100" + fwPhoto;
    // Roll and pitch are mixed at 50 each on outputs 1 and 2, so there is no pitch output of its
    // own. The parachute stays on 9 although the outputs between the throttle and it are empty.
    case 260:
        return "1R-50P50 2R-50P-50 3T100 9C100" + fwPhoto;
    case 261:
        return "1R-50P50 2R-50P-50 3T100 4T100 9C100" + fwPhoto;
    // Without model 4 or 5 there is no default at all. With an H-tail, outputs 3 and 4 carry yaw
    // alone and pitch moves to output 6; with a V-tail, pitch and yaw are mixed on 3 and 4 and
    // output 6 stays empty.
    case 262:
        if (!m45) return {};
        return hTail ? "1R-100 2R-100 3Y-100 4Y-100 5T100 6P100 7F-100 8F100 9C100 10Y100 14H100"
                     : "1R-100 2R-100 3P80Y-20 4P-80Y-20 5T100 7F-100 8F100 9C100 10Y100 14H100";
    // The QP layouts start at output 5 and leave 1 to 4 empty. Flaps sit on 11 and 12, so they
    // appear on model 4 or 5 only.
    case 512:
        return m45 ? "5R-100 6R-100 7P100 8Y100 9T100 11F-100 12F100 14H100" : "5R-100 6R-100 7P100 8Y100 9T100 10H100";
    // Other controllers have one aileron output here, so pitch moves from 7 to 6 and the outputs
    // after it move down as well. 515 follows the same pattern.
    case 513:
        return m45 ? "5R-100 6R-100 7P100 8Y100 9T100 10T100 11F-100 12F100 14H100"
                   : "5R-100 6P100 7Y100 8T100 9T100 10H100";
    case 514:
        return m45 ? "5R-100 6R-100 7P80Y20 8P-80Y20 9T100 11F-100 12F100 14H100"
                   : "5R-100 6R-100 7P80Y20 8P-80Y20 9T100 10H100";
    case 515:
        return m45 ? "5R-100 6R-100 7P80Y20 8P-80Y20 9T100 10T100 11F-100 12F100 14H100"
                   : "5R-100 6P80Y20 7P-80Y20 8T100 9T100 10H100";
    case 516:
        return m45 ? "5R-50P50 6R-50P-50 7T100 14H100" : "5R-50P50 6R-50P-50 7T100 10H100";
    case 517:
        return m45 ? "5R-50P50 6R-50P-50 7T100 8T100 14H100" : "5R-50P50 6R-50P-50 7T100 8T100 10H100";
    // Built like 262 but four outputs higher, with pitch on output 10 in the H-tail form and
    // neither parachute nor steering wheel.
    case 518:
        if (!m45) return {};
        return hTail ? "5R-100 6R-100 7Y-100 8Y-100 9T100 10P100 11F-100 12F100 14H100"
                     : "5R-100 6R-100 7P80Y-20 8P-80Y-20 9T100 11F-100 12F100 14H100";
    default:
        return {};
    }
}

// The 15 layout codes come first, then codes just outside both ranges and one between them.
const int allCodes[]
    = { 256, 257, 258, 259, 260, 261, 262, 263, 512, 513, 514, 515, 516, 517, 518, 0, 255, 264, 300, 511, 519 };

const char* boxName(Box b)
{
    return b == Box::Keep ? "keep" : b == Box::On ? "on" : "off";
}

// The five boxes as the tables write them: flap parachute photo steer htail.
QString boxesText(const BoxStates& b)
{
    // The order must match the box strings in the tables below, because the tests compare the
    // joined text.
    return QStringList { boxName(b.flap), boxName(b.parachute), boxName(b.photo), boxName(b.steerWheel),
        boxName(b.hTail) }
        .join(' ');
}

// Rows of code x controller (44, and 42 of model 4/5) x table, 262 and 518 in both tail forms;
// withDefault keeps only those that have a default.
void addCodeRows(bool withDefault)
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("pwm");
    QTest::addColumn<bool>("hTail");
    for (int code : allCodes)
        for (int ver : { 44, 42 })
            for (bool pwm : { true, false })
                for (bool hTail : { false, true }) {
                    // Other codes have no tail form, so a second row would repeat the first.
                    // Without the filter below this leaves 92 rows: 21 codes times four, plus
                    // eight for the H-tail forms.
                    if (hTail && code != 262 && code != 518) continue;
                    // Drops 263, the codes outside the ranges, and 262 and 518 on a 44 controller,
                    // for which there is no matrix to recognise.
                    if (withDefault && expectedDefault(code, model45(ver), hTail).isEmpty()) continue;
                    QTest::addRow("%d ver%d %s%s", code, ver, pwm ? "pwm" : "sbus", hTail ? " htail" : "")
                        << code << ver << pwm << hTail;
                }
}

} // namespace

// Tests the way from a layout code to its default matrix and back. The row mapping and row counts
// come first, since the matrix checks rest on them; then defaultMatrix() and the boxes set after a
// fill, then recogniseLayout() on unchanged defaults and on edited matrices, and last the picture
// names and their files. Expected matrices go through parseMatrix(), so the tables stay in output
// numbers while the code under test works on storage rows.
class TestMatrixDefaults : public QObject {
    Q_OBJECT

private slots:
    // One matrix stores both tables: rows 0 to 9 are PWM 1 to 10, rows 10 to 19 are S.BUS 1 to 10,
    // and rows 20 to 23 are PWM 11 to 14. PWM therefore jumps from row 9 to row 20, and numbers
    // beyond either table give -1.
    void tableRows_data()
    {
        QTest::addColumn<int>("tableRow");
        QTest::addColumn<bool>("pwm");
        QTest::addColumn<int>("row");
        const struct {
            int tableRow;
            bool pwm;
            int row;
        } cases[] = { { 0, true, 0 }, { 9, true, 9 }, { 10, true, 20 }, { 13, true, 23 }, { 14, true, -1 },
            { -1, true, -1 }, { 0, false, 10 }, { 9, false, 19 }, { 10, false, -1 }, { -1, false, -1 } };
        for (const auto& c : cases)
            QTest::addRow("%s %d", c.pwm ? "pwm" : "sbus", c.tableRow) << c.tableRow << c.pwm << c.row;
    }
    void tableRows()
    {
        QFETCH(int, tableRow);
        QFETCH(bool, pwm);
        QFETCH(int, row);
        QCOMPARE(matrixRow(tableRow, pwm), row);
    }

    // The four extra rows exist for PWM on model 4 or 5 alone; the other three combinations have
    // 10.
    void rowCounts()
    {
        QCOMPARE(tableRowCount(true, model45(42)), 14);
        QCOMPARE(tableRowCount(true, model44()), 10);
        QCOMPARE(tableRowCount(false, model45(42)), 10);
        QCOMPARE(tableRowCount(false, model44()), 10);
    }

    // The fill: every code on a model 4/5 (42) and another (44) controller, both tables; 262 and 518
    // in both tail forms.
    void fill_data() { addCodeRows(false); }
    void fill()
    {
        QFETCH(int, code);
        QFETCH(int, versionType);
        QFETCH(bool, pwm);
        QFETCH(bool, hTail);
        const bool m45 = model45(versionType);
        const QString expected = expectedDefault(code, m45, hTail);

        Matrix out;
        // Starting from sevens instead of zeros shows whether defaultMatrix() clears the cells it
        // does not set. A cell left untouched, in either table, would appear as 7 in the
        // description.
        std::memset(out, 7, sizeof(Matrix));
        const bool has = defaultMatrix(code, m45, pwm, hTail, out);
        // hasDefault() and the return value of defaultMatrix() must give the same answer, and
        // neither depends on the table or the tail form.
        QCOMPARE(hasDefault(code, m45), !expected.isEmpty());
        QCOMPARE(has, !expected.isEmpty());
        if (!has) {
            // A code without a default leaves the matrix alone.
            Matrix sevens;
            std::memset(sevens, 7, sizeof(Matrix));
            QVERIFY(std::memcmp(out, sevens, sizeof(Matrix)) == 0);
            return;
        }
        Matrix want;
        QVERIFY(parseMatrix(expected, pwm, want));
        // Comparing the texts instead of the raw memory makes a failure readable.
        QCOMPARE(describe(out), describe(want));
    }

    // The boxes after a fill: flap cleared, parachute on FW only, photo where the table has one,
    // 262's steering wheel, and H-tail cleared for 262 and 518.
    void fillBoxes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<bool>("pwm");
        QTest::addColumn<bool>("fw");
        QTest::addColumn<QString>("boxes"); // flap parachute photo steer htail
        // The boxes depend on the table and the vehicle as well as on the code. For 256 on a 42
        // controller, photo is on for PWM and off for S.BUS, where output 14 does not exist; the
        // same code on a QP vehicle gets no parachute box.
        const struct {
            int code, ver;
            bool pwm, fw;
            const char* boxes;
        } cases[] = {
            { 256, 44, true, true, "off on on keep keep" },
            { 256, 44, false, true, "off on on keep keep" },
            { 256, 42, true, true, "off on on keep keep" },
            { 256, 42, false, true, "off on off keep keep" }, // no photo in the S.BUS table
            { 260, 42, false, true, "off on off keep keep" },
            { 261, 44, true, true, "off on on keep keep" },
            { 262, 42, true, true, "off on on on off" },
            { 262, 42, false, true, "off on off on off" },
            { 262, 44, true, true, "keep keep keep keep keep" }, // no 262 on other controllers
            { 512, 44, true, false, "off off on keep keep" },
            { 513, 42, false, false, "off off off keep keep" },
            { 516, 42, true, false, "off off on keep keep" },
            { 518, 42, true, false, "off off on off off" },
            { 518, 42, false, false, "off off off off off" },
            { 518, 44, true, false, "keep keep keep keep keep" },
            { 512, 42, true, true, "off off on keep keep" }, // no parachute in a QP default
            { 256, 44, true, false, "off off on keep keep" }, // the parachute box is FW only
            { 263, 42, true, true, "keep keep keep keep keep" },
            { 300, 42, true, true, "keep keep keep keep keep" },
        };
        for (const auto& c : cases)
            QTest::addRow("%d ver%d %s %s", c.code, c.ver, c.pwm ? "pwm" : "sbus", c.fw ? "fw" : "qp")
                << c.code << c.ver << c.pwm << c.fw << QString::fromLatin1(c.boxes);
    }
    void fillBoxes()
    {
        QFETCH(int, code);
        QFETCH(int, versionType);
        QFETCH(bool, pwm);
        QFETCH(bool, fw);
        QFETCH(QString, boxes);
        const bool m45 = model45(versionType);
        Matrix m;
        // defaultMatrix() leaves the matrix alone for a code without a default, so it must be
        // zeroed here. Those rows then expect "keep" for all five boxes.
        std::memset(m, 0, sizeof(Matrix));
        // The H-tail form is requested on purpose: the expected H-tail box for 262 and 518 is
        // nevertheless "off" after the fill.
        defaultMatrix(code, m45, pwm, true, m); // H-tail checked before the click
        const BoxStates s = fillBoxStates(code, m, pwm, m45, fw);
        QCOMPARE(boxesText(s), boxes);
    }

    // Every default is recognised as its own layout with the boxes that reproduce it.
    void recogniseDefaults_data() { addCodeRows(true); }
    void recogniseDefaults()
    {
        QFETCH(int, code);
        QFETCH(int, versionType);
        QFETCH(bool, pwm);
        QFETCH(bool, hTail);
        const bool m45 = model45(versionType);
        Matrix m;
        QVERIFY(defaultMatrix(code, m45, pwm, hTail, m));
        // The layout is tested on its own kind of vehicle, which matters for 518: recogniseEdges()
        // expects it to be refused on FW.
        const Recognition r = recogniseLayout(m, pwm, m45, isQpLayout(code));
        QCOMPARE(r.code, code);
        QCOMPARE(r.hTailForm, hTail);
        const BoxStates& b = r.boxes;
        // Three cases: layouts without flaps clear the box; FW layouts, and QP ones in the PWM
        // table of model 4 or 5, have it set; the remaining QP cases leave it as it is, because
        // outputs 11 and 12 are not available there.
        if (code == 260 || code == 261 || code == 516 || code == 517)
            QCOMPARE(b.flap, Box::Off);
        else if (isFwLayout(code) || (pwm && m45))
            QCOMPARE(b.flap, Box::On);
        else
            QCOMPARE(b.flap, Box::Keep);
        QCOMPARE(b.parachute, isFwLayout(code) ? Box::On : Box::Keep);
        // On is expected even for the S.BUS default of a model 4 or 5 controller, which has no
        // photo cell, so the box does not always mirror a coefficient.
        QCOMPARE(b.photo, Box::On);
        QCOMPARE(b.steerWheel, code == 262 ? Box::On : Box::Keep);
        // These two codes have both tail forms, so the box must tell which one was found.
        if (code == 262 || code == 518)
            QCOMPARE(b.hTail, hTail ? Box::On : Box::Off);
        else
            QCOMPARE(b.hTail, Box::Keep);
    }

    // Downloaded matrices that differ from a default.
    void recogniseEdges_data()
    {
        // "qp" is the kind of vehicle and is independent of the layout found: 261 is recognised on
        // a QP vehicle and 512 on an FW one.
        QTest::addColumn<int>("versionType");
        QTest::addColumn<bool>("pwm");
        QTest::addColumn<bool>("qp");
        QTest::addColumn<QString>("matrix");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("boxes"); // flap parachute photo steer htail
        // Main coefficients decide the code, optional ones just the boxes. Yaw 90 instead of 100
        // turns 256 into 263, while a parachute value of 80 keeps 256 and clears its box. The flap
        // box needs both flap outputs. PWM 11 to 14 count on model 4 or 5 only, so "14R10" spoils
        // 256 there and is ignored elsewhere. Mixing on outputs 1 to 4 does not disturb a QP
        // layout, as those belong to the lift motors.
        const struct {
            const char* name;
            int ver;
            bool pwm, qp;
            const char* matrix;
            int code;
            const char* boxes;
        } cases[] = {
            { "256 without flaps", 44, true, false, "1R-100 2R-100 3P100 4Y100 5T100 9C100 10H100", 256,
                "off on on keep keep" },
            { "256 with flaps", 44, true, false, "1R-100 2R-100 3P100 4Y100 5T100 6F-100 7F100 9C100 10H100", 256,
                "on on on keep keep" },
            { "256 one flap", 44, true, false, "1R-100 2R-100 3P100 4Y100 5T100 6F-100 9C100 10H100", 256,
                "off on on keep keep" },
            { "256 yaw 90", 44, true, false, "1R-100 2R-100 3P100 4Y90 5T100 9C100 10H100", 263,
                "keep keep keep keep keep" },
            { "256 parachute 80", 44, true, false, "1R-100 2R-100 3P100 4Y100 5T100 9C80 10H100", 256,
                "off off on keep keep" },
            { "256 no options", 44, false, false, "1R-100 2R-100 3P100 4Y100 5T100", 256, "off off off keep keep" },
            { "256 photo on O10 of a model 4/5", 42, true, false, "1R-100 2R-100 3P100 4Y100 5T100 9C100 10H100", 256,
                "off on off keep keep" },
            { "256 on S.BUS of a model 4/5", 42, false, false, "1R-100 2R-100 3P100 4Y100 5T100 9C100", 256,
                "off on on keep keep" },
            { "256 row 13 decides on a model 4/5", 42, true, false, "1R-100 2R-100 3P100 4Y100 5T100 14R10", 263,
                "keep keep keep keep keep" },
            { "256 ignores PWM11-14 elsewhere", 44, true, false, "1R-100 2R-100 3P100 4Y100 5T100 14R10 10H100", 256,
                "off off on keep keep" },
            { "258 flaps on a FW layout", 42, false, false, "1R-100 2R-100 3P80Y20 4P-80Y20 5T100 6F-100 7F100", 258,
                "on off on keep keep" },
            { "260 keeps flap off", 44, true, false, "1R-50P50 2R-50P-50 3T100 6F-100 7F100 9C100", 260,
                "off on off keep keep" },
            { "FW layout on a QP vehicle", 44, true, true, "1R-50P50 2R-50P-50 3T100 4T100", 261,
                "off off off keep keep" },
            { "QP layout on a FW vehicle", 44, true, false, "5R-100 6R-100 7P100 8Y100 9T100 10H100", 512,
                "keep keep on keep keep" },
            { "512 with lift motors mixed", 44, true, true,
                "1R10P10Y10T10 2T50 3R-7 4Y100 5R-100 6R-100 7P100 8Y100 9T100 10H100", 512, "keep keep on keep keep" },
            { "513 other controller", 44, true, true, "5R-100 6P100 7Y100 8T100 9T100", 513,
                "keep keep off keep keep" },
            { "513 model 4/5 without flaps", 42, true, true, "5R-100 6R-100 7P100 8Y100 9T100 10T100 14H100", 513,
                "off keep on keep keep" },
            { "514 model 4/5 S.BUS leaves flap", 42, false, true, "1T100 5R-100 6R-100 7P80Y20 8P-80Y20 9T100", 514,
                "keep keep on keep keep" },
            { "516 clears flap", 42, true, true, "5R-50P50 6R-50P-50 7T100 11F-100 12F100", 516,
                "off keep off keep keep" },
            { "262 never elsewhere", 44, true, false, "1R-100 2R-100 3P80Y-20 4P-80Y-20 5T100 9C100 10Y100", 263,
                "keep keep keep keep keep" },
            { "262 without steering wheel", 42, true, false, "1R-100 2R-100 3P80Y-20 4P-80Y-20 5T100 9C100 14H100", 262,
                "off on on off off" },
            { "262 steering wheel 50", 42, true, false,
                "1R-100 2R-100 3P80Y-20 4P-80Y-20 5T100 7F-100 8F100 9C100 10Y50 14H100", 262, "on on on off off" },
            { "262 H-tail", 42, false, false, "1R-100 2R-100 3Y-100 4Y-100 5T100 6P100 9C100 10Y100", 262,
                "off on on on on" },
            { "262 H-tail elevator missing", 42, false, false, "1R-100 2R-100 3Y-100 4Y-100 5T100 9C100 10Y100", 263,
                "keep keep keep keep keep" },
            { "518 never on FW", 42, true, false, "5R-100 6R-100 7P80Y-20 8P-80Y-20 9T100 11F-100 12F100 14H100", 263,
                "keep keep keep keep keep" },
            { "518 never elsewhere", 44, true, true, "5R-100 6R-100 7P80Y-20 8P-80Y-20 9T100", 263,
                "keep keep keep keep keep" },
            { "518 V-tail", 42, true, true, "5R-100 6R-100 7P80Y-20 8P-80Y-20 9T100 14H100", 518,
                "off keep on keep off" },
            { "518 H-tail S.BUS", 42, false, true, "2R5 5R-100 6R-100 7Y-100 8Y-100 9T100 10P100", 518,
                "keep keep on keep on" },
            { "all zero", 42, true, true, "", 263, "keep keep keep keep keep" },
        };
        for (const auto& c : cases)
            QTest::newRow(c.name) << c.ver << c.pwm << c.qp << QString::fromLatin1(c.matrix) << c.code
                                  << QString::fromLatin1(c.boxes);
    }
    void recogniseEdges()
    {
        QFETCH(int, versionType);
        QFETCH(bool, pwm);
        QFETCH(bool, qp);
        QFETCH(QString, matrix);
        QFETCH(int, code);
        QFETCH(QString, boxes);
        Matrix m;
        QVERIFY(parseMatrix(matrix, pwm, m));
        // Coefficients of the other table never take part.
        Matrix noise;
        // Parsed for the opposite table, so the noise lands in rows the tested table does not use.
        // For a PWM case "1R33" goes to row 10 and the outputs above 10 are dropped; for an S.BUS
        // case "14R7" goes to row 23.
        QVERIFY(parseMatrix(QStringLiteral("1R33P-33Y12T1 5H1 10R1 11R1 14R7"), !pwm, noise));
        // Copies non-zero cells only, otherwise the empty cells of the noise would wipe out the
        // matrix under test.
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (noise[r][c]) m[r][c] = noise[r][c];
        const Recognition r = recogniseLayout(m, pwm, model45(versionType), qp);
        QCOMPARE(r.code, code);
        QCOMPARE(boxesText(r.boxes), boxes);
    }

    void columnEqual()
    {
        Matrix a, b;
        std::memset(a, 0, sizeof(Matrix));
        std::memset(b, 0, sizeof(Matrix));
        // Storage row 20 is table row 10, so the range 0 to 9 must not see the difference and 0 to
        // 10 must. Both ends of the range are inclusive.
        b[20][Flap] = -100; // PWM11
        QVERIFY(isColumnEqual(a, b, 0, 9, Flap, true));
        QVERIFY(!isColumnEqual(a, b, 0, 10, Flap, true));
        QVERIFY(isColumnEqual(a, b, 0, 9, Flap, false)); // S.BUS rows 10-19
        b[19][Yaw] = 1; // SBUS10
        // S.BUS table row 9 is storage row 19, and a range may consist of a single row. The full
        // PWM range 0 to 13 skips that row, so the next check still finds the columns equal.
        QVERIFY(!isColumnEqual(a, b, 9, 9, Yaw, false));
        QVERIFY(isColumnEqual(a, b, 0, 13, Yaw, true));
        // kColumns is one past the last column; an invalid column counts as not equal, even for a
        // row where the matrices agree.
        QVERIFY(!isColumnEqual(a, b, 0, 0, kColumns, true));
    }

    // Picture names from code x flap x H-tail x steering wheel x reverse x controller size.
    void pictureNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("flap");
        QTest::addColumn<bool>("hTail");
        QTest::addColumn<bool>("steer");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("m45");
        QTest::addColumn<QString>("name");
        // The cases cover which options change a name. Reverse matters for QP layouts alone, and
        // 260, 261, 516 and 517 never get "_noflap". QP layouts with flaps get it on other
        // controllers even with the flap box set, since those have no flap outputs. Suffixes come
        // in a fixed order: 515 reversed on another controller is "ly_qp_m_vtt2" plus "_old",
        // "_x4r" and "_noflap".
        const struct {
            int code;
            bool flap, hTail, steer, reverse, m45;
            const char* name;
        } cases[] = {
            { 256, true, false, false, false, false, "ly_fw_m_a2e1r2t2c2f2s2" },
            { 256, false, true, true, true, true, "ly_fw_m_a2e1r2t2c2f2s2_noflap" },
            { 257, false, false, false, false, false, "ly_fw_m_a2e1r1t2c1f2s1_noflap" },
            { 258, true, false, false, true, true, "ly_fw_m_a2e2r2t1c1f2s1_er03" },
            { 259, false, false, false, false, true, "ly_fw_m_a2e2r2t2c1f2s1_er03_noflap" },
            { 260, true, true, true, true, true, "ly_fw_m_a2e2r0t1c1f0s1_ae00" },
            { 261, false, false, false, false, false, "ly_fw_m_a2e2r0t2c1f0s1_ae00" },
            { 262, true, false, false, true, true, "ly_fw_m_dt1_flap_nosteerwheel_nohtail" },
            { 262, false, true, true, false, true, "ly_fw_m_dt1_noflap_steerwheel_htail" },
            { 262, true, true, false, false, false, "ly_fw_m_dt1_flap_nosteerwheel_htail" },
            { 263, true, true, true, true, true, "" },
            { 512, true, false, false, false, true, "ly_qp_m_tt1" },
            { 512, true, false, false, false, false, "ly_qp_m_tt1_noflap" },
            { 512, true, false, false, true, true, "ly_qp_m_tt1_x4r" },
            { 513, false, false, false, true, true, "ly_qp_m_tt2_x4r_noflap" },
            { 514, true, false, false, false, true, "ly_qp_m_vtt1" },
            { 514, false, false, false, true, true, "ly_qp_m_vtt1_x4r_noflap" },
            { 514, true, false, false, false, false, "ly_qp_m_vtt1_old_noflap" },
            { 515, false, false, false, true, false, "ly_qp_m_vtt2_old_x4r_noflap" },
            { 516, true, true, true, false, true, "ly_qp_m_ft1" },
            { 517, false, false, false, true, false, "ly_qp_m_ft2_x4r" },
            { 518, true, false, true, false, true, "ly_qp_m_dt1_flap_nohtail_nomrres" },
            { 518, false, true, false, true, true, "ly_qp_m_dt1_noflap_htail_mrres" },
            { 0, true, true, true, true, true, "" },
            { 264, true, true, true, true, true, "" },
            { 519, true, true, true, true, true, "" },
        };
        for (const auto& c : cases)
            QTest::addRow("%d %s", c.code, c.name)
                << c.code << c.flap << c.hTail << c.steer << c.reverse << c.m45 << QString::fromLatin1(c.name);
    }
    void pictureNames()
    {
        QFETCH(int, code);
        QFETCH(bool, flap);
        QFETCH(bool, hTail);
        QFETCH(bool, steer);
        QFETCH(bool, reverse);
        QFETCH(bool, m45);
        QFETCH(QString, name);
        QCOMPARE(matrixPicture(code, flap, hTail, steer, reverse, m45), name);
    }

    // Button names carry neither folder nor extension; picturePath() adds both. Of the names
    // checked here, that of 263 depends on the language, and codes outside the ranges give an
    // empty name.
    void buttonNames()
    {
        QCOMPARE(layoutButtonPicture(256, "en_US"), QStringLiteral("ly_fw_a2e1r2t2c2f2s2"));
        QCOMPARE(layoutButtonPicture(518, "en_US"), QStringLiteral("ly_qp_dt1"));
        QCOMPARE(layoutButtonPicture(263, "zh_CN"), QStringLiteral("ly_fw_customize_zh_cn"));
        QCOMPARE(layoutButtonPicture(263, "en_US"), QStringLiteral("ly_fw_customize_en_us"));
        QVERIFY(layoutButtonPicture(264, "en_US").isEmpty());
        QVERIFY(layoutButtonPicture(511, "en_US").isEmpty());
        QCOMPARE(picturePath("ly_qp_tt1"), QStringLiteral(":/images/fwcontrol/ly_qp_tt1.png"));
        QCOMPARE(parachutePicturePath(true), QStringLiteral(":/images/fwcontrol/prchtenable.png"));
        QCOMPARE(parachutePicturePath(false), QStringLiteral(":/images/fwcontrol/prchtdisable.png"));
        QCOMPARE(photoPicturePath(true), QStringLiteral(":/images/fwcontrol/photoenable.png"));
        QCOMPARE(photoPicturePath(false), QStringLiteral(":/images/fwcontrol/photodisable.png"));
    }

    // Every name the rules build is in the resources, and the variants of one layout differ.
    void picturesLoad()
    {
        // Must run before the first image is loaded, as the paths below point into the Qt
        // resources.
        initResources();
        const QStringList matrices = allMatrixPictures();
        QCOMPARE(matrices.size(), 50);
        // matrixPicture() returns an empty name for 263 and unknown codes; such a name must not
        // get into the list.
        QVERIFY(!matrices.contains(QString()));
        QStringList names = matrices + allLayoutButtonPictures();
        names << "prchtenable"
              << "prchtdisable"
              << "photoenable"
              << "photodisable";
        // The 16 button pictures fit 14 codes with one picture each plus 263 in two languages.
        QCOMPARE(names.size(), 50 + 16 + 4);
        QHash<QByteArray, QString> seen;
        for (const QString& name : names) {
            // A missing or unreadable resource gives a null image instead of an error, so it has
            // to be tested for explicitly.
            QImage img(picturePath(name));
            QVERIFY2(!img.isNull(), qPrintable(name));
            // The constructor copies the pixels, which is needed because they serve as a hash key
            // after img is gone. Files with different names but the same pixels are caught this
            // way, and the message names both.
            const QByteArray bits(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes()));
            QVERIFY2(!seen.contains(bits), qPrintable(name + " looks like " + seen.value(bits)));
            seen.insert(bits, name);
        }
        // The view shows a matrix picture at 461 x 461.
        for (const QString& name : matrices)
            QCOMPARE(QImage(picturePath(name)).size(), QSize(461, 461));
    }

private:
    // Shorthand for the 44 controller, for which model45() gives false. It is not under "private
    // slots", so Qt Test does not run it as a test.
    static bool model44() { return model45(44); }
};

KV_TEST(TestMatrixDefaults)
#include "tst_matrixdefaults.moc"
