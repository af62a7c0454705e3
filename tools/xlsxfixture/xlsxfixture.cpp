// xlsxfixture LAYOUT.json OUT.xlsx
// LAYOUT: {"rows": [[cell, ...], ...], "merges": [[firstRow, firstColumn, lastRow, lastColumn, value], ...],
//        "constantMemory": bool, "emptyFirstSheet": bool}
// Rows and columns of merges count from 1. A cell is a text, a number or null (left out); an
// empty text is a styled blank. A merge writes its covered cells as styled blanks; a number goes
// over the range's first cell.
// constantMemory writes texts as inline strings; emptyFirstSheet puts the rows on a second sheet.
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <xlsxwriter.h>

namespace {

void writeCell(lxw_worksheet* ws, int row, int column, const QJsonValue& value, lxw_format* format, lxw_format* blank)
{
    if (value.isString() && value.toString().isEmpty()) {
        // An empty text is a styled blank, as spreadsheet programs keep a cleared cell.
        worksheet_write_blank(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), format ? format : blank);
    } else if (value.isString()) {
        const QByteArray text = value.toString().toUtf8();
        worksheet_write_string(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), text.constData(), format);
    } else if (value.isDouble()) {
        worksheet_write_number(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), value.toDouble(), format);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: xlsxfixture LAYOUT.json OUT.xlsx\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "xlsxfixture: cannot read %s\n", argv[1]);
        return 1;
    }
    const QJsonObject layout = QJsonDocument::fromJson(in.readAll()).object();
    lxw_workbook_options options {};
    options.constant_memory = layout.value(QStringLiteral("constantMemory")).toBool() ? 1 : 0;
    lxw_workbook* wb = workbook_new_opt(argv[2], &options);
    if (!wb) return 1;
    if (layout.value(QStringLiteral("emptyFirstSheet")).toBool()) workbook_add_worksheet(wb, nullptr);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* merged = workbook_add_format(wb);
    format_set_align(merged, LXW_ALIGN_CENTER);
    lxw_format* blank = workbook_add_format(wb);
    format_set_align(blank, LXW_ALIGN_LEFT);
    const QJsonArray rows = layout.value(QStringLiteral("rows")).toArray();
    for (int r = 0; r < rows.size(); ++r) {
        const QJsonArray cells = rows.at(r).toArray();
        for (int c = 0; c < cells.size(); ++c)
            writeCell(ws, r + 1, c + 1, cells.at(c), nullptr, blank);
    }
    for (const QJsonValue& m : layout.value(QStringLiteral("merges")).toArray()) {
        const QJsonArray a = m.toArray();
        const int r1 = a.at(0).toInt(), c1 = a.at(1).toInt(), r2 = a.at(2).toInt(), c2 = a.at(3).toInt();
        const QJsonValue value = a.at(4);
        const QByteArray text = value.isString() ? value.toString().toUtf8() : QByteArray();
        worksheet_merge_range(
            ws, lxw_row_t(r1 - 1), lxw_col_t(c1 - 1), lxw_row_t(r2 - 1), lxw_col_t(c2 - 1), text.constData(), merged);
        if (!value.isString()) writeCell(ws, r1, c1, value, merged, blank);
    }
    const lxw_error error = workbook_close(wb);
    if (error != LXW_NO_ERROR) {
        std::fprintf(stderr, "xlsxfixture: %s\n", lxw_strerror(error));
        return 1;
    }
    return 0;
}
