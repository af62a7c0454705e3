/*
 * Provides the base dialog with its own title bar, and the shadow picture and nine-part image that
 * go with its frame. ZuCustomDialog nests a ZuDialogWidget, an inner widget, and in that the
 * ZuTitleBar above the content area. The title bar is an event filter on the dialog: it copies
 * title and icon from the dialog's events, and its buttons act on the dialog. The title height is
 * set through static functions of ZuFramelessHelper, so it must be passed on whenever the bar's
 * height changes.
 */
#include "zucustomdialog.h"

#include "zuframelesshelper.h"
#include "zuwidgetutil.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <cmath>

QImage makeShadowImage(int s, bool highlighted, int borderWidth)
{
    s = qMax(0, s);
    // The margin on both sides plus a 10-pixel middle, which keeps the opaque black of the fill: s
    // = 10 gives a 30 by 30 picture.
    const int size = 2 * s + 10;
    const int w = size;
    const int h = size;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 255));
    const auto put = [&image](int x, int y, QRgb rgba) {
        // Coordinates may fall outside the picture, for example x = -1 for a 1-pixel ring with s =
        // 0; such pixels are dropped.
        if (image.valid(x, y)) image.setPixel(x, y, rgba);
    };
    if (s > 0) {
        const auto shade = [s](int k) {
            // k counts pixels inward from the outer edge, and the alpha grows with it. For s = 10,
            // k = 5 gives alpha 5 and k = 10 gives 47, where the larger factor at k == s darkens
            // the line next to the middle.
            const double f = k == s ? 4.8 : 4.0;
            const double a = std::fabs((1.0 - std::cos(double(k) / double(s) * 3.14 * 0.5)) * k * f);
            return qRgba(0, 0, 0, static_cast<int>(a) & 0xFF);
        };
        for (int y = s; y <= h - s - 1; ++y) {
            for (int x = 0; x < s; ++x)
                put(x, y, shade(x + 1));
            for (int x = w - s - 1; x <= w - 1; ++x)
                put(x, y, shade(w - x));
        }
        for (int x = s; x <= w - s - 1; ++x) {
            for (int y = 0; y < s; ++y)
                put(x, y, shade(y + 1));
            for (int y = h - s - 1; y <= h - 1; ++y)
                put(x, y, shade(h - y));
        }
        const int n = s + 3;
        const auto corner = [&](int ax, int ay, int x0, int x1, int y0, int y1) {
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    // The corners fade along a circle around (ax, ay). The distance is capped at
                    // n, so k never goes below 0 and the outermost pixels are fully transparent:
                    // for s = 10, pixel (0, 0) is 18 away, capped to 13, giving k = 0 and alpha 0.
                    // The corner squares reach 3 pixels past the margin and overwrite the straight
                    // strips there, so they must be drawn last.
                    const int d = qMin(static_cast<int>(std::hypot(double(x - ax), double(y - ay))), n);
                    put(x, y, shade(s + 3 - d));
                }
            }
        };
        corner(n, n, 0, n - 1, 0, n - 1);
        corner(w - s - 3, n, w - s - 3, w - 1, 0, n - 1);
        corner(n, h - s - 3, 0, n - 1, h - s - 3, h - 1);
        corner(w - s - 3, h - s - 3, w - s - 3, w - 1, h - s - 3, h - 1);
    }
    if (borderWidth > 0) {
        const QRgb ring = highlighted ? qRgba(68, 138, 255, 255) : qRgba(165, 165, 165, 255);
        // The side strips run one row further than the middle at both ends, which closes the
        // corners of a 1-pixel ring.
        for (int y = s - 1; y <= h - s; ++y) {
            for (int x = s - borderWidth; x < s; ++x)
                put(x, y, ring);
            for (int x = w - s; x < w - s + borderWidth; ++x)
                put(x, y, ring);
        }
        for (int x = s; x <= w - s - 1; ++x) {
            for (int y = s - borderWidth; y < s; ++y)
                put(x, y, ring);
            for (int y = h - s; y < h - s + borderWidth; ++y)
                put(x, y, ring);
        }
    }
    return image;
}

bool ZuNinePatch::split(const QRect& rect, int a, int b, QRect cells[9])
{
    // Both corner sizes must be positive and below half of the rectangle. Otherwise the cells are
    // left untouched, and callers have to look at the result before using them.
    if (a <= 0 || b <= 0 || a >= rect.width() / 2 || b >= rect.height() / 2) return false;
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const int cols[3][2] = { { x1, x1 + a }, { x1 + a + 1, x2 + 1 - a }, { x2 + 2 - a, x2 + 1 } };
    const int rows[3][2] = { { y1, y1 + b }, { y1 + b + 1, y2 + 1 - b }, { y2 + 2 - b, y2 + 1 } };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            cells[r * 3 + c] = QRect(QPoint(cols[c][0], rows[r][0]), QPoint(cols[c][1], rows[r][1]));
    }
    return true;
}

bool ZuNinePatch::setImage(const QImage& newImage, int cornerWidth, int cornerHeight)
{
    clear();
    image = newImage;
    return split(QRect(QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)), cornerWidth, cornerHeight, cells);
}

void ZuNinePatch::clear()
{
    // The cells keep their old values; it is the null image that stops draw().
    if (!image.isNull()) image = QImage();
}

void ZuNinePatch::draw(QPainter* painter, const QRect& target) const
{
    QRect to[9];
    // cells[0] starts at 0 and ends at the corner size, so its right and bottom edges give back
    // the sizes passed to setImage. If no image was ever split, they are -1 and split() refuses.
    // Corners keep their size while the edges stretch to the target.
    if (image.isNull() || !split(target, cells[0].right(), cells[0].bottom(), to)) return;
    for (int i = 0; i < 9; ++i) {
        // Cell 4 is the centre; it is left unpainted, so what lies inside the frame stays visible.
        if (i != 4) painter->drawImage(QRectF(to[i]), image, QRectF(cells[i]));
    }
}

ZuDialogWidget::ZuDialogWidget(int shadowWidth, bool, QWidget* parent)
    : QWidget(parent)
    , m_shadowWidth(shadowWidth)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_MouseTracking);
    // The corner s + 1 is below half the picture's side, s + 5, so the split succeeds for every
    // margin from 0 up.
    m_shadow.setImage(makeShadowImage(shadowWidth, false, 0), shadowWidth + 1, shadowWidth + 1);
}

void ZuDialogWidget::paintEvent(QPaintEvent* event)
{
    zuPaintDialogBackground(this, event->rect());
}

ZuTitleBar::ZuTitleBar(QWidget* parent, QWidget* window, ZuDialogWidget* frame, bool maximizable)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_title(new QLabel(this))
    , m_minimize(new QPushButton(this))
    , m_maximize(new QPushButton(this))
    , m_close(new QPushButton(this))
    , m_stretch(new QWidget(this))
    , m_window(window)
    , m_frame(frame)
    , m_maximizable(maximizable)
{
    setFixedHeight(ZuFramelessHelper::titleHeight());
    setStyleSheet(QStringLiteral("background:#F2F2F2"));

    m_icon->setFixedSize(20, 20);
    m_icon->setScaledContents(true);
    m_icon->setStyleSheet(QStringLiteral("QLabel{border-image:url(:/images/utils/keldrovane.png);}"));
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_minimize->setFixedSize(27, 22);
    m_maximize->setFixedSize(27, 22);
    m_close->setFixedSize(16, 16);
    m_minimize->setObjectName(QStringLiteral("minimizeButton"));
    m_maximize->setObjectName(QStringLiteral("maximizeButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_minimize->setToolTip(QStringLiteral("Minimize"));
    m_maximize->setToolTip(QStringLiteral("Maximize"));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/utils/closebtnblack);}"
                                          "QPushButton:pressed{border-image:url(:/images/utils/closebtnwhite.png);}"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_icon);
    layout->addSpacing(5);
    layout->addWidget(m_title);
    layout->addWidget(m_stretch);
    layout->addWidget(m_minimize);
    layout->addWidget(m_maximize);
    layout->addWidget(m_close);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);

    for (QPushButton* button : { m_minimize, m_maximize, m_close }) {
        button->setCheckable(true);
        // One slot serves the three buttons and tells them apart by sender(), so it has to be
        // reached through a signal.
        connect(button, &QPushButton::clicked, this, &ZuTitleBar::onClicked);
    }
}

void ZuTitleBar::setMinimizeVisible(bool visible)
{
    m_minimize->setVisible(visible);
}
void ZuTitleBar::setMaximizeVisible(bool visible)
{
    m_maximize->setVisible(visible);
}

void ZuTitleBar::setTitleHeight(int height)
{
    // A negative height becomes 0 here, whereas ZuCustomDialog::setTitleBarHeight ignores it. The
    // signal lets the dialog pass the height on to the frameless helper.
    height = qMax(0, height);
    setFixedHeight(height);
    emit HeightChanged(height);
}

void ZuTitleBar::refreshMaximizeButton()
{
    if (!m_window) return;
    const bool maximized = m_window->isMaximized();
    const QString state = maximized ? QStringLiteral("restore") : QStringLiteral("maximize");
    m_maximize->setToolTip(maximized ? tr("Restore") : tr("Maximize"));
    // Style sheet rules that select on a property are not evaluated again when it changes; setting
    // the style polishes the button anew. The comparison avoids that work on every move and resize
    // event.
    if (m_maximize->property("maximizeProperty").toString() != state) {
        m_maximize->setProperty("maximizeProperty", state);
        m_maximize->setStyle(QApplication::style());
    }
}

void ZuTitleBar::onClicked()
{
    if (!window()->isWindow() || !m_window) return;
    QObject* button = sender();
    if (button == m_minimize) {
        m_window->showMinimized();
    } else if (button == m_maximize) {
        if (!m_maximizable) return;
        if (m_window->windowState() == Qt::WindowMaximized) {
            if (m_frame) m_frame->setContentsMargins(m_savedFrameMargins);
            m_window->showNormal();
        } else {
            if (m_frame) {
                // Save the margins before clearing them, so that the restore branch can put the
                // shadow space back. Until this branch has run, the saved value is the default of
                // 10 on each side.
                m_savedFrameMargins = m_frame->contentsMargins();
                m_frame->setContentsMargins(0, 0, 0, 0);
            }
            m_window->showMaximized();
        }
    } else if (button == m_close) {
        m_window->close();
    }
}

// Returning true ends delivery: the watched dialog's own handlers for these events do not run. A
// subclass that needs its resizeEvent or moveEvent must take that into account.
bool ZuTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    switch (event->type()) {
    case QEvent::Resize:
        // While the window is maximized, the old size of the latest resize is kept; for the resize
        // that maximized it, that is the size before.
        if (m_window && m_window->isMaximized()) m_restoreSize = static_cast<QResizeEvent*>(event)->oldSize();
        refreshMaximizeButton();
        return true;
    case QEvent::Move:
    case QEvent::WindowStateChange:
        refreshMaximizeButton();
        return true;
    case QEvent::WindowTitleChange:
        if (widget)
            m_title->setText(widget->windowTitle());
        else
            refreshMaximizeButton();
        return true;
    case QEvent::WindowIconChange:
        if (widget)
            m_icon->setPixmap(widget->windowIcon().pixmap(m_icon->size()));
        else
            refreshMaximizeButton();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void ZuTitleBar::mouseDoubleClickEvent(QMouseEvent*)
{
    // Emitting the button's signal runs onClicked with the maximize button as sender. Unlike
    // click(), it works on a disabled button too and does not toggle the checked state. onClicked
    // still refuses if the window is not maximizable.
    emit m_maximize->clicked(false);
}

void ZuTitleBar::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass does not paint its style sheet background by itself; without this call
    // the bar's colour would be missing.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

ZuCustomDialog::ZuCustomDialog(bool maximizable, int shadowWidth, QWidget* parent)
    : QDialog(parent)
    , m_shadowWidth(shadowWidth)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(zuFramelessDialogFlags());
    setContentsMargins(1, 1, 1, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    m_frame = new ZuDialogWidget(shadowWidth, maximizable, this);
    m_frame->setContentsMargins(shadowWidth, shadowWidth, shadowWidth, shadowWidth);
    m_frame->setAutoFillBackground(true);
    outer->addWidget(m_frame);

    auto* frameOuter = new QVBoxLayout(m_frame);
    frameOuter->setContentsMargins(0, 0, 0, 0);
    frameOuter->setSpacing(0);
    auto* inner = new QWidget(m_frame);
    inner->setAutoFillBackground(true);
    frameOuter->addWidget(inner);
    m_frameLayout = new QVBoxLayout(inner);
    m_frameLayout->setContentsMargins(0, 0, 0, 0);
    m_frameLayout->setSpacing(0);

    m_titleBar = new ZuTitleBar(inner, this, m_frame, maximizable);
    // Installed before any subclass constructor runs, so a title or icon set there already reaches
    // the bar.
    installEventFilter(m_titleBar);
    m_frameLayout->addWidget(m_titleBar);
    m_titleBar->setObjectName(QStringLiteral("titleBar1"));

    m_content = new QWidget(inner);
    m_frameLayout->addWidget(m_content);
    m_contentLayout = new QVBoxLayout(m_content);

    m_helper = new ZuFramelessHelper(this);
    m_helper->setBorderWidth(shadowWidth);
    m_helper->attachWidget(this, m_frame);
    ZuFramelessHelper::setTitleHeight(m_titleBar->height());
    m_helper->setMoveEnabled(true);
    m_helper->setResizeEnabled(true);
    m_helper->setMoveRubberBand(false);
    m_helper->setResizeRubberBand(false);

    connect(m_titleBar, &ZuTitleBar::HeightChanged, this, [](int h) { ZuFramelessHelper::setTitleHeight(h); });
}

void ZuCustomDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The base class places the dialog when it is first shown, so centring has to follow it.
    // Spontaneous events, such as a restore after minimizing, are skipped so that the user's
    // position is kept.
    if (!event->spontaneous()) zuCentreOnProgramWindow(this);
}

void ZuCustomDialog::setContentWidget(QWidget* widget)
{
    if (!widget || widget == m_content) return;
    m_frameLayout->removeWidget(m_content);
    // Deferred deletion lets this be called from a slot of a widget inside the old content. The
    // old layout goes with it, hence the null pointer below. The new widget is reparented by the
    // layout and then belongs to the dialog.
    m_content->deleteLater();
    m_contentLayout = nullptr;
    m_content = widget;
    m_frameLayout->addWidget(widget);
}

void ZuCustomDialog::setTitleBarHeight(int height)
{
    if (height < 0) return;
    // Sets the bar directly, without HeightChanged, so the helper must be told in the next line.
    m_titleBar->setFixedHeight(height);
    ZuFramelessHelper::setTitleHeight(height);
}
