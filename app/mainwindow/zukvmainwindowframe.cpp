// The main window's frame behaviour: menus, language, device-parameter mode, the Space filter,
// save on the controller, the bottom bar and the close sequence.
#include "zukvmainwindow.h"

#include "kvstartup.h"
#include "zucheckdevparamodedialog.h"
#include "zudownupalltask.h"
#include "zukvcommcfgdialog.h"
#include "zukvsession.h"
#include "zulinkwatch.h"
#include "zuparafileexchange.h"

#include "msglooper.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulogger.h"
#include "zuprivatewidget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

namespace {

// Both storeDevUseMode and loadDevUseMode use this key. Renaming it would orphan the stored value,
// and the next load would fall back to false.
const char kDevUseModeKey[] = "KVDevUseMode";

// The per-gauge constants that initBottomBars hands to configureBar. There is no maximum here
// because initBottomBars passes 100 for every gauge.
struct BarLayout {
    int width;
    int height;
    // An untranslated key: QT_TRANSLATE_NOOP only marks it for extraction, and updateBottomBars
    // passes it through tr() on each retranslation. Storing translated text here would freeze the
    // captions in one language.
    int min;
    int orientation; // 1 horizontal, 2 vertical
    const char* caption;
};

// By ZUKVMainWindow::Bar.
const BarLayout kBars[ZUKVMainWindow::BarCount] = {
    { 100, 20, -100, 1, QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabRoll") },
    { 30, 40, -100, 2, QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabPitch") },
    { 100, 20, -100, 1, QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabYaw") },
    { 100, 20, -100, 1, QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabAIL") },
    { 30, 40, -100, 2, QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabELE") },
    { 100, 20, -100, 1, QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabRUD") },
    { 30, 40, 0, 2, QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabThrMR") },
    { 30, 40, 0, 2, QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabThrFW") },
};

} // namespace

// --- translators and language ------------------------------------------------------------------

void ZUKVMainWindow::setTranslator(QTranslator* translator, QMap<QString, QString>* languageFiles)
{
    // Both pointers are stored before the loop because setPageTranslator reads the members. The
    // window keeps bare pointers here, so the translator and the map must outlive their use in
    // switchLanguage.
    m_translator = translator;
    m_languageFiles = languageFiles;
    for (ZUPrivateWidget* page : pages())
        setPageTranslator(page);
}

// Wires a page straight to the two language actions, so switchLanguage itself never visits the
// pages. The actions must already exist, which means initHelpMenu runs first. Its own connections
// then come earlier too, and since Qt calls slots in connection order, the window has loaded the
// new translation before a page's slot runs. Every call adds connections, so a page given its
// translator twice would get two slot calls per click.
void ZUKVMainWindow::setPageTranslator(ZUPrivateWidget* page)
{
    if (!page) return;
    page->setTranslator(m_translator, m_languageFiles);
    connect(m_chineseAction, &QAction::triggered, page, &ZUPrivateWidget::onActionChineseTriggered);
    connect(m_englishAction, &QAction::triggered, page, &ZUPrivateWidget::onActionEnglishTriggered);
}

// Sets the language from code, as opposed to a menu click: here the window pushes the language
// into each page itself. No translation file is loaded and the language held by ZuKeldroInstance
// is not changed, whereas switchLanguage does both.
void ZUKVMainWindow::setLanguage(const QString& language)
{
    // Must come before the loop, since setPageLanguage passes m_language on to the page.
    m_language = language;
    kvstartup::useQtTranslation(language);
    for (ZUPrivateWidget* page : pages())
        setPageLanguage(page);
    retranslate();
}

void ZUKVMainWindow::setPageLanguage(ZUPrivateWidget* page)
{
    if (!page) return;
    page->setLanguage(m_language);
    page->retranslate();
}

void ZUKVMainWindow::onActionChineseTriggered()
{
    switchLanguage(QStringLiteral("zh_CN"));
}

void ZUKVMainWindow::onActionEnglishTriggered()
{
    switchLanguage(QStringLiteral("en_US"));
}

// Common path of both language actions. The new code is committed to m_language and
// ZuKeldroInstance only after its file has loaded, so a missing or unreadable file leaves the old
// language in force.
void ZUKVMainWindow::switchLanguage(const QString& code)
{
    // Without a translator there is nothing to load or redraw: the choice is only recorded and
    // marked in the menu.
    if (!m_translator) {
        m_language = code;
        ZuKeldroInstance::instance()->setLanguage(code);
        markLanguage();
        return;
    }
    // An absent map and a code the map does not hold both end as an empty path, which the next
    // test treats as a failed load.
    const QString path = m_languageFiles ? m_languageFiles->value(code) : QString();
    // A failed load empties a translator: try a scratch one first and keep the language in use.
    QTranslator scratch;
    if (path.isEmpty() || !scratch.load(path) || !m_translator->load(path)) {
        qWarning("No translation for %s: the language stays %s", qPrintable(code), qPrintable(m_language));
        // The click has already moved the check mark to the entry chosen, so it has to be put back
        // on the language still in use.
        markLanguage();
        return;
    }
    QCoreApplication::installTranslator(m_translator);
    kvstartup::useQtTranslation(code);
    m_language = code;
    // Needed before retranslate(), because updateLogo builds the picture's file name from the
    // instance's language, not from m_language.
    ZuKeldroInstance::instance()->setLanguage(code);
    retranslate();
}

// --- help menu, about box, device-parameter mode ----------------------------------------------

void ZUKVMainWindow::initHelpMenu()
{
    m_helpMenu = new QMenu(this);
    m_helpMenu->setObjectName(QStringLiteral("menu_Help"));
    m_aboutAction = m_helpMenu->addAction(tr("LitAbout"));
    m_languageAction = m_helpMenu->addAction(tr("LitLanguage"));
    m_devParaAction = m_helpMenu->addAction(tr("LitDevPara"));
    m_languageMenu = new QMenu(this);
    m_chineseAction = m_languageMenu->addAction(tr("LitChinese"));
    m_englishAction = m_languageMenu->addAction(tr("LitEnglish"));
    // The language in use is the one marked.
    auto* languages = new QActionGroup(m_languageMenu);
    // Exclusive, so checking one entry unchecks the other, and clicking the checked entry cannot
    // leave the menu without a mark.
    languages->setExclusive(true);
    for (QAction* a : { m_chineseAction, m_englishAction }) {
        a->setCheckable(true);
        languages->addAction(a);
    }
    markLanguage();
    m_languageAction->setMenu(m_languageMenu);

    m_helpButton->setMenu(m_helpMenu);
    // A click leaves no focus behind: a focused button shows its icon highlighted.
    m_helpButton->setFocusPolicy(Qt::NoFocus);
    m_helpButton->setStyleSheet(QStringLiteral(
        "QPushButton{background-color:transparent;border:none;padding:2px 20px 2px 8px;}"
        "QPushButton::menu-indicator{subcontrol-origin:padding;subcontrol-position:right center;right:4px;}"));
    QIcon helpIcon(QStringLiteral(":/images/mainwindow/btn-help-normal.png"));
    helpIcon.addFile(QStringLiteral(":/images/mainwindow/btn-help-streak.png"), QSize(), QIcon::Active);
    helpIcon.addFile(QStringLiteral(":/images/mainwindow/btn-help-select.png"), QSize(), QIcon::Selected);
    m_helpButton->setIcon(helpIcon);
    m_helpButton->setIconSize(QSize(20, 20));
    QPalette palette = m_helpButton->palette();
    palette.setColor(QPalette::All, QPalette::ButtonText, QColor(112, 112, 112));
    m_helpButton->setPalette(palette);
    m_helpButton->setText(tr("BtnHelp"));

    connect(m_aboutAction, &QAction::triggered, this, &ZUKVMainWindow::onAboutDialogTrigged);
    connect(m_devParaAction, &QAction::triggered, this, &ZUKVMainWindow::onDevParaDialogTrigged);
    connect(m_chineseAction, &QAction::triggered, this, &ZUKVMainWindow::onActionChineseTriggered);
    connect(m_englishAction, &QAction::triggered, this, &ZUKVMainWindow::onActionEnglishTriggered);
}

// Anything other than zh_CN, an empty m_language included, marks English. setChecked() emits
// toggled but not triggered, so marking an entry does not start another language switch.
void ZUKVMainWindow::markLanguage()
{
    // Lets callers run before initHelpMenu has created the actions.
    if (!m_chineseAction || !m_englishAction) return;
    const bool chinese = m_language == QLatin1String("zh_CN");
    m_chineseAction->setChecked(chinese);
    m_englishAction->setChecked(!chinese);
}

void ZUKVMainWindow::onAboutDialogTrigged()
{
    const QString text = QStringLiteral("\t\t") + tr("MsgVersionNum") + QLatin1Char(':')
        + QString::fromLatin1(kKeldrovaneVersion) + QStringLiteral("\n\n") + tr("MsgAboutNotice");
    ZuCustomMessageBox::information(nullptr, tr("MsgAbout"), text, QDialogButtonBox::Ok);
}

// The dialog starts from the mode and language held by ZuKeldroInstance. It lives on the stack and
// exec() blocks until it is closed; a mode change reaches the window through the signal connected
// just before.
void ZUKVMainWindow::onDevParaDialogTrigged()
{
    ZuCheckDevParaModeDialog dialog;
    dialog.setTranslator(m_translator, m_languageFiles);
    dialog.setLanguage(ZuKeldroInstance::instance()->getLanguage());
    dialog.setDevParaAdMode(ZuKeldroInstance::instance()->getDevParaAdMode());
    connect(&dialog, &ZuCheckDevParaModeDialog::sigSynKVDevParaAdMode, this, &ZUKVMainWindow::onKVDevParaAdMode);
    dialog.exec();
}

// A mode change made by the user. Switching it off goes to the basic page whichever page was
// showing, unlike retranslate, which leaves the page alone unless it is the device-parameter page.
void ZUKVMainWindow::onKVDevParaAdMode(bool on)
{
    applyDevParaAdMode(on);
    if (!on) showBasicPage();
}

// Keeps three places in step: the running instance, the stored setting and the visibility of the
// list entry. Because retranslate calls it as well, each retranslation also writes the setting
// again.
void ZUKVMainWindow::applyDevParaAdMode(bool on)
{
    ZuKeldroInstance::instance()->setDevParaAdMode(on);
    storeDevUseMode(on);
    if (QListWidgetItem* entry = m_entries[ZuPageIds::PageDevPara]) entry->setHidden(!on);
    // Hiding or showing an entry changes how many must fit the list's height, so the entries are
    // measured again.
    fitPageList();
}

// One row number serves both the list and the stack, so the pages must be stacked in the order of
// their entries. A hidden entry still counts as a row, so hiding the device-parameter entry does
// not shift the numbers.
void ZUKVMainWindow::showBasicPage()
{
    if (!m_entries[ZuPageIds::PageBasic]) return;
    const int row = m_list->row(m_entries[ZuPageIds::PageBasic]);
    m_list->setCurrentRow(row);
    m_stack->setCurrentIndex(row);
}

void ZUKVMainWindow::storeDevUseMode(bool on)
{
    QSettings settings(kvsettings::organisationName(), kvsettings::applicationName());
    settings.setValue(QString::fromLatin1(kDevUseModeKey), on);
}

// Fills only ZuKeldroInstance, with false when nothing is stored. The list entry follows when
// applyDevParaAdMode next runs, for instance through retranslate.
void ZUKVMainWindow::loadDevUseMode()
{
    QSettings settings(kvsettings::organisationName(), kvsettings::applicationName());
    ZuKeldroInstance::instance()->setDevParaAdMode(settings.value(QString::fromLatin1(kDevUseModeKey), false).toBool());
}

// --- retranslation and logo ---------------------------------------------------------------------

void ZUKVMainWindow::retranslate()
{
    // A window of no known flight controller takes the quad-plane's caption.
    const PROTOCOL_TYPE captioned
        = vehicleType() == PROTOCOL_FCS_MR || vehicleType() == PROTOCOL_FCS_FW ? vehicleType() : PROTOCOL_FCS_QP;
    const QString caption = tr(vehicleNames(captioned).captionKey);
    updateLogo();
    setWindowTitle(QStringLiteral("Keldrovane %1").arg(caption));
    m_protocolType->setText(caption);

    m_helpButton->setText(tr("BtnHelp"));
    if (m_devParaAction) m_devParaAction->setText(tr("LitDevPara"));
    if (m_languageAction) m_languageAction->setText(tr("LitLanguage"));
    if (m_aboutAction) m_aboutAction->setText(tr("LitAbout"));
    markLanguage();

    m_minButton->setToolTip(tr("TipMin"));
    m_closeButton->setToolTip(tr("TipClose"));
    m_comConfig->setToolTip(tr("TipCommunicationConfigUdpOrSerialPort"));
    m_downloadAll->setToolTip(tr("TipDownloadAllParameter"));
    m_uploadAll->setToolTip(tr("TipUploadAllParameter"));
    m_saveButton->setToolTip(tr("TipSaveAllParaemteronGNCEffectiveReboot"));

    updateBottomBars();
    m_session->linkDialog()->retranslate();
    retranslatePageList();
    m_session->batchTask()->retranslate();
    m_session->paraFile()->retranslate();
    updateOverRangeButton();
    // The page shown stays; only the device-parameter page gives way when its entry is hidden.
    const bool devMode = ZuKeldroInstance::instance()->getDevParaAdMode();
    // Runs after retranslatePageList, so that fitPageList inside it works on the new captions.
    applyDevParaAdMode(devMode);
    ZUPrivateWidget* devPage = m_session->page(ZuPageIds::PageDevPara);
    if (!devMode && devPage && m_stack->currentWidget() == devPage) showBasicPage();
    // Comes last because translated texts can change the room the layouts need.
    fitMinimumSize();
}

void ZUKVMainWindow::updateOverRangeButton()
{
    // The count is 0 while there is no session yet, which hides the button.
    const int count = m_session ? int(m_session->paraFile()->overRangeCount()) : 0;
    m_overRangeButton->setText(
        zuWindowText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnOverRangeList"), { QString::number(count) }));
    m_overRangeButton->setToolTip(tr("TipOverRangeList"));
    m_overRangeButton->setVisible(count > 0);
}

void ZUKVMainWindow::retranslatePageList()
{
    for (int page = 0; page < ZuPageIds::PageCount; ++page) {
        // Pages without a list entry have a null slot here and are skipped.
        if (m_entries[page]) m_entries[page]->setText(ZuPageRegistry::pageCaption(page));
    }
}

// Replaces the logo only when a picture for this vehicle and language exists; each early return
// leaves the present one standing. The label's current size sets the scaling, so the label must
// have its size by then.
void ZUKVMainWindow::updateLogo()
{
    if (!isFlightController(vehicleType())) return;
    // Lower case because resource paths are case-sensitive. With language en_US, an empty part
    // gives keldrovane_en_US.png, while a part "Ab" would give keldrovane_ab_en_US.png.
    const QString part = QString(QLatin1String(vehicleNames(vehicleType()).imagePart)).toLower();
    const QPixmap picture(
        QStringLiteral(":/images/mainwindow/keldrovane_%1%2.png")
            .arg(part.isEmpty() ? part : part + QLatin1Char('_'), ZuKeldroInstance::instance()->getLanguage()));
    if (picture.isNull()) return;
    m_appName->clear();
    m_appName->setPixmap(picture.scaled(m_appName->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// --- Space filter -------------------------------------------------------------------------------

bool ZUKVMainWindow::keepsSpaceKey(const QObject* target)
{
    if (!target) return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(target))
        return !qobject_cast<const QAbstractSpinBox*>(edit->parent()) && !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QTextEdit*>(target)) return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(target)) return !edit->isReadOnly();
    if (const auto* box = qobject_cast<const QComboBox*>(target)) return box->isEditable();
    return false;
}

bool ZUKVMainWindow::filtersSpaceKey(const QObject* target) const
{
    // Only the window's own controls, and of them neither text inputs nor buttons: other
    // windows (file dialogs, message boxes, the link dialog) keep Space as the platform has it.
    if (!target || !target->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(target);
    // window() stops at the nearest top-level widget, so a dialog or popup is left alone even when
    // it is a child of this window.
    if (widget->window() != this) return false;
    return !qobject_cast<const QAbstractButton*>(widget) && !keepsSpaceKey(widget);
}

bool ZUKVMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first because only a key event may be cast to QKeyEvent. Returning true
    // ends delivery, so the target never sees the press; key releases pass through.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space
        && filtersSpaceKey(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

// --- save on the controller ---------------------------------------------------------------------

QString ZUKVMainWindow::saveButtonStyle(int state)
{
    static const char* const pictures[3] = { "normal", "Success", "Failed" };
    // A state outside 0 to 2 falls back to the normal look, which also keeps the array access in
    // range.
    const int index = state >= 0 && state < 3 ? state : 0;
    const QString background = index == 0 ? QStringLiteral("background-color:transparent;")
                                          : QStringLiteral("background-color:rgb(0, 255, 0);");
    return QStringLiteral("QPushButton{border-image:url(:/images/mainwindow/btn-gnc-savectrlpara-%1.png);%2}"
                          "QPushButton:pressed{border-image:url(:/images/mainwindow/btn-gnc-savectrlpara-select.png);}")
        .arg(QString::fromLatin1(pictures[index]), background);
}

// Only starts the save. The button's look changes in showSaveResult, once there is a result to
// show.
void ZUKVMainWindow::on_btn_GNCSaveCtrlPara_clicked()
{
    m_session->saveOnController();
}

// Shows the result for a limited time, after which onGNCSaveLanternOn restores the normal style.
void ZUKVMainWindow::showSaveResult(bool ok)
{
    m_saveButton->setStyleSheet(saveButtonStyle(ok ? 1 : 2));
    // The timer is created on first use and then reused. Starting it again replaces the time left:
    // a success one second after a failure is shown for 100 ms, not for the remaining two seconds.
    if (!m_lanternTimer) {
        m_lanternTimer = new QTimer(this);
        m_lanternTimer->setSingleShot(true);
        m_lanternTimer->setTimerType(Qt::CoarseTimer);
        connect(m_lanternTimer, &QTimer::timeout, this, &ZUKVMainWindow::onGNCSaveLanternOn);
    }
    m_lanternTimer->start(ok ? SaveSuccessShownMs : SaveFailureShownMs);
}

void ZUKVMainWindow::onGNCSaveLanternOn()
{
    m_saveButton->setStyleSheet(saveButtonStyle(0));
}

// --- bottom bar -----------------------------------------------------------------------------------

bool ZUKVMainWindow::showsMrBars(PROTOCOL_TYPE vehicleType)
{
    return vehicleType == PROTOCOL_FCS_MR || vehicleType == PROTOCOL_FCS_QP;
}

bool ZUKVMainWindow::showsFwBars(PROTOCOL_TYPE vehicleType)
{
    return vehicleType == PROTOCOL_FCS_FW || vehicleType == PROTOCOL_FCS_QP;
}

int ZUKVMainWindow::barValue(quint8 byte, bool throttle)
{
    // A command byte is centred on 100: 0 gives -100, 100 gives 0 and 200 gives 100. A throttle
    // byte is halved and rounded down, so 200 gives 100 and 151 gives 75.
    return throttle ? int(byte >> 1) : int(byte) - 100;
}

// Prepares one gauge and puts it in its layout. The gauges are members held by value, so although
// the layout gives them a parent widget, nothing may delete them; they are destroyed, and so leave
// their parent, before the window's base class deletes its remaining children.
void ZUKVMainWindow::configureBar(
    int bar, int width, int height, int min, int max, int orientation, QHBoxLayout* layout)
{
    ProgressBar& gauge = m_bars[bar];
    // Takes the caption label's object name, so the labels must be built and named beforehand.
    gauge.setObjectName(QStringLiteral("bar_%1").arg(m_barLabels[bar]->objectName()));
    gauge.setBarSize(width, height);
    gauge.setRange(min, max);
    gauge.setBarColor(QColor(255, 170, 0));
    gauge.setValue(0);
    // Clears the zero just set, so the gauge is empty and does not look like a measured 0.
    gauge.clearValue();
    gauge.setOrientation(orientation);
    layout->addWidget(&gauge);
}

// Needs the labels and gauge layouts to exist already. Only the gauges of the vehicle's groups are
// configured and placed; a quad-plane belongs to both groups and gets all eight.
void ZUKVMainWindow::initBottomBars()
{
    m_telemetryTimer = new QTimer(this);
    m_telemetryTimer->setSingleShot(true);
    m_telemetryTimer->setInterval(TelemetryTimeoutMs);
    // Runs when no record has restarted the timer in time. m_telemetrySeen stays true, so the last
    // values remain readable in grey and the next record makes the gauges live again.
    connect(m_telemetryTimer, &QTimer::timeout, this, [this] {
        m_telemetryLive = false;
        greyBars(true);
    });
    static const int mrBars[] = { BarRoll, BarPitch, BarYaw, BarThrMR };
    static const int fwBars[] = { BarThrFW, BarAil, BarEle, BarRud };
    if (vehicleType() == PROTOCOL_FCS_FW) {
        for (int bar : mrBars)
            m_barLabels[bar]->hide();
    } else if (vehicleType() == PROTOCOL_FCS_MR) {
        for (int bar : fwBars)
            m_barLabels[bar]->hide();
    }
    if (showsMrBars(vehicleType())) {
        for (int bar : mrBars) {
            const BarLayout& s = kBars[bar];
            configureBar(bar, s.width, s.height, s.min, 100, s.orientation, m_barLayouts[bar]);
        }
    }
    if (showsFwBars(vehicleType())) {
        for (int bar : fwBars) {
            const BarLayout& s = kBars[bar];
            configureBar(bar, s.width, s.height, s.min, 100, s.orientation, m_barLayouts[bar]);
        }
    }
    // Matches m_telemetryLive, which starts as false.
    greyBars(true);
}

// Valid only after initBottomBars, which creates the timer. If the timer is running, Qt restarts
// it with the new interval.
void ZUKVMainWindow::setTelemetryTimeout(int ms)
{
    m_telemetryTimer->setInterval(ms);
}

void ZUKVMainWindow::greyBars(bool grey)
{
    // Covers all the gauges, including those this vehicle type does not place, where the state has
    // no visible effect.
    for (int bar = 0; bar < BarCount; ++bar) {
        m_bars[bar].setEnabled(!grey);
        if (m_barLabels[bar]) m_barLabels[bar]->setEnabled(!grey);
    }
}

void ZUKVMainWindow::showBar(int bar, quint8 byte, bool throttle)
{
    const int value = barValue(byte, throttle);
    m_bars[bar].setValue(value);
    m_bars[bar].setValueText(QString::number(value));
}

// Takes one telemetry record: redraws the gauges that need it, remembers the record, ends the grey
// state and restarts the timeout.
void ZUKVMainWindow::onUpdateBottomItem(TelemetryKeyItem& item)
{
    const TelemetryKeyItem& last = m_lastKeyItem;
    // The first record draws every gauge: before it they showed nothing.
    const bool first = !m_telemetrySeen;
    // A gauge is skipped only when its byte is unchanged, not zero and not in the first record.
    // For example, 120 after 120 is skipped, while 120 after 119 and 0 after 0 are drawn.
    auto changed = [first](quint8 now, quint8 before) { return first || now != before || now == 0; };
    if (showsMrBars(vehicleType())) {
        static const int bars[4] = { BarRoll, BarPitch, BarYaw, BarThrMR };
        // The fourth output of each group is the throttle, hence i == 3; the bars array must keep
        // the order of the record's outputs.
        for (int i = 0; i < 4; ++i) {
            if (changed(item.mrOutputs[i], last.mrOutputs[i])) showBar(bars[i], item.mrOutputs[i], i == 3);
        }
    }
    if (showsFwBars(vehicleType())) {
        static const int bars[4] = { BarAil, BarEle, BarRud, BarThrFW };
        for (int i = 0; i < 4; ++i) {
            if (changed(item.fwOutputs[i], last.fwOutputs[i])) showBar(bars[i], item.fwOutputs[i], i == 3);
        }
    }
    // Only now, since last refers to this member and the comparisons above need the previous
    // record.
    m_lastKeyItem = item;
    m_telemetrySeen = true;
    // The gauges are enabled only on the change from stale to live, not with every record.
    if (!m_telemetryLive) {
        m_telemetryLive = true;
        greyBars(false);
    }
    // Restarting the single-shot timer pushes the timeout back, so it fires only after a full
    // interval without a record.
    m_telemetryTimer->start();
}

// Redraws values from the remembered record and renews the captions. It does not touch the grey
// state, so a language switch during lost telemetry leaves the old values grey.
void ZUKVMainWindow::updateBottomBars()
{
    if (!m_telemetrySeen) {
        // Nothing measured yet: no value, not even the zeros of an empty record.
        for (ProgressBar& gauge : m_bars)
            gauge.clearValue();
    } else {
        if (showsMrBars(vehicleType())) {
            static const int bars[4] = { BarRoll, BarPitch, BarYaw, BarThrMR };
            for (int i = 0; i < 4; ++i)
                showBar(bars[i], m_lastKeyItem.mrOutputs[i], i == 3);
        }
        if (showsFwBars(vehicleType())) {
            static const int bars[4] = { BarAil, BarEle, BarRud, BarThrFW };
            for (int i = 0; i < 4; ++i)
                showBar(bars[i], m_lastKeyItem.fwOutputs[i], i == 3);
        }
    }
    for (int bar = 0; bar < BarCount; ++bar)
        m_barLabels[bar]->setText(tr(kBars[bar].caption));
    // A quad-plane shows both throttles: each caption says whose it is.
    if (vehicleType() == PROTOCOL_FCS_QP) {
        m_barLabels[BarThrMR]->setText(tr("LabThrQpMR"));
        m_barLabels[BarThrFW]->setText(tr("LabThrQpFW"));
    }
}

// --- close sequence -----------------------------------------------------------------------------

bool ZUKVMainWindow::saveLanguageFile()
{
    return kvstartup::writeSystemLanguage(QDir::currentPath() + QStringLiteral("/syslan.xml"), m_language);
}

// The language is written before the close question is asked, so it is stored even if the user
// then answers No.
void ZUKVMainWindow::closeWidget()
{
    saveLanguageFile();
    close();
}

void ZUKVMainWindow::closeEvent(QCloseEvent* event)
{
    // Once the session is ready to exit, the window closes without asking. A close that had to
    // wait for the session can thus be repeated later with no second question.
    if (m_session->isExitReady()) {
        event->accept();
        return;
    }
    const int answer = ZuCustomMessageBox::question(nullptr, tr("MsgQuestion"), tr("MsgWantToExit"),
        QDialogButtonBox::StandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No), QDialogButtonBox::No);
    // The window closes once the session has, at once or when its loop has ended.
    if (answer == QDialogButtonBox::Yes && m_session->close())
        event->accept();
    else
        event->ignore();
}
