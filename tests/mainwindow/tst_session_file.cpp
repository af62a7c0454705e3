// The parameter file of a session made without a window, against the simulated controller: the
// export after a download-all equals its kept file under data/ (KV_WRITE_EXPORT_FIXTURES=<dir>
// writes the files there instead); the program's own export imported back from a controller
// whose blocks are erased flash or random bytes changes nothing in the checking pass, and the
// import's box counts the values of the controller that upload-all then changes; a controller
// whose firmware code has no model name takes its own export back.
#include "../common/pagesimsupport.h"
#include "mainwindowtest.h"

#include "downuprig.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "telemetrydata.h"
#include "zudevparapageform.h"
#include "zujsonconvert.h"
#include "zumotormonitorparaform.h"
#include "zumrassignctrlexform.h"
#include "zuparafileexchange.h"
#include "zuparapagekit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTranslator>

#include <map>
#include <random>
#include <string>

namespace {

// Every block the simulator keeps for a vehicle type: its structures and, where the registry
// holds no channel families, the output channels a page keeps itself.
std::vector<zucat::Item> controllerBlocks(PROTOCOL_TYPE vehicleType)
{
    std::vector<zucat::Item> items;
    for (const zucat::Item& item : zucat::itemsOf(vehicleType))
        if (item.wireId >= 0) items.push_back(item);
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

// The values of a block that differ: each member of its converter table (each element of an
// array, each bit of a bit member) whose bytes differ, and each other byte that differs.
QStringList changedValues(const zucat::Item& item, const QByteArray& was, const QByteArray& now)
{
    const QString name = QString::fromStdString(item.key).mid(int(qstrlen(zucat::kKeyPrefix)));
    const zuconv::Structure* table = item.para ? zuconv::findStructure(name) : zuconv::findChannelRecord(name);
    QStringList out;
    QSet<int> covered;
    const auto differ = [&](int at, int size) {
        for (int i = at; i < at + size && i < was.size(); ++i)
            if (was.at(i) != now.at(i)) return true;
        return false;
    };
    for (int m = 0; table && m < table->count; ++m) {
        const zuconv::Member& member = table->members[m];
        const int size = zuconv::typeSize(member.type);
        const int elements = member.form == zuconv::Form::Array ? member.count : 1;
        for (int k = 0; k < elements; ++k) {
            const int inner = qMax(1, int(member.inner));
            const int at = member.form == zuconv::Form::Array
                ? member.offset + (k % inner) * member.innerStride + (k / inner) * member.outerStride
                : member.offset;
            for (int i = at; i < at + size; ++i)
                covered.insert(i);
            const bool bit = member.form == zuconv::Form::Bit;
            const bool changed
                = bit ? at < was.size() && ((was.at(at) ^ now.at(at)) >> member.bit & 1) : differ(at, size);
            const QString place
                = QStringLiteral("%1:%2").arg(name).arg(at) + (bit ? QStringLiteral(".%1").arg(member.bit) : QString());
            if (changed && !out.contains(place)) out << place;
        }
    }
    for (int i = 0; i < was.size(); ++i)
        if (!covered.contains(i) && differ(i, 1)) out << QStringLiteral("%1[%2]").arg(name).arg(i);
    return out;
}

// Time stamps: the kind of file and the moment it was written.
void dropStamps(QJsonObject& root)
{
    QJsonObject ver = root.value(QStringLiteral("KeldroVer")).toObject();
    ver.remove(QStringLiteral("ParamFile"));
    root[QStringLiteral("KeldroVer")] = ver;
}

// Every path where the two differ, with both values.
void differences(const QJsonValue& a, const QJsonValue& b, const QString& path, QStringList& out)
{
    if (a.isObject() && b.isObject()) {
        const QJsonObject oa = a.toObject();
        const QJsonObject ob = b.toObject();
        QStringList keys = oa.keys() + ob.keys();
        keys.removeDuplicates();
        for (const QString& k : keys)
            differences(oa.value(k), ob.value(k), path + QLatin1Char('/') + k, out);
        return;
    }
    if (a.isArray() && b.isArray() && a.toArray().size() == b.toArray().size()) {
        for (int i = 0; i < a.toArray().size(); ++i)
            differences(a.toArray().at(i), b.toArray().at(i), path + QStringLiteral("[%1]").arg(i), out);
        return;
    }
    if (a == b) return;
    auto text = [](const QJsonValue& v) {
        if (v.isUndefined()) return QStringLiteral("(none)");
        QJsonArray wrap { v };
        return QString::fromUtf8(QJsonDocument(wrap).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    };
    out << QStringLiteral("%1: %2 -> %3").arg(path, text(a), text(b));
}

} // namespace

class TestSessionFile : public mwtest::WindowTestCase {
    Q_OBJECT

private:
    // A session after its download-all and background sync from a controller of erased or random
    // blocks; served holds what the controller had.
    struct Session {
        Session(const QString& dir, PROTOCOL_TYPE vehicleType, bool erased)
            : rig(dir, config(vehicleType, erased))
        {
        }
        static gncsim::Config config(PROTOCOL_TYPE vehicleType, bool erased)
        {
            gncsim::Config c = mwtest::windowSimConfig(vehicleType);
            c.erasedEvery = erased ? 1 : 0;
            // The motor layout and ESC pages upload only while a multirotor reports its wait mode.
            if (vehicleType == PROTOCOL_FCS_MR) c.fcMode = 0x10;
            return c;
        }
        bool start(PROTOCOL_TYPE vehicleType, bool erased)
        {
            if (!rig.started) return false;
            std::mt19937 random(quint32(protocolTypeCode(vehicleType) * 7 + 1));
            for (const zucat::Item& item : controllerBlocks(vehicleType)) {
                QByteArray bytes = rig.sim.block(item.key);
                if (bytes.isEmpty()) continue;
                if (!erased) {
                    for (char& b : bytes)
                        b = char(random() & 0xFF);
                    if (!rig.sim.setBlock(item.key, bytes)) return false;
                }
                served[item.key] = bytes;
            }
            ZuKeldroInstance::instance()->setDevParaAdMode(false);
            session = std::make_unique<mwtest::BareSession>();
            runs = std::make_unique<mwtest::BatchRuns>((*session)->batchTask());
            return runs->automaticAndSynced();
        }
        mwtest::WindowSim rig;
        std::map<std::string, QByteArray> served;
        std::unique_ptr<mwtest::BareSession> session;
        std::unique_ptr<mwtest::BatchRuns> runs;
    };

private slots:
    // The export taken back: the checking pass puts nothing back, and the box counts as many
    // values as upload-all then changes on the controller (two entries of the file that carry
    // one value, "Actuator_PWM9_MR.Direction" and "ActuatorPWMInfo.PWM9.Reverse", are one).
    void reimportOwnExport_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<bool>("erased");
        const char* names[] = { "", "MR", "FW", "QP" };
        for (int type = 1; type <= 3; ++type) {
            QTest::newRow(qPrintable(QStringLiteral("%1 erased").arg(names[type]))) << type << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 random").arg(names[type]))) << type << false;
        }
    }
    void reimportOwnExport()
    {
        KV_FETCH_VEHICLE(vehicleType);
        QFETCH(bool, erased);
        downup::BoxRecorder boxes;
        Session s(m_dir.path(), vehicleType, erased);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        const auto removeLanguage = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
        QVERIFY(s.start(vehicleType, erased));
        mwtest::BareSession& w = *s.session;

        const QString file = m_dir.filePath(QStringLiteral("own.json"));
        QCOMPARE(int(w->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        boxes.texts.clear();
        QCOMPARE(int(w->paraFile()->importFromFile(file, true)), int(ZuParaFileExchange::ResultDone));
        // Both findings are told together.
        QStringList faults;
        if (!w->paraFile()->checkingPassChanges().isEmpty())
            faults << QStringLiteral("the checking pass changed: ")
                    + w->paraFile()->checkingPassChanges().join(QStringLiteral(", "));
        const QStringList taken = w->paraFile()->importChanges();
        const QString adjusted
            = QCoreApplication::translate("ZUKVMainWindow", "MsgImportValuesAdjusted").arg(taken.size());
        if (taken.isEmpty() || !boxes.texts.value(boxes.texts.size() - 1).contains(adjusted))
            faults << QStringLiteral("the box: ") + boxes.texts.join(QLatin1Char('\n'));
        if (vehicleType == PROTOCOL_FCS_MR) {
            const QByteArray pwm9 = s.served.at(zucat::channelKey(zucat::family(zucat::ActuatorPwm), 9));
            const QString line = QStringLiteral("ActuatorPWMInfo.PWM9.Reverse, Actuator_PWM9_MR.Direction: %1 -> 1")
                                     .arg(quint8(pwm9.at(zuMemberPlace("ActuatorPWMInfo.PWM9", "Reverse").offset)));
            if (!taken.contains(line)) faults << QStringLiteral("no line \"%1\"").arg(line);
        }

        QVERIFY(w.pressed(*s.runs, false));
        QVERIFY(s.runs->succeeded());
        QStringList changed;
        for (const zucat::Item& item : controllerBlocks(vehicleType)) {
            const auto it = s.served.find(item.key);
            if (it != s.served.end()) changed << changedValues(item, it->second, s.rig.sim.block(item.key));
        }
        if (changed.size() != taken.size())
            faults << QStringLiteral("%1 values changed on the controller:\n%2\n%3 in the box:\n%4")
                          .arg(changed.size())
                          .arg(changed.join(QLatin1Char('\n')))
                          .arg(taken.size())
                          .arg(taken.join(QLatin1Char('\n')));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // What really changes between the checking pass's snapshot and its end is put back and named
    // by its real name: a channel of a family by its channel.
    void putBackNamesChannels()
    {
        downup::BoxRecorder boxes;
        Session s(m_dir.path(), PROTOCOL_FCS_MR, true);
        QVERIFY(s.start(PROTOCOL_FCS_MR, true));
        auto* outputs = s.session->find<ZuMRAssignCtrlExForm>();
        QVERIFY(outputs);
        ZuParaPageKit* kit = outputs->kit();
        ZuParaFileExchange* exchange = (*s.session)->paraFile();
        const ZuParaFileExchange::Snapshot before = exchange->takeSnapshot();
        const QByteArray pwm6 = kit->channelRecord(ZuMRAssignCtrlExForm::SpecPwm, 6);
        const QByteArray sbus3 = kit->channelRecord(ZuMRAssignCtrlExForm::Sbus, 3);
        QVERIFY(kit->storeChannel(ZuMRAssignCtrlExForm::SpecPwm, 6, QByteArray(pwm6.size(), '\x01')));
        QVERIFY(kit->storeChannel(ZuMRAssignCtrlExForm::Sbus, 3, QByteArray(sbus3.size(), '\x02')));
        QStringList names;
        QVERIFY(exchange->restoreSnapshot(before, &names) > 0);
        QCOMPARE(names,
            (QStringList { QStringLiteral("ActuatorPWMInfo.PWM6"), QStringLiteral("MRActuatorSBUSInfo.SBUS3") }));
        QCOMPARE(kit->channelRecord(ZuMRAssignCtrlExForm::SpecPwm, 6), pwm6);
        QCOMPARE(kit->channelRecord(ZuMRAssignCtrlExForm::Sbus, 3), sbus3);
        QCOMPARE(exchange->restoreSnapshot(before, &names), 0);
    }

    void exportEqualsKeptFile_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<bool>("odd");
        QTest::addColumn<int>("firmwareCode"); // -1: the vehicle's own
        QTest::addColumn<QString>("fixture");
        const char* names[] = { "", "mr", "fw", "qp" };
        for (int type = 1; type <= 3; ++type) {
            QTest::newRow(qPrintable(QStringLiteral("%1 own values").arg(names[type])))
                << type << false << -1 << QStringLiteral("export-%1.json").arg(names[type]);
            QTest::newRow(qPrintable(QStringLiteral("%1 odd values").arg(names[type])))
                << type << true << -1 << QStringLiteral("export-%1-odd.json").arg(names[type]);
            // A model 5 controller: COM5's port type, COM7, the shutter on PWM 15, channels 11-15.
            QTest::newRow(qPrintable(QStringLiteral("%1 model 5").arg(names[type])))
                << type << true << 40 + type << QStringLiteral("export-%1-model5.json").arg(names[type]);
        }
    }
    void exportEqualsKeptFile()
    {
        KV_FETCH_VEHICLE(vehicleType);
        QFETCH(bool, odd);
        QFETCH(int, firmwareCode);
        QFETCH(QString, fixture);
        downup::BoxRecorder boxes;
        gncsim::Config c = mwtest::windowSimConfig(vehicleType);
        c.oddValues = odd;
        c.firmwareCode = firmwareCode;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        ZuKeldroInstance::instance()->setDevParaAdMode(false);
        mwtest::BareSession w;
        mwtest::BatchRuns runs(w->batchTask());
        QVERIFY(runs.automaticAndSynced());

        // The motor description is the user's, kept beside the structures.
        auto* dev = qobject_cast<ZuDevParaPageForm*>(w->page(ZuPageIds::PageDevPara));
        QVERIFY(dev);
        auto* motor = qobject_cast<ZuMotorMonitorParaForm*>(dev->motorPage());
        QVERIFY(motor);
        MotorPropInfo info;
        info.eleTone = QStringLiteral("ESC 40A");
        info.motor = QStringLiteral("M4010");
        info.propeller = QStringLiteral("CF 13x4");
        info.diameter = 13;
        info.pitch = 4;
        motor->setLocalMotorInfo(info, vehicleType != PROTOCOL_FCS_FW);
        if (vehicleType == PROTOCOL_FCS_QP) {
            info.motor = QStringLiteral("M6215");
            info.diameter = 22;
            motor->setLocalMotorInfo(info, false);
        }

        const QString file = m_dir.filePath(fixture);
        QCOMPARE(int(w->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QJsonObject now = QJsonDocument::fromJson(mwtest::readFile(file)).object();
        QVERIFY(!now.isEmpty());

        const QByteArray writeTo = qgetenv("KV_WRITE_EXPORT_FIXTURES");
        if (!writeTo.isEmpty()) {
            QVERIFY(mwtest::writeFile(
                QString::fromLocal8Bit(writeTo) + QLatin1Char('/') + fixture, QJsonDocument(now).toJson()));
            return;
        }
        QJsonObject kept = QJsonDocument::fromJson(
            mwtest::readFile(QStringLiteral(KV_SOURCE_DIR "/tests/mainwindow/data/") + fixture))
                               .object();
        QVERIFY2(!kept.isEmpty(), qPrintable(fixture));
        dropStamps(now);
        dropStamps(kept);
        QStringList diff;
        differences(kept, now, QString(), diff);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));
    }

    void ownFileUploadsBack_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    // A controller whose firmware code has no model name (44) takes its own export back: the
    // import keeps the controller's code, so upload-all sends every value the file holds
    // (none of its pages waits for a download) and each block goes out as it came.
    void ownFileUploadsBack()
    {
        KV_FETCH_VEHICLE(vehicleType);
        downup::BoxRecorder boxes;
        gncsim::Config c = mwtest::windowSimConfig(vehicleType);
        c.firmwareCode = 44;
        if (vehicleType == PROTOCOL_FCS_MR) c.fcMode = 0x10;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        mwtest::BareSession w;
        mwtest::BatchRuns runs(w->batchTask());
        QVERIFY(runs.automaticAndSynced());
        QCOMPARE(int(ZuKeldroInstance::instance()->getGNCVer()->firmwareType), 44);
        std::map<std::string, QByteArray> served;
        for (const zucat::Item& item : zucat::itemsOf(vehicleType)) {
            const QByteArray bytes = rig.sim.block(item.key);
            if (!bytes.isEmpty()) served[item.key] = bytes;
        }

        const QString file = m_dir.filePath(QStringLiteral("own-%1.json").arg(protocolTypeCode(vehicleType)));
        QCOMPARE(int(w->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QCOMPARE(int(w->paraFile()->importFromFile(file, true)), int(ZuParaFileExchange::ResultDone));
        QCOMPARE(int(ZuKeldroInstance::instance()->getGNCVer()->firmwareType), 44);

        boxes.texts.clear();
        QVERIFY(w.pressed(runs, false));
        QVERIFY2(runs.succeeded(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
        QStringList changed;
        int uploaded = 0;
        for (const zucat::Item& item : zucat::itemsOf(vehicleType)) {
            auto it = served.find(item.key);
            if (it == served.end()) continue;
            const QList<QByteArray> history = rig.sim.uploadHistory(item.wireId);
            QList<QByteArray> seen { rig.sim.block(item.key) };
            if (!history.isEmpty()) {
                ++uploaded;
                seen << history.last();
            }
            for (const QByteArray& now : seen) {
                const QString change = mwtest::changeOf(item.key, now, it->second, served);
                if (!change.isEmpty()) changed << change;
            }
        }
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
        QVERIFY(uploaded > 10);
    }
};

KV_TEST(TestSessionFile)
#include "tst_session_file.moc"
