// The motor-monitor page: its groups per vehicle type, self-check replies of its vehicle type
// in any state with their log tag, no batch steps, and the import of voltages and local motor
// records (complete or not, numbers as text) with a checking pass that changes nothing.
#include "../core/coretestsupport.h"
#include "kvtest.h"
#include "paraconformance.h"
#include "zumonitorparaform.h"

#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QtTest>

using namespace paratest;

namespace {

// The same two keys are used to fill the registry, to write the file and to read the bytes back,
// so all of these refer to the same records.
const QString kMRKey = QStringLiteral("Taluno.keldro.adjctrl.MRMotorTestPara");
const QString kFWKey = QStringLiteral("Taluno.keldro.adjctrl.FWMotorTestPara");

// Builds one self-check record of 25 bytes with the voltage as a float at offset 2. Replacing four
// bytes by four keeps the length, which matters because a reply of any other length is rejected.
QByteArray motorTest(float volt)
{
    QByteArray b(25, '\0');
    b[0] = 1;
    b.replace(2, 4, reinterpret_cast<const char*>(&volt), 4);
    return b;
}

// Pitch and diameter are JSON values and not strings, so that a test can put a number where the
// file normally has text. The other entries are derived from the esc text, which makes each
// label's expected content distinct.
QJsonObject motorInfo(const QString& esc, const QJsonValue& pitch, const QJsonValue& diameter)
{
    QJsonObject o;
    o[QStringLiteral("eleTone")] = esc;
    o[QStringLiteral("motor")] = esc + QStringLiteral(" motor");
    o[QStringLiteral("propeller")] = esc + QStringLiteral(" prop");
    o[QStringLiteral("pitch")] = pitch;
    o[QStringLiteral("diameter")] = diameter;
    return o;
}

// A file with both self-check structures (their registry bytes) and the local motor records,
// nested one level down as the device page writes them.
QJsonObject fileWith(const QByteArray& mr, const QByteArray& fw, const QJsonObject& mrInfo, const QJsonObject& fwInfo)
{
    // The JSON is written from what the registry holds, so the bytes have to be set there first.
    // As a side effect the registry keeps the file's values afterwards, and a test that wants to
    // see whether loading changes it must set other bytes once the file is built.
    ZuPlaneParaManage& registry = ZuKeldroInstance::instance()->paraManage;
    QJsonObject file;
    registry.setParaData(kMRKey, reinterpret_cast<const uchar*>(mr.constData()), mr.size());
    registry.setParaData(kFWKey, reinterpret_cast<const uchar*>(fw.constData()), fw.size());
    registry.paraToJson(kMRKey, file);
    registry.paraToJson(kFWKey, file);
    QJsonObject device;
    // An empty record is left out of the file altogether and not written as an empty object.
    if (!mrInfo.isEmpty()) device[QStringLiteral("MRLocalParaMotorInfo")] = mrInfo;
    if (!fwInfo.isEmpty()) device[QStringLiteral("FWLocalParaMotorInfo")] = fwInfo;
    file[QStringLiteral("DeviceParameters")] = device;
    return file;
}

// The buffer has the same 25 bytes as motorTest(), so the result can be compared directly with
// such a record. It starts out zeroed.
QByteArray registryBytes(const QString& key)
{
    QByteArray b(25, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(key, reinterpret_cast<uchar*>(b.data()), 25);
    return b;
}

struct Monitor {
    explicit Monitor(int type)
        : type(type)
    {
        // Prepared for type 3 whatever type the page gets, and before the page is built. A
        // multirotor page can then be shown to leave the fixed-wing record alone although it is
        // there.
        prepareRegistry(PROTOCOL_FCS_QP); // both self-check structures registered
        page = std::make_unique<ZuMonitorParaForm>(nullptr, nullptr);
        page->setProtocol(protocolOf(protocolTypeOf(type).value()));
    }
    // Feeds one download reply through the page's normal message entry. The reply carries its own
    // vehicle type, so a test can send one that does not belong to the page's type.
    void reply(int replyType, int id, const QByteArray& bytes)
    {
        const QByteArray p = packageWith(downloadReply(protocolTypeOf(replyType).value(), id, bytes));
        page->handleMessage(reinterpret_cast<const tdu1*>(p.constData()), p.size(), true);
    }
    // The name must be that of a label on the page, as the result of the lookup is used directly.
    QString text(const char* name) const { return page->findChild<QLabel*>(QLatin1String(name))->text(); }
    // A snapshot of the monitor labels in a fixed order, taken before and after an import to show
    // that nothing changed.
    QStringList values() const
    {
        QStringList out;
        for (const char* name : { "label_MRCMIEleToneValue", "label_MRCMIMotorValue", "label_MRCMIPropellerValue",
                 "label_CMIMRVoltStdValue", "label_FWCMIEleToneValue", "label_FWCMIMotorValue",
                 "label_FWCMIPropellerValue", "label_CMIFWVoltStdValue" })
            out << text(name);
        return out;
    }
    int type;
    std::unique_ptr<ZuMonitorParaForm> page;
};

} // namespace

class tst_MonitorPara : public QObject {
    Q_OBJECT

private slots:
    void groupsPerVehicleType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("mr");
        QTest::addColumn<bool>("fw");
        QTest::newRow("MR") << 1 << true << false;
        QTest::newRow("FW") << 2 << false << true;
        QTest::newRow("QP") << 3 << true << true;
    }
    void groupsPerVehicleType()
    {
        QFETCH(int, type);
        QFETCH(bool, mr);
        QFETCH(bool, fw);
        Monitor m(type);
        // The page is never shown, so isVisible() would be false for both groups. isHidden() tells
        // whether the page itself hid the group.
        QCOMPARE(!m.page->findChild<QGroupBox*>(QStringLiteral("groupBox_MRMonitorInfo"))->isHidden(), mr);
        QCOMPARE(!m.page->findChild<QGroupBox*>(QStringLiteral("groupBox_FWMonitorInfo"))->isHidden(), fw);
        // No batch steps in either direction; a step starts nothing.
        QCOMPARE(m.page->taskStepCount(true), 0);
        QCOMPARE(m.page->taskStepCount(false), 0);
        // The result is true although there is no step 0 to start.
        QVERIFY(m.page->startTaskStep(true, 0));
    }

    // Each id sets its own label in its shortest form, in any state; a reply under another
    // vehicle nibble is ignored; a wrong length changes nothing and logs a failure.
    void selfCheckReplies()
    {
        Monitor m(3);
        // The capture must exist before the first reply, since the counts below cover everything
        // logged from here on.
        coretest::LogCapture log;
        // Id 3848 belongs to the multirotor label and 3849 to the fixed-wing one. The value is a
        // float, yet it must read 22.2 without rounding digits, and 24 must read without decimals.
        m.reply(3, 3848, motorTest(22.2f));
        QCOMPARE(m.text("label_CMIMRVoltStdValue"), QStringLiteral("22.2V"));
        QCOMPARE(m.text("label_CMIFWVoltStdValue"), QString());
        m.reply(3, 3849, motorTest(24));
        QCOMPARE(m.text("label_CMIFWVoltStdValue"), QStringLiteral("24V"));
        // This reply comes from vehicle type 1 while the page is set to 3. It must not be logged
        // either, which is why the multirotor success count below stays at 1.
        m.reply(1, 3848, motorTest(11.1f));
        QCOMPARE(m.text("label_CMIMRVoltStdValue"), QStringLiteral("22.2V"));
        // One byte short of the 25, so the label keeps 22.2V although the vehicle type and the id
        // are right.
        m.reply(3, 3848, motorTest(11.1f).left(24));
        QCOMPARE(m.text("label_CMIMRVoltStdValue"), QStringLiteral("22.2V"));
        QCOMPARE(log.count(QStringLiteral("Sucess to download MR Motor SelfCheck Info[Manual]")), 1);
        QCOMPARE(log.count(QStringLiteral("Sucess to download FW Motor SelfCheck Info[Manual]")), 1);
        QCOMPARE(log.count(QStringLiteral("Failed to download MR Motor SelfCheck Info[Manual]")), 1);

        // The task mode changes only the tag in the log line; the reply is taken and shown as in
        // manual mode.
        m.page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        m.reply(3, 3849, motorTest(25.2f));
        QCOMPARE(m.text("label_CMIFWVoltStdValue"), QStringLiteral("25.2V"));
        QCOMPARE(log.count(QStringLiteral("Sucess to download FW Motor SelfCheck Info[Batch]")), 1);
        m.page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // The propeller line reads the caption, diameter*pitch, the inch caption and the text.
    void importShowsTheMotors()
    {
        Monitor m(1);
        const QJsonObject file = fileWith(motorTest(22.2f), motorTest(44.4f),
            motorInfo(QStringLiteral("MR ESC"), QStringLiteral("8"), QStringLiteral("22")),
            motorInfo(QStringLiteral("FW ESC"), QStringLiteral("12"), QStringLiteral("30")));
        QVERIFY(m.page->loadParaFromFile(file, true));
        QCOMPARE(m.text("label_MRCMIEleToneValue"), QStringLiteral("MR ESC"));
        QCOMPARE(m.text("label_MRCMIMotorValue"), QStringLiteral("MR ESC motor"));
        // The diameter comes first although motorInfo() takes the pitch first: pitch 8 and
        // diameter 22 read 22*8. The captions appear as their text keys.
        QCOMPARE(m.text("label_MRCMIPropellerValue"), QStringLiteral("LabPropeller 22*8 LabInch MR ESC prop"));
        QCOMPARE(m.text("label_FWCMIPropellerValue"), QStringLiteral("LabPropeller 30*12 LabInch FW ESC prop"));
        QCOMPARE(m.text("label_CMIMRVoltStdValue"), QStringLiteral("22.2V"));
        // A multirotor reads the multirotor structure only.
        QCOMPARE(m.text("label_CMIFWVoltStdValue"), QString());
        // The fixed-wing motor record is kept on a multirotor page too, unlike the fixed-wing
        // voltage, and its text "30" has become the number 30.
        QCOMPARE(m.page->motorInfo(false).diameter, 30);
        QVERIFY(m.page->importMessage().isEmpty());
    }

    // Incomplete motor records change no motor label or record; a number instead of a text
    // reads 0; the checking pass changes nothing at all.
    void importEdges_data()
    {
        QTest::addColumn<bool>("realLoad");
        QTest::addColumn<bool>("fwInfo");
        QTest::addColumn<bool>("numericPitch");
        QTest::newRow("no fixed-wing record") << true << false << false;
        QTest::newRow("pitch as a number") << true << true << true;
        QTest::newRow("checking pass") << false << true << false;
    }
    void importEdges()
    {
        QFETCH(bool, realLoad);
        QFETCH(bool, fwInfo);
        QFETCH(bool, numericPitch);
        // Type 3 reads both voltages, so both halves of the import can be checked on one page.
        Monitor m(3);
        const QJsonValue pitch = numericPitch ? QJsonValue(8) : QJsonValue(QStringLiteral("8"));
        const QJsonObject file = fileWith(motorTest(22.2f), motorTest(24),
            motorInfo(QStringLiteral("MR ESC"), pitch, QStringLiteral("22")),
            fwInfo ? motorInfo(QStringLiteral("FW ESC"), QStringLiteral("12"), QStringLiteral("30")) : QJsonObject());
        // Set after fileWith(), which leaves the file's 22.2 V in the registry. With 12 V there
        // instead, a checking pass that wrote to the registry would be noticed.
        const QByteArray held = motorTest(12);
        ZuKeldroInstance::instance()->paraManage.setParaData(
            kMRKey, reinterpret_cast<const uchar*>(held.constData()), 25);
        const QStringList before = m.values();
        QVERIFY(m.page->loadParaFromFile(file, realLoad));
        if (!realLoad) {
            QCOMPARE(m.values(), before);
            QCOMPARE(m.page->motorInfo(true).eleTone, QString());
            QCOMPARE(registryBytes(kMRKey), held);
            return;
        }
        // The voltages arrive even when a motor record is missing, as the two parts of the import
        // do not depend on each other.
        QCOMPARE(m.text("label_CMIMRVoltStdValue"), QStringLiteral("22.2V"));
        QCOMPARE(m.text("label_CMIFWVoltStdValue"), QStringLiteral("24V"));
        if (!fwInfo) {
            // The multirotor record in the file is complete, yet it is not taken either: the motor
            // records count only as a pair.
            QCOMPARE(m.text("label_MRCMIEleToneValue"), QString());
            QCOMPARE(m.text("label_MRCMIPropellerValue"), QString());
            QCOMPARE(m.page->motorInfo(true).eleTone, QString());
            return;
        }
        // The pitch was the JSON number 8 and is read as text, which gives 0. The import still
        // goes through, and the line reads 22*0 instead of 22*8.
        QCOMPARE(m.page->motorInfo(true).pitch, 0);
        QCOMPARE(m.text("label_MRCMIPropellerValue"), QStringLiteral("LabPropeller 22*0 LabInch MR ESC prop"));
    }
};

KV_TEST(tst_MonitorPara)
#include "tst_monitorpara.moc"
