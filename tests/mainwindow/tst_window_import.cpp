// The program's own export imported back through the main window against a simulated controller
// whose blocks are erased flash or random bytes.
#include "../common/pagesimsupport.h"
#include "mainwindowtest.h"

#include "downuprig.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "telemetrydata.h"
#include "zukvmainwindow.h"
#include "zuparafileexchange.h"

#include <map>
#include <random>
#include <string>

namespace {

// Every block the simulator keeps for a vehicle type: its structures and, where the registry
// holds no channel families, the output channels a page keeps itself.
std::vector<zucat::Item> controllerBlocks(int vehicleType)
{
    std::vector<zucat::Item> items;
    // Items with a negative wire id are left out, as they have no block of their own to exchange
    // with the controller.
    for (const zucat::Item& item : zucat::itemsOf(vehicleType))
        if (item.wireId >= 0) items.push_back(item);
    // Without this branch the output channels would be missing for such a vehicle type, and they
    // would be neither randomised nor compared. Channel numbers start at 1, so the loop includes
    // the family's count.
    if (!zucat::hasChannels(vehicleType)) {
        for (zucat::Family f : { zucat::ActuatorPwm, zucat::ActuatorSbus }) {
            const zucat::ChannelFamily& family = zucat::family(f);
            for (int n = 1; n <= family.count; ++n)
                items.push_back({ nullptr, &family, n, zucat::channelKey(family, n), family.size,
                    zucat::channelWireId(family, n) });
        }
    }
    return items;
}

} // namespace

class TestImportWindow : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    void reimportOwnExport_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<bool>("erased");
        // Vehicle types start at 1; the empty first name only fills index 0.
        const char* names[] = { "", "MR", "FW", "QP" };
        for (int type = 1; type <= 3; ++type) {
            QTest::newRow(qPrintable(QStringLiteral("%1 erased").arg(names[type]))) << type << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 random").arg(names[type]))) << type << false;
        }
    }
    void reimportOwnExport()
    {
        QFETCH(int, vehicleType);
        QFETCH(bool, erased);
        downup::BoxRecorder boxes;
        gncsim::Config c = mwtest::windowSimConfig(vehicleType);
        c.erasedEvery = erased ? 1 : 0;
        // The multirotor reports its wait mode, because the motor layout page does not upload
        // without it.
        if (vehicleType == 1) c.fcMode = 0x10;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        // The seed depends on the vehicle type alone (8, 15 and 22 for types 1 to 3), so a row
        // gets the same bytes on every run and a failure can be repeated.
        std::mt19937 random(quint32(vehicleType * 7 + 1));
        std::map<std::string, QByteArray> served;
        for (const zucat::Item& item : controllerBlocks(vehicleType)) {
            QByteArray bytes = rig.sim.block(item.key);
            // A block the simulator does not hold stays out of the served map, and the comparison
            // at the end skips it for that reason.
            if (bytes.isEmpty()) continue;
            if (!erased) {
                for (char& b : bytes)
                    b = char(random() & 0xFF);
                QVERIFY(rig.sim.setBlock(item.key, bytes));
            }
            // Erased rows record the simulator's bytes untouched, random rows the bytes just
            // written. Either way the map holds what the window is about to download.
            served[item.key] = bytes;
        }
        ZuKeldroInstance::instance()->setDevParaAdMode(false);
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        mwtest::BatchRuns runs(w.batchTask());
        // The spy is created before the download is awaited, so a sync pass that ends right after
        // it is not missed. Export and import wait for that pass, which could otherwise overwrite
        // values the import has taken.
        QSignalSpy synced(w.batchTask(), &ZuDownUpAllTask::syncEnded);
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        QVERIFY(runs.waitFor(synced));

        const QString file = m_dir.filePath(QStringLiteral("own.json"));
        QCOMPARE(int(w.paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QCOMPARE(int(w.paraFile()->importFromFile(file, true)), int(ZuParaFileExchange::ResultDone));
        qInfo("put back: %s", qPrintable(w.paraFile()->checkingPassChanges().join(", ")));
        qInfo("changes %d: %s", int(w.paraFile()->importChanges().size()),
            qPrintable(w.paraFile()->importChanges().join("\n")));

        QVERIFY(runs.clicked(w.uploadAllButton()));
        QVERIFY(runs.succeeded());
        // Differences are collected for the log and not asserted, since pages may replace values
        // they cannot take as they are. The row passes or fails on the download, export, import
        // and upload.
        QStringList changed;
        for (const zucat::Item& item : controllerBlocks(vehicleType)) {
            auto it = served.find(item.key);
            if (it == served.end()) continue;
            const QByteArray now = rig.sim.block(item.key);
            for (int i = 0; i < now.size(); ++i)
                if (now.at(i) != it->second.at(i))
                    changed << QStringLiteral("%1[%2] %3 -> %4")
                                   .arg(QString::fromStdString(item.key))
                                   .arg(i)
                                   .arg(quint8(it->second.at(i)))
                                   .arg(quint8(now.at(i)));
        }
        qInfo("controller bytes changed %d:\n%s", int(changed.size()), qPrintable(changed.join("\n")));
    }
};

KV_TEST(TestImportWindow)
#include "tst_window_import.moc"
