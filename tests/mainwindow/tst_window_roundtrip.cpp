// Download-all then upload-all through the main window against a simulated controller whose
// blocks hold values outside the pages' ranges: every block goes back byte for byte (bar the
// fields a page sets on every upload), and the over-range list is shown once on the window, at
// the end of the download-all.
#include "../common/pagesimsupport.h"
#include "mainwindowtest.h"

#include "downuprig.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "telemetrydata.h"
#include "zukvmainwindow.h"
#include "zumsgtipform.h"
#include "zuparafileexchange.h"
#include "zuparapagekit.h"

#include <QScopeGuard>
#include <QTranslator>

#include <map>
#include <string>

class TestRoundTripWindow : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    // Blocks of one repeated byte, the simulator's own odd values, or erased flash (every
    // other structure all 0xFF: floats that are no number, read like any other structure); the
    // pages take the program's kvconfig.xml ranges.
    void uploadAllSendsBackWhatCame_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<bool>("odd");
        QTest::addColumn<int>("erasedEvery");
        const char* names[] = { "", "MR", "FW", "QP" };
        for (int type = 1; type <= 3; ++type) {
            QTest::newRow(qPrintable(QStringLiteral("%1 repeated byte").arg(names[type]))) << type << false << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1 odd values").arg(names[type]))) << type << true << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1 erased").arg(names[type]))) << type << true << 2;
        }
    }
    void uploadAllSendsBackWhatCame()
    {
        KV_FETCH_VEHICLE(vehicleType);
        QFETCH(bool, odd);
        QFETCH(int, erasedEvery);
        downup::BoxRecorder boxes;
        gncsim::Config c = mwtest::windowSimConfig(vehicleType);
        c.oddValues = odd && !erasedEvery;
        c.erasedEvery = erasedEvery;
        // The motor layout and ESC pages upload only while a multirotor reports its wait mode.
        if (vehicleType == PROTOCOL_FCS_MR) c.fcMode = 0x10;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        std::map<std::string, QByteArray> served;
        for (const zucat::Item& item : zucat::itemsOf(vehicleType)) {
            const QByteArray bytes
                = odd ? rig.sim.block(item.key) : mwtest::servedBytes(rig.sim.block(item.key).size());
            if (bytes.isEmpty() || (!odd && !rig.sim.setBlock(item.key, bytes))) continue;
            served[item.key] = bytes;
        }
        QVERIFY(served.size() > 10);

        // The pictures of the over-range list: the MR runs in Chinese, the QP runs in English.
        QTranslator language;
        const bool pictured = (!odd || erasedEvery) && vehicleType != PROTOCOL_FCS_FW;
        if (pictured)
            QVERIFY(language.load(
                QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm")
                    .arg(vehicleType == PROTOCOL_FCS_MR ? QStringLiteral("zh_CN") : QStringLiteral("en_US"))));
        QCoreApplication::installTranslator(&language);
        const auto removeLanguage = qScopeGuard([&language] { QCoreApplication::removeTranslator(&language); });
        ZUKVMainWindow w;
        QSignalSpy shown(w.session()->paraFile(), &ZuParaFileExchange::overRangeShown);
        mwtest::BatchRuns runs(w.session()->batchTask());
        QVERIFY(runs.automaticAndSynced());
        // Once, at the end of the run, naming page, group (where the page has groups) and field
        // of every entry.
        KV_TRY_COMPARE(shown.count(), 1);
        const QStringList entries = shown.first().first().toStringList();
        QVERIFY(!entries.isEmpty());
        for (const QString& e : entries) {
            const int colon = e.indexOf(QLatin1Char(':'));
            QVERIFY2(colon > 0 && colon + 1 < e.size() && e.at(colon - 1) != QLatin1Char('-'), qPrintable(e));
        }
        QVERIFY(w.session()->paraFile()->overRangeTip() && w.session()->paraFile()->overRangeTip()->isVisibleTo(&w));
        if (erasedEvery && pictured) {
            // The fields that hold no number are named so.
            const QString nan = QCoreApplication::translate("ZuParaPageKit", "LitNotANumberEntry").arg(QString());
            QVERIFY2(!entries.filter(nan.trimmed()).isEmpty(), qPrintable(entries.join(QLatin1Char('|'))));
        }
        if (pictured) {
            ZuMsgTipForm* tip = w.session()->paraFile()->overRangeTip();
            QVERIFY(tip->grab().save(mwtest::screenshotPath(
                QStringLiteral("overrange-after-download-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'))));
        }
        QVERIFY(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty());
        // What the registry holds is what came; every erased structure was read.
        QStringList altered;
        int erasedRead = 0;
        for (const auto& [key, bytes] : served) {
            bool valid = false;
            const QByteArray held = downup::registryBlock(QString::fromStdString(key), &valid);
            if (valid && held == bytes && bytes.count(char(0xFF)) == bytes.size()) ++erasedRead;
            if (valid && held != bytes)
                altered << QStringLiteral("%1 %2 -> %3")
                               .arg(QString::fromStdString(key), QString::fromLatin1(bytes.toHex()),
                                   QString::fromLatin1(held.toHex()));
        }
        QVERIFY2(altered.isEmpty(), qPrintable(altered.join(QLatin1Char('\n'))));
        if (erasedEvery) QVERIFY2(erasedRead > 10, qPrintable(QString::number(erasedRead)));

        KV_TRY_VERIFY_PROGRESS(w.uploadAllButton()->isEnabled(), [&] { return runs.progress(); });
        QTest::qWait(200);
        QVERIFY(runs.clicked(w.uploadAllButton()));
        QVERIFY(runs.succeeded());
        QCOMPARE(shown.count(), 1);
        QStringList changed;
        int uploaded = 0;
        for (const zucat::Item& item : zucat::itemsOf(vehicleType)) {
            auto it = served.find(item.key);
            if (it == served.end()) continue;
            const QList<QByteArray> history = rig.sim.uploadHistory(item.wireId);
            uploaded += history.isEmpty() ? 0 : 1;
            const QString change = mwtest::changeOf(item.key, rig.sim.block(item.key), it->second, served);
            if (!change.isEmpty()) changed << change;
        }
        qInfo(
            "vehicle %d: %d blocks uploaded, %d changed", protocolTypeCode(vehicleType), uploaded, int(changed.size()));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
        QVERIFY(uploaded > 10);
    }

    // A multirotor window started as the program starts it (its language handed to every page,
    // shown) against the simulator in standby with its own blocks, left alone through its
    // automatic download-all: no page holds a value nobody typed or imported (the engine type
    // the language hand-over puts in its empty box is none).
    void untouchedWindowHoldsNoEdit()
    {
        gncsim::Config c = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        c.fcMode = 0x10;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        const downup::English english;
        QVERIFY(english.loaded);
        ZUKVMainWindow w;
        mwtest::BatchRuns runs(w.session()->batchTask());
        w.setLanguage(QStringLiteral("en_US"));
        w.show();
        QVERIFY(runs.automaticAndSynced());
        QStringList held;
        for (int p = 0; p < ZuPageIds::PageCount; ++p)
            if (ZUPrivateWidget* page = w.session()->page(p))
                for (ZuParaPageKit* kit : page->findChildren<ZuParaPageKit*>())
                    for (int s = 0; s < int(kit->desc().structs.size()); ++s)
                        if (kit->holdsUnsent(s)) held << kit->registryKey(s);
        held += ZuKeldroInstance::instance()->paraManage.unsent().keys();
        held.removeDuplicates();
        QVERIFY2(held.isEmpty(), qPrintable(held.join(QLatin1Char(' '))));
    }
};

KV_TEST(TestRoundTripWindow)
#include "tst_window_roundtrip.moc"
