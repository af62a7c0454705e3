/*
 * Paints floating overlays: a round dial with a needle, a panel that changes its look under the
 * pointer, and a horizon disc with a turning picture. Each is frameless and is dragged the same
 * way: a left press records the start in m_drag, moves follow it and a release ends it. The dial
 * and the horizon store numbers in their setters and work out the whole picture from them and the
 * widget's size in paintEvent.
 */
#include "zuoverlaywidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QToolButton>

namespace {

void startDrag(ZuDragMove& drag, QWidget* widget, QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) drag.start(event->globalPos(), widget->pos());
}

// The floating dial and the horizon stay inside their parent while dragged.
void dragInsideParent(const ZuDragMove& drag, QWidget* widget, QMouseEvent* event)
{
    // The dial tracks the mouse and gets moves with no button held, so pressed has to be checked.
    if (drag.pressed) widget->move(zuClampToParent(widget, drag.target(event->globalPos())));
}

QRadialGradient radial(const QPointF& centre, double radius, std::initializer_list<QGradientStop> stops)
{
    QRadialGradient g(centre, radius);
    for (const QGradientStop& s : stops)
        g.setColorAt(s.first, s.second);
    return g;
}

} // namespace

AcceleratorHUDWidget::AcceleratorHUDWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowOpacity(0.5);
    setAcceptDrops(true);
    setMouseTracking(true);
}

void AcceleratorHUDWidget::setValue(double value)
{
    m_value = value;
    update();
}

void AcceleratorHUDWidget::setDialColors(const QColor& face, const QColor& rim, const QColor& dark)
{
    m_face = face;
    m_rim = rim;
    m_dark = dark;
}

// Shared by paintEvent and needleTip, so the reported tip matches the painted one. A 200 x 200
// widget has R = 98, r2 = 52, hub = 14 and its centre at (99, 99).
AcceleratorHUDWidget::Geometry AcceleratorHUDWidget::geometryFor(const QSize& size)
{
    Geometry g;
    g.R = qMin(size.height(), size.width()) / 2 - 2;
    g.r1 = 7 * g.R / 8;
    g.r2 = g.R / 2.0 + 3;
    g.r3 = 5 * g.R / 8;
    g.hub = g.R / 7.0;
    g.centre = QPoint((size.width() - 1) / 2, (size.height() - 1) / 2);
    return g;
}

QPointF AcceleratorHUDWidget::needleTip() const
{
    const Geometry g = geometryFor(size());
    QTransform t;
    t.translate(g.centre.x(), g.centre.y());
    // An angle of 0 points straight down and grows clockwise. The scale spreads 100 units over 270
    // degrees: 0 stands at 45 degrees, lower left, 50 at 180, the top, and 100 at 315, lower
    // right.
    t.rotate(m_value * 2.7 + 45);
    return t.map(QPointF(0, g.r3 + 10));
}

void AcceleratorHUDWidget::mousePressEvent(QMouseEvent* event)
{
    startDrag(m_drag, this, event);
}
void AcceleratorHUDWidget::mouseMoveEvent(QMouseEvent* event)
{
    dragInsideParent(m_drag, this, event);
}
void AcceleratorHUDWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.stop();
}

void AcceleratorHUDWidget::paintEvent(QPaintEvent*)
{
    const Geometry g = geometryFor(size());
    const QPointF c = g.centre;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    p.setPen(Qt::NoPen);
    p.setBrush(radial(c, g.R, { { 0, m_face }, { 0.85, m_dark }, { 0.95, m_rim }, { 1, m_dark } }));
    p.drawEllipse(c, g.R, g.R);
    p.setBrush(radial(c, g.r1, { { 0, QColor(130, 130, 130) }, { 0.7, QColor(130, 130, 130) }, { 1, m_dark } }));
    p.drawEllipse(c, g.r1, g.r1);

    // drawPie counts in sixteenths of a degree, counter-clockwise from three o'clock, so a value v
    // lies at 225 - 2.7 * v degrees. Green runs from 225 down to 45, values 0 to about 67; yellow
    // goes on to about 83 and red to 100.
    const QRectF band(c.x() - g.r3, c.y() - g.r3, 2 * g.r3, 2 * g.r3);
    p.setBrush(QColor(Qt::green));
    p.drawPie(band, 45 * 16, 180 * 16);
    p.setBrush(QColor(218, 218, 0));
    p.drawPie(band, 0, 45 * 16);
    p.setBrush(QColor(240, 50, 50));
    p.drawPie(band, 0, -45 * 16);
    // Drawn after the sectors to cover their middle, leaving a ring between r2 and r3.
    p.setBrush(m_dark);
    p.drawEllipse(c, g.r2, g.r2);

    p.setPen(Qt::white);
    const QFontMetrics fm(font());
    for (int i = 0; i <= 100; ++i) {
        // Each mark starts from the unturned painter; without save and restore the angles would
        // add up.
        p.save();
        p.translate(c);
        p.rotate(45 + 2.7 * i);
        if (i % 10 == 0) {
            p.drawLine(QPointF(0, g.r3 + 2), QPointF(0, g.r3 + 7));
            const QString label = QString::number(i);
            const int tw = fm.horizontalAdvance(label);
            const int th = fm.height();
            p.translate(-tw / 2.0, g.r3 + 9 + th);
            // The label 50 is already turned by 180 degrees at the top, so this half turn sets it
            // upright, and the others tilt to either side of it.
            p.rotate(180);
            p.drawText(QPointF(3 - tw, th), label);
        } else if (i % 5 == 0) {
            p.drawLine(QPointF(0, g.r3 + 2), QPointF(0, g.r3 + 3));
        }
        p.restore();
    }

    p.setPen(Qt::NoPen);
    p.setBrush(
        radial(c, g.hub, { { 0, QColor(140, 140, 140) }, { 0.7, QColor(140, 140, 140) }, { 1, QColor(60, 60, 60) } }));
    p.drawEllipse(c, g.hub, g.hub);

    p.save();
    p.translate(c);
    // Has to stay the same angle as in needleTip.
    p.rotate(m_value * 2.7 + 45);
    const double half = g.R / 21.0;
    const QPointF tip(0, g.r3 + 10);
    QLinearGradient needle(tip, QPointF(-half, 0));
    needle.setColorAt(0, QColor(236, 187, 62));
    needle.setColorAt(0.5, QColor(220, 147, 0));
    needle.setColorAt(1, QColor(236, 187, 62));
    p.setBrush(needle);
    const QPointF triangle[3] = { tip, QPointF(-half, 0), QPointF(half, 0) };
    p.drawPolygon(triangle, 3);
    p.restore();

    // The value box is sized by a quarter of r2: with r2 = 52, a is 13 and the box is 39 x 26,
    // ending level with the bottom of the dark disc; the unit goes below it.
    const double a = g.r2 / 4;
    const QRectF box(c.x() - 1.5 * a, c.y() + 2 * a, 3 * a, 2 * a);
    p.setOpacity(0.6);
    p.setBrush(QColor(0, 170, 255));
    p.drawRoundedRect(box, 10, 10);
    p.setOpacity(1);
    p.setPen(Qt::black);
    QFont valueFont = font();
    // a serves as a point size, held to at least 1 because Qt refuses sizes of 0 or less.
    valueFont.setPointSize(qMax(1, static_cast<int>(a)));
    p.setFont(valueFont);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("%1").arg(m_value));
    p.drawText(QRectF(c.x() - 2 * a, c.y() + 4 * a, 4.5 * a, 2 * a), Qt::AlignCenter, m_unit);
}

BaseWidget::BaseWidget(QWidget* parent)
    : QWidget(parent)
    , m_hoverStyle(QStringLiteral(
          "QLineEdit{background-color: rgba(255, 255, 255, 100%);disabled{color: #333333;}}QGroupBox{background-color: "
          "rgba(255, 255, 255, 0);color:rgb(255,255,255,80%)}QRadioButton{color:rgb(255,255,255,80%)}QLabel{color:rgb("
          "255,255,255,80%)}QCheckBox{color:rgb(255,255,255,80%)}QListWidget{color:rgb(0,0,0)}QTableView{background-"
          "color: rgba(255, 255, 255, 100%);}QListView{background-color: rgba(255, 255, 255, "
          "100%);}QTabWidget{background-color: rgba(255, 255, 255, 0);color:rgb(0,0,0)}QPushButton{background-color: "
          "rgba(255, 255, 255, 100%);}"))
    , m_normalStyle(QStringLiteral(
          "QLineEdit{background-color: rgba(255, 255, 255, 30%);disabled{color: #333333;}}QGroupBox{background-color: "
          "rgba(255, 255, 255, 0);color:rgb(255,255,255,80%)}QRadioButton{color:rgb(255,255,255,80%)}QListWidget{"
          "color:rgb(255,255,255)}QCheckBox{color:rgb(255,255,255,80%)}QLabel{color:rgb(255,255,255,80%)}QTableView{"
          "background-color: rgba(255, 255, 255, 30%);}QListView{background-color: rgba(255, 255, 255, "
          "30%);}QTabWidget{background-color: rgba(255, 255, 255, 30%);}QPushButton{background-color: rgba(255, 255, "
          "255, 30%);color:rgb(255,255,255,80%)}"))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);
    // Lets the widget fill its ground with the Window colour that applyLook sets, also when it is
    // a child.
    setAutoFillBackground(true);
    applyLook(false);
}

// The style sheet dresses the controls inside, while the widget's own ground comes from the
// palette. The change is made on a copy, so it counts only after setPalette.
void BaseWidget::applyLook(bool hover)
{
    setStyleSheet(hover ? m_hoverStyle : m_normalStyle);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, hover ? m_hoverColor : m_normalColor);
    setPalette(pal);
}

void BaseWidget::setBackgroundColors(const QColor& hover, const QColor& normal)
{
    m_hoverColor = hover;
    m_normalColor = normal;
    applyLook(false);
}

void BaseWidget::showCloseButton()
{
    // Made on the first call only, so later calls do not connect the click a second time.
    if (!m_close) {
        m_close = new QToolButton(this);
        m_close->setStyleSheet(QStringLiteral(
            "QToolButton{border-image:url(:/gcs/icons/resource/new_uipng/close-select.png);}QToolButton:hover{border-"
            "image:url(:/gcs/icons/resource/new_uipng/close-select.png);}QToolButton:pressed{border-image:url(:/gcs/"
            "icons/resource/new_uipng/close-streak.png);}"));
        // Placed from the width at this moment: at 200 px the button sits at x = 182, 3 px from
        // the right edge.
        m_close->setGeometry(width() - 18, 2, 15, 15);
        connect(m_close, &QToolButton::clicked, this, &BaseWidget::hided);
    }
    m_close->show();
}

void BaseWidget::enterEvent(QEvent*)
{
    applyLook(true);
}
void BaseWidget::leaveEvent(QEvent*)
{
    applyLook(false);
}
void BaseWidget::mousePressEvent(QMouseEvent* event)
{
    startDrag(m_drag, this, event);
}

void BaseWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Not held inside the parent, unlike the drags of the dial and the horizon.
    if (m_drag.pressed) move(m_drag.target(event->globalPos()));
}

void BaseWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.stop();
}

HUDPaintWidget::HUDPaintWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowOpacity(0.5);
    setAcceptDrops(false);
    setMouseTracking(false);
    const QPixmap plane(QStringLiteral(":/images/mainwindow/plane.png"));
    // A picture that fails to load leaves m_plane null, and paintEvent then ends before the
    // picture step.
    if (!plane.isNull())
        m_plane = plane.scaled(
            qRound(plane.width() / 2.0), qRound(plane.height() / 2.0), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void HUDPaintWidget::setAngles(double first, double second, double third)
{
    m_first = first;
    m_second = second;
    m_third = third;
    update();
}

void HUDPaintWidget::mousePressEvent(QMouseEvent* event)
{
    startDrag(m_drag, this, event);
}
void HUDPaintWidget::mouseMoveEvent(QMouseEvent* event)
{
    dragInsideParent(m_drag, this, event);
}
void HUDPaintWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.stop();
}

void HUDPaintWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(m_disc);
    p.setBrush(m_disc);
    // The discs take their size from the width alone and are centred in the height: 200 px wide
    // gives 198 and 180 across.
    const double outer = 2 * (w / 2 - 1);
    p.drawEllipse(QRectF(1, (h - outer) / 2, outer, outer));
    const double inner = 2 * (w / 2 - 10);
    p.drawEllipse(QRectF(10, (h - inner) / 2, inner, inner));

    p.setPen(m_chord);
    p.setBrush(m_chord);
    // Qt wants sixteenths of a degree as int. The bound comes first because casting a double
    // outside int's range is undefined.
    const auto sixteenths = [](double degrees) { return static_cast<int>(qBound(-1e6, degrees * 16, 1e6)); };
    // With first and second at 0 the chord starts at 0 and spans -180, the lower half. A first of
    // 30 gives -30 and -120, a smaller part with a level edge; second then turns the chord
    // counter-clockwise.
    p.drawChord(QRect(0, 0, w - 1, h - 1), sixteenths(m_second - m_first), sixteenths(-(180 - 2 * m_first)));

    p.setPen(Qt::black);
    p.drawText(QPointF((w - 10) / 2, h - 5), QStringLiteral("S"));
    p.drawText(QPointF((w - 10) / 2, 10), QStringLiteral("N"));

    if (m_plane.isNull()) return;
    const QPixmap& scaled = m_plane;
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // With the origin in the middle the picture turns about its own centre: one of 60 x 40 is
    // drawn from (-30, -20). The letters are drawn before this, so they do not turn.
    p.translate(w / 2.0, h / 2.0);
    p.rotate(m_third);
    p.drawPixmap(QPointF(-scaled.width() / 2.0, -scaled.height() / 2.0), scaled);
}
