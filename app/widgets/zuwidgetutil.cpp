#include "zuwidgetutil.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

QPoint zuClampToParent(const QWidget* widget, const QPoint& pos)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow()) return pos;
    const int x = qMax(0, qMin(pos.x(), parent->width() - widget->width()));
    const int y = qMax(0, qMin(pos.y(), parent->height() - widget->height()));
    return QPoint(x, y);
}

Qt::WindowFlags zuFramelessDialogFlags()
{
    return Qt::Dialog | Qt::FramelessWindowHint;
}

void zuPaintRoundedPanel(QWidget* widget, const QColor& outline, qreal radius)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 2));
    painter.setBrush(QBrush(Qt::white));
    painter.drawRoundedRect(QRect(0, 0, widget->width(), widget->height()), radius, radius, Qt::AbsoluteSize);
}

ZuScaledPicture::ZuScaledPicture(const QString& file)
    : m_file(file)
{
}

const QPixmap& ZuScaledPicture::at(const QSize& size)
{
    if (!m_loaded) {
        if (!m_source.load(m_file)) m_source = QPixmap();
        m_loaded = true;
    }
    if (!m_source.isNull() && m_scaled.size() != size && !size.isEmpty()) {
        m_scaled = m_source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        ++m_scales;
    }
    return m_scaled;
}

void ZuScaledPicture::paint(QPainter& painter, const QWidget* widget, const QRect& exposed)
{
    const QPixmap& picture = at(widget->size());
    if (picture.isNull()) return;
    const QRect part = exposed.intersected(widget->rect());
    if (!part.isEmpty()) painter.drawPixmap(part, picture, part);
}

void zuPaintDialogBackground(QWidget* widget, const QRect& exposed)
{
    // One scaled copy per size: the dialogs that share the picture are mostly of a few sizes.
    const QSize size = widget->size();
    const QString key = QStringLiteral("zu-dialogbackground-%1x%2").arg(size.width()).arg(size.height());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        ZuScaledPicture source(QStringLiteral(":/images/utils/dialogbackground.png"));
        picture = source.at(size);
        if (picture.isNull()) return;
        QPixmapCache::insert(key, picture);
    }
    const QRect part = exposed.intersected(widget->rect());
    if (part.isEmpty()) return;
    QPainter painter(widget);
    painter.drawPixmap(part, picture, part);
}

namespace {

// Width of a readout text's characters in the label's font, markup left out. Every readout
// text of a label is measured the same way, so a text no wider than one that fitted fits too.
int readoutAdvance(const QLabel* label, const QString& text)
{
    if (!Qt::mightBeRichText(text)) return label->fontMetrics().horizontalAdvance(text);
    QString plain;
    plain.reserve(text.size());
    bool inTag = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('<'))
            inTag = true;
        else if (c == QLatin1Char('>'))
            inTag = false;
        else if (!inTag)
            plain += c;
    }
    return label->fontMetrics().horizontalAdvance(plain);
}

// Paints a readout's rich text of coloured runs ("[<FONT COLOR=\"#FF0000\">1.5</FONT>, ...]":
// plain runs and FONT runs, not nested) as the label would, from text layouts of the runs made
// when the text changes: the label lays a rich text out as a document again and again. A wrapped
// text of more than one line is drawn from a document set up as the label's own, where a new text
// types over the runs that changed (the label reads each new text anew and lays its document out
// four times over). A label with a frame, a drawn background or another text paints itself.
class ReadoutPainter : public QObject {
public:
    explicit ReadoutPainter(QLabel* label)
        : QObject(label)
        , m_label(label)
    {
        setObjectName(QLatin1String(kName));
        label->installEventFilter(this);
    }

    static void attach(QLabel* label)
    {
        if (!label->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly)) new ReadoutPainter(label);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_label || event->type() != QEvent::Paint) return false;
        return paint();
    }

private:
    static constexpr const char* kName = "zu-readout-painter";

    struct Run {
        QString text;
        QString tag; // the FONT opening tag; empty: a plain run
    };

    // The runs of a rich text of the simple kind; false for any other text.
    static bool parse(const QString& text, std::vector<Run>& runs)
    {
        runs.clear();
        QString tag;
        int i = 0;
        while (i < text.size()) {
            if (text.at(i) == QLatin1Char('<')) {
                const int end = text.indexOf(QLatin1Char('>'), i);
                if (end < 0) return false;
                const QString t = text.mid(i, end - i + 1);
                if (t.compare(QLatin1String("</FONT>"), Qt::CaseInsensitive) == 0) {
                    if (tag.isEmpty()) return false;
                    tag.clear();
                } else if (t.startsWith(QLatin1String("<FONT "), Qt::CaseInsensitive) && tag.isEmpty()) {
                    tag = t;
                } else {
                    return false;
                }
                i = end + 1;
                continue;
            }
            int end = text.indexOf(QLatin1Char('<'), i);
            if (end < 0) end = text.size();
            const QString run = text.mid(i, end - i);
            // Entities and white space other than single spaces inside the text: the document's
            // own rules apply.
            for (int k = 0; k < run.size(); ++k) {
                const QChar c = run.at(k);
                if (c == QLatin1Char('&') || c == QLatin1Char('>')) return false;
                if (c.isSpace()
                    && (c != QLatin1Char(' ') || (k > 0 && run.at(k - 1).isSpace()) || (runs.empty() && k == 0)
                        || (end == text.size() && k + 1 == run.size())))
                    return false;
            }
            runs.push_back({ run, tag });
            i = end;
        }
        return tag.isEmpty() && !runs.empty();
    }

    // The character format the document gives a run: its font resolved against the label's.
    QTextCharFormat formatOf(const QString& tag)
    {
        const auto known = m_formats.constFind(tag);
        if (known != m_formats.constEnd()) return *known;
        QTextDocument doc;
        doc.setDefaultFont(m_label->font());
        doc.setHtml(tag.isEmpty() ? QStringLiteral("x") : tag + QStringLiteral("x</FONT>"));
        const QTextCharFormat got = doc.begin().begin().fragment().charFormat();
        QTextCharFormat f;
        f.setFont(got.font());
        if (got.hasProperty(QTextFormat::ForegroundBrush)) f.setForeground(got.foreground());
        m_formats.insert(tag, f);
        return f;
    }

    // One run laid out on its own line: runs of another format are shaped apart in the label's
    // line too, and set side by side on one baseline.
    struct Piece {
        QString tag;
        QString text;
        QColor colour; // invalid: the label's
        std::unique_ptr<QTextLayout> layout;
        qreal ascent = 0;
        qreal descent = 0;
        qreal advance = 0;
    };

    void layOut(const std::vector<Run>& runs)
    {
        std::vector<Piece> pieces;
        pieces.reserve(runs.size());
        for (const Run& r : runs) {
            // A run that did not change keeps its layout.
            auto same = std::find_if(m_pieces.begin(), m_pieces.end(),
                [&r](const Piece& p) { return p.layout && p.tag == r.tag && p.text == r.text; });
            if (same != m_pieces.end()) {
                pieces.push_back(std::move(*same));
                continue;
            }
            Piece p;
            p.tag = r.tag;
            p.text = r.text;
            const QTextCharFormat f = formatOf(r.tag);
            if (f.hasProperty(QTextFormat::ForegroundBrush)) p.colour = f.foreground().color();
            p.layout.reset(new QTextLayout(r.text, f.font().resolve(m_font)));
            QTextOption option;
            option.setWrapMode(QTextOption::ManualWrap);
            p.layout->setTextOption(option);
            p.layout->setCacheEnabled(true);
            p.layout->beginLayout();
            QTextLine line = p.layout->createLine();
            line.setLineWidth(1e6);
            line.setPosition(QPointF(0, 0));
            p.layout->endLayout();
            p.ascent = line.ascent();
            p.descent = line.descent();
            p.advance = line.horizontalAdvance();
            pieces.push_back(std::move(p));
        }
        m_pieces = std::move(pieces);
    }

    // The rectangle the text of that height is drawn in, placed as the label places its document
    // in the contents: centred, at the top or at the bottom.
    static QRect placed(const QRect& cr, int align, qreal height)
    {
        qreal y = 0;
        if (align & Qt::AlignVCenter)
            y = qMax((cr.height() - height) / 2, qreal(0));
        else if (align & Qt::AlignBottom)
            y = qMax(cr.height() - height, qreal(0));
        return QRectF(cr.x(), y + cr.y(), cr.width(), cr.height()).toAlignedRect();
    }

    bool paint()
    {
        QLabel* l = m_label;
        const QString& text = l->text();
        if (l->frameShape() != QFrame::NoFrame || l->frameWidth() != 0 || !l->isEnabled()
            || l->testAttribute(Qt::WA_StyledBackground) || l->textFormat() == Qt::PlainText
            || l->layoutDirection() != Qt::LeftToRight || !Qt::mightBeRichText(text) || l->margin() != 0
            || l->indent() > 0 || l->hasSelectedText())
            return false;
        if (l->font() != m_font) {
            m_font = l->font();
            m_formats.clear();
            m_pieces.clear();
            m_text.clear();
            m_docText.clear();
        }
        if (text != m_text) {
            m_text.clear();
            if (!parse(text, m_runs)) return false;
            m_text = text;
            m_piecesHeld = false;
        }
        const QRect cr = l->contentsRect();
        const int align = l->alignment();
        QStyleOption opt;
        opt.initFrom(l);
        // A wrapped text that took more lines than one is tried in its lines first, its runs not
        // laid out one by one unless it now takes one line.
        if (l->wordWrap() && m_lines) {
            if (lineCount(cr, align) > 1) {
                paintLines(cr, align, opt.palette);
                return true;
            }
            m_lines = false;
        }
        if (!m_piecesHeld) {
            layOut(m_runs);
            m_piecesHeld = true;
        }
        // The line: its ascent and descent are the largest of its runs, its height whole pixels
        // up; in 1/64 pixels as the layout counts.
        qreal ascent = 0;
        qreal descent = 0;
        qint64 advance64 = 0;
        for (const Piece& p : m_pieces) {
            ascent = qMax(ascent, p.ascent);
            descent = qMax(descent, p.descent);
            advance64 += qRound64(p.advance * 64);
        }
        const qreal height = std::ceil(ascent + descent);
        if (l->wordWrap() && advance64 > qint64(cr.width()) * 64) {
            m_lines = true;
            paintLines(cr, align, opt.palette);
            return true;
        }
        qint64 x64 = 0;
        if (align & Qt::AlignRight)
            x64 = qint64(cr.width()) * 64 - advance64;
        else if (align & Qt::AlignHCenter)
            x64 = (qint64(cr.width()) * 64 - advance64) / 2;
        const QRect lr = placed(cr, align, height);
        const QColor own = opt.palette.color(l->foregroundRole());
        QPainter painter(l);
        painter.translate(lr.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), lr.size()));
        qreal x = qreal(x64) / 64;
        for (const Piece& p : m_pieces) {
            painter.setPen(p.colour.isValid() ? p.colour : own);
            p.layout->draw(&painter, QPointF(x, ascent - p.ascent));
            x += p.advance;
        }
        return true;
    }

    // The document of a wrapped text as the label's: the label's font, the alignment with word
    // wrap, no margin and the contents' width, set before the text so that it is laid out once.
    QTextDocument* document(const QRect& cr, int align)
    {
        if (!m_doc) {
            m_doc.reset(new QTextDocument);
            m_doc->setUndoRedoEnabled(false);
            m_doc->setDocumentMargin(0);
        }
        if (m_doc->defaultFont() != m_font) m_doc->setDefaultFont(m_font);
        QTextOption option = m_doc->defaultTextOption();
        if (option.alignment() != Qt::Alignment(align) || option.wrapMode() != QTextOption::WordWrap) {
            option.setAlignment(Qt::Alignment(align));
            option.setWrapMode(QTextOption::WordWrap);
            m_doc->setDefaultTextOption(option);
        }
        if (m_doc->textWidth() != qreal(cr.width())) m_doc->setTextWidth(cr.width());
        fill();
        return m_doc.get();
    }

    int lineCount(const QRect& cr, int align)
    {
        QTextDocument* doc = document(cr, align);
        doc->documentLayout()->documentSize(); // laid out
        int lines = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            lines += b.layout()->lineCount();
        return lines;
    }

    // The lines of a wrapped text as the label draws them: its document placed and clipped as the
    // label places it.
    void paintLines(const QRect& cr, int align, const QPalette& palette)
    {
        QLabel* l = m_label;
        QAbstractTextDocumentLayout* layout = document(cr, align)->documentLayout();
        const QRect lr = placed(cr, align, layout->documentSize().height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette;
        if (l->foregroundRole() != QPalette::Text)
            context.palette.setColor(QPalette::Text, context.palette.color(l->foregroundRole()));
        QPainter painter(l);
        painter.translate(lr.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), lr.size()));
        layout->draw(&painter, context);
    }

    // The document made to hold the text of the runs. Runs the same in number and kind as the ones it
    // holds are typed over where they changed, each in the format its markup gave it; any other
    // text is read from its markup.
    void fill()
    {
        if (m_docText == m_text) return;
        int held = 0;
        for (const Run& r : m_docRuns)
            held += r.text.size();
        bool same = !m_docText.isEmpty() && m_docRuns.size() == m_runs.size() && m_doc->characterCount() == held + 1;
        for (size_t i = 0; same && i < m_runs.size(); ++i)
            same = m_docRuns[i].tag == m_runs[i].tag;
        if (same) {
            QTextCursor cursor(m_doc.get());
            cursor.beginEditBlock();
            int at = 0;
            for (size_t i = 0; i < m_runs.size(); ++i) {
                Run& r = m_docRuns[i];
                const QString& now = m_runs[i].text;
                if (r.text != now) {
                    cursor.setPosition(at);
                    cursor.setPosition(at + r.text.size(), QTextCursor::KeepAnchor);
                    const QTextCharFormat format = cursor.charFormat(); // of the run's last character
                    cursor.insertText(now, format);
                    r.text = now;
                }
                at += now.size();
            }
            cursor.endEditBlock();
        } else {
            m_doc->setHtml(m_text);
            m_docRuns = m_runs;
        }
        m_docText = m_text;
    }

    QLabel* m_label;
    QFont m_font;
    QHash<QString, QTextCharFormat> m_formats;
    std::vector<Piece> m_pieces;
    QString m_text; // the label's text as parsed
    std::vector<Run> m_runs; // its runs
    bool m_piecesHeld = false; // the pieces are the runs laid out
    bool m_lines = false; // the text took more lines than one
    std::unique_ptr<QTextDocument> m_doc; // the lines of a wrapped text
    QString m_docText; // what the document holds
    std::vector<Run> m_docRuns; // and its runs
};

// Per shown readout, the widest text (as readoutAdvance measures it) its held size showed. GUI
// thread only; an entry goes with its label.
QHash<const QObject*, int>& readoutFits()
{
    static QHash<const QObject*, int> fits;
    return fits;
}

} // namespace

void zuSetReadoutText(QLabel* label, const QString& text)
{
    if (!label || label->text() == text) return;
    label->setText(text);
    if (Qt::mightBeRichText(text)) ReadoutPainter::attach(label);
    if (!label->isVisible()) return; // laid out when shown; the size is taken then
    const int advance = readoutAdvance(label, text);
    const bool fixed = label->minimumSize() == label->maximumSize();
    QHash<const QObject*, int>& table = readoutFits();
    const auto known = table.constFind(label);
    const int fits = known == table.constEnd() ? 0 : *known;
    if (fixed && advance <= fits) return; // no wider than a text the held size showed
    const QSize held = fixed ? label->minimumSize() : label->size();
    // A wrapping label keeps its width (unless a word is wider) and takes the height its lines need.
    const int wrapWidth = label->wordWrap() ? qMax(held.width(), label->minimumSizeHint().width()) : 0;
    const QSize hint = label->wordWrap() ? QSize(wrapWidth, label->heightForWidth(wrapWidth)) : label->sizeHint();
    if (!fixed || hint.width() > held.width() || hint.height() > held.height())
        label->setFixedSize(held.expandedTo(hint));
    if (known == table.constEnd())
        QObject::connect(label, &QObject::destroyed, [](QObject* gone) { readoutFits().remove(gone); });
    table.insert(label, qMax(fits, advance));
}

void zuWrapBetweenWords(QLabel* label)
{
    if (!label) return;
    label->ensurePolished(); // the font of a style sheet
    const QFontMetricsF metrics(label->font());
    qreal widest = 0;
    for (const QString& run : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(run));
    const QMargins m = label->contentsMargins();
    const int indent = label->indent() > 0 ? label->indent() : 0;
    label->setWordWrap(true);
    label->setMinimumWidth(int(std::ceil(widest)) + m.left() + m.right() + 2 * label->margin() + indent);
}

QString zuDialogButtonStyle()
{
    return QString::fromUtf8(
        "QPushButton{border: 1px solid black;border-radius: 3px;background-color:white;font-family:微软雅黑;font:"
        "10pt;}QPushButton:hover{border: 1px solid black;border-radius: "
        "3px;background-color:white;font-family:微软雅黑;font:9pt;}QPushButton:pressed{border: 1px solid "
        "black;border-radius: 3px;background-color:white;font-family:微软雅黑;font:11pt;}");
}

void zuCentreOnProgramWindow(QWidget* window)
{
    if (!window || !window->isWindow()) return;
    QWidget* anchor = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!anchor || anchor == window) {
        anchor = QApplication::activeWindow();
        if (anchor == window || (anchor && !anchor->isVisible())) anchor = nullptr;
    }
    if (!anchor) {
        int largest = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == window || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            const int area = w->width() * w->height();
            if (area > largest) {
                largest = area;
                anchor = w;
            }
        }
    }
    if (!anchor) return;
    if (window->layout()) window->layout()->activate(); // at its shown size
    QRect place(QPoint(0, 0), window->frameGeometry().size());
    place.moveCenter(anchor->frameGeometry().center());
    if (const QScreen* screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        place.moveLeft(qMax(room.left(), qMin(place.left(), room.right() - place.width() + 1)));
        place.moveTop(qMax(room.top(), qMin(place.top(), room.bottom() - place.height() + 1)));
    }
    window->move(place.topLeft());
}

QString zuBreakablePath(const QString& path)
{
    QString out;
    out.reserve(path.size() + path.size() / 8);
    for (const QChar c : path) {
        out += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            out += QChar(0x200B);
        else if (c == QLatin1Char('-') || c == QLatin1Char(' '))
            out += QChar(0x2060); // a word joiner: no break after a hyphen or a space in a name
    }
    return out;
}

void zuAlignGridColumns(std::initializer_list<QGridLayout*> grids)
{
    int columns = 0;
    for (QGridLayout* grid : grids)
        columns = std::max(columns, grid->columnCount());
    std::vector<int> widest(size_t(columns), 0);
    for (QGridLayout* grid : grids) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QLayoutItem* item = grid->itemAt(i);
            if (columnSpan != 1 || item->isEmpty()) continue;
            widest[size_t(column)] = std::max(widest[size_t(column)], item->sizeHint().width());
        }
    }
    // Unchanged widths are not set again: setting one lays the grid out anew.
    for (QGridLayout* grid : grids) {
        for (int column = 0; column < columns; ++column) {
            if (grid->columnMinimumWidth(column) != widest[size_t(column)])
                grid->setColumnMinimumWidth(column, widest[size_t(column)]);
        }
    }
}
