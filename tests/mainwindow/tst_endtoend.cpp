// The program itself (its test build) in a temporary working directory against the simulated
// controller: detection over UDP and a serial line, the manual type dialog, exit codes, save on the
// controller, screenshots, start-up time and idle load.
#include "mainwindowtest.h"

#include "gncsimulator.h"

#include "kvtest.h"

#include <QTranslator>
#include <QUdpSocket>

#include <memory>

namespace {

#if defined(KV_SANITIZED_BUILD)
// Goes only into the text of the log line in startupAndIdleLoad, so that the figures of a slower
// build can be told apart. No check depends on it.
const bool kSanitized = true;
#else
const bool kSanitized = false;
#endif

} // namespace

// The tests run the program as a separate process and judge it from outside: by its exit code, the
// lines of its report, its console output, the files it leaves and the simulator's request
// counters.
class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void detection_data();
    void detection();
    void noSystemConfig();
    void busyLocalPort();
    void serialPortNotOpened_data();
    void serialPortNotOpened();
    void manualType_data();
    void manualType();
    void saveOnController();
    void startupAndIdleLoad();
    void neverQuittingProgramFails();

private:
    // Has to stay alive until the run and its checks are over. Members are destroyed in reverse
    // order, so the simulator is gone before its directory is removed.
    struct Fixture {
        QTemporaryDir dir;
        std::unique_ptr<gncsim::Simulator> sim;
        // Goes into syslan.xml when prepare() runs, so a test that wants another language has to
        // set it before that call.
        QString language = QStringLiteral("en_US");
    };
    // A working directory with translations and a sysconfig.xml for the simulator (none: no
    // simulator; the link points at a port where nobody answers).
    bool prepare(Fixture& f, PROTOCOL_TYPE vehicle, bool serial, int firmwareCode = -1, int telemetryMs = 200);
    QString translated(const char* context, const char* key, const QString& lang = QStringLiteral("en_US"));
};

void TestEndToEnd::initTestCase()
{
    mwtest::isolateSettings();
}

// Gives the text the program is expected to show, read from the same catalogues. When the
// catalogue cannot be loaded the key itself comes back; a key that a loaded catalogue lacks gives
// an empty string.
QString TestEndToEnd::translated(const char* context, const char* key, const QString& lang)
{
    // The translator is local and not installed in the application, so one call may ask for
    // Chinese and the next for English without affecting each other.
    QTranslator t;
    if (!t.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(lang))) return QString::fromLatin1(key);
    return t.translate(context, key);
}

// Returns false as soon as a step fails, so callers wrap it in QVERIFY. With PROTOCOL_NONE it
// returns early: f.sim stays null, the serial, firmware and telemetry arguments have no effect,
// and the test must not read the simulator's counters.
bool TestEndToEnd::prepare(Fixture& f, PROTOCOL_TYPE vehicle, bool serial, int firmwareCode, int telemetryMs)
{
    if (!f.dir.isValid() || !mwtest::copyTranslations(f.dir.path())) return false;
    mwtest::writeFile(f.dir.filePath(QStringLiteral("syslan.xml")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n    <ctrl language=\"" + f.language.toLatin1()
            + "\" isset=\"1\"/>\n</config>\n");
    if (vehicle == PROTOCOL_NONE)
        return mwtest::writeFile(f.dir.filePath(QStringLiteral("sysconfig.xml")),
            mwtest::udpConfig(simtest::freeUdpPort(), simtest::freeUdpPort()));
    gncsim::Config config = gncsim::defaultConfig(vehicle);
    config.firmwareCode = firmwareCode;
    config.telemetryPeriodMs = telemetryMs;
    if (serial) {
        config.transport = gncsim::Transport::Pty;
    } else {
        // Port 0 lets the system pick a free port, which is known only once the simulator has
        // started. The peer port has to be chosen beforehand, because the simulator is told it in
        // its configuration.
        config.listenPort = 0;
        config.peerPort = simtest::freeUdpPort();
    }
    f.sim = std::make_unique<gncsim::Simulator>(config);
    // The reason is logged here because the caller sees no more than a false.
    if (!f.sim->start()) {
        qWarning("simulator: %s", qPrintable(f.sim->errorString()));
        return false;
    }
    // Written after start(), since the serial path and the UDP port come from the running
    // simulator. For UDP the first port is the simulator's, the second the one it sends to, which
    // is the program's local port.
    const QByteArray sysconfig = serial ? mwtest::serialConfig(f.sim->serialPath(), 115200)
                                        : mwtest::udpConfig(f.sim->udpPort(), config.peerPort);
    return mwtest::writeFile(f.dir.filePath(QStringLiteral("sysconfig.xml")), sysconfig);
}

void TestEndToEnd::detection_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("serial");
    // Compared as one string, so the order of the names and the leading exclamation mark count
    // too.
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("telemetry");
    // An empty name means that the row takes no screenshot.
    QTest::addColumn<QString>("shot");

    const QString tail = QStringLiteral("BtnCaliMag,BtnInfo,!BtnDevPara");
    QTest::newRow("multirotor over UDP") << 1 << false << "BtnBasicPara,BtnAdvancedPara,BtnMRPara," + tail
                                         << "MRTelemetryCfgPageForm"
                                         << "mainwindow-mr.png";
    QTest::newRow("fixed wing over UDP") << 2 << false << "BtnBasicPara,BtnAdvancedPara,BtnFWPara," + tail
                                         << "FWTelemetryCfgPageForm"
                                         << "mainwindow-fw.png";
    // The quad-plane is the one row that expects both the MR and the FW page.
    QTest::newRow("quad-plane over UDP") << 3 << false << "BtnBasicPara,BtnAdvancedPara,BtnMRPara,BtnFWPara," + tail
                                         << "QPTelemetryCfgPageForm"
                                         << "mainwindow-qp.png";
    // Expects the same pages and telemetry form as the first row, so that a failure here alone
    // points to the transport.
    QTest::newRow("multirotor over a serial line")
        << 1 << true << "BtnBasicPara,BtnAdvancedPara,BtnMRPara," + tail << "MRTelemetryCfgPageForm"
        << "";
}

void TestEndToEnd::detection()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(bool, serial);
    QFETCH(QString, pages);
    QFETCH(QString, telemetry);
    QFETCH(QString, shot);
    Fixture f;
    QVERIFY(prepare(f, vehicle, serial, -1, 100));
    // The picture is asked for at 2000 ms and the end at 2500 ms, which leaves half a second to
    // write it. Whoever changes one of the times has to keep this order.
    QMap<QString, QString> vars { { "KV_TEST_QUIT_MS", "2500" } };
    const QString shotPath = shot.isEmpty() ? QString() : mwtest::screenshotPath(shot);
    if (!shot.isEmpty()) {
        // A picture left by an earlier run would otherwise satisfy the size and colour checks
        // below.
        QFile::remove(shotPath);
        vars.insert(QStringLiteral("KV_TEST_SCREENSHOT"), shotPath);
        vars.insert(QStringLiteral("KV_TEST_SHOT_MS"), QStringLiteral("2000"));
    }
    const mwtest::Run run = mwtest::runProgram(f.dir.path(), vars);
    QVERIFY2(run.finished, run.output.constData());
    QCOMPARE(run.exitCode, 0);
    // If the dialog had appeared, the vehicle type could have come from an answer instead of from
    // detection.
    QVERIFY2(!run.has(QStringLiteral("type-dialog")), qPrintable(run.report.join('\n')));
    QCOMPARE(run.value(QStringLiteral("vehicle")).toInt(), protocolTypeCode(vehicle));
    QCOMPARE(run.value(QStringLiteral("pages")), pages);
    QCOMPARE(run.value(QStringLiteral("telemetry")), telemetry);
    QVERIFY(!run.has(QStringLiteral("css-error")));
    // Closed through the close button: asked, answered Yes, the language file written.
    QVERIFY(run.has(QStringLiteral("box questionblue ") + translated("ZUKVMainWindow", "MsgQuestion")));
    QVERIFY(mwtest::readFile(f.dir.filePath(QStringLiteral("syslan.xml"))).contains("isset=\"1\""));
    // Counted by the simulator, so it shows that requests really arrived there, independently of
    // what the program reports about itself.
    QVERIFY(f.sim->counters().requests[0xE2] > 0);
    if (!shot.isEmpty()) {
        QCOMPARE(run.value(QStringLiteral("screenshot")), QStringLiteral("1"));
        const QImage image(shotPath);
        QCOMPARE(image.size(), QSize(1000, 700));
        // A window that was grabbed blank or barely painted has the right size but few colours.
        QVERIFY2(mwtest::colourCount(image) > 50, qPrintable(QString::number(mwtest::colourCount(image))));
    }
}

void TestEndToEnd::noSystemConfig()
{
    QTemporaryDir dir;
    QVERIFY(mwtest::copyTranslations(dir.path()));
    const mwtest::Run run = mwtest::runProgram(dir.path(), {});
    QVERIFY(run.finished);
    // Differs from the 0 of a run that ends normally or is cancelled in the type dialog.
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.report.isEmpty(), qPrintable(run.report.join('\n')));
    // It says which file it missed and where it looked.
    const QString looked = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/sysconfig.xml");
    // The expected path is the canonical one, because the temporary directory may be reached
    // through a symbolic link.
    const QString output = QString::fromLocal8Bit(run.output);
    QVERIFY2(output.contains(translated("QObject", "MsgSystemConfigMissing") + QLatin1Char(' ') + looked),
        qPrintable(output));
    // Started outside any working directory: no translation, the English wording.
    QTemporaryDir bare;
    const QString bareOutput = QString::fromLocal8Bit(mwtest::runProgram(bare.path(), {}).output);
    QVERIFY2(bareOutput.contains(QStringLiteral("Keldrovane cannot find its settings file: ")
                 + QFileInfo(bare.path()).canonicalFilePath() + QStringLiteral("/sysconfig.xml")),
        qPrintable(bareOutput));
}

// A local port that another program holds is told once, by the window's link with its retries,
// not taken for a silent controller.
void TestEndToEnd::busyLocalPort()
{
    Fixture f;
    QVERIFY(prepare(f, PROTOCOL_NONE, false));
    // Holds the port until the end of the test, so it is taken during the whole run of the
    // program.
    QUdpSocket holder;
    const QByteArray config = mwtest::readFile(f.dir.filePath(QStringLiteral("sysconfig.xml")));
    // 11 is the length of the opening tag. In <localPort>50123</localPort> the position lands on
    // the 5, and the distance to the closing tag gives the five digits.
    const int from = config.indexOf("<localPort>") + 11;
    const quint16 port = quint16(config.mid(from, config.indexOf("</localPort>") - from).toInt());
    // Bound before the program starts, and with DontShareAddress, so that the program's own bind
    // to this port is refused.
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress));
    const mwtest::Run run
        = mwtest::runProgram(f.dir.path(), { { "KV_TEST_TYPE_DIALOG", "mr" }, { "KV_TEST_QUIT_AFTER_BOX", "1" } });
    QVERIFY2(run.finished, run.output.constData());
    QVERIFY2(run.has(QStringLiteral("shown ")), qPrintable(run.report.join('\n')));
    // Keeps the error and warning boxes only. Comparing the whole list with one entry proves both
    // the wording and that it is told once.
    const QStringList told = run.report.filter(QRegularExpression(QStringLiteral("^box (errorred|warningyellow) ")));
    QCOMPARE(told,
        QStringList { QStringLiteral("box warningyellow %1|%2 %3")
                          .arg(translated("ZuKvCommCfgDialog", "MsgWarning"),
                              translated("ZuKvCommCfgDialog", "MsgLocalPortInUse"))
                          .arg(port) });
    QVERIFY2(
        run.output.contains(QStringLiteral("local UDP port %1 is held").arg(port).toUtf8()), run.output.constData());
}

// A serial port that cannot be opened is named at start-up in the language chosen; the link's
// own reason (the system's English) follows on the next line, told as the system's words.
void TestEndToEnd::serialPortNotOpened_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
}

void TestEndToEnd::serialPortNotOpened()
{
    QFETCH(QString, language);
    Fixture f;
    // Has to precede prepare(), which writes the language file.
    f.language = language;
    QVERIFY(prepare(f, PROTOCOL_NONE, false));
    // Lies in the test's own directory and is never created, so it is absent on every machine.
    const QString device = f.dir.filePath(QStringLiteral("ttyAbsent"));
    // Replaces the UDP settings that prepare() has just written.
    QVERIFY(mwtest::writeFile(f.dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::serialConfig(device, 115200)));
    const mwtest::Run run = mwtest::runProgram(f.dir.path(), { { "KV_TEST_TYPE_DIALOG", "cancel" } });
    QVERIFY2(run.finished, run.output.constData());
    QCOMPARE(run.report.value(0),
        QStringLiteral("box errorred %1|%2 %3")
            .arg(translated("QObject", "MsgError", language), translated("QObject", "MsgSerialPortNotOpened", language),
                device));
    // value() gives an empty string when the report is too short, so the check below fails with
    // the report printed instead of running past the end of the list.
    const QString reason = run.report.value(1);
    QVERIFY2(reason.startsWith(translated("QObject", "MsgSystemReason", language) + QLatin1Char(' ')),
        qPrintable(run.report.join('\n')));
    // Only the prefix and the device name are checked, as the rest is the system's wording.
    QVERIFY2(reason.contains(device), qPrintable(run.report.join('\n')));
}

void TestEndToEnd::manualType_data()
{
    QTest::addColumn<int>("vehicle"); // simulator's vehicle type, 0 for none
    QTest::addColumn<int>("firmwareCode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("windowType"); // 0: no window

    QTest::newRow("silent controller, cancel") << 0 << -1 << "cancel" << 0 << 0;
    QTest::newRow("silent controller, fixed wing") << 0 << -1 << "fw" << 0 << 2;
    // Accepting the dialog untouched yields type 1, so this row also fixes the preselected type.
    QTest::newRow("silent controller, accepted as it is") << 0 << -1 << "accept" << 0 << 1;
    // A firmware code the table does not know is no detection.
    QTest::newRow("unknown firmware code, cancel") << 1 << 13 << "cancel" << 0 << 0;
    // The simulator plays type 1 but the window must come up as 3: without detection the answer
    // given in the dialog decides.
    QTest::newRow("unknown firmware code, quad-plane") << 1 << 200 << "qp" << 0 << 3;
}

void TestEndToEnd::manualType()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(int, firmwareCode);
    QFETCH(QString, answer);
    QFETCH(int, exitCode);
    QFETCH(int, windowType);
    Fixture f;
    QVERIFY(prepare(f, vehicle, false, firmwareCode));
    const mwtest::Run run
        = mwtest::runProgram(f.dir.path(), { { "KV_TEST_TYPE_DIALOG", answer }, { "KV_TEST_QUIT_MS", "1000" } });
    QVERIFY2(run.finished, run.output.constData());
    QCOMPARE(run.exitCode, exitCode);
    // No controller: an error box, its title and its icon saying so.
    const QString box = QStringLiteral("box errorred ") + translated("QObject", "MsgError") + QLatin1Char('|')
        + translated("QObject", "MsgNeedConnectGNC");
    // The first three report lines are compared by position, which fixes the order: error box, its
    // announcement, then the dialog.
    QCOMPARE(run.report.value(0), box);
    // The box says what comes after its Ok, and it comes.
    QCOMPARE(run.report.value(1), translated("QObject", "MsgChooseTypeNext"));
    QCOMPARE(run.report.value(2), QStringLiteral("type-dialog"));
    // A cancelled dialog must end the program without a window, and still with exit code 0.
    QCOMPARE(run.has(QStringLiteral("shown")), windowType != 0);
    if (windowType) QCOMPARE(run.value(QStringLiteral("vehicle")).toInt(), windowType);
}

void TestEndToEnd::saveOnController()
{
    Fixture f;
    QVERIFY(prepare(f, PROTOCOL_FCS_MR, false));
    const mwtest::Run run
        = mwtest::runProgram(f.dir.path(), { { "KV_TEST_SAVE", "1" }, { "KV_TEST_QUIT_MS", "3500" } });
    QVERIFY2(run.finished, run.output.constData());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("save")), QStringLiteral("ok"));
    // The program's own ok is not enough: the simulator must have counted at least one 0xD0
    // request as well.
    QVERIFY(f.sim->counters().requests[0xD0] >= 1);
    QVERIFY(!run.has(QStringLiteral("css-error")));
}

void TestEndToEnd::startupAndIdleLoad()
{
    Fixture f;
    QVERIFY(prepare(f, PROTOCOL_FCS_MR, false, -1, 100)); // telemetry at 10 Hz
    const mwtest::StartupFigures figures = mwtest::measureStartupAndIdle(f.dir.path());
    QVERIFY2(figures.run.finished, figures.run.output.constData());
    QCOMPARE(figures.run.exitCode, 0);
    QVERIFY(figures.complete());
    // The division drops the remainder: 153000 KB is told as 149 MB.
    qInfo("started to first show: %lld ms; idle CPU %.1f %% of one core; resident %lld MB%s", figures.shownMs,
        figures.idleCpuPercent, figures.residentKb / 1024, kSanitized ? " (sanitizer build)" : "");
    // The figures are reported, not checked: on a shared machine they measure its load.
    QVERIFY(figures.residentKb > 0);
}

// A program that never quits uses CPU time while idle, so its probe never stalls: the run's
// bound in all ends the wait, and the program is killed.
void TestEndToEnd::neverQuittingProgramFails()
{
    Fixture f;
    QVERIFY(prepare(f, PROTOCOL_FCS_MR, false));
    QElapsedTimer clock;
    clock.start();
    // Has to be set before the run. It keeps the expected warning out of the log and also makes
    // the test fail if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the program: not done after")));
    // No variables are passed, so nothing tells the program to quit, and the limit of 6000 ms has
    // to end the run.
    const mwtest::Run run = mwtest::runProgram(f.dir.path(), {}, {}, 6000);
    QVERIFY(!run.finished);
    // Staying below the stall limit shows that the run's own bound ended the wait.
    QVERIFY2(clock.elapsed() < kvtest::kStallMs, qPrintable(QString::number(clock.elapsed())));
}

KV_TEST(TestEndToEnd)
#include "tst_endtoend.moc"
