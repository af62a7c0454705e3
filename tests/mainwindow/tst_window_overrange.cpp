// The over-range list of the window: the same values give the same list whether they come from
// the controller (download-all) or from a parameter file (import). The simulated controller
// serves blocks of values no page takes as they are; the window downloads them, exports them and
// imports its own file again.
#include "../common/pagesimsupport.h"
#include "mainwindowtest.h"

#include "downuprig.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "telemetrydata.h"
#include "zuacactchphotoform.h"
#include "zucontainerkit.h"
#include "zuctrllayoutacutorform.h"
#include "zukvmainwindow.h"
#include "zulogger.h"
#include "zumsgtipform.h"
#include "zuparafileexchange.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

#include <cstring>
#include <string>

namespace {

// The entries of one list that the other lacks (each entry counted as often as it appears).
QStringList lacking(QStringList from, const QStringList& in)
{
    for (const QString& e : in)
        from.removeOne(e);
    return from;
}

// The simulated controller serving values no page takes as they are (its odd values, or
// repeated bytes in every block), and the pages' ranges.
struct OffRangeSim {
    OffRangeSim(const mwtest::WorkDir& dir, PROTOCOL_TYPE vehicleType, bool odd)
        : rig(dir, config(vehicleType, odd))
        , kvconfig(dir.path())
    {
        if (odd) return;
        for (const zucat::Item& item : zucat::itemsOf(vehicleType)) {
            const QByteArray bytes = rig.sim.block(item.key);
            if (!bytes.isEmpty()) rig.sim.setBlock(item.key, mwtest::servedBytes(bytes.size()));
        }
    }
    static gncsim::Config config(PROTOCOL_TYPE vehicleType, bool odd)
    {
        gncsim::Config c = mwtest::windowSimConfig(vehicleType);
        c.oddValues = odd;
        return c;
    }
    bool ready() const { return rig.started && !kvconfig.path.isEmpty(); }
    mwtest::WindowSim rig;
    const paratest::ScopedKvConfig kvconfig;
};

// Follows an entry's captions as a user does: the window's page list, then the lists, tabs and
// buttons the pages show, and last a titled group the page shows, holding a caption the entry
// names. Empty when it gets there, else where it stopped.
QString follow(ZUKVMainWindow& w, const QString& entry)
{
    const int colon = entry.indexOf(QLatin1Char(':'));
    if (colon < 0) return QStringLiteral("no caption");
    QStringList steps = entry.left(colon).split(QStringLiteral(" \u25B8 "));
    const QString caption = entry.mid(colon + 1);
    QListWidgetItem* top = nullptr;
    for (int p = 0; p < ZuPageIds::PageCount && !top; ++p)
        if (w.pageEntry(p) && !w.pageEntry(p)->isHidden() && w.pageEntry(p)->text() == steps.first())
            top = w.pageEntry(p);
    if (!top) return QStringLiteral("no page list entry \"%1\"").arg(steps.first());
    top->listWidget()->setCurrentItem(top);
    steps.removeFirst();
    // The page the captions reached so far.
    QWidget* page = w.pageStack()->currentWidget();
    auto shown = [&w](const QWidget* widget) { return widget->isVisibleTo(&w); };
    auto into = [&page](QWidget* navigator) {
        for (QWidget* a = navigator; a && a != page->parentWidget(); a = a->parentWidget())
            if (auto* c = qobject_cast<ZuContainerPage*>(a)) {
                if (c->children().stack()) page = c->children().stack()->currentWidget();
                return;
            }
    };
    while (!steps.isEmpty()) {
        const QString step = steps.first();
        QWidget* moved = nullptr;
        for (QListWidget* list : page->findChildren<QListWidget*>())
            for (int i = 0; i < list->count() && !moved && shown(list); ++i)
                if (!list->item(i)->isHidden() && list->item(i)->text() == step) {
                    list->setCurrentRow(i);
                    moved = list;
                }
        for (QTabBar* tabs : page->findChildren<QTabBar*>())
            for (int i = 0; i < tabs->count() && !moved && shown(tabs); ++i)
                if (tabs->isTabVisible(i) && tabs->tabText(i) == step) {
                    tabs->setCurrentIndex(i);
                    moved = tabs;
                }
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (!moved && button->isFlat() && shown(button) && button->text() == step) {
                button->click();
                moved = button;
            }
        if (!moved) break;
        QCoreApplication::processEvents();
        into(moved);
        steps.removeFirst();
    }
    if (steps.size() > 1) return QStringLiteral("no list, tab or button \"%1\"").arg(steps.join(QStringLiteral(" / ")));
    // The page's own tabs show the field: the stacks between it and the page show its side.
    auto reached = [&](QWidget* widget) {
        for (QWidget* side = widget; side && side != page; side = side->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(side->parentWidget())) stack->setCurrentWidget(side);
        return shown(widget);
    };
    auto holdsCaption = [&](QWidget* area) {
        for (QLabel* label : area->findChildren<QLabel*>())
            if (!label->text().isEmpty() && caption.contains(label->text()) && reached(label)) return true;
        return false;
    };
    if (steps.isEmpty())
        return holdsCaption(page) ? QString() : QStringLiteral("no caption \"%1\" on the page").arg(caption);
    bool group = false;
    for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
        if (box->title() != steps.first() || !reached(box)) continue;
        if (holdsCaption(box)) return QString();
        group = true;
    }
    return group ? QStringLiteral("no caption \"%1\" in group \"%2\"").arg(caption, steps.first())
                 : QStringLiteral("no group \"%1\" shown").arg(steps.first());
}

// The operation log this process writes: the file its logger holds open (the logger keeps the
// first file it opened; one of the test's own when it has opened none yet).
QString operationLog()
{
    static QTemporaryDir own;
    for (int tries = 0; tries < 2; ++tries) {
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            // (The window's files and the one of the page tests' log tail.)
            const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
            if (!target.contains(QLatin1String("/log/Opr/")) && !target.contains(QLatin1String("/pages.log"))) continue;
            QFile f(fds.filePath(fd));
            if (f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll());
        }
        ZULogger::instance()->setLogFile(own.filePath(QStringLiteral("log/Opr/overrange.log")));
        ZULogger::instance()->fatal(0, "over-range list test");
    }
    return QString();
}

// The items of the over-range list the log holds, in the order written.
QStringList loggedEntries(const QString& log)
{
    const QRegularExpression line(
        QStringLiteral(
            "(?:value outside its range|values outside their ranges) or not finite(?: \\(\\d+/\\d+\\))?: (.*)$"),
        QRegularExpression::MultilineOption);
    QStringList items;
    for (auto it = line.globalMatch(log); it.hasNext();)
        items += it.next().captured(1).split(QStringLiteral("; "));
    return items;
}

} // namespace

class TestOverRangeWindow : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    void downloadAndImportListTheSame_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<bool>("odd"); // the simulator's odd values instead of repeated bytes
        const char* names[] = { "", "MR", "FW", "QP" };
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            QTest::newRow(qPrintable(QStringLiteral("%1 repeated byte").arg(names[protocolTypeCode(type)])))
                << protocolTypeCode(type) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 odd values").arg(names[protocolTypeCode(type)])))
                << protocolTypeCode(type) << true;
        }
    }
    void downloadAndImportListTheSame()
    {
        KV_FETCH_VEHICLE(vehicleType);
        QFETCH(bool, odd);
        downup::BoxRecorder boxes(QDialogButtonBox::Yes);
        const downup::English english;
        QVERIFY(english.loaded);
        OffRangeSim offRange(m_dir, vehicleType, odd);
        QVERIFY(offRange.ready());
        mwtest::WindowSim& rig = offRange.rig;
        // The hover attitude limit, which a quad-plane shows on two pages, far above its range.
        const std::string hover = "Taluno.keldro.adjctrl.MRLocationHVelAttCtrlPara";
        QByteArray location = rig.sim.block(hover);
        if (location.size() >= 20) {
            const float limit = 1000.f;
            std::memcpy(location.data() + 16, &limit, sizeof limit);
            QVERIFY(rig.sim.setBlock(hover, location));
        }
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        QSignalSpy shown(w.session()->paraFile(), &ZuParaFileExchange::overRangeShown);
        mwtest::BatchRuns runs(w.session()->batchTask());
        // The list comes once, at the end of the whole run: with the bottom bar full, after the
        // sync pass that follows the automatic download-all.
        bool shownBeforeSyncEnd = false;
        connect(w.session()->paraFile(), &ZuParaFileExchange::overRangeShown, this, [&] {
            shownBeforeSyncEnd
                = shownBeforeSyncEnd || w.session()->batchTask()->barValue() < w.session()->batchTask()->barMaximum();
        });
        QVERIFY(runs.automaticAndSynced());
        KV_TRY_COMPARE(shown.count(), 1);
        QVERIFY(!shownBeforeSyncEnd);
        const QStringList downloaded = shown.takeFirst().first().toStringList();
        QVERIFY(!downloaded.isEmpty());
        // Closed, it opens again from the bottom bar, with its count, until the next run.
        ZuMsgTipForm* tip = w.session()->paraFile()->overRangeTip();
        QVERIFY(tip && tip->isVisibleTo(&w));
        tip->close();
        QVERIFY(w.overRangeButton()->isVisibleTo(&w));
        QVERIFY2(w.overRangeButton()->text().contains(QString::number(downloaded.size())),
            qPrintable(w.overRangeButton()->text()));
        w.overRangeButton()->click();
        QVERIFY(w.session()->paraFile()->overRangeTip() && w.session()->paraFile()->overRangeTip()->isVisibleTo(&w));
        QCOMPARE(shown.count(), 0);

        const QString file = m_dir.filePath(QStringLiteral("overrange-%1.json").arg(protocolTypeCode(vehicleType)));
        QCOMPARE(int(w.session()->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QCOMPARE(int(w.session()->paraFile()->importFromFile(file, true)), int(ZuParaFileExchange::ResultDone));
        QCOMPARE(shown.count(), 1);
        const QStringList imported = shown.first().first().toStringList();
        QVERIFY(w.overRangeButton()->isVisibleTo(&w));
        // A new run forgets the list and shows its own at its end; the log has it when the run
        // ends, while its success box is still open.
        bool keptAtStart = false;
        connect(w.session()->batchTask(), &ZuDownUpAllTask::taskStarted, this,
            [&] { keptAtStart = keptAtStart || w.overRangeButton()->isVisibleTo(&w); });
        const int logStart = operationLog().size();
        QStringList loggedAtBox;
        boxes.onBox = [&](ZuCustomMessageBox& box) {
            if (box.textLabel()->text().startsWith(english.text("MsgDownloadTaskSuccess")))
                loggedAtBox = loggedEntries(operationLog().mid(logStart));
        };
        QVERIFY(runs.clicked(w.downloadAllButton()));
        QVERIFY(runs.succeeded());
        boxes.onBox = {};
        QVERIFY(!keptAtStart);
        QCOMPARE(shown.count(), 2);
        QCOMPARE(loggedAtBox, shown.last().first().toStringList());
        QVERIFY(w.overRangeButton()->isVisibleTo(&w));

        const QStringList onlyDownloaded = lacking(downloaded, imported);
        const QStringList onlyImported = lacking(imported, downloaded);
        QVERIFY2(onlyDownloaded.isEmpty() && onlyImported.isEmpty(),
            qPrintable(
                QStringLiteral("only from the controller:\n  %1\nonly from the file:\n  %2")
                    .arg(onlyDownloaded.join(QStringLiteral("\n  ")), onlyImported.join(QStringLiteral("\n  ")))));
    }

    // One entry for each value outside its range, each naming where it is: every S.BUS channel
    // of a multirotor (its four values) by its number, the bottom bar counting the values; the
    // camera timing of a fixed wing and a quad-plane only while its entry is shown, placed then
    // under the tab and the entry a user turns to.
    void oneEntryPerValue_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<QString>("spoiled"); // the blocks served out of range, by their ending
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("captions"); // the keys of the values' captions
        QTest::addColumn<int>("channels"); // the blocks are channels 1 to channels; 0: one block
        QTest::addColumn<bool>("cameraShown"); // the camera trigger entry shown, its page downloaded
        const QStringList actuator { "LabMax", "LabMid", "LabMin", "LabUnload" };
        const QStringList camera { "LabExpoDeley", "LabHoldTime" };
        const QString mr = QStringLiteral("ZuMRAssignCtrlExForm");
        const QString photo = QStringLiteral("ZuACActCHPhotoForm");
        QTest::newRow("MR, all S.BUS channels") << 1 << "ActuatorSBUSInfo.SBUS%1" << mr << actuator << 16 << false;
        QTest::newRow("FW, camera trigger hidden") << 2 << "CameraInfoCtrlPara" << photo << camera << 0 << false;
        QTest::newRow("QP, camera trigger hidden") << 3 << "CameraInfoCtrlPara" << photo << camera << 0 << false;
        QTest::newRow("FW, camera trigger shown") << 2 << "CameraInfoCtrlPara" << photo << camera << 0 << true;
        QTest::newRow("QP, camera trigger shown") << 3 << "CameraInfoCtrlPara" << photo << camera << 0 << true;
    }
    void oneEntryPerValue()
    {
        KV_FETCH_VEHICLE(vehicleType);
        QFETCH(QString, spoiled);
        QFETCH(QString, context);
        QFETCH(QStringList, captions);
        QFETCH(int, channels);
        QFETCH(bool, cameraShown);
        const downup::English english;
        QVERIFY(english.loaded);
        downup::BoxRecorder boxes(QDialogButtonBox::Yes);
        mwtest::WindowSim rig(m_dir, mwtest::windowSimConfig(vehicleType));
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(rig.started && !kvconfig.path.isEmpty());
        // Every value named above its range.
        int blocks = 0;
        for (int n = 1; n <= qMax(1, channels); ++n) {
            const QString record = channels ? spoiled.arg(n) : spoiled;
            std::vector<std::string> keys;
            if (channels) keys.push_back(zucat::channelKey(zucat::family(zucat::ActuatorSbus), n));
            for (const zucat::Item& item : zucat::itemsOf(vehicleType))
                if (!channels && QString::fromStdString(item.key).endsWith(QLatin1Char('.') + record))
                    keys.push_back(item.key);
            for (const std::string& key : keys) {
                QByteArray bytes = rig.sim.block(key);
                QVERIFY(!bytes.isEmpty());
                const QStringList members = channels ? QStringList { "PosMax", "PosMid", "PosMin", "Unload" }
                                                     : QStringList { "FocusTime", "RetainTime" };
                for (const QString& member : members) {
                    const ZuMemberPlace p = zuMemberPlace(record.toStdString().c_str(), member.toLatin1().constData());
                    QVERIFY2(p.offset >= 0 && p.offset < bytes.size(), qPrintable(record + '.' + member));
                    zuwire::write(reinterpret_cast<uchar*>(bytes.data()) + p.offset, p.wire, 9000);
                }
                QVERIFY(rig.sim.setBlock(key, bytes));
                ++blocks;
            }
        }
        QCOMPARE(blocks, qMax(1, channels));
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // (A list that holds nothing is not shown.)
        mwtest::BatchRuns runs(w.session()->batchTask());
        QVERIFY(runs.automaticAndSynced());
        QStringList list = w.session()->paraFile()->lastOverRange();
        auto ofCaption = [&list](const QString& caption) {
            QStringList found;
            for (const QString& entry : qAsConst(list))
                if (entry.section(QLatin1Char(':'), 1) == caption
                    || entry.section(QLatin1Char(':'), 1).startsWith(caption + QStringLiteral(" (")))
                    found << entry;
            return found;
        };
        if (cameraShown) {
            auto* actuator = w.findChild<ZuCtrlLayoutAcutorForm*>();
            auto* photo = w.findChild<ZuACActCHPhotoForm*>();
            QVERIFY(actuator && photo);
            actuator->onShowPhotoItem(true);
            QSignalSpy shown(w.session()->paraFile(), &ZuParaFileExchange::overRangeShown);
            QMetaObject::invokeMethod(photo->findChild<QPushButton*>(QStringLiteral("btn_PhotoDownload")), "click");
            QVERIFY(kvtest::waitFor([&shown] { return shown.count() > 0; }, kvtest::kStallMs, "the camera's list"));
            list = shown.first().first().toStringList();
        }
        // Each entry once; the bottom bar counts them.
        QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());
        QCOMPARE(w.overRangeButton()->isVisibleTo(&w), !list.isEmpty());
        QVERIFY2(list.isEmpty() || w.overRangeButton()->text().contains(QString::number(list.size())),
            qPrintable(w.overRangeButton()->text()));
        QStringList lost;
        for (const QString& key : captions) {
            const QString caption
                = QCoreApplication::translate(context.toLatin1().constData(), key.toLatin1().constData());
            const QStringList found = ofCaption(caption);
            if (channels) {
                QCOMPARE(found.size(), channels);
                for (int n = 1; n <= channels; ++n)
                    if (!found.contains(found.value(0).section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + caption
                            + QStringLiteral(" (channel %1)").arg(n)))
                        lost << QStringLiteral("%1 of channel %2").arg(caption).arg(n);
                continue;
            }
            QCOMPARE(found.size(), cameraShown ? 1 : 0);
            if (!cameraShown) continue;
            QVERIFY2(found.first().startsWith(QStringLiteral("Basic \u25B8 Control assignment \u25B8 ")),
                qPrintable(found.first()));
            const QString stop = follow(w, found.first());
            if (!stop.isEmpty()) lost << QStringLiteral("%1 (%2)").arg(found.first(), stop);
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    }

    // Each entry of a download-all's list names the captions a user follows to its field: the
    // page list's entries, the pages' lists, tabs and buttons, the group the page shows; the whole
    // list is in the log. After a switch to Chinese the shown list, reopened too, is Chinese.
    void entriesNameTheCaptionsFollowed_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<bool>("odd"); // the simulator's odd values instead of repeated bytes
        QTest::newRow("MR") << 1 << false;
        QTest::newRow("FW") << 2 << false;
        QTest::newRow("QP") << 3 << false;
        QTest::newRow("MR odd values") << 1 << true;
        QTest::newRow("FW odd values") << 2 << true;
        QTest::newRow("QP odd values") << 3 << true;
    }
    void entriesNameTheCaptionsFollowed()
    {
        KV_FETCH_VEHICLE(vehicleType);
        QFETCH(bool, odd);
        QMap<QString, QString> files = mwtest::translationFiles();
        QTranslator translator;
        QVERIFY(translator.load(files.value(QStringLiteral("en_US"))));
        QCoreApplication::installTranslator(&translator);
        const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        // The log's English, as the program loads it at its start.
        QVERIFY(zuSetLogEnglish(files.value(QStringLiteral("en_US"))));
        downup::BoxRecorder boxes(QDialogButtonBox::Yes);
        OffRangeSim offRange(m_dir, vehicleType, odd);
        QVERIFY(offRange.ready());
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        operationLog(); // a file is open before the window names its own
        ZUKVMainWindow w;
        w.setTranslator(&translator, &files);
        w.setLanguage(QStringLiteral("en_US"));
        mwtest::quickTick(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList english = mwtest::automaticOverRange(w);
        QVERIFY(!english.isEmpty());
        // The log from the window's start on.
        const QString log = operationLog();
        QCOMPARE(loggedEntries(log.mid(log.lastIndexOf(QLatin1String("service start!")))), english);

        QStringList lost;
        for (const QString& entry : english) {
            const QString stop = follow(w, entry);
            if (!stop.isEmpty()) lost << QStringLiteral("%1 (%2)").arg(entry, stop);
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));

        w.chineseAction()->trigger();
        KV_TRY_VERIFY(w.session()->paraFile()->lastOverRange() != english);
        const QStringList chinese = w.session()->paraFile()->lastOverRange();
        QCOMPARE(chinese.size(), english.size());
        for (int i = 0; i < english.size(); ++i) {
            QVERIFY2(chinese[i] != english[i], qPrintable(english[i]));
            const QString stop = follow(w, chinese[i]);
            if (!stop.isEmpty()) lost << QStringLiteral("%1 (%2)").arg(chinese[i], stop);
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
        // The tip shows them, and shows them again when reopened.
        for (bool reopened : { false, true }) {
            ZuMsgTipForm* tip = w.session()->paraFile()->overRangeTip();
            QVERIFY(tip);
            // (The words of the panel's lines are held together by word joiners.)
            const QString text = tip->textView()->toPlainText().remove(QChar(0x2060));
            for (const QString& entry : chinese)
                QVERIFY2(text.contains(entry.section(QLatin1Char(':'), 0, 0)), qPrintable(entry));
            if (reopened) break;
            tip->close();
            w.overRangeButton()->click();
        }
        // The log stays English: the next run's list, shown in Chinese, is logged as the first.
        const QString before = operationLog();
        mwtest::BatchRuns again(w.session()->batchTask());
        QSignalSpy listed(w.session()->paraFile(), &ZuParaFileExchange::overRangeShown);
        QVERIFY(again.clicked(w.downloadAllButton()));
        QVERIFY(again.succeeded());
        QVERIFY(kvtest::waitFor([&listed] { return listed.count() > 0; }, kvtest::kStallMs, "the second list"));
        QCOMPARE(listed.first().first().toStringList().size(), english.size());
        const QStringList logged = loggedEntries(operationLog().mid(before.size()));
        const QStringList onlyShown = lacking(english, logged);
        const QStringList onlyLogged = lacking(logged, english);
        QVERIFY2(onlyShown.isEmpty() && onlyLogged.isEmpty(),
            qPrintable(QStringLiteral("only in the English list:\n  %1\nonly in the log:\n  %2")
                           .arg(onlyShown.join(QStringLiteral("\n  ")), onlyLogged.join(QStringLiteral("\n  ")))));
        QVERIFY(w.grab().save(mwtest::screenshotPath(
            QStringLiteral("overrange-after-switch-%1.png").arg(QLatin1String(mwtest::vehicleTag(vehicleType))))));
    }

    // The bottom bar's link to the last list, in both languages, at 1000 x 700: its text whole.
    void bottomBarLink_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << QStringLiteral("en_US");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
    }
    void bottomBarLink()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        mwtest::WindowSim rig(m_dir, mwtest::windowSimConfig(PROTOCOL_FCS_MR));
        QVERIFY(rig.started);
        ZUKVMainWindow w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.overRangeButton()->isVisible());
        w.session()->paraFile()->showOverRangeTip(
            { QStringLiteral("Page-Group:Field A"), QStringLiteral("Page-Group:Field B"), QStringLiteral("Page:C") });
        w.session()->paraFile()->overRangeTip()->close();
        QCoreApplication::processEvents();
        QPushButton* link = w.overRangeButton();
        QVERIFY(link->isVisible());
        QVERIFY2(link->text().contains(QLatin1Char('3')) && !link->text().contains(QLatin1String("Btn")),
            qPrintable(link->text()));
        QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));
        QVERIFY(link->mapTo(&w, QPoint(link->width(), link->height())).x() <= w.width());
        QVERIFY(w.grab().save(mwtest::screenshotPath(QStringLiteral("overrange-link-%1.png").arg(language))));
        link->click();
        QVERIFY(w.session()->paraFile()->overRangeTip()->isVisible());
        QVERIFY(w.grab().save(mwtest::screenshotPath(QStringLiteral("overrange-reopened-%1.png").arg(language))));
        // A failure notice beside it, not under it.
        w.session()->paraFile()->showImportErrorTip();
        QVERIFY(!w.session()->paraFile()->importErrorTip()->geometry().intersects(
            w.session()->paraFile()->overRangeTip()->geometry()));
        QVERIFY(w.grab().save(mwtest::screenshotPath(QStringLiteral("overrange-and-failures-%1.png").arg(language))));
    }
};

KV_TEST(TestOverRangeWindow)
#include "tst_window_overrange.moc"
