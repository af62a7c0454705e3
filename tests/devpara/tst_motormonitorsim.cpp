// The device-parameter container with its motor page against the simulated controller over UDP
// loopback, for MR, FW and QP: each structure downloaded and uploaded unchanged, edited and
// read back, a refused upload, the file part round trip, and the container's screenshot.
#include "../core/coretestsupport.h"
#include "../gncsim/simtestsupport.h"
#include "containerrows.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "zudevparapageform.h"
#include "zumotormonitorparaform.h"

#include "gncsimulator.h"
#include "paracatalogue.h"
#include "zuctrlcfg.h"
#include "zucustommessagebox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace paratest;

namespace {

// The arrays from here to kCombo share one index s, which is also passed to the page's kit as the
// group number. Even s is a self-check structure and odd s an alarm structure; 0 and 1 are MR, 2
// and 3 are FW. The s % 2 tests below rely on this order, so a new entry must go into every array
// at the same position.
const char* const kNames[] = { "MRMotorTestPara", "MRMotorMonitorPara", "FWMotorTestPara", "FWMotorMonitorPara" };
// These follow the shared index, not numeric order.
const int kIds[] = { 3848, 3852, 3849, 3851 };
const char* const kDownload[] = { "btn_MRMotorTestParaDownload", "btn_MRMotorMonitorParaDownload",
    "btn_FWMotorTestParaDownload", "btn_FWMotorMonitorParaDownload" };
const char* const kUpload[] = { "btn_MRMotorTestParaUpload", "btn_MRMotorMonitorParaUpload",
    "btn_FWMotorTestParaUpload", "btn_FWMotorMonitorParaUpload" };
// A box and a combo of each structure that the test edits.
const char* const kBox[] = { "spinBox_MRMTPVoltStdValue", "spinBox_MRMMPThrErrorThValue", "spinBox_FWMTPVoltStdValue",
    "spinBox_FWMMPThrErrorThValue" };
const char* const kCombo[]
    = { "cmb_MRMTPEnableValue", "cmb_MRMMPVoltRefChValue", "cmb_FWMTPEnableValue", "cmb_FWMMPVoltRefChValue" };

std::string keyOf(int s)
{
    return std::string(zucat::kKeyPrefix) + kNames[s];
}

// Overwrites sizeof(T) bytes in host byte order. The argument's type sets the width, hence the f
// suffixes and qint16 casts at the calls: a plain 35.5 would be a double and overwrite eight bytes
// instead of four.
template <class T> void put(QByteArray& b, int offset, T v)
{
    b.replace(offset, int(sizeof v), reinterpret_cast<const char*>(&v), int(sizeof v));
}

// Packed without padding: single bytes at 0, 1 and 20, floats at 2, 6, 10 and 21, a 32-bit integer
// at 14 and a 16-bit one at 18. The last float ends at byte 24, which gives the size of 25.
QByteArray selfCheckBytes(float voltStd, qint32 rpmRef)
{
    QByteArray b(25, '\0');
    b[0] = 1;
    b[1] = 1;
    put(b, 2, voltStd);
    put(b, 6, 35.5f);
    put(b, 10, 4.25f);
    put(b, 14, rpmRef);
    put(b, 18, qint16(350));
    b[20] = 2;
    put(b, 21, 1.5f);
    return b;
}

// Also packed: floats at 0, 4 and 11, a 16-bit integer at 8 and a single byte at 10, 15 bytes in
// all.
QByteArray alarmBytes(float thrError, qint16 rpm)
{
    QByteArray b(15, '\0');
    put(b, 0, thrError);
    put(b, 4, 40.f);
    put(b, 8, rpm);
    b[10] = 3;
    put(b, 11, 2.5f);
    return b;
}

// Adding s gives each structure its own values, so a mix-up between two of the same kind shows.
// For example, s = 1 starts with 13.5 and 901, s = 3 with 15.5 and 903.
QByteArray initialBytes(int s)
{
    return s % 2 == 0 ? selfCheckBytes(22.2f + s, 6200 + s) : alarmBytes(12.5f + s, qint16(900 + s));
}

struct Rig : looprig::SimLink {
    // An early return leaves started false, which the test checks first. The destructor still runs
    // then, so previousDir is stored before anything can fail.
    explicit Rig(int type)
    {
        previousDir = QDir::currentPath();
        if (assembledKvConfig(dir.path()).isEmpty()) return;
        QDir::setCurrent(dir.path());
        ZuKeldroInstance::instance()->setProtocolType(protocolTypeOf(type).value());
        ZuKeldroInstance::instance()->paraManage.resetParas(protocolTypeOf(type).value());
        const gncsim::Config c = simtest::config(gncsim::Transport::Udp, protocolTypeOf(type).value());
        if (!open(c, 10)) return;
        // The version comes from the simulator's own configuration, so both sides agree on it
        // before the container is built.
        const tVer v { quint8(c.firmwareTypeCode()), c.major, c.minor, c.patch };
        ZuKeldroInstance::instance()->setGNCVer(&v);
        container = std::make_unique<ZuDevParaPageForm>(nullptr, &looper);
        container->updateFCModel();
        page = qobject_cast<ZuMotorMonitorParaForm*>(container->motorPage());
        started = page && coretest::startLooper(looper) == 1;
    }
    ~Rig()
    {
        // The container was given a pointer to the looper, so it goes first. page points into it
        // and dangles from here on.
        container.reset();
        coretest::stopLooper(looper);
        // sim can be null when the constructor returned early.
        if (sim) sim->stop();
        // The instance outlives this rig, so the version is reset or the next data row would start
        // with it.
        const tVer none { 0xFF, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        // Leaves the temporary directory before dir, destroyed after this body, tries to remove
        // it.
        QDir::setCurrent(previousDir);
    }
    bool run(const char* button, int group) { return clickAndWait(page, page->kit(), button, group); }
    void pick(const char* name, int index)
    {
        auto* combo = page->findChild<QComboBox*>(QLatin1String(name));
        combo->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // by hand.
        emit combo->activated(index);
    }

    QTemporaryDir dir;
    QString previousDir;
    std::unique_ptr<ZuDevParaPageForm> container;
    ZuMotorMonitorParaForm* page = nullptr;
    bool started = false;
};

QList<int> structuresOf(int type)
{
    return type == 1 ? QList<int> { 0, 1 } : type == 2 ? QList<int> { 2, 3 } : QList<int> { 0, 1, 2, 3 };
}

} // namespace

// Each data row gets a fresh Rig, but the steps within a row build on each other: the refused
// upload must fall back to the 24.5 accepted just before, and the export takes those edited
// values.
class tst_MotorMonitorSim : public QObject {
    Q_OBJECT

private slots:
    // Message boxes are answered with Ok, so none waits for a user.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    void endToEnd_data()
    {
        // The number also indexes the screenshot names at the end of endToEnd, whose entry 0 is
        // unused.
        QTest::addColumn<int>("type");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void endToEnd()
    {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.started);
        // The motor page's structures, the table's other rows' steps beside them.
        QCOMPARE(rig.container->taskStepCount(true),
            structuresOf(type).size()
                + containertest::stepsOf(containertest::otherRows(rig.container->children(),
                                             std::vector<int> { ZuDevParaPageForm::RowMotor }),
                    true));
        for (int s : structuresOf(type)) {
            // Download, then an unchanged upload leaves the controller's bytes as they were.
            const QByteArray initial = initialBytes(s);
            QVERIFY(rig.sim->setBlock(keyOf(s), initial));
            QVERIFY2(rig.run(kDownload[s], s), kNames[s]);
            QCOMPARE(rig.page->kit()->pageCopy(s), initial);
            QVERIFY(rig.run(kUpload[s], s));
            QCOMPARE(rig.sim->block(keyOf(s)), initial);

            // An edited box and combo go out and come back.
            rig.page->findChild<QDoubleSpinBox*>(QLatin1String(kBox[s]))->setValue(24.5);
            // The chosen index differs from the initial byte in both cases: 1 becomes 0 for a
            // self-check, 3 becomes 1 for an alarm.
            rig.pick(kCombo[s], s % 2 == 0 ? 0 : 1);
            QVERIFY(rig.run(kUpload[s], s));
            QByteArray edited = initial;
            // The edited box is the float at offset 2 of a self-check or 0 of an alarm. 24.5 is
            // exact in binary, so comparing bytes and values needs no tolerance.
            put(edited, s % 2 == 0 ? 2 : 0, 24.5f);
            edited[s % 2 == 0 ? 0 : 10] = char(s % 2 == 0 ? 0 : 1);
            QCOMPARE(rig.sim->block(keyOf(s)), edited);
            QVERIFY(rig.run(kDownload[s], s));
            QCOMPARE(rig.page->kit()->pageCopy(s), edited);

            // A refused upload: the widgets return to the accepted values and the box says so.
            gncsim::Faults f;
            f.refuseUploadIds = { kIds[s] };
            rig.sim->setFaults(f);
            // Created before the upload so that it catches the box the refusal raises.
            BoxCatcher boxes;
            auto* box = rig.page->findChild<QDoubleSpinBox*>(QLatin1String(kBox[s]));
            box->setValue(30);
            QVERIFY(!rig.run(kUpload[s], s));
            QCOMPARE(box->value(), 24.5);
            QCOMPARE(rig.page->kit()->pageCopy(s), edited);
            QCOMPARE(rig.sim->block(keyOf(s)), edited);
            QCOMPARE(boxes.texts.size(), 1);
            rig.sim->setFaults(gncsim::Faults());
        }

        // Export, change everything, import: the structures and the motor information return.
        MotorPropInfo mr;
        mr.eleTone = QStringLiteral("HW 40A");
        mr.motor = QStringLiteral("T-Motor 3508 KV380");
        mr.propeller = QStringLiteral("CF");
        mr.diameter = 15;
        mr.pitch = 5;
        // Only eleTone and diameter differ from mr, so the checks after the import use these to
        // tell the two apart.
        MotorPropInfo fw = mr;
        fw.eleTone = QStringLiteral("HW 80A");
        fw.diameter = 18;
        rig.page->setLocalMotorInfo(mr, true);
        rig.page->setLocalMotorInfo(fw, false);
        QJsonObject file;
        QVERIFY(rig.container->saveParaToFile(file));
        QList<QByteArray> exported;
        for (int s = 0; s < 4; ++s)
            exported << rig.page->kit()->pageCopy(s);
        // The motor information is blanked and the structures are downloaded with their initial
        // values, so what matches after the import must come from the file.
        rig.page->setLocalMotorInfo(MotorPropInfo(), true);
        rig.page->setLocalMotorInfo(MotorPropInfo(), false);
        for (int s : structuresOf(type)) {
            rig.sim->setBlock(keyOf(s), initialBytes(s));
            QVERIFY(rig.run(kDownload[s], s));
        }
        QVERIFY(rig.container->loadParaFromFile(file, false));
        QVERIFY(rig.container->loadParaFromFile(file, true));
        QVERIFY(rig.container->importMsg().isEmpty());
        for (int s : structuresOf(type))
            QCOMPARE(rig.page->kit()->pageCopy(s), exported[s]);
        MotorPropInfo back;
        ZuKeldroInstance::instance()->getMotorPropInfo(back, false);
        QCOMPARE(back.eleTone, fw.eleTone);
        QCOMPARE(back.diameter, 18);
        QCOMPARE(rig.page->localMotorInfo(true).motor, mr.motor);

        // The imported values upload as they are.
        const int first = structuresOf(type).first();
        // The controller's block was set back to the initial bytes before the import, so the
        // comparison holds only if this upload delivers the edited ones.
        QVERIFY(rig.run(kUpload[first], first));
        QCOMPARE(rig.sim->block(keyOf(first)), exported[first]);

        // The device container as the main window shows it.
        rig.container->show();
        // Runs the event loop briefly so the container can paint before it is captured.
        QTest::qWait(50);
        const char* const names[] = { "", "MR", "FW", "QP" };
        QVERIFY(savedNonBlank(
            rig.container.get(), QStringLiteral(KV_SCREENSHOT_DIR "/devpara_%1.png").arg(QLatin1String(names[type]))));
    }
};

KV_TEST(tst_MotorMonitorSim)
#include "tst_motormonitorsim.moc"
