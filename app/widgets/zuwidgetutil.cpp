#include "zuwidgetutil.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTextDocument>
#include <QWidget>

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

QString zuDialogButtonStyle()
{
    return QString::fromUtf8(
        "QPushButton{border: 1px solid black;border-radius: 3px;background-color:white;font-family:微软雅黑;font:"
        "10pt;}QPushButton:hover{border: 1px solid black;border-radius: "
        "3px;background-color:white;font-family:微软雅黑;font:9pt;}QPushButton:pressed{border: 1px solid "
        "black;border-radius: 3px;background-color:white;font-family:微软雅黑;font:11pt;}");
}
