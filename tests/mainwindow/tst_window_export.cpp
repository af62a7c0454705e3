// The parameter file the window exports, held against kept files: after a download-all from the
// simulated controller (its own values, or values no page takes as they are, also of a model 5
// controller) and a fixed motor description, the export of each vehicle type equals its file
// under data/ as JSON, apart from the time stamps. KV_WRITE_EXPORT_FIXTURES=<dir> writes the
// files there instead.
#include "../common/pagesimsupport.h"
#include "mainwindowtest.h"

#include "downuprig.h"
#include "kvtest.h"
#include "telemetrydata.h"
#include "zudevparapageform.h"
#include "zukvmainwindow.h"
#include "zumotormonitorparaform.h"
#include "zuparafileexchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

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

class TestExportWindow : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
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
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        mwtest::BatchRuns runs(w.session()->batchTask());
        QSignalSpy synced(w.session()->batchTask(), &ZuDownUpAllTask::syncEnded);
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        QVERIFY(runs.waitFor(synced));

        // The motor description is the user's, kept beside the structures.
        auto* dev = qobject_cast<ZuDevParaPageForm*>(w.session()->page(ZuPageIds::PageDevPara));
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
        QCOMPARE(int(w.session()->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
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
};

KV_TEST(TestExportWindow)
#include "tst_window_export.moc"
