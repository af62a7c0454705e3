/*
 * Unzips an xlsx workbook and turns its first sheet into a table of cells plus a list of merged
 * ranges. Both open and openData reset the reader, wrap their source in an Archive and pass it to
 * load, which checks the archive directory, finds the sheet's path through the workbook part,
 * reads the shared strings and then the sheet. That order matters because text cells hold only an
 * index into the shared strings. A failing step ends in fail, which keeps the message and empties
 * the tables, so a failed load leaves no half-read sheet behind.
 */
#include "zuxlsxsheetreader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <memory>

void ZuMemorySheet::setCell(int row, int column, const QVariant& value)
{
    m_cells.insert(cellKey(row, column), value);
    // The bounds only grow, and a cell stored without a value widens them too.
    m_lastRow = qMax(m_lastRow, row);
    m_lastColumn = qMax(m_lastColumn, column);
}

// Returns the number of stored cells, not the area: with only B2 and D10 set, the last row is 10,
// the last column 4 and the result 2.
int ZuMemorySheet::listCells(int& lastRow, int& lastColumn) const
{
    lastRow = m_lastRow;
    lastColumn = m_lastColumn;
    return m_cells.size();
}

QVariant ZuMemorySheet::read(int row, int column) const
{
    // Rows and columns count from 1. A position that was never stored also gives an invalid
    // QVariant, so a caller can't tell it from a stored empty cell.
    if (row < 1 || column < 1) return QVariant();
    return m_cells.value(cellKey(row, column));
}

// The zip archive behind a workbook, read entry by entry within the byte limits.
class ZuXlsxSheetReader::Archive {
public:
    // The device is borrowed and must outlive the archive.
    explicit Archive(QIODevice* device)
        : m_zip(device)
    {
    }
    explicit Archive(const QString& path)
        : m_zip(path)
    {
    }

    // Opens the archive and refuses it when any entry is encrypted.
    bool open(QString& why)
    {
        if (!m_zip.open(QuaZip::mdUnzip)) {
            why = QStringLiteral("not a zip archive");
            return false;
        }
        // This walks the directory only; no entry is unpacked yet.
        for (bool more = m_zip.goToFirstFile(); more; more = m_zip.goToNextFile()) {
            QuaZipFileInfo64 info;
            if (!m_zip.getCurrentFileInfo(&info)) {
                why = QStringLiteral("unreadable archive directory");
                return false;
            }
            if (info.isEncrypted()) {
                why = QStringLiteral("encrypted entry %1").arg(info.name);
                return false;
            }
        }
        // goToNextFile returns false both at the end of the list and on an error, so the error
        // code has to tell a full walk from a broken directory.
        if (m_zip.getZipError() != UNZ_OK) {
            why = QStringLiteral("unreadable archive directory");
            return false;
        }
        return true;
    }

    // Moves the archive's current entry as a side effect; read selects its own entry again, so a
    // call to this in between does no harm.
    bool has(const QString& name) { return m_zip.setCurrentFile(name, QuaZip::csInsensitive); }

    // The whole entry; false when it is missing, broken or past a limit.
    bool read(const QString& name, QByteArray& out, QString& why)
    {
        out.clear();
        if (!m_zip.setCurrentFile(name, QuaZip::csInsensitive)) {
            why = QStringLiteral("missing entry %1").arg(name);
            return false;
        }
        QuaZipFile file(&m_zip);
        if (!file.open(QIODevice::ReadOnly)) {
            why = QStringLiteral("unreadable entry %1").arg(name);
            return false;
        }
        constexpr int kChunk = 64 * 1024;
        char chunk[kChunk];
        bool ok = true;
        for (;;) {
            // A negative count is a read error and 0 is the end of the entry.
            const qint64 n = file.read(chunk, kChunk);
            if (n < 0) {
                why = QStringLiteral("broken entry %1").arg(name);
                ok = false;
                break;
            }
            if (n == 0) break;
            // The limits count bytes actually unpacked, not the size the directory declares, and
            // are checked before the chunk is appended. m_total runs over all entries read through
            // this archive: after a 3 MB and a 2 MB entry it stands at 5 MB.
            if (out.size() + n > kEntryCap || m_total + n > kTotalCap) {
                why = QStringLiteral("entry %1 past the size limit").arg(name);
                ok = false;
                break;
            }
            out.append(chunk, int(n));
            m_total += n;
        }
        // The checksum of a fully read entry is verified on closing, so the error code must be
        // asked after close, not before.
        file.close();
        if (ok && file.getZipError() != UNZ_OK) {
            why = QStringLiteral("broken entry %1").arg(name);
            ok = false;
        }
        // Callers never get the part that was read before a failure.
        if (!ok) out.clear();
        return ok;
    }

private:
    QuaZip m_zip;
    qint64 m_total = 0;
};

namespace {

// A DTD anywhere in a part is refused; callers read the rest with the usual stream calls.
bool refusedDtd(const QXmlStreamReader& xml)
{
    // Predefined entities such as &amp; arrive as plain characters and are not caught here.
    return xml.tokenType() == QXmlStreamReader::DTD || xml.tokenType() == QXmlStreamReader::EntityReference;
}

// "A1" style: letters then digits; row and column from 1, within XFD1048576.
bool parseCellRef(const QStringRef& ref, int& row, int& column)
{
    // Row and column are written only on success. Lower-case letters are accepted, and "A0" or a
    // reference lacking either part is refused.
    int i = 0;
    qint64 c = 0;
    while (i < ref.size() && ref.at(i).isLetter()) {
        const ushort u = ref.at(i).toUpper().unicode();
        if (u < 'A' || u > 'Z') return false;
        // Letters are digits in base 26 running from 1 to 26: for "AB12", A gives 1, then B gives
        // 1 * 26 + 2 = 28. Testing the limit after each letter stops a long run before it can
        // overflow; the row digits work the same way.
        c = c * 26 + (u - 'A' + 1);
        if (c > ZuXlsxSheetReader::kMaxColumn) return false;
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        const ushort u = ref.at(i).unicode();
        if (u < '0' || u > '9') return false;
        r = r * 10 + (u - '0');
        if (r > ZuXlsxSheetReader::kMaxRow) return false;
    }
    if (r < 1) return false;
    row = int(r);
    column = int(c);
    return true;
}

// The text of a rich or plain string element (<si>, <is>): its <t> texts outside <rPh>.
bool readStringItem(QXmlStreamReader& xml, QString& text)
{
    // Expects the reader on the element's start tag and leaves it on the matching end tag. The
    // name is copied because the reader's own reference doesn't survive the next read.
    const QString end = xml.name().toString();
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (refusedDtd(xml)) return false;
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh")) {
                ++phonetic;
            } else if (xml.name() == QLatin1String("t")) {
                // This consumes everything up to </t>, so it must run for phonetic text too, which
                // is then dropped. The pieces of rich text are joined: "Ab" and "c" in two runs
                // give "Abc".
                const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (xml.hasError()) return false;
                if (phonetic == 0) text += t;
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh")) {
                --phonetic;
            } else if (xml.name() == end && phonetic == 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Always returns false, so callers can set the error and leave in one statement. With an empty
// message it serves as the reset before a load.
bool ZuXlsxSheetReader::fail(const QString& why)
{
    m_error = why;
    m_cells.clear();
    m_merged.clear();
    m_strings.clear();
    m_sheets = 0;
    m_lastRow = -1;
    m_lastColumn = -1;
    return false;
}

bool ZuXlsxSheetReader::open(const QString& path)
{
    fail(QString());
    if (!QFile::exists(path)) return fail(QStringLiteral("no such file"));
    Archive archive(path);
    return load(archive);
}

bool ZuXlsxSheetReader::openData(const QByteArray& bytes)
{
    fail(QString());
    // QBuffer needs a pointer to a non-const array. The locals are destroyed in reverse order, so
    // the archive goes before its buffer, and the buffer before its bytes.
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly)) return fail(QStringLiteral("unreadable data"));
    Archive archive(&buffer);
    return load(archive);
}

bool ZuXlsxSheetReader::load(Archive& archive)
{
    QString why;
    if (!archive.open(why)) return fail(why);
    QString sheetPath;
    // Both steps have already called fail with their own message, so it is only passed on here.
    if (!readWorkbook(archive, sheetPath)) return false;
    if (!readSharedStrings(archive)) return false;
    // A workbook without sheets is a successful load with no cells.
    if (m_sheets == 0) return true;
    QByteArray sheet;
    if (!archive.read(sheetPath, sheet, why)) return fail(why);
    return readSheet(sheet);
}

bool ZuXlsxSheetReader::readWorkbook(Archive& archive, QString& sheetPath)
{
    QString why;
    QByteArray bytes;
    if (!archive.read(QStringLiteral("xl/workbook.xml"), bytes, why)) return fail(why);
    int sheets = 0;
    QString firstId;
    {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            xml.readNext();
            if (refusedDtd(xml)) return fail(QStringLiteral("DTD in the workbook"));
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
                if (sheets == 0) {
                    // name() leaves out the namespace prefix, so r:id matches whatever the prefix
                    // is, while sheetId does not.
                    for (const QXmlStreamAttribute& a : xml.attributes())
                        if (a.name() == QLatin1String("id")) firstId = a.value().toString();
                }
                if (++sheets > kMaxStrings) return fail(QStringLiteral("too many sheets"));
            }
        }
        if (xml.hasError()) return fail(QStringLiteral("workbook: %1").arg(xml.errorString()));
    }
    m_sheets = sheets;
    // This default stays in force when the sheet has no relation id, the relations part is absent
    // or no relation matches.
    sheetPath = QStringLiteral("xl/worksheets/sheet1.xml");
    if (sheets == 0 || firstId.isEmpty()) return true;

    const QString relsName = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (!archive.has(relsName)) return true;
    if (!archive.read(relsName, bytes, why)) return fail(why);
    QXmlStreamReader xml(bytes);
    QString target;
    while (!xml.atEnd()) {
        xml.readNext();
        if (refusedDtd(xml)) return fail(QStringLiteral("DTD in the workbook relations"));
        // The first match wins, but the loop runs on so that a DTD or a syntax error further down
        // still fails the load.
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship") && target.isEmpty()) {
            const QXmlStreamAttributes attrs = xml.attributes();
            if (attrs.value(QLatin1String("Id")) == firstId) target = attrs.value(QLatin1String("Target")).toString();
        }
    }
    if (xml.hasError()) return fail(QStringLiteral("workbook relations: %1").arg(xml.errorString()));
    if (target.isEmpty()) return true;
    // A leading slash means the archive root; other targets are relative to xl.
    // "/xl/worksheets/a.xml" and "worksheets/a.xml" both give "xl/worksheets/a.xml".
    if (target.startsWith(QLatin1Char('/')))
        sheetPath = QDir::cleanPath(target.mid(1));
    else
        sheetPath = QDir::cleanPath(QStringLiteral("xl/") + target);
    // cleanPath folds the parent steps first: "../data/a.xml" becomes "data/a.xml" and passes,
    // while "../../a.xml" becomes "../a.xml" and is refused.
    if (sheetPath.startsWith(QLatin1String("../")) || sheetPath.isEmpty())
        return fail(QStringLiteral("sheet target outside the archive"));
    return true;
}

bool ZuXlsxSheetReader::readSharedStrings(Archive& archive)
{
    const QString name = QStringLiteral("xl/sharedStrings.xml");
    // The part is optional, since a sheet of numbers or inline text needs no shared strings.
    if (!archive.has(name)) return true;
    QString why;
    QByteArray bytes;
    if (!archive.read(name, bytes, why)) return fail(why);
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (refusedDtd(xml)) return fail(QStringLiteral("DTD in the shared strings"));
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            if (m_strings.size() >= kMaxStrings) return fail(QStringLiteral("too many shared strings"));
            QString text;
            if (!readStringItem(xml, text)) {
                if (refusedDtd(xml)) return fail(QStringLiteral("DTD in the shared strings"));
                return fail(QStringLiteral("shared strings: %1").arg(xml.errorString()));
            }
            // Empty strings are appended too, because cells refer to entries by position.
            m_strings.append(text);
        }
    }
    if (xml.hasError()) return fail(QStringLiteral("shared strings: %1").arg(xml.errorString()));
    return true;
}

bool ZuXlsxSheetReader::readSheet(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    int row = 0; // current row
    int column = 0; // last column of the current row
    bool inData = false;
    const auto dtd = [this] { return fail(QStringLiteral("DTD in the sheet")); };
    while (!xml.atEnd()) {
        xml.readNext();
        if (refusedDtd(xml)) return dtd();
        if (xml.isEndElement() && xml.name() == QLatin1String("sheetData")) inData = false;
        if (!xml.isStartElement()) continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("sheetData")) {
            inData = true;
        } else if (inData && name == QLatin1String("row")) {
            const QStringRef r = xml.attributes().value(QLatin1String("r"));
            // Row numbers may be left out: an unnumbered row after row 5 is row 6.
            if (r.isEmpty()) {
                ++row;
            } else {
                bool ok = false;
                const int n = r.toInt(&ok);
                if (!ok || n < 1) return fail(QStringLiteral("bad row number"));
                row = n;
            }
            if (row > kMaxRow) return fail(QStringLiteral("row past the last one"));
            column = 0;
        } else if (inData && name == QLatin1String("c")) {
            const QXmlStreamAttributes attrs = xml.attributes();
            const QStringRef ref = attrs.value(QLatin1String("r"));
            // Without a reference the cell follows the last one, so after C5 comes D5.
            int r = row < 1 ? 1 : row;
            int c = column + 1;
            if (!ref.isEmpty()) {
                if (!parseCellRef(ref, r, c)) return fail(QStringLiteral("bad cell reference"));
            } else if (c > kMaxColumn) {
                return fail(QStringLiteral("column past the last one"));
            }
            // The cell's own reference wins over the row element's number, and later cells without
            // one continue from it.
            row = r;
            column = c;
            const QString type = attrs.value(QLatin1String("t")).toString();
            QString value;
            QString inlineText;
            bool hasValue = false, hasInline = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (refusedDtd(xml)) return dtd();
                if (xml.isEndElement() && xml.name() == QLatin1String("c")) break;
                if (!xml.isStartElement()) continue;
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    hasValue = true;
                } else if (xml.name() == QLatin1String("is")) {
                    if (!readStringItem(xml, inlineText)) break;
                    hasInline = true;
                } else if (xml.name() == QLatin1String("f")) {
                    xml.skipCurrentElement(); // the cached value in <v> is what counts
                }
                if (refusedDtd(xml)) return dtd();
            }
            // Leaves the outer loop as well, so the broken cell is not stored and the check at the
            // end reports the error.
            if (xml.hasError()) break;
            QVariant cell;
            if (type == QLatin1String("s")) {
                if (hasValue) {
                    bool ok = false;
                    const int index = value.trimmed().toInt(&ok);
                    // With three shared strings the valid indexes are 0 to 2; without the shared
                    // strings part every index fails.
                    if (!ok || index < 0 || index >= m_strings.size())
                        return fail(QStringLiteral("shared string index out of range"));
                    cell = m_strings.at(index);
                }
            } else if (type == QLatin1String("inlineStr")) {
                if (hasInline)
                    cell = inlineText;
                else if (hasValue)
                    cell = value;
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                if (hasValue) cell = value;
            } else if (type == QLatin1String("b")) {
                if (hasValue) cell = value.trimmed() == QLatin1String("1");
            } else if (hasValue && !value.trimmed().isEmpty()) {
                // Numbers are stored as double, and text that doesn't parse is kept as a string.
                // Styles are not read, so a date saved as a serial number stays a plain number.
                bool ok = false;
                const double d = value.trimmed().toDouble(&ok);
                cell = ok ? QVariant(d) : QVariant(value);
            }
            // A repeated reference replaces its cell and adds nothing to the count, so it is still
            // accepted at the limit.
            if (!m_cells.contains(cellKey(r, c)) && m_cells.size() >= kMaxCells)
                return fail(QStringLiteral("too many cells"));
            setCell(r, c, cell);
        } else if (name == QLatin1String("mergeCell")) {
            // Merged ranges are taken without the inData test because they stand after the
            // sheetData element.
            const QStringRef ref = xml.attributes().value(QLatin1String("ref"));
            const int colon = ref.indexOf(QLatin1Char(':'));
            ZuXlsxCellRange range;
            bool ok = false;
            if (colon < 0)
                ok = parseCellRef(ref, range.firstRow, range.firstColumn);
            else
                ok = parseCellRef(ref.left(colon), range.firstRow, range.firstColumn)
                    && parseCellRef(ref.mid(colon + 1), range.lastRow, range.lastColumn);
            if (!ok) return fail(QStringLiteral("bad merged range"));
            if (colon < 0) {
                range.lastRow = range.firstRow;
                range.lastColumn = range.firstColumn;
            }
            // Rows and columns are put in order separately: "A5:C1" becomes rows 1 to 5 and
            // columns 1 to 3.
            if (range.lastRow < range.firstRow) std::swap(range.firstRow, range.lastRow);
            if (range.lastColumn < range.firstColumn) std::swap(range.firstColumn, range.lastColumn);
            if (m_merged.size() >= kMaxCells) return fail(QStringLiteral("too many merged ranges"));
            // Only the range is recorded; the cells it covers keep whatever they hold.
            m_merged.append(range);
        }
    }
    if (xml.hasError()) return fail(QStringLiteral("sheet: %1").arg(xml.errorString()));
    return true;
}
