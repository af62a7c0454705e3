#pragma once
// The program's main window, the frame over a session (ZuKvSession): the title bar with its
// buttons, the page list and stack of the session's pages, the help menu, language,
// device-parameter mode, the bottom bar with the telemetry gauges and the batch's progress, and
// the close question.
#include "kvversion.h"
#include "telemetrydata.h"
#include "zugauges.h"
#include "zupageids.h"
#include "zuwidgetutil.h"

#include <QMap>
#include <QVector>
#include <QWidget>

#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTranslator;
class ZuBottomRoom;
class SignalStrengthWidget;
class ZUPrivateWidget;
class ZuKvSession;

class ZUKVMainWindow : public QWidget {
    Q_OBJECT

public:
    enum Bar { BarRoll, BarPitch, BarYaw, BarAil, BarEle, BarRud, BarThrMR, BarThrFW, BarCount };
    enum { SaveSuccessShownMs = 100, SaveFailureShownMs = 3000 };
    enum { TelemetryTimeoutMs = 3000 };

    explicit ZUKVMainWindow(QWidget* parent = nullptr);
    ~ZUKVMainWindow() override;

    // Which bar groups a vehicle type shows: multirotor (roll, pitch, yaw, throttle) and fixed wing.
    static bool showsMrBars(PROTOCOL_TYPE vehicleType);
    static bool showsFwBars(PROTOCOL_TYPE vehicleType);
    // The value a bar shows for a raw output byte: the command plus 100, or the throttle byte.
    static int barValue(quint8 byte, bool throttle);
    // Save-button style sheets: 0 normal, 1 success, 2 failure.
    static QString saveButtonStyle(int state);
    // True for the widgets that keep the Space key: text fields and editable combo boxes.
    static bool keepsSpaceKey(const QObject* target);
    // Whether the Space filter swallows Space for a target: controls of this window that are
    // neither text inputs nor buttons.
    bool filtersSpaceKey(const QObject* target) const;

    void setTranslator(QTranslator* translator, QMap<QString, QString>* languageFiles);
    void setLanguage(const QString& language);
    QString language() const { return m_language; }
    // The session the window shows: its loop, pages, batch, link and parameter file.
    ZuKvSession* session() const { return m_session.get(); }
    PROTOCOL_TYPE vehicleType() const;

    QPushButton* overRangeButton() const { return m_overRangeButton; }
    QPushButton* downloadAllButton() const { return m_downloadAll; }
    QPushButton* uploadAllButton() const { return m_uploadAll; }
    QListWidgetItem* pageEntry(int page) const { return m_entries[page]; }
    QListWidget* pageList() const { return m_list; }
    QStackedWidget* pageStack() const { return m_stack; }
    ProgressBar* bar(int bar) { return &m_bars[bar]; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* helpButton() const { return m_helpButton; }
    QMenu* helpMenu() const { return m_helpMenu; }
    QAction* chineseAction() const { return m_chineseAction; }
    QAction* englishAction() const { return m_englishAction; }
    QLabel* logoLabel() const { return m_appName; }
    // How often the background picture was scaled (once per size).
    int backgroundScaleCount() const { return m_ground.scaleCount(); }

    void retranslate();
    void retranslatePageList();
    void updateLogo();
    // Checks the Help > Language entry of the language in use.
    void markLanguage();
    void updateBottomBars();
    // The link went (true) or came back (false): the gauges grey at once; they are live again
    // with the next telemetry record, not with the link alone.
    void setBottomBarStale(bool stale);
    // Whether the gauges show no live value: none has come yet, the telemetry stopped or the
    // link is lost. They are grey then, and empty until the first telemetry record.
    bool bottomBarStale() const { return !m_telemetryLive; }
    bool bottomBarMeasured() const { return m_telemetrySeen; }
    // Without a telemetry record for this long the gauges grey (3000 ms).
    void setTelemetryTimeout(int ms);
    void storeDevUseMode(bool on);
    void loadDevUseMode();
    bool saveLanguageFile();

signals:
    void sigWgtChange(QListWidgetItem* item);

public slots:
    void closeWidget();
    void onActionChineseTriggered();
    void onActionEnglishTriggered();
    void onAboutDialogTrigged();
    void onDevParaDialogTrigged();
    void onKVDevParaAdMode(bool on);
    void switchCfgWidget(QListWidgetItem* current, QListWidgetItem* previous);
    void onWgtChangeToChangeBottomLayout(QListWidgetItem* item);
    void onUpdateBottomItem(TelemetryKeyItem& item);
    void on_btn_comconfig_clicked();
    void on_btn_GNCSaveCtrlPara_clicked();
    void onGNCSaveLanternOn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // On the top bar: maximises the window, or restores it.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    // The title bar: name, vehicle type, link, batch and save buttons, signal, help, frame.
    QHBoxLayout* buildTopBar();
    // The page list beside the page stack's layout.
    QHBoxLayout* buildPageArea();
    // The bottom bar: logo, gauges, batch progress and outcome, over-range link, size grip.
    QHBoxLayout* buildBottomBar();
    // The bottom bar's gauges with their captions.
    QWidget* buildGauges();
    // The bottom bar at the window's width: the gauges stay; the small logo gives way when it
    // would not fit beside them (with the download progress, when shown).
    void updateBottomRoom();
    // Lowers the page list's entries when they would not all fit its height.
    void fitPageList();
    // The minimum size: 1000 x 700 unless the pages' layouts need more.
    void fitMinimumSize();
    // The bottom bar's link to the last over-range list: its count, hidden without one.
    void updateOverRangeButton();
    void initFrame();
    void initHelpMenu();
    // The session's listed pages: an entry each in the list, stacked in its order.
    void initPageList();
    void buildPages();
    void initBottomBars();
    // The session's batch, link watch and parameter file show on the window.
    void showSession();
    // The session's pages, the telemetry page first.
    QVector<ZUPrivateWidget*> pages() const;
    void setPageTranslator(ZUPrivateWidget* page);
    void setPageLanguage(ZUPrivateWidget* page);
    void switchLanguage(const QString& code);
    // The device-parameter mode stored and its entry shown or hidden; the page shown stays.
    void applyDevParaAdMode(bool on);
    void showBasicPage();
    void showSaveResult(bool ok);
    void configureBar(int bar, int width, int height, int min, int max, int orientation, QHBoxLayout* layout);
    void showBar(int bar, quint8 byte, bool throttle);
    void greyBars(bool grey);

    // Form.
    QLabel* m_protocolType = nullptr;
    QPushButton* m_comConfig = nullptr;
    QPushButton* m_downloadAll = nullptr;
    QPushButton* m_uploadAll = nullptr;
    QPushButton* m_saveButton = nullptr;
    QLabel* m_appName = nullptr;
    QPushButton* m_helpButton = nullptr;
    SignalStrengthWidget* m_signal = nullptr;
    QToolButton* m_minButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QListWidget* m_list = nullptr;
    QHBoxLayout* m_pagesLayout = nullptr;
    QHBoxLayout* m_bottomLayout = nullptr;
    QLabel* m_logo = nullptr;
    QWidget* m_gaugeBox = nullptr; // the gauges and their captions
    QWidget* m_outcomeBox = nullptr; // the outcome text and the over-range link below it
    QWidget* m_sizeGrip = nullptr;
    ZuBottomRoom* m_bottomRoom = nullptr;
    QLabel* m_barLabels[BarCount] = {};
    QHBoxLayout* m_barLayouts[BarCount] = {};
    QProgressBar* m_progress = nullptr;
    QLabel* m_progressMessage = nullptr;
    QPushButton* m_overRangeButton = nullptr; // opens the last over-range list again

    std::unique_ptr<ZuKvSession> m_session;
    bool m_dragging = false;
    QPoint m_pressPos;
    QMenu* m_languageMenu = nullptr;
    QAction* m_chineseAction = nullptr;
    QAction* m_englishAction = nullptr;
    QString m_language;
    QTranslator* m_translator = nullptr;
    QMap<QString, QString>* m_languageFiles = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_languageAction = nullptr;
    QAction* m_devParaAction = nullptr;
    QListWidgetItem* m_entries[ZuPageIds::PageCount] = {};
    QStackedWidget* m_stack = nullptr;
    ProgressBar m_bars[BarCount];
    TelemetryKeyItem m_lastKeyItem;
    bool m_telemetrySeen = false; // a telemetry record has come: the gauges hold measured values
    bool m_telemetryLive = false; // and they are current
    QTimer* m_telemetryTimer = nullptr;
    QTimer* m_lanternTimer = nullptr;
    QLabel* m_borders[4] = {};
    ZuScaledPicture m_ground { QStringLiteral(":/images/mainwindow/mainWindowGround.png") };
};
