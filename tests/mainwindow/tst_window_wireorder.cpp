// The order in which the window's parameter requests reach the simulated controller: the
// automatic download-all, the background sync after it and an upload-all, each held against its
// kept record under data/ (wire-mr.txt, wire-fw.txt, wire-qp.txt). A request line names the
// phase, the direction, the record id and what selects the structure within the record (the
// structure id, a port or an antenna), never the data. A request repeated within its phase (a
// step timed out and sent again, or one a later page reads again) is kept at its first place
// only, so each batch phase first lists its steps in the order it ran them (the page's caption
// key and the step's title): a page moved in the batch changes them even where every structure
// it reads was read before. KV_WIRE_RECORD=1 writes the records there instead of comparing.
#include "../common/pagesimsupport.h"
#include "mainwindowtest.h"

#include "downuprig.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "zufcsprotocolbase.h"
#include "zukvmainwindow.h"

#include <QSet>

#include <string>

namespace {

using P = ZUFcsProtocolBase;

// What a request record does to the controller's parameters: the ids the protocol names as a
// read's reply or a write's acknowledgement, the heartbeat (no parameter request), and commands.
enum class Direction { Read, Write, Command, Periodic };

Direction directionOf(quint8 id)
{
    switch (id) {
    case P::HeartbeatId:
        return Direction::Periodic;
    case P::CtrlParaDownloadId:
    case P::GNCComConfigReplyId:
    case P::TachometerReplyId:
    case P::ElectricStarterReplyId:
    case P::InstAttAngleReplyId:
    case P::InstGPSAerialPosReplyId:
    case P::GPSRedMgrReplyId:
    case P::MagDecReplyId:
    case P::MagTypeReplyId:
    case P::RouteMergeReplyId:
    case P::MultiPlaneReplyId:
    case P::PWMVoltageReplyId:
    case P::VersionReplyId:
    case P::BuildTimeReplyId:
    case P::TelPeriodReplyId:
        return Direction::Read;
    case P::CtrlParaId:
    case P::GNCComConfigAckId:
    case P::TachometerAckId:
    case P::ElectricStarterAckId:
    case P::InstAttAngleAckId:
    case P::InstGPSAerialPosAckId:
    case P::GPSRedMgrAckId:
    case P::MagDecAckId:
    case P::MagTypeAckId:
    case P::RouteMergeAckId:
    case P::TelPeriodAckId:
    case P::SetMultiPlaneAckId:
    case P::PWMVoltageAckId:
        return Direction::Write;
    default:
        return Direction::Command;
    }
}

// The registry name of the structure or channel a wire id carries on the vehicle ("?": none).
QString structureName(PROTOCOL_TYPE vehicle, int wire)
{
    zucat::Item item;
    std::string key = zucat::findByWireId(vehicle, wire, item) ? item.key : std::string();
    // A multirotor's channels travel without being registered.
    for (const zucat::ChannelFamily& family : zucat::channelFamilies()) {
        const int channel = key.empty() ? zucat::channelOfWireId(family, wire) : 0;
        if (channel > 0) key = zucat::channelKey(family, channel);
    }
    const std::string prefix(zucat::kKeyPrefix);
    if (key.compare(0, prefix.size(), prefix) == 0) key.erase(0, prefix.size());
    return key.empty() ? QStringLiteral("?") : QString::fromStdString(key);
}

// "read 0xFD 0x05A MRLocationHVelAttCtrlPara", "write 0xDE 03": the record's id and what
// selects the structure within it; empty for a record that is no parameter request.
QString requestLine(const QByteArray& record, PROTOCOL_TYPE vehicle)
{
    const quint8 id = quint8(record.at(0));
    const Direction direction = directionOf(id);
    if (direction == Direction::Periodic) return QString();
    static const char* const names[] = { "read", "write", "command" };
    QString line = QStringLiteral("%1 0x%2").arg(QLatin1String(names[int(direction)])).arg(id, 2, 16, QLatin1Char('0'));
    const QByteArray data = record.mid(2);
    switch (id) {
    case P::CtrlParaDownloadId:
    case P::CtrlParaId: {
        const int wire = data.size() >= 2 ? (quint8(data.at(0)) << 8 | quint8(data.at(1))) & 0xFFF : -1;
        line += QStringLiteral(" 0x%1 %2").arg(wire, 3, 16, QLatin1Char('0')).arg(structureName(vehicle, wire));
        break;
    }
    case P::GNCComConfigReplyId: // the port
    case P::GNCComConfigAckId:
    case P::InstGPSAerialPosReplyId: // the antenna (and the extended form's bit)
    case P::InstGPSAerialPosAckId:
        if (!data.isEmpty()) line += QStringLiteral(" %1").arg(quint8(data.at(0)), 2, 16, QLatin1Char('0'));
        break;
    default:
        break;
    }
    return line;
}

// The phase's parameter requests among records, each at its first place.
QStringList phaseLines(const char* phase, const QList<QByteArray>& records, PROTOCOL_TYPE vehicle)
{
    QStringList lines;
    QSet<QString> seen;
    for (const QByteArray& record : records) {
        const QString request = requestLine(record, vehicle);
        if (request.isEmpty() || seen.contains(request)) continue;
        seen.insert(request);
        lines << QLatin1String(phase) + QLatin1Char(' ') + request;
    }
    return lines;
}

// The steps of the task's last run, in the order it ran them: "download step <caption key>:
// <title>".
QStringList stepLines(const ZuDownUpAllTask& task, bool isDownload)
{
    const ZuText::Translate asKeys = [](const char*, const char* key) { return QString::fromUtf8(key); };
    QStringList lines;
    int left = task.totalSteps();
    // The places are the window's top pages, far fewer than 256.
    for (int place = 0; left > 0 && place < 256; ++place)
        for (int local = 0; local < task.stepCount(place) && task.item(place); ++local, --left)
            lines << QStringLiteral("%1 step %2: %3")
                         .arg(QLatin1String(isDownload ? "download" : "upload"), QLatin1String(task.captionKey(place)),
                             task.item(place)->taskStepTitle(isDownload, local).render(asKeys));
    return lines;
}

// The first lines where the two differ, with their line numbers.
QString firstDifference(const QStringList& kept, const QStringList& now)
{
    int at = 0;
    while (at < kept.size() && at < now.size() && kept.at(at) == now.at(at))
        ++at;
    QStringList out { QStringLiteral("kept %1 lines, now %2; first difference at line %3:")
                          .arg(kept.size())
                          .arg(now.size())
                          .arg(at + 1) };
    for (int i = at; i < at + 5 && (i < kept.size() || i < now.size()); ++i)
        out << QStringLiteral("  %1: kept \"%2\" now \"%3\"")
                   .arg(i + 1)
                   .arg(i < kept.size() ? kept.at(i) : QStringLiteral("(none)"))
                   .arg(i < now.size() ? now.at(i) : QStringLiteral("(none)"));
    return out.join(QLatin1Char('\n'));
}

} // namespace

class TestWireOrder : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    void requestsInKeptOrder_data()
    {
        QTest::addColumn<int>("vehicle");
        for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            QTest::newRow(mwtest::vehicleTag(vehicle)) << protocolTypeCode(vehicle);
    }
    void requestsInKeptOrder()
    {
        KV_FETCH_VEHICLE(vehicle);
        downup::BoxRecorder boxes;
        gncsim::Config c = mwtest::windowSimConfig(vehicle);
        c.keepRequests = true;
        // The motor layout and ESC pages upload only while a multirotor reports its wait mode.
        if (vehicle == PROTOCOL_FCS_MR) c.fcMode = 0x10;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        mwtest::BatchRuns runs(w.session()->batchTask());

        // The phases end where the task says so, cut at once: requests of the next phase may be
        // on their way already.
        QList<int> cuts;
        QList<QStringList> steps;
        QObject::connect(
            w.session()->batchTask(), &ZuDownUpAllTask::taskEnded, &runs.context,
            [&](bool isDownload) {
                cuts << rig.sim.requests().size();
                steps << stepLines(*w.session()->batchTask(), isDownload);
            },
            Qt::DirectConnection);
        QObject::connect(
            w.session()->batchTask(), &ZuDownUpAllTask::syncEnded, &runs.context,
            [&] { cuts << rig.sim.requests().size(); }, Qt::DirectConnection);
        QVERIFY(runs.automaticAndSynced());
        QCOMPARE(cuts.size(), 2);

        // Whatever reaches the controller between the sync pass and the end of upload-all.
        runs.ended.clear();
        QVERIFY(w.session()->batchTask()->startUploadAll());
        QVERIFY(runs.waitEnded());
        QVERIFY2(runs.succeeded(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
        QCOMPARE(cuts.size(), 3);

        const QList<QByteArray> all = rig.sim.requests();
        const QStringList now = steps[0] + phaseLines("download", all.mid(0, cuts[0]), vehicle)
            + phaseLines("sync", all.mid(cuts[0], cuts[1] - cuts[0]), vehicle) + steps[1]
            + phaseLines("upload", all.mid(cuts[1], cuts[2] - cuts[1]), vehicle);

        const QString fixture
            = QStringLiteral(KV_SOURCE_DIR "/tests/mainwindow/data/wire-%1.txt").arg(mwtest::vehicleTag(vehicle));
        if (qgetenv("KV_WIRE_RECORD") == "1") {
            QVERIFY(mwtest::writeFile(fixture, (now.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()));
            qInfo("%s: %d lines", qPrintable(fixture), int(now.size()));
            return;
        }
        const QStringList kept
            = QString::fromUtf8(mwtest::readFile(fixture)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(!kept.isEmpty(), qPrintable(fixture));
        QVERIFY2(now == kept, qPrintable(firstDifference(kept, now)));
    }
};

KV_TEST(TestWireOrder)
#include "tst_window_wireorder.moc"
