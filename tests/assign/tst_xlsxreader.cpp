// The spreadsheet reader on fixtures written by libxlsxwriter and on archives made by hand.
#include "assignsupport.h"
#include "kvtest.h"
#include "zuxlsxsheetreader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using assigntest::SheetFixture;

namespace {

// Wraps raw cell markup in a minimal worksheet. The text goes in unescaped and unchecked, so a
// case can pass broken XML or even close sheetData itself.
QByteArray sheetXml(const QByteArray& cells)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        + cells + "</sheetData></worksheet>";
}

// Builds a shared string table. A cell of type s refers to an item by its zero-based position
// here, so the order of the si elements matters.
QByteArray strings(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + items
        + "</sst>";
}

} // namespace

// Qt Test runs a slot once per row of its _data partner, and each run makes its own reader, so no
// state passes between rows. Rows and columns given to read() count from 1.
class TestXlsxReader : public QObject {
    Q_OBJECT
private slots:
    // Values as a libxlsxwriter file carries them: shared strings, numbers, merged ranges.
    void libxlsxwriterFile()
    {
        SheetFixture f;
        // Three rows of seven cells fill rows 1 to 3, which leaves rows 4 and 5 free for the
        // merged ranges.
        f.rows = { assigntest::headerRow(), assigntest::dataRow("M1", "P1", 22.2, 50, "1100-1900", 800),
            assigntest::dataRow("M1", "P1", 22.2, 60, "1100-1900", 900) };
        // The numbers are first row, first column, last row, last column: rows 4 to 5 of column 1,
        // then rows 4 to 5 of column 3.
        f.merges = { { 4, 1, 5, 1, QStringLiteral("M2") }, { 4, 3, 5, 3, 12.0 } };
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("m.xlsx"));
        QVERIFY(assigntest::writeXlsx(path, f));
        ZuXlsxSheetReader reader;
        QVERIFY2(reader.open(path), qPrintable(reader.errorText()));
        QCOMPARE(reader.sheetCount(), 1);
        int lastRow = 0, lastColumn = 0;
        // 3 rows of 7 cells make 21, and each of the two merged ranges adds 2 cells, the blank
        // lower one included.
        QCOMPARE(reader.listCells(lastRow, lastColumn), 21 + 4);
        QCOMPARE(lastRow, 5);
        QCOMPARE(lastColumn, 7);
        QCOMPARE(reader.read(1, 1), QVariant(QStringLiteral("Model")));
        // Compared as text, so the check holds whether the reader returns a number or a string.
        QCOMPARE(reader.read(2, 3).toString(), QStringLiteral("22.2"));
        QCOMPARE(reader.read(2, 7).toString(), QStringLiteral("800"));
        QCOMPARE(reader.read(4, 1), QVariant(QStringLiteral("M2")));
        QVERIFY(!reader.read(5, 1).isValid()); // a styled blank: listed, no value
        QCOMPARE(reader.read(4, 3).toDouble(), 12.0);
        // A position outside the used area gives an invalid QVariant, just as a blank cell does;
        // only listCells() tells the two apart.
        QVERIFY(!reader.read(9, 9).isValid());
        const QVector<ZuXlsxCellRange> merged = reader.mergedRanges();
        QCOMPARE(merged.size(), 2);
        QCOMPARE(merged[0].firstRow, 4);
        QCOMPARE(merged[0].lastRow, 5);
        QCOMPARE(merged[1].firstColumn, 3);
        QVERIFY(merged[1].contains(5, 3));
        QVERIFY(!merged[1].contains(5, 2));
    }

    // One reader is reused on purpose: a failed open must drop the sheet of the earlier successful
    // one, or a caller would go on reading stale cells. The row bound goes back to -1 as well.
    void openFailureAfterSuccessClears()
    {
        ZuXlsxSheetReader reader;
        QVERIFY(reader.openData(assigntest::xlsxBytes({ { assigntest::headerRow() }, {}, false, false })));
        QCOMPARE(reader.sheetCount(), 1);
        QVERIFY(!reader.openData("not a zip"));
        int r = 0, c = 0;
        QCOMPARE(reader.sheetCount(), 0);
        QCOMPARE(reader.listCells(r, c), 0);
        QCOMPARE(r, -1);
        QVERIFY(!reader.open(QStringLiteral("/nonexistent/file.xlsx")));
    }

    // Hand-made parts: cell types, positions without references, rich and phonetic texts.
    void handMadeParts_data()
    {
        QTest::addColumn<QByteArray>("cells");
        QTest::addColumn<QByteArray>("shared");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        // Item 0 is plain text. Item 1 has two runs that join to "rich", while its rPh phonetic
        // text must stay out of the value.
        const QByteArray sst = strings("<si><t>plain</t></si><si><r><t>ri</t></r><r><t>ch</t></r>"
                                       "<rPh sb=\"0\" eb=\"1\"><t>PHON</t></rPh></si>");
        QTest::newRow("shared") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>") << sst << 1 << 1
                                << QVariant(QStringLiteral("plain"));
        QTest::newRow("rich shared without phonetic")
            << QByteArray("<row r=\"1\"><c r=\"B1\" t=\"s\"><v>1</v></c></row>") << sst << 1 << 2
            << QVariant(QStringLiteral("rich"));
        // Neither the row nor the cell has a reference, so both default to 1, and the two t
        // elements join to "inline".
        QTest::newRow("inline") << QByteArray("<row><c t=\"inlineStr\"><is><t>in</t><t>line</t></is></c></row>")
                                << QByteArray() << 1 << 1 << QVariant(QStringLiteral("inline"));
        // The row has no number, so row 2 comes from the cell reference C2. The value is the
        // stored result in v; the formula text is not evaluated.
        QTest::newRow("formula string") << QByteArray("<row><c r=\"C2\" t=\"str\"><f>A1&amp;B1</f><v>ab</v></c></row>")
                                        << QByteArray() << 2 << 3 << QVariant(QStringLiteral("ab"));
        QTest::newRow("formula number") << QByteArray("<row><c r=\"C2\"><f>1+1</f><v>2</v></c></row>") << QByteArray()
                                        << 2 << 3 << QVariant(2.0);
        QTest::newRow("number") << QByteArray("<row><c r=\"A1\" t=\"n\"><v>22.2</v></c></row>") << QByteArray() << 1
                                << 1 << QVariant(22.2);
        QTest::newRow("bool") << QByteArray("<row><c r=\"A1\" t=\"b\"><v>1</v></c></row>") << QByteArray() << 1 << 1
                              << QVariant(true);
        QTest::newRow("error") << QByteArray("<row><c r=\"A1\" t=\"e\"><v>#N/A</v></c></row>") << QByteArray() << 1 << 1
                               << QVariant(QStringLiteral("#N/A"));
        // Empty cells still take a position, and the column count starts again in each row: the
        // third cell of the second row is row 2, column 3.
        QTest::newRow("next positions") << QByteArray(
            "<row><c/><c><v>7</v></c></row><row><c/><c/><c><v>9</v></c></row>")
                                        << QByteArray() << 2 << 3 << QVariant(9.0);
        // A cell without a reference follows the one before it: after D4, column 4, comes column 5
        // of the same row.
        QTest::newRow("after a reference")
            << QByteArray("<row r=\"4\"><c r=\"D4\"/><c><v>5</v></c></row>") << QByteArray() << 4 << 5 << QVariant(5.0);
        // XFD is 24*676 + 6*26 + 4 = 16384, the last column of the format, and 1048576 is its last
        // row. The refused rows below go one past each.
        QTest::newRow("last cell XFD1048576") << QByteArray("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>")
                                              << QByteArray() << 1048576 << 16384 << QVariant(1.0);
    }
    void handMadeParts()
    {
        QFETCH(QByteArray, cells);
        QFETCH(QByteArray, shared);
        QFETCH(int, row);
        QFETCH(int, column);
        ZuXlsxSheetReader reader;
        QVERIFY2(reader.openData(assigntest::zipBytes(assigntest::workbookParts(sheetXml(cells), shared))),
            qPrintable(reader.errorText()));
        QTEST(reader.read(row, column), "value");
    }

    // Without the relations part the reader has to fall back to the conventional path of the first
    // sheet.
    void missingRelationsUseSheet1()
    {
        QList<QPair<QString, QByteArray>> parts = assigntest::workbookParts(QByteArray());
        // Index 3 goes first so that index 2 still points at the relations part.
        parts.removeAt(3);
        parts.removeAt(2);
        parts.append(
            { QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml("<row r=\"2\"><c r=\"B2\"><v>3</v></c></row>") });
        ZuXlsxSheetReader reader;
        QVERIFY2(reader.openData(assigntest::zipBytes(parts)), qPrintable(reader.errorText()));
        QCOMPARE(reader.read(2, 2), QVariant(3.0));
    }

    // A target with a leading slash counts from the package root instead of from the xl folder.
    // The replaced text must match what workbookParts() writes, or the target stays relative.
    void absoluteTarget()
    {
        QList<QPair<QString, QByteArray>> parts = assigntest::workbookParts(sheetXml("<row><c><v>4</v></c></row>"));
        parts[2].second.replace("Target=\"worksheets/data.xml\"", "Target=\"/xl/worksheets/data.xml\"");
        ZuXlsxSheetReader reader;
        QVERIFY2(reader.openData(assigntest::zipBytes(parts)), qPrintable(reader.errorText()));
        QCOMPARE(reader.read(1, 1), QVariant(4.0));
    }

    // Broken or hostile files are refused with a reason, never read half.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = assigntest::xlsxBytes(
            { { assigntest::headerRow(), assigntest::dataRow("M", "P", 12.0, 50, "", 800) }, {}, false, false });
        // A zip keeps its directory at the end, so half the file has lost it.
        QTest::newRow("truncated") << good.left(good.size() / 2);
        // The zip end record is at least 22 bytes long, so cutting 10 bytes leaves it incomplete.
        QTest::newRow("cut before the directory end") << good.left(good.size() - 10);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("encryption flag") << assigntest::withEncryptionFlag(good);
        QTest::newRow("DTD in the sheet") << assigntest::zipBytes(assigntest::workbookParts(
            "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY big \"xxxxxxxx\">]>"
            "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>&big;</t></is></c></row></sheetData></worksheet>"));
        QTest::newRow("DTD in the shared strings") << assigntest::zipBytes(assigntest::workbookParts(
            sheetXml("<row><c t=\"s\"><v>0</v></c></row>"),
            "<?xml version=\"1.0\"?><!DOCTYPE sst SYSTEM \"http://example.com/x.dtd\"><sst><si><t>a</t></si></sst>"));
        // The table holds one string, so index 0 is the only valid one and 1 is just past the end.
        QTest::newRow("shared string index out of range") << assigntest::zipBytes(
            assigntest::workbookParts(sheetXml("<row><c t=\"s\"><v>1</v></c></row>"), strings("<si><t>only</t></si>")));
        QTest::newRow("negative shared string index") << assigntest::zipBytes(assigntest::workbookParts(
            sheetXml("<row><c t=\"s\"><v>-1</v></c></row>"), strings("<si><t>only</t></si>")));
        QTest::newRow("column past XFD") << assigntest::zipBytes(
            assigntest::workbookParts(sheetXml("<row><c r=\"XFE1\"><v>1</v></c></row>")));
        QTest::newRow("row past the last")
            << assigntest::zipBytes(assigntest::workbookParts(sheetXml("<row><c r=\"A1048577\"><v>1</v></c></row>")));
        // The markup closes sheetData to place mergeCells after it, then opens a new one to pair
        // with the closing tag from sheetXml(). The XML stays well formed, and only the reference,
        // which lacks its second corner, is wrong.
        QTest::newRow("bad merged range") << assigntest::zipBytes(assigntest::workbookParts(
            sheetXml("<row><c/></row></sheetData><mergeCells><mergeCell ref=\"A1:\"/></mergeCells><sheetData>")));
        QTest::newRow("broken XML") << assigntest::zipBytes(
            assigntest::workbookParts(sheetXml("<row><c><v>1</c></row>")));
        QTest::newRow("no workbook") << assigntest::zipBytes({ { QStringLiteral("a.txt"), "a" } });
        // Keeps parts 0 to 2 and so drops the worksheet that the relations point to.
        QTest::newRow("sheet missing") << assigntest::zipBytes(assigntest::workbookParts(QByteArray()).mid(0, 3));
        // Spaces after the root element are legal XML, so the unpacked size is the only thing
        // wrong with this sheet.
        QTest::newRow("deflate bomb past the cap") << assigntest::zipBytes(
            assigntest::workbookParts(sheetXml("") + QByteArray(int(ZuXlsxSheetReader::kEntryCap) + 1024, ' ')));
    }
    // Besides failing, openData() must leave a reason and list no cells, so a caller can't pick up
    // a partly read sheet.
    void refused()
    {
        QFETCH(QByteArray, bytes);
        ZuXlsxSheetReader reader;
        QVERIFY(!reader.openData(bytes));
        QVERIFY(!reader.errorText().isEmpty());
        int r = 0, c = 0;
        QCOMPARE(reader.listCells(r, c), 0);
    }

    // The archive of the last refused row packs to under 1 MiB, so file size gives no hint of the
    // unpacked size and a limit has to count unpacked bytes.
    void bombIsSmallOnDisk()
    {
        const QByteArray bomb = assigntest::zipBytes(
            assigntest::workbookParts(sheetXml("") + QByteArray(int(ZuXlsxSheetReader::kEntryCap) + 1024, ' ')));
        QVERIFY(bomb.size() < 1024 * 1024);
    }

    // An empty sheet opens successfully. Both bounds start at 0 here, so the -1 shows that
    // listCells() writes them even when it finds nothing.
    void emptySheetListsNothing()
    {
        ZuXlsxSheetReader reader;
        QVERIFY(reader.openData(assigntest::zipBytes(assigntest::workbookParts(sheetXml("")))));
        int r = 0, c = 0;
        QCOMPARE(reader.listCells(r, c), 0);
        QCOMPARE(r, -1);
        QCOMPARE(c, -1);
    }

    // The fuzz job's seeds stay readable workbooks.
    void fuzzSeeds()
    {
        const QFileInfoList seeds = QDir(QStringLiteral(KV_FUZZ_CORPUS "/xlsx")).entryInfoList(QDir::Files);
        // Without this check an empty or missing folder would let the loop pass without testing
        // anything.
        QVERIFY(!seeds.isEmpty());
        for (const QFileInfo& seed : seeds) {
            ZuXlsxSheetReader reader;
            QVERIFY2(
                reader.open(seed.filePath()), qPrintable(seed.fileName() + QStringLiteral(": ") + reader.errorText()));
            int r = 0, c = 0;
            QVERIFY(reader.listCells(r, c) > 0);
        }
    }

    // A workbook part that lists no sheets is a successful open with a count of 0, unlike an
    // archive with no workbook part, which is refused.
    void workbookWithoutSheets()
    {
        QList<QPair<QString, QByteArray>> parts = assigntest::workbookParts(sheetXml(""));
        parts[1].second = "<workbook><sheets/></workbook>";
        ZuXlsxSheetReader reader;
        QVERIFY(reader.openData(assigntest::zipBytes(parts)));
        QCOMPARE(reader.sheetCount(), 0);
    }
};

KV_TEST(TestXlsxReader)
#include "tst_xlsxreader.moc"
