#include "zuwidgetutil.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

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
// plain runs and FONT runs, not nested) as the label would, with one text layout made when the
// text changes: the label lays a rich text out as a document again and again. A label with a
// frame, a drawn background or another text paints itself.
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

    bool paint()
    {
        QLabel* l = m_label;
        const QString& text = l->text();
        if (l->frameShape() != QFrame::NoFrame || l->frameWidth() != 0 || !l->isEnabled() || l->wordWrap()
            || l->testAttribute(Qt::WA_StyledBackground) || l->textFormat() == Qt::PlainText
            || !Qt::mightBeRichText(text) || l->margin() != 0 || l->indent() > 0 || l->hasSelectedText())
            return false;
        if (l->font() != m_font) {
            m_font = l->font();
            m_formats.clear();
            m_text.clear();
        }
        const QRect cr = l->contentsRect();
        const int align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (text != m_text || cr.width() != m_width || align != m_align) {
            m_text.clear();
            std::vector<Run> runs;
            if (!parse(text, runs)) return false;
            QString plain;
            QVector<QTextLayout::FormatRange> formats;
            for (const Run& r : runs) {
                formats.append({ plain.size(), r.text.size(), formatOf(r.tag) });
                plain += r.text;
            }
            m_layout.reset(new QTextLayout(plain, m_font));
            QTextOption option { Qt::Alignment(align) };
            option.setWrapMode(QTextOption::ManualWrap);
            m_layout->setTextOption(option);
            m_layout->setFormats(formats);
            m_layout->setCacheEnabled(true);
            m_layout->beginLayout();
            QTextLine line = m_layout->createLine();
            line.setLineWidth(cr.width());
            line.setPosition(QPointF(0, 0));
            m_layout->endLayout();
            m_height = line.height();
            m_text = text;
            m_width = cr.width();
            m_align = align;
        }
        // Placed as the label places its document: centred, at the top or at the bottom.
        qreal y = 0;
        if (align & Qt::AlignVCenter)
            y = qMax((cr.height() - m_height) / 2, qreal(0));
        else if (align & Qt::AlignBottom)
            y = qMax(cr.height() - m_height, qreal(0));
        const QRect lr = QRectF(cr.x(), y + cr.y(), cr.width(), cr.height()).toAlignedRect();
        QStyleOption opt;
        opt.initFrom(l);
        QPainter painter(l);
        painter.translate(lr.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), lr.size()));
        painter.setPen(opt.palette.color(l->foregroundRole()));
        m_layout->draw(&painter, QPointF(0, 0));
        return true;
    }

    QLabel* m_label;
    QFont m_font;
    QHash<QString, QTextCharFormat> m_formats;
    std::unique_ptr<QTextLayout> m_layout;
    QString m_text; // what the layout holds
    int m_width = -1;
    int m_align = 0;
    qreal m_height = 0;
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
    const QSize hint = label->sizeHint();
    const QSize held = fixed ? label->minimumSize() : label->size();
    if (!fixed || hint.width() > held.width() || hint.height() > held.height())
        label->setFixedSize(held.expandedTo(hint));
    if (known == table.constEnd())
        QObject::connect(label, &QObject::destroyed, [](QObject* gone) { readoutFits().remove(gone); });
    table.insert(label, qMax(fits, advance));
}

QString zuDialogButtonStyle()
{
    return QString::fromUtf8(
        "QPushButton{border: 1px solid black;border-radius: 3px;background-color:white;font-family:微软雅黑;font:"
        "10pt;}QPushButton:hover{border: 1px solid black;border-radius: "
        "3px;background-color:white;font-family:微软雅黑;font:9pt;}QPushButton:pressed{border: 1px solid "
        "black;border-radius: 3px;background-color:white;font-family:微软雅黑;font:11pt;}");
}
