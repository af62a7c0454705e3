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
#include "zukvmainwindow.h"
#include "zumsgtipform.h"
#include "zuparafileexchange.h"

#include <QPushButton>
#include <QScopeGuard>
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

} // namespace

class TestOverRangeWindow : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    void downloadAndImportListTheSame_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<bool>("odd"); // the simulator's odd values instead of repeated bytes
        const char* names[] = { "", "MR", "FW", "QP" };
        for (int type = 1; type <= 3; ++type) {
            QTest::newRow(qPrintable(QStringLiteral("%1 repeated byte").arg(names[type]))) << type << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 odd values").arg(names[type]))) << type << true;
        }
    }
    void downloadAndImportListTheSame()
    {
        QFETCH(int, vehicleType);
        QFETCH(bool, odd);
        downup::BoxRecorder boxes(QDialogButtonBox::Yes);
        const downup::English english;
        QVERIFY(english.loaded);
        gncsim::Config c = mwtest::windowSimConfig(vehicleType);
        c.oddValues = odd;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        for (const zucat::Item& item : zucat::itemsOf(vehicleType)) {
            const QByteArray bytes = rig.sim.block(item.key);
            if (!odd && !bytes.isEmpty()) rig.sim.setBlock(item.key, mwtest::servedBytes(bytes.size()));
        }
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
        QSignalSpy shown(w.paraFile(), &ZuParaFileExchange::overRangeShown);
        mwtest::BatchRuns runs(w.batchTask());
        QSignalSpy synced(w.batchTask(), &ZuDownUpAllTask::syncEnded);
        // The list comes once, at the end of the whole run: with the bottom bar full, after the
        // sync pass that follows the automatic download-all.
        bool shownBeforeSyncEnd = false;
        connect(w.paraFile(), &ZuParaFileExchange::overRangeShown, this, [&] {
            shownBeforeSyncEnd = shownBeforeSyncEnd || w.batchTask()->barValue() < w.batchTask()->barMaximum();
        });
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        QVERIFY(runs.waitFor(synced));
        KV_TRY_COMPARE(shown.count(), 1);
        QVERIFY(!shownBeforeSyncEnd);
        const QStringList downloaded = shown.takeFirst().first().toStringList();
        QVERIFY(!downloaded.isEmpty());
        // Closed, it opens again from the bottom bar, with its count, until the next run.
        ZuMsgTipForm* tip = w.paraFile()->overRangeTip();
        QVERIFY(tip && tip->isVisibleTo(&w));
        tip->close();
        QVERIFY(w.overRangeButton()->isVisibleTo(&w));
        QVERIFY2(w.overRangeButton()->text().contains(QString::number(downloaded.size())),
            qPrintable(w.overRangeButton()->text()));
        w.overRangeButton()->click();
        QVERIFY(w.paraFile()->overRangeTip() && w.paraFile()->overRangeTip()->isVisibleTo(&w));
        QCOMPARE(shown.count(), 0);

        const QString file = m_dir.filePath(QStringLiteral("overrange-%1.json").arg(vehicleType));
        QCOMPARE(int(w.paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QCOMPARE(int(w.paraFile()->importFromFile(file, true)), int(ZuParaFileExchange::ResultDone));
        QCOMPARE(shown.count(), 1);
        const QStringList imported = shown.first().first().toStringList();
        QVERIFY(w.overRangeButton()->isVisibleTo(&w));
        // A new run forgets the list and shows its own at its end.
        bool keptAtStart = false;
        connect(w.batchTask(), &ZuDownUpAllTask::taskStarted, this,
            [&] { keptAtStart = keptAtStart || w.overRangeButton()->isVisibleTo(&w); });
        QVERIFY(runs.clicked(w.downloadAllButton()));
        QVERIFY(runs.succeeded());
        QVERIFY(!keptAtStart);
        QCOMPARE(shown.count(), 2);
        QVERIFY(w.overRangeButton()->isVisibleTo(&w));

        const QStringList onlyDownloaded = lacking(downloaded, imported);
        const QStringList onlyImported = lacking(imported, downloaded);
        QVERIFY2(onlyDownloaded.isEmpty() && onlyImported.isEmpty(),
            qPrintable(
                QStringLiteral("only from the controller:\n  %1\nonly from the file:\n  %2")
                    .arg(onlyDownloaded.join(QStringLiteral("\n  ")), onlyImported.join(QStringLiteral("\n  ")))));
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
        mwtest::WindowSim rig(m_dir, mwtest::windowSimConfig(1));
        QVERIFY(rig.started);
        ZUKVMainWindow w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.overRangeButton()->isVisible());
        w.paraFile()->showOverRangeTip(
            { QStringLiteral("Page-Group:Field A"), QStringLiteral("Page-Group:Field B"), QStringLiteral("Page:C") });
        w.paraFile()->overRangeTip()->close();
        QCoreApplication::processEvents();
        QPushButton* link = w.overRangeButton();
        QVERIFY(link->isVisible());
        QVERIFY2(link->text().contains(QLatin1Char('3')) && !link->text().contains(QLatin1String("Btn")),
            qPrintable(link->text()));
        QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));
        QVERIFY(link->mapTo(&w, QPoint(link->width(), link->height())).x() <= w.width());
        QVERIFY(w.grab().save(mwtest::screenshotPath(QStringLiteral("overrange-link-%1.png").arg(language))));
        link->click();
        QVERIFY(w.paraFile()->overRangeTip()->isVisible());
        QVERIFY(w.grab().save(mwtest::screenshotPath(QStringLiteral("overrange-reopened-%1.png").arg(language))));
        // A failure notice beside it, not under it.
        w.paraFile()->showImportErrorTip();
        QVERIFY(!w.paraFile()->importErrorTip()->geometry().intersects(w.paraFile()->overRangeTip()->geometry()));
        QVERIFY(w.grab().save(mwtest::screenshotPath(QStringLiteral("overrange-and-failures-%1.png").arg(language))));
    }
};

KV_TEST(TestOverRangeWindow)
#include "tst_window_overrange.moc"
