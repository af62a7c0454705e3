// The advanced container inside the main window (after the window tests: the operation log
// stays in the directory of the first window): batch item of its slot, told of firmware
// models, a part of the parameter file; download-all and upload-all run its take-off steps
// against the simulated controller.
#include "mainwindowtest.h"
#include "zulinkwatch.h"

#include "../gncsim/simtestsupport.h"
#include "advancedcfgpageform.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zukeldroinstance.h"
#include "zukvmainwindow.h"
#include "zuparafileexchange.h"
#include "zuparapagekit.h"

#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <cstring>

namespace {

// Runs the advanced container inside a real main window. One test builds the window per vehicle
// type and checks its pages, its batch slot and the version hand-over. The other seeds a simulated
// controller, lets the window download, edits one box, uploads, then exports and imports a file.
// Seeds, page copies, registry blocks and controller blocks are compared byte for byte, so the
// names and seeds of a data row must stay in step. The registry, protocol type and firmware
// version live in one shared instance that outlasts each window.
QByteArray floats(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values)
        b.append(reinterpret_cast<const char*>(&v), 4);
    return b;
}

// The controller's blocks and the registry are both addressed by this prefixed name, so one helper
// serves both sides of a comparison.
std::string keyOf(const char* name)
{
    return std::string(zucat::kKeyPrefix) + name;
}

// Copies the bytes out, so a later change of the registry does not alter a value already fetched.
// A null pointer from the registry becomes an empty array, which then fails the comparison with a
// seed instead of crashing.
QByteArray registryBlock(const char* name)
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(QString::fromStdString(keyOf(name)), size);
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

// Marks the file as written for the controller model of the vehicle type.
bool stampModel(const QString& file, PROTOCOL_TYPE type)
{
    // A file that does not parse as a JSON object yields an empty root here, and the write at the
    // end would replace its content. The caller therefore checks the export result first.
    QJsonObject root = QJsonDocument::fromJson(mwtest::readFile(file)).object();
    QJsonObject info = root.value(QStringLiteral("Information")).toObject();
    QJsonObject ver = info.value(QStringLiteral("GNCVerInfo")).toObject();
    const char* const models[] = { "", "QK2 MR GNC", "QK2 FW GNC", "QK QP GNC" };
    // The type code is the index into the table, so codes must stay within 0 to 3. Code 2, for
    // example, gives "[QK2 FW GNC]2.19.0".
    ver[QStringLiteral("Version")] = QStringLiteral("[%1]2.19.0").arg(QLatin1String(models[protocolTypeCode(type)]));
    if (!ver.contains(QStringLiteral("BuildTime"))) ver[QStringLiteral("BuildTime")] = QStringLiteral("2026");
    // QJsonObject hands out copies, so the changed objects are put back from the inside out:
    // version into information, then information into the root. Without these steps the file would
    // be written unchanged.
    info[QStringLiteral("GNCVerInfo")] = ver;
    root[QStringLiteral("Information")] = info;
    return mwtest::writeFile(file, QJsonDocument(root).toJson());
}

} // namespace

// Qt Test runs initTestCase first and then the test slots in the order they are declared. A slot
// whose name ends in _data supplies the rows for the slot of the same name without that ending.
class TestAdvancedWindow : public QObject {
    Q_OBJECT

private:
    mwtest::WorkDir m_dir;

private slots:
    void initTestCase()
    {
        m_dir.enter();
        // A failed check in initTestCase keeps the test slots from running, so no window is built
        // without the link file.
        QVERIFY(m_dir.writeIdleLink());
        // The answer is a static setting, not tied to one window. It lets a modal box close
        // without a user, and a test that changes it has to put it back.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    void cleanupTestCase() { m_dir.leave(); }

    void wiring_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("mr") << 1;
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
        QTest::newRow("none") << 0;
    }
    // The container is the advanced entry's page, the batch item of its slot, and told of
    // firmware models.
    void wiring()
    {
        KV_FETCH_VEHICLE(type);
        // The type is set before the window is built, because the pages checked below depend on
        // it.
        ZuKeldroInstance::instance()->setProtocolType(type);
        ZUKVMainWindow w;
        auto* advanced = qobject_cast<AdvancedCfgPageForm*>(w.session()->page(ZuPageIds::PageAdvanced));
        QVERIFY(advanced);
        // The cast picks the task-item base of the form. With several bases its address can differ
        // from the form's own, and QCOMPARE wants both sides of one type.
        QCOMPARE(w.session()->batchTask()->item(ZuPageRegistry::row(ZuPageIds::PageAdvanced).batchPlace()),
            static_cast<DownUpTaskItem*>(advanced));
        QCOMPARE(bool(advanced->mrPage()), type == PROTOCOL_FCS_MR);
        QCOMPARE(bool(advanced->takeOffPage()), isFlightController(type));
        const tVer v { 41, 2, 12, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&v);
        // Setting the version only changes the shared instance; this call passes it on to the
        // pages. The check reads it two levels down, in the energy page inside the protection
        // page.
        w.session()->linkWatch()->onUpdateGNCVerType();
        QCOMPARE(advanced->protectPage()->energyPage()->kit()->version().minor, quint8(12));
        // The instance outlives the window, so the version goes back to zeros for the next row.
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }

    void downloadUploadAllAndFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QByteArray>>("seeds");
        // Names follow the structure order of the take-off page's kit, since the test uses the
        // list position as the structure index. Byte strings are given with a length because a
        // plain C string would stop at the zero byte: "\x50\x00" would lose its second byte.
        QTest::newRow("mr") << 1 << QStringList { "MRTakeOffCtrlPara", "MRLandingCtrlPara", "AutoLandThrdPara" }
                            << QList<QByteArray> { floats({ 12.5f, 2.5f }) + QByteArray(1, char(7)),
                                   floats({ 30 }) + QByteArray(1, char(5)) + floats({ 1.5f, 0.5f }),
                                   floats({ 4.5f }) + QByteArray("\x50\x00", 2) };
        QTest::newRow("fw") << 2
                            << QStringList { "FWEjectCtrlPara", "FWParachuteThPara", "FWEjectCtrlParaEx",
                                   "FWEjectCtrlParaEx2", "FWEjectCtrlParaEx3", "FWFallingCtrlPara" }
                            << QList<QByteArray> { floats({ 30, 10.5f, 60 }), floats({ 5, 3, 2 }),
                                   QByteArray(1, char(1)) + floats({ 12.5f, 3.5f }) + QByteArray("\x50\x00", 2),
                                   QByteArray(1, char(1)) + floats({ 2.5f, 3.5f, 50 })
                                       + QByteArray("\x00\x14\x05\x1e", 4),
                                   QByteArray(1, char(1)) + floats({ 20.5f }) + QByteArray(1, char(0))
                                       + QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b", 11),
                                   floats({ 5 }) + QByteArray(16, char(0x33)) };
        // Fill runs use a different byte per structure, 0x21 to 0x25, and cover bytes the test
        // never edits. They must come back from the upload exactly as they were seeded.
        QTest::newRow("qp") << 3
                            << QStringList { "QPTakeOffCtrlPara", "QPLandingCtrlPara", "FWToMRConverThPara",
                                   "QPTakeOffCtrlParaEx2", "QPLandingCtrlPara2", "QPTarPitchToThrustCtrlPara",
                                   "QPLandingCtrlPara3", "MRHorBrakeCtrlPara", "AutoLandThrdPara" }
                            << QList<QByteArray> { floats({ 10, 2 }) + QByteArray(1, char(5)) + floats({ 60, 50, 8 }),
                                   floats({ 30 }) + QByteArray(1, char(4)) + floats({ 1.5f, 0.5f }), floats({ 12, 6 }),
                                   QByteArray(1, char(1)) + floats({ 18 }) + QByteArray("\x00\x01", 2) + floats({ 25 })
                                       + QByteArray(6, char(0x21)),
                                   QByteArray(1, char(1)) + floats({ 20 }) + QByteArray(8, char(0x22)),
                                   floats({ 1.5f, 40 }) + QByteArray(12, char(0x23)),
                                   QByteArray(1, char(1)) + floats({ 0.5f }) + QByteArray(8, char(0x24)),
                                   floats({ 2.5f }) + QByteArray(8, char(0x25)),
                                   floats({ 3.5f }) + QByteArray("\x3c\x00", 2) };
    }
    // Download-all fills the page from the controller; an edit goes out with upload-all and the
    // controller then holds what the registry holds; the parameter file's export and import
    // leave the registry as it was.
    void downloadUploadAllAndFile()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QStringList, names);
        QFETCH(QList<QByteArray>, seeds);
        mwtest::WindowSim rig(m_dir, mwtest::windowSimConfig(type));
        QVERIFY(rig.started);
        gncsim::Simulator& sim = rig.sim;
        // The motor layout page uploads only while the multirotor reports its wait mode.
        if (type == PROTOCOL_FCS_MR) sim.setFcMode(0x10);
        auto key = [](const QString& name) { return keyOf(qPrintable(name)); };
        // The controller is seeded before the window exists, so the automatic first download
        // already finds these bytes. No download button is clicked in this test.
        for (int s = 0; s < names.size(); ++s)
            QVERIFY(sim.setBlock(key(names[s]), seeds[s]));
        {
            // The window sits in an inner scope and is gone before the simulator it talks to. The
            // batch watcher below is declared after the window for the same reason: it refers to
            // the window's task.
            ZUKVMainWindow w;
            mwtest::quickTick(w);
            auto* advanced = qobject_cast<AdvancedCfgPageForm*>(w.session()->page(ZuPageIds::PageAdvanced));
            // The take-off page's kit comes first, the protection pages' after it.
            QVERIFY(advanced->kits().size() > 1);
            ZuParaPageKit* kit = advanced->kits().front();
            mwtest::BatchRuns batch(w.session()->batchTask());
            QVERIFY(batch.automatic());
            for (int s = 0; s < names.size(); ++s) {
                QCOMPARE(kit->pageCopy(s), seeds[s]);
                QCOMPARE(registryBlock(qPrintable(names[s])), seeds[s]);
            }

            // One more on the first box of the first structure.
            QList<QByteArray> expected = seeds;
            // The first box of the first structure is the one edit, so expected differs from the
            // seeds in entry 0 alone; the other entries check that upload-all leaves their bytes
            // as they were.
            const ZuParaField& field = kit->desc().structs[0].fields[0];
            QAbstractSpinBox* box = kit->fieldBox(0, 0);
            double v = 0;
            if (auto* i = qobject_cast<QSpinBox*>(box)) {
                i->setValue(i->value() + 1);
                // The value is read back rather than computed, because a spin box clamps to its
                // range and a double box also rounds to its decimals. A box already at its maximum
                // would keep its value, and expected would follow.
                v = i->value();
            } else {
                auto* d = qobject_cast<QDoubleSpinBox*>(box);
                d->setValue(d->value() + 1);
                v = d->value();
            }
            // The field's own conversion writes the value into the expected bytes. Calling data()
            // on the non-const entry detaches it, so seeds keeps the old bytes.
            field.storeIn(reinterpret_cast<uchar*>(expected[0].data()), v);
            QVERIFY(batch.clicked(w.uploadAllButton()));
            QVERIFY(batch.succeeded());
            for (int s = 0; s < names.size(); ++s) {
                QCOMPARE(sim.block(key(names[s])), expected[s]);
                QCOMPARE(registryBlock(qPrintable(names[s])), expected[s]);
            }

            // The type code in the name keeps the rows apart, for example advanced-3.json for the
            // quad-plane.
            const QString file = m_dir.filePath(QStringLiteral("advanced-%1.json").arg(protocolTypeCode(type)));
            QCOMPARE(int(w.session()->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
            QVERIFY(stampModel(file, type));
            // Moves the page away from the exported value. Otherwise the page check after the
            // import would pass even if the import changed nothing on the page.
            if (auto* i = qobject_cast<QSpinBox*>(box))
                i->setValue(i->value() + 1);
            else
                qobject_cast<QDoubleSpinBox*>(box)->setValue(qobject_cast<QDoubleSpinBox*>(box)->value() + 1);
            // Bytes a file does not carry are named; the import goes on when asked.
            ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Yes));
            // A quad-plane's basic profile reads three fixed-wing loop structures that the
            // fixed-wing airspeed, height and location pages write into the file.
            const int imported = int(w.session()->paraFile()->importFromFile(file, true));
            QCOMPARE(imported, int(ZuParaFileExchange::ResultDone));
            // Puts back the answer set in initTestCase, since the Yes for the import would
            // otherwise stay for later boxes.
            ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
            for (int s = 0; s < names.size(); ++s) {
                QCOMPARE(registryBlock(qPrintable(names[s])), expected[s]);
                QCOMPARE(kit->pageCopy(s), expected[s]);
            }
        }
    }
};

KV_TEST(TestAdvancedWindow)
#include "tst_window_advanced.moc"
