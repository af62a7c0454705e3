#pragma once
// The first sheet of a spreadsheet, as the motor-data import reads it: its listed cells, its
// merged ranges and one cell's value. ZuXlsxSheetReader reads an .xlsx file (or its bytes);
// ZuMemorySheet holds cells set by code.
//
// Listed cells: every <c> element of the sheet counts, a blank cell that only carries a style
// included. Spreadsheet programs write the covered cells of a merged area that way, and the
// import's check that the sheet is a full rectangle relies on it. A position listed twice counts
// once.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

struct ZuXlsxCellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};

class ZuSheetSource {
public:
    virtual ~ZuSheetSource() = default;
    virtual int sheetCount() const = 0;
    // Cells of sheet 0 (rows and columns from 1): their number, and the largest row and column
    // among them; both stay -1 when the sheet lists none.
    virtual int listCells(int& lastRow, int& lastColumn) const = 0;
    // Merged ranges of sheet 0 in the order the sheet lists them.
    virtual QVector<ZuXlsxCellRange> mergedRanges() const = 0;
    // A text (QString), a number (double), a truth value (bool) or invalid for an empty cell.
    virtual QVariant read(int row, int column) const = 0;
};

class ZuMemorySheet : public ZuSheetSource {
public:
    explicit ZuMemorySheet(int sheets = 1)
        : m_sheets(sheets)
    {
    }
    void setCell(int row, int column, const QVariant& value);
    void addMergedRange(const ZuXlsxCellRange& range) { m_merged.append(range); }

    int sheetCount() const override { return m_sheets; }
    int listCells(int& lastRow, int& lastColumn) const override;
    QVector<ZuXlsxCellRange> mergedRanges() const override { return m_merged; }
    QVariant read(int row, int column) const override;

protected:
    static quint64 cellKey(int row, int column) { return quint64(row) << 16 | quint64(column); }

    int m_sheets;
    int m_lastRow = -1;
    int m_lastColumn = -1;
    QHash<quint64, QVariant> m_cells;
    QVector<ZuXlsxCellRange> m_merged;
};

class ZuXlsxSheetReader : public ZuMemorySheet {
public:
    // Limits of one archive: an entry is read up to kEntryCap bytes, all entries together up to
    // kTotalCap, whatever sizes the archive declares.
    static constexpr qint64 kEntryCap = 32LL << 20;
    static constexpr qint64 kTotalCap = 64LL << 20;
    // The largest row and column a reference may name (XFD1048576), and the most cells and
    // shared strings one file may hold.
    static constexpr int kMaxRow = 1048576;
    static constexpr int kMaxColumn = 16384;
    static constexpr int kMaxCells = 1 << 20;
    static constexpr int kMaxStrings = 1 << 20;

    ZuXlsxSheetReader()
        : ZuMemorySheet(0)
    {
    }

    // Reads the workbook and its first sheet. False for anything that is not a readable, plain
    // (unencrypted, DTD-free) workbook within the limits; errorText() says why (not translated).
    bool open(const QString& path);
    bool openData(const QByteArray& bytes);
    QString errorText() const { return m_error; }

private:
    class Archive;
    bool load(Archive& archive);
    bool readWorkbook(Archive& archive, QString& sheetPath);
    bool readSharedStrings(Archive& archive);
    bool readSheet(const QByteArray& xml);
    bool fail(const QString& why);

    QVector<QString> m_strings;
    QString m_error;
};
