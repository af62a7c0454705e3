// Download-all then upload-all through the main window against a simulated controller whose
// blocks hold values outside the pages' ranges: every block goes back byte for byte (bar the
// fields a page sets on every upload), and the over-range list is shown once, at the end of the
// download-all.
#include "mainwindowtest.h"

#include "downuprig.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "telemetrydata.h"
#include "zukvmainwindow.h"
#include "zuparafileexchange.h"

#include <map>

namespace {

// Bytes no page range takes as they are: every byte 0x1e (a u8 of 30, a u16 of 7710, an i32 of
// 505290270, a float of 8.4e-21), the first bytes counting up so that no two fields look alike.
QByteArray servedBytes(int size)
{
    QByteArray b(size, char(0x1e));
    for (int i = 0; i < size && i < 4; ++i)
        b[i] = char(0x1e + i * 0x11);
    return b;
}

// The fields a page sets on every upload, by registry key: offset and width.
struct OnPurpose {
    int offset;
    int width;
};

std::multimap<std::string, OnPurpose> onPurposeFields(int vehicleType)
{
    std::multimap<std::string, OnPurpose> out;
    (void)vehicleType;
    return out;
}

QByteArray masked(QByteArray bytes, const std::multimap<std::string, OnPurpose>& fields, const std::string& key)
{
    auto range = fields.equal_range(key);
    for (auto it = range.first; it != range.second; ++it)
        for (int i = 0; i < it->second.width && it->second.offset + i < bytes.size(); ++i)
            bytes[it->second.offset + i] = '\0';
    return bytes;
}

} // namespace

class TestRoundTripWindow : public QObject {
    Q_OBJECT

private:
    mwtest::WorkDir m_dir;

private slots:
    void initTestCase()
    {
        registerTelemetryMetaTypes();
        m_dir.enter();
    }
    void cleanupTestCase() { m_dir.leave(); }

    void uploadAllSendsBackWhatCame_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void uploadAllSendsBackWhatCame()
    {
        QFETCH(int, vehicleType);
        downup::BoxRecorder boxes;
        mwtest::WindowSim rig(m_dir, mwtest::windowSimConfig(vehicleType));
        QVERIFY(rig.started);
        // The motor layout and ESC pages upload only while a multirotor reports its wait mode.
        if (vehicleType == 1) rig.sim.setFcMode(0x10);
        std::map<std::string, QByteArray> served;
        for (const zucat::Item& item : zucat::itemsOf(vehicleType)) {
            const QByteArray bytes = servedBytes(rig.sim.block(item.key).size());
            if (bytes.isEmpty() || !rig.sim.setBlock(item.key, bytes)) continue;
            served[item.key] = bytes;
        }
        QVERIFY(served.size() > 10);

        ZUKVMainWindow w;
        QSignalSpy shown(w.paraFile(), &ZuParaFileExchange::overRangeShown);
        mwtest::BatchRuns runs(w.batchTask());
        QSignalSpy synced(w.batchTask(), &ZuDownUpAllTask::syncEnded);
        QVERIFY(runs.automatic(90000));
        QVERIFY(runs.succeeded());
        QVERIFY(synced.count() > 0 || synced.wait(90000));
        // Once, at the end of the run, naming page, group and field of every entry.
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 2000);
        const QStringList entries = shown.first().first().toStringList();
        QVERIFY(!entries.isEmpty());
        for (const QString& e : entries)
            QVERIFY2(e.contains(QLatin1Char('-')) && e.contains(QLatin1Char(':')), qPrintable(e));
        QVERIFY(w.paraFile()->overRangeTip() && w.paraFile()->overRangeTip()->isVisible());
        QVERIFY(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty());
        // What the registry holds is what came.
        QStringList altered;
        for (const auto& [key, bytes] : served) {
            bool valid = false;
            const QByteArray held = downup::registryBlock(QString::fromStdString(key), &valid);
            if (valid && held != bytes)
                altered << QStringLiteral("%1 %2 -> %3")
                               .arg(QString::fromStdString(key), QString::fromLatin1(bytes.toHex()),
                                   QString::fromLatin1(held.toHex()));
        }
        QVERIFY2(altered.isEmpty(), qPrintable(altered.join(QLatin1Char('\n'))));

        QTRY_VERIFY_WITH_TIMEOUT(w.uploadAllButton()->isEnabled(), 60000);
        QTest::qWait(200);
        QVERIFY(runs.clicked(w.uploadAllButton(), 120000));
        QVERIFY(runs.succeeded());
        QCOMPARE(shown.count(), 1);
        const std::multimap<std::string, OnPurpose> onPurpose = onPurposeFields(vehicleType);
        QStringList changed;
        int uploaded = 0;
        for (const zucat::Item& item : zucat::itemsOf(vehicleType)) {
            auto it = served.find(item.key);
            if (it == served.end()) continue;
            const QList<QByteArray> history = rig.sim.uploadHistory(item.wireId);
            uploaded += history.isEmpty() ? 0 : 1;
            const QByteArray now = rig.sim.block(item.key);
            if (masked(now, onPurpose, item.key) != masked(it->second, onPurpose, item.key))
                changed << QStringLiteral("%1 %2 -> %3")
                               .arg(QString::fromStdString(item.key), QString::fromLatin1(it->second.toHex()),
                                   QString::fromLatin1(now.toHex()));
        }
        qInfo("vehicle %d: %d blocks uploaded, %d changed", vehicleType, uploaded, int(changed.size()));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
        QVERIFY(uploaded > 10);
    }
};

KV_TEST(TestRoundTripWindow)
#include "tst_window_roundtrip.moc"
