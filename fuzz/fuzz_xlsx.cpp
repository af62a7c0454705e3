// Feeds the input as the bytes of an .xlsx file to the spreadsheet reader and walks what it
// read: the listed cells, the merged ranges and each data row as the motor-data import joins and
// parses it.
#include "zumotormodelinfo.h"
#include "zuxlsxsheetreader.h"

#include <cstddef>
#include <cstdint>

namespace {

// Traps instead of using assert(), so the check survives builds with NDEBUG and the fuzzer records
// the input as a crash.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) __builtin_trap();                                                                                 \
    } while (0)

volatile int sink;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ZuXlsxSheetReader reader;
    const bool ok = reader.openData(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    int lastRow = 0, lastColumn = 0;
    // Called even after a failed open, because the check below requires a failed reader to report
    // zero cells and -1 for both last indexes.
    const int cells = reader.listCells(lastRow, lastColumn);
    if (!ok) {
        FUZZ_CHECK(cells == 0 && lastRow == -1 && lastColumn == -1 && !reader.errorText().isEmpty());
        return 0;
    }
    FUZZ_CHECK(cells >= 0 && cells <= ZuXlsxSheetReader::kMaxCells);
    FUZZ_CHECK((cells == 0) == (lastRow == -1));
    FUZZ_CHECK(lastRow <= ZuXlsxSheetReader::kMaxRow && lastColumn <= ZuXlsxSheetReader::kMaxColumn);
    const QVector<ZuXlsxCellRange> merged = reader.mergedRanges();
    for (const ZuXlsxCellRange& r : merged)
        FUZZ_CHECK(r.firstRow <= r.lastRow && r.firstColumn <= r.lastColumn && r.firstRow >= 1);
    ZuMotorModelFileInfoList list;
    // Row 1 is skipped, and stopping at row 199 bounds the work per input however high the last
    // row is. With lastRow at -1 the loop does not run.
    for (int row = 2; row <= lastRow && row < 200; ++row) {
        QStringList texts;
        for (int c = 1; c <= 7; ++c) {
            QVariant v = reader.read(row, c);
            // A merged cell takes its text from the first row of its range: with rows 4 to 6
            // merged in column 2, row 5 reads row 4. The first range that matches wins.
            for (const ZuXlsxCellRange& r : merged)
                if (c <= 3 && r.contains(row, c)) {
                    v = reader.read(r.firstRow, c);
                    break;
                }
            // A value without a text form still adds an empty string, so later columns keep their
            // position.
            texts.append(v.canConvert<QString>() ? v.toString() : QString());
        }
        ZuMotorModelInfo info;
        if (info.parseRow(texts.join(QStringLiteral(",")), QStringLiteral(","))) list.addModelInfo(info);
    }
    sink = list.groupCount() + reader.sheetCount();
    return 0;
}
