#include "zukvmainwindow.h"

#include "zudownupalltask.h"
#include "zukvcommcfgdialog.h"
#include "zukvsession.h"
#include "zulinkwatch.h"
#include "zuparafileexchange.h"

#include "msglooper.h"
#include "zucontainerkit.h"
#include "zucustommessagebox.h"
#include "zuframelesshelper.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"
#include "zuprivatewidget.h"

#include "ZUKVProtocol/zuprotocolbase.h"
#include "ZUKVProtocol/zurecordwalk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* pictureButton(QWidget* parent, const char* name, const QString& picture, bool withStreak)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumSize(30, 30);
    b->setFixedSize(36, 36);
    QString sheet = QStringLiteral("QPushButton{border-image:url(:/images/mainwindow/%1-normal.png);}").arg(picture);
    if (withStreak)
        sheet += QStringLiteral("QPushButton:hover{border-image:url(:/images/mainwindow/%1-streak.png);}").arg(picture);
    sheet += QStringLiteral("QPushButton:pressed{border-image:url(:/images/mainwindow/%1-select.png);}").arg(picture);
    b->setStyleSheet(sheet);
    return b;
}

QToolButton* frameButton(QWidget* parent, const char* name, const QString& picture)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(20, 20);
    b->setStyleSheet(QStringLiteral("QToolButton{border-image:url(:/images/mainwindow/%1-normal.png);}"
                                    "QToolButton:hover{border-image:url(:/images/mainwindow/%1-streak.png);}"
                                    "QToolButton:pressed{border-image:url(:/images/mainwindow/%1-select.png);}")
                         .arg(picture));
    return b;
}

} // namespace

// The bottom bar at its window's width: the gauges always stay; the small logo gives way when
// it would not fit beside them, the shown items and room for the outcome text (counted whether
// a text shows or not, so a notice does not move the logo). The text takes the room left.
// It follows the window's layout requests (a progress shown, a message set) and holds guarded
// pointers: the window's widgets go before it while the window is destroyed.
class ZuBottomRoom : public QObject {
public:
    enum { TextRoom = 160 }; // the outcome text's room beside the logo, two short lines
    ZuBottomRoom(QWidget* window, QBoxLayout* bar, QWidget* logo, QWidget* message)
        : QObject(window)
        , m_window(window)
        , m_bar(bar)
        , m_logo(logo)
        , m_message(message)
    {
        window->installEventFilter(this);
    }

    void update()
    {
        if (!m_window || !m_bar || !m_logo || !m_message) return;
        const bool logo = need() <= m_window->width();
        // Only a change touches the widgets: the layout request it causes finds nothing to do.
        if (m_logo->isHidden() == logo) m_logo->setHidden(!logo);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::LayoutRequest) update();
        return QObject::eventFilter(watched, event);
    }

private:
    // The width a layout gives a widget at least.
    static int minimumWidth(const QWidget* w)
    {
        if (w->minimumWidth() > 0) return w->minimumWidth();
        if (w->sizePolicy().horizontalPolicy() & QSizePolicy::ShrinkFlag) return w->minimumSizeHint().width();
        return std::max(w->sizeHint().width(), w->minimumSizeHint().width());
    }

    // The bar's minimum width with the logo, the outcome text and the other shown items.
    int need() const
    {
        const QMargins margins = m_bar->contentsMargins();
        int width = margins.left() + margins.right();
        int items = 0;
        for (int i = 0; i < m_bar->count(); ++i) {
            QWidget* w = m_bar->itemAt(i)->widget();
            if (!w) continue;
            if (w != m_logo && w != m_message && w->isHidden()) continue;
            width += w == m_message ? std::max(minimumWidth(w), int(TextRoom)) : minimumWidth(w);
            ++items;
        }
        return width + m_bar->spacing() * std::max(0, items - 1);
    }

    QPointer<QWidget> m_window;
    QPointer<QBoxLayout> m_bar;
    QPointer<QWidget> m_logo;
    QPointer<QWidget> m_message;
};

ZUKVMainWindow::ZUKVMainWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZUKVMainWindow"));
    buildForm();
    m_session = std::make_unique<ZuKvSession>(this);
    initFrame();
    showSession();
    QCoreApplication::instance()->installEventFilter(this);
}

ZUKVMainWindow::~ZUKVMainWindow()
{
    QCoreApplication::instance()->removeEventFilter(this);
    ZuContainerKit::setWindowEntries({});
    // The session's pages go with it, out of the stack, before the window's children.
    m_session.reset();
}

PROTOCOL_TYPE ZUKVMainWindow::vehicleType() const
{
    return m_session->vehicleType();
}

QVector<ZUPrivateWidget*> ZUKVMainWindow::pages() const
{
    QVector<ZUPrivateWidget*> made;
    for (int page = 0; page < ZuPageIds::PageCount; ++page)
        if (ZUPrivateWidget* p = m_session->page(page)) made << p;
    return made;
}

void ZUKVMainWindow::buildForm()
{
    // 1000 x 700 at least; the window can be resized and maximised.
    setMinimumSize(1000, 700);
    resize(1000, 700);
    setFont(QFont(QString::fromUtf8("微软雅黑"), 10));
    setWindowTitle(tr("MsgGNCKeldroSoftware"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buildTopBar());
    layout->addLayout(buildPageArea(), 1);
    layout->addLayout(buildBottomBar());
}

QHBoxLayout* ZUKVMainWindow::buildTopBar()
{
    auto* top = new QHBoxLayout;
    top->setContentsMargins(10, 6, 10, 6);
    top->setSpacing(10);
    m_protocolType = new QLabel(this);
    m_protocolType->setObjectName(QStringLiteral("label_ProtocolType"));
    m_protocolType->setFixedSize(79, 18);
    m_protocolType->setStyleSheet(QString::fromUtf8("color: rgb(0, 58, 175);font: 11pt \"微软雅黑\";"));
    m_comConfig = pictureButton(this, "btn_comconfig", QStringLiteral("btn-comcfg"), true);
    m_comConfig->setCheckable(true);
    m_comConfig->setIconSize(QSize(40, 40));
    m_comConfig->setStyleSheet(m_comConfig->styleSheet()
        + QStringLiteral("QPushButton{background-color:transparent;border:2px solid;border-radius:2px;}"));
    m_downloadAll = pictureButton(this, "btn_downloadAllParas", QStringLiteral("btn-downloadallpara"), true);
    m_uploadAll = pictureButton(this, "btn_uploadAllParas", QStringLiteral("btn-uploadallpara"), true);
    m_saveButton = new QPushButton(this);
    m_saveButton->setObjectName(QStringLiteral("btn_GNCSaveCtrlPara"));
    m_saveButton->setMinimumSize(30, 30);
    m_saveButton->setFixedSize(36, 36);
    m_saveButton->setStyleSheet(saveButtonStyle(0));
    connect(m_saveButton, &QPushButton::clicked, this, &ZUKVMainWindow::on_btn_GNCSaveCtrlPara_clicked);
    connect(m_comConfig, &QPushButton::clicked, this, &ZUKVMainWindow::on_btn_comconfig_clicked);
    m_appName = new QLabel(this);
    m_appName->setObjectName(QStringLiteral("label_appName"));
    m_appName->setMinimumSize(290, 35);
    m_appName->setFixedSize(290, 35);
    m_helpButton = new QPushButton(this);
    m_helpButton->setObjectName(QStringLiteral("btn_Help"));
    m_signal = new SignalStrengthWidget(this);
    m_signal->setObjectName(QStringLiteral("SswdownloaderWidget"));
    m_signal->setMinimumSize(30, 20);
    m_signal->setFixedSize(36, 24);
    m_minButton = frameButton(this, "btn_min", QStringLiteral("small"));
    m_closeButton = frameButton(this, "btn_close", QStringLiteral("close"));
    top->addWidget(m_appName);
    top->addWidget(m_protocolType);
    top->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*> { m_comConfig, m_downloadAll, m_uploadAll, m_saveButton })
        top->addWidget(w);
    top->addSpacing(20);
    top->addWidget(m_signal);
    top->addWidget(m_helpButton);
    top->addSpacing(10);
    top->addWidget(m_minButton, 0, Qt::AlignTop);
    top->addWidget(m_closeButton, 0, Qt::AlignTop);
    return top;
}

QHBoxLayout* ZUKVMainWindow::buildPageArea()
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget_contentGuide"));
    m_list->setMinimumSize(100, 600);
    m_list->setStyleSheet(QStringLiteral(
        "QListWidget{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #F2F2F2,stop:1 #C9C9C9);border:none;}"
        "QListWidget::item{border:1px solid white;color:black;}"
        "QListWidget::item:hover{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #A1A1A1,stop:1 #6B6B6B);"
        "color:white;}"
        "QListWidget::item:selected{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #A1A1A1,stop:1 "
        "#6B6B6B);color:white;}"));
    m_pagesLayout = new QHBoxLayout;
    m_pagesLayout->setObjectName(QStringLiteral("horizontalLayout_pages"));
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(m_list);
    middle->addLayout(m_pagesLayout, 1);
    return middle;
}

QHBoxLayout* ZUKVMainWindow::buildBottomBar()
{
    m_bottomLayout = new QHBoxLayout;
    m_bottomLayout->setObjectName(QStringLiteral("hLayoutBottom"));
    m_bottomLayout->setContentsMargins(6, 2, 2, 2);
    m_bottomLayout->setSpacing(6);
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("label_logo"));
    m_logo->setMinimumSize(110, 46);
    m_logo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setPixmap(QPixmap(QStringLiteral(":/images/mainwindow/logo-small.png")));
    m_bottomLayout->addWidget(m_logo);
    m_bottomLayout->addWidget(buildGauges());
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setRange(0, 100);
    m_progress->setValue(24);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar{border:none;color:white;text-align:center;"
                                             "background:rgb(152, 152, 152);}"
                                             "QProgressBar::chunk{background:rgb(0, 160, 230);}"));
    m_progress->setFixedHeight(14);
    m_progress->setFont(QFont(font().family(), 7));
    // The kept outcome takes the room the gauges leave, in up to three lines broken at word
    // ends (cut short at one, with the whole text as its tool tip); the progress goes above it
    // and the over-range link below it, in the same room.
    m_outcomeBox = new QWidget(this);
    m_outcomeBox->setObjectName(QStringLiteral("widget_bottomOutcome"));
    auto* outcome = new QVBoxLayout(m_outcomeBox);
    outcome->setContentsMargins(0, 0, 0, 0);
    outcome->setSpacing(0);
    m_progressMessage = new ZuElidedLabel(m_outcomeBox, 3);
    m_progressMessage->setObjectName(QStringLiteral("labProMsg"));
    QFont small = font();
    small.setPointSize(9);
    m_progressMessage->setFont(small);
    m_progressMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_progressMessage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_overRangeButton = new QPushButton(m_outcomeBox);
    m_overRangeButton->setObjectName(QStringLiteral("btn_overRangeList"));
    m_overRangeButton->setFlat(true);
    m_overRangeButton->setCursor(Qt::PointingHandCursor);
    QFont link = small;
    link.setPointSize(8);
    m_overRangeButton->setFont(link);
    m_overRangeButton->setFixedHeight(QFontMetrics(link).height()); // one line: the text keeps two
    m_overRangeButton->setStyleSheet(QStringLiteral("QPushButton{border:none;color:rgb(0,160,230);"
                                                    "text-decoration:underline;padding:0px;text-align:left;}"));
    m_overRangeButton->hide();
    // A running download's progress is a thin bar above its text.
    outcome->addWidget(m_progress);
    outcome->addWidget(m_progressMessage, 1);
    outcome->addWidget(m_overRangeButton, 0, Qt::AlignLeft);
    m_outcomeBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_bottomLayout->addWidget(m_outcomeBox);
    auto* grip = new ZuSizeGrip(this);
    grip->setObjectName(QStringLiteral("sizeGrip_window"));
    m_sizeGrip = grip;
    m_bottomLayout->addWidget(grip, 0, Qt::AlignBottom | Qt::AlignRight);
    return m_bottomLayout;
}

QWidget* ZUKVMainWindow::buildGauges()
{
    m_gaugeBox = new QWidget(this);
    m_gaugeBox->setObjectName(QStringLiteral("widget_bottomGauges"));
    m_gaugeBox->setMinimumHeight(46); // the bar keeps its height when the logo gives way

    static const char* const labelNames[BarCount] = { "label_rolllabel", "label_pitchlabel", "label_yawlabel",
        "label_AILLabel", "label_ELELabel", "label_RUDLabel", "label_thrMRLabel", "label_thrFWLabel" };
    static const char* const layoutNames[BarCount] = { "HLayout_roll", "HLayout_pitch", "HLayout_yaw", "HLayout_all",
        "HLayout_ele", "HLayout_rud", "HLayout_thrMR", "HLayout_thrFW" };
    auto* bars = new QHBoxLayout(m_gaugeBox);
    bars->setSpacing(4);
    bars->setContentsMargins(6, 0, 0, 0); // clear of the logo
    for (int bar = 0; bar < BarCount; ++bar) {
        m_barLabels[bar] = new QLabel(m_gaugeBox);
        m_barLabels[bar]->setObjectName(QString::fromLatin1(labelNames[bar]));
        m_barLayouts[bar] = new QHBoxLayout;
        m_barLayouts[bar]->setObjectName(QString::fromLatin1(layoutNames[bar]));
    }
    // Each family: its two flat gauges one above the other with their captions before them,
    // then the two standing ones with theirs beside them. So all eight leave the outcome text
    // room beside them at the smallest width.
    static const int families[2][4] = { { BarRoll, BarYaw, BarPitch, BarThrMR }, { BarAil, BarRud, BarEle, BarThrFW } };
    for (int f = 0; f < 2; ++f) {
        const int* family = families[f];
        if (f == 1) bars->addSpacing(6);
        auto* flat = new QGridLayout;
        flat->setHorizontalSpacing(4);
        flat->setVerticalSpacing(2);
        for (int row = 0; row < 2; ++row) {
            flat->addWidget(m_barLabels[family[row]], row, 0, Qt::AlignRight | Qt::AlignVCenter);
            flat->addLayout(m_barLayouts[family[row]], row, 1);
        }
        bars->addLayout(flat);
        for (int i = 2; i < 4; ++i) {
            bars->addSpacing(4);
            bars->addWidget(m_barLabels[family[i]]);
            bars->addLayout(m_barLayouts[family[i]]);
        }
    }
    // Room the box is given beyond its gauges stays behind them: each caption keeps to its gauge.
    bars->addStretch(1);
    // The box takes no more than its gauges need: the rest is the outcome text's.
    m_gaugeBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return m_gaugeBox;
}

void ZUKVMainWindow::initFrame()
{
    setMouseTracking(true);
    setWindowFlags(Qt::FramelessWindowHint);
    m_dragging = false;
    connect(m_closeButton, &QToolButton::clicked, this, &ZUKVMainWindow::closeWidget);
    connect(m_minButton, &QToolButton::clicked, this, &QWidget::showMinimized);
    m_signal->setBarStyle(5, 0, 20, 80);
    updateLogo();
    initHelpMenu();
    m_stack = new QStackedWidget(this);
    m_pagesLayout->addWidget(m_stack);
    initPageList();
    initBottomBars();
    connect(this, &ZUKVMainWindow::sigWgtChange, this, &ZUKVMainWindow::onWgtChangeToChangeBottomLayout);
    updateBottomBars();
    m_protocolType->hide();
    m_progress->hide();
    m_progressMessage->hide();
    m_comConfig->hide();

    const char* borderStyle = "background-color: rgb(217, 217, 217);";
    const QRect geometries[4] = { QRect(0, 0, width(), 1), QRect(0, 0, 1, height()), QRect(width() - 1, 0, 1, height()),
        QRect(0, height() - 1, width(), 1) };
    for (int i = 0; i < 4; ++i) {
        m_borders[i] = new QLabel(this);
        m_borders[i]->setStyleSheet(QString::fromLatin1(borderStyle));
        m_borders[i]->setGeometry(geometries[i]);
    }
    // The download progress takes room in the bottom bar while it shows.
    m_bottomRoom = new ZuBottomRoom(this, m_bottomLayout, m_logo, m_outcomeBox);
    updateBottomRoom();
}

void ZUKVMainWindow::fitMinimumSize()
{
    // 1000 x 700, or more where the pages need it with the fonts and texts in use.
    layout()->invalidate();
    const int width = m_list->minimumWidth() + m_stack->minimumSizeHint().width();
    setMinimumSize(QSize(1000, 700).expandedTo(QSize(width, layout()->minimumSize().height())));
}

void ZUKVMainWindow::updateBottomRoom()
{
    if (m_bottomRoom) m_bottomRoom->update();
}

void ZUKVMainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_borders[0]) {
        const int w = width();
        const int h = height();
        m_borders[0]->setGeometry(0, 0, w, 1);
        m_borders[1]->setGeometry(0, 0, 1, h);
        m_borders[2]->setGeometry(w - 1, 0, 1, h);
        m_borders[3]->setGeometry(0, h - 1, w, 1);
    }
    updateBottomRoom();
    fitPageList();
}

void ZUKVMainWindow::fitPageList()
{
    if (!m_list) return;
    int shown = 0;
    for (int row = 0; row < m_list->count(); ++row)
        shown += m_list->item(row)->isHidden() ? 0 : 1;
    if (shown == 0) return;
    // Entries are 100 x 100; with more of them than the list's height holds, all get lower.
    const int height = std::min(100, m_list->viewport()->height() / shown);
    bool changed = false;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->sizeHint().height() == height) continue;
        m_list->item(row)->setSizeHint(QSize(100, height));
        changed = true;
    }
    // The icon mode moves no other entry for a new size: laid out again so none overlap.
    if (changed) m_list->doItemsLayout();
}

void ZUKVMainWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->pos().y() < m_list->geometry().top()) {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        m_dragging = false;
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void ZUKVMainWindow::initPageList()
{
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(100, 100));
    m_list->setMovement(QListView::Static);
    m_list->setFixedWidth(100);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFocusPolicy(Qt::NoFocus);
    buildPages();
}

void ZUKVMainWindow::switchCfgWidget(QListWidgetItem* current, QListWidgetItem* previous)
{
    QListWidgetItem* item = current ? current : previous;
    if (!item) return;
    // The import's tips were about the page left: they close when the user goes on.
    if (m_session && current != previous) m_session->paraFile()->closeTips();
    m_stack->setCurrentIndex(m_list->row(item));
    if (vehicleType() == PROTOCOL_FCS_MR) m_bottomLayout->setStretch(1, 4);
}

void ZUKVMainWindow::onWgtChangeToChangeBottomLayout(QListWidgetItem* item)
{
    if (vehicleType() == PROTOCOL_FCS_MR && item
        && (item == m_entries[ZuPageIds::PageCaliMag] || item == m_entries[ZuPageIds::PageInfo]))
        m_bottomLayout->setStretch(1, 1000);
}

void ZUKVMainWindow::on_btn_comconfig_clicked()
{
    m_session->linkDialog()->show();
}

void ZUKVMainWindow::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    // A disabled control hands its presses on to the window: they do not move it.
    const QWidget* under = childAt(event->pos());
    m_dragging = !under || under->isEnabled();
    QWidget::mousePressEvent(event);
}

void ZUKVMainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && event->buttons() == Qt::LeftButton) move(event->globalPos() - m_pressPos);
    QWidget::mouseMoveEvent(event);
}

void ZUKVMainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void ZUKVMainWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_ground.paint(painter, this, event->rect());
}

void ZUKVMainWindow::showSession()
{
    ZuDownUpAllTask* batch = m_session->batchTask();
    batch->setBottomBar(m_progress, m_progressMessage);
    batch->setButtons(m_downloadAll, m_uploadAll);
    connect(m_downloadAll, &QPushButton::clicked, batch, &ZuDownUpAllTask::pressDownloadAll);
    connect(m_uploadAll, &QPushButton::clicked, batch, &ZuDownUpAllTask::pressUploadAll);
    m_session->linkWatch()->setSignalWidget(m_signal);
    connect(m_session.get(), &ZuKvSession::linkStateChanged, this, [this](bool up) { setBottomBarStale(!up); });
    connect(m_session.get(), &ZuKvSession::saveAnswered, this, &ZUKVMainWindow::showSaveResult);

    ZuParaFileExchange* file = m_session->paraFile();
    file->setTipArea(m_stack);
    // Over-range entries begin with the captions of the page list.
    ZuContainerKit::setWindowEntries([this](const QWidget* page) -> const QListWidgetItem* {
        for (int p = 0; p < ZuPageIds::PageCount; ++p)
            if (m_session->page(p) == page) return m_entries[p];
        return nullptr;
    });
    // Until the next run or import the list can be opened again from the bottom bar.
    connect(file, &ZuParaFileExchange::overRangeListChanged, this, [this] { updateOverRangeButton(); });
    connect(m_overRangeButton, &QPushButton::clicked, file, &ZuParaFileExchange::reopenOverRangeTip);
}

void ZUKVMainWindow::setBottomBarStale(bool stale)
{
    if (!stale) return;
    m_telemetryLive = false;
    m_telemetryTimer->stop();
    greyBars(true);
}
