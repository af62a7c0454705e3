// gncsim: the simulated flight controller on the command line.
#include "gncsimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler writes to end 1 and the notifier in main watches end 0. Both stay -1 until
// main makes the pair, which it does before it installs the handler.
int signalPipe[2] = { -1, -1 };

// Runs in signal context, where Qt may not be called but write() may. The one byte makes the other
// end readable, and the event loop then quits the program from ordinary code. A signal that comes
// before app.exec() is not lost, since the byte waits in the socket.
void onSignal(int)
{
    const char byte = 1;
    const ssize_t n = ::write(signalPipe[1], &byte, 1);
    (void)n;
}

// Both limits are inclusive, and out keeps its old value when the text is refused, so a caller may
// pass a config field directly. Empty text is refused.
bool parseInt(const QString& text, int& out, int lo, int hi)
{
    bool ok = false;
    // Base 0 lets the prefix choose the base: "226" is decimal, "0xE2" is the same number in hex,
    // and a leading 0 means octal, so "010" gives 8.
    const int v = text.trimmed().toInt(&ok, 0);
    if (!ok || v < lo || v > hi) return false;
    out = v;
    return true;
}

// "0xFD,226": decimal or 0x hex, comma separated.
bool parseIds(const QString& text, QSet<int>& out, int hi)
{
    // Empty parts are skipped, so "0xFD,,226," gives 253 and 226, and an empty text is accepted as
    // no ids. Ids ahead of a bad one are already in out when this returns false; main exits in
    // that case.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        int v = 0;
        if (!parseInt(part, v, 0, hi)) return false;
        out.insert(v);
    }
    return true;
}

// "AT:FOR" in milliseconds.
bool parseWindow(const QString& text, int& at, int& duration)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // The size test comes first because the && then keeps parts[0] and parts[1] from being read
    // when they do not exist. "5000:2000" gives at 5000 and duration 2000; each may be at most 24
    // hours.
    return parts.size() == 2 && parseInt(parts[0], at, 0, 86400000) && parseInt(parts[1], duration, 0, 86400000);
}

// All three numbers are parsed before c is touched, so a refused text such as "2.19" or "2.300.0"
// leaves the version as it was. The limit of 255 makes the casts to one byte lossless.
bool parseVersion(const QString& text, gncsim::Config& c)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    int v[3];
    if (parts.size() != 3) return false;
    for (int i = 0; i < 3; ++i)
        if (!parseInt(parts[i], v[i], 0, 255)) return false;
    c.major = quint8(v[0]);
    c.minor = quint8(v[1]);
    c.patch = quint8(v[2]);
    return true;
}

// "standby" (the mode byte 0x10) or a number of 0 to 255.
bool parseFcMode(const QString& text, int& out)
{
    if (text.trimmed().compare(QLatin1String("standby"), Qt::CaseInsensitive) == 0) {
        out = 0x10;
        return true;
    }
    return parseInt(text, out, 0, 255);
}

// The simulator's blocks into a file (see --dump-start and --dump-stop).
bool writeDump(const QString& path, const QByteArray& dump)
{
    // QSaveFile writes to a temporary file and puts it in place only at commit(), so a failed or
    // short write leaves an earlier dump at this path whole.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(dump) == dump.size() && file.commit();
}

// Returns the exit code so that main can report and leave in one statement. Errors go to stderr,
// which keeps stdout for the status lines.
int fail(const QString& message)
{
    std::fprintf(stderr, "gncsim: %s\n", qPrintable(message));
    return 2;
}

} // namespace

// Settings are gathered in the order defaults, settings file, options, then the signal handling is
// set up, and only then does the simulator start. The exit code is 2 for a bad option, a failed
// start or a dump that cannot be written.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gncsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated GNC flight controller. Serves one vehicle over UDP on 127.0.0.1 (default: listens on the "
        "program's peer port 6160 and answers to its local port 6161, as in the sample sysconfig.xml) or over a "
        "serial line: --pty creates a pseudo-terminal and prints the path for the program to open. Stops on "
        "SIGINT or SIGTERM."));
    parser.addHelpOption();
    const QCommandLineOption vehicle({ "t", "vehicle" }, "Vehicle type: mr, fw or qp (default mr).", "type", "mr");
    const QCommandLineOption code("firmware-code", "First byte of the version reply (default 6, 7 or 8).", "n");
    const QCommandLineOption version("fw-version", "Firmware version major.minor.patch (default 2.19.0).", "x.y.z");
    const QCommandLineOption model("model", "Plane mark text of the 0x7B reply (default GNCSIM).", "text");
    const QCommandLineOption config("config",
        "sysconfig.xml to take the UDP ports and the guard code from (default: the built-in sample).", "file");
    const QCommandLineOption port("port", "UDP port to listen on, 0 for a free one (default 6160).", "port");
    const QCommandLineOption peer("peer-port", "UDP port on 127.0.0.1 to answer to (default 6161).", "port");
    const QCommandLineOption pty("pty", "Serial mode on a new pseudo-terminal (115200 8N1); prints its path.");
    const QCommandLineOption serial("serial", "Serial mode on an existing device path.", "path");
    const QCommandLineOption period("telemetry-period", "Telemetry period in ms, 0 for none (default 200).", "ms");
    const QCommandLineOption compass("compass-period", "Compass sample period in ms (default 20).", "ms");
    const QCommandLineOption external("external-compass", "The vehicle has an external compass (0xCB samples).");
    const QCommandLineOption erased("erased",
        "Erased flash: every n-th parameter structure in catalogue order, from the first (1: every one), holds 0xFF "
        "in all its bytes, so its floats are no numbers.",
        "n");
    const QCommandLineOption dropEvery("drop-every", "Fault: drop every n-th reply package.", "n");
    const QCommandLineOption dropIds(
        "drop-replies", "Fault: send no reply to these request ids (e.g. 0xFD,0xE2).", "ids");
    const QCommandLineOption refuse("refuse-uploads", "Fault: refuse 0xFC uploads of these structure ids.", "ids");
    const QCommandLineOption refuseInstall(
        "refuse-install-writes", "Fault: refuse the installation writes (0xF0, 0xF2, 0xD4, 0xC6, 0xC8, 0xA6).");
    const QCommandLineOption corrupt("corrupt-every", "Fault: flip one byte of every n-th package sent.", "n");
    const QCommandLineOption delay("delay", "Fault: send replies this many ms late.", "ms");
    const QCommandLineOption silence("silence", "Fault: fall silent at AT ms after start for FOR ms.", "at:for");
    const QCommandLineOption closeLink("close", "Fault: close the link at AT ms after start for FOR ms.", "at:for");
    const QCommandLineOption fcMode("fc-mode",
        "Flight-control mode byte of the MR, FW and QP high-rate telemetry: a number or standby (default 3; "
        "standby is 0x10, which the motor layout and ESC pages need before they upload).",
        "n|standby");
    const QCommandLineOption odd("odd-values",
        "Every block starts with values no page takes as they are: floats no box shows exactly, values beyond the "
        "ranges, fractions in whole-number fields.");
    const QCommandLineOption dumpStart("dump-start",
        "Writes every parameter block it holds to this file once it listens: one line each, the registry key and "
        "the bytes in hex.",
        "file");
    const QCommandLineOption dumpStop("dump-stop",
        "Writes every parameter block it holds to this file as it stops (the lines of --dump-start).", "file");
    parser.addOptions(
        { vehicle, code, version, model, config, port, peer, pty, serial, period, compass, external, dropEvery, dropIds,
            refuse, refuseInstall, corrupt, delay, silence, closeLink, fcMode, odd, erased, dumpStart, dumpStop });
    // Handles --help and unknown options by ending the process here, so the code below sees only
    // options declared above.
    parser.process(app);

    const QString type = parser.value(vehicle).toLower();
    // An unknown suffix becomes PROTOCOL_NONE and is refused. Without the option the parser
    // supplies "mr".
    const PROTOCOL_TYPE vehicleType = vehicleOfSuffix(type.toLatin1().constData()).value_or(PROTOCOL_NONE);
    if (vehicleType == PROTOCOL_NONE) return fail(QStringLiteral("--vehicle takes mr, fw or qp"));
    // The vehicle type must be known first because the defaults depend on it. The settings file
    // comes next and the single options last, so --port wins over the port in the file.
    gncsim::Config c = gncsim::defaultConfig(vehicleType);
    QString error;
    if (parser.isSet(config) && !gncsim::applySettingsFile(parser.value(config), c, &error)) return fail(error);
    if (parser.isSet(code) && !parseInt(parser.value(code), c.firmwareCode, 0, 255))
        return fail(QStringLiteral("--firmware-code takes 0 to 255"));
    if (parser.isSet(version) && !parseVersion(parser.value(version), c))
        return fail(QStringLiteral("--fw-version takes major.minor.patch"));
    // The limit counts UTF-8 bytes, not characters: 40 letters of two bytes each are cut to 32.
    if (parser.isSet(model)) c.planeMark = parser.value(model).toUtf8().left(64);
    int value = 0;
    if (parser.isSet(port)) {
        // Port 0 is accepted here because it asks for a free port. The peer port below starts at
        // 1, as answers need a real destination.
        if (!parseInt(parser.value(port), value, 0, 65535)) return fail(QStringLiteral("bad --port"));
        c.listenPort = quint16(value);
    }
    if (parser.isSet(peer)) {
        if (!parseInt(parser.value(peer), value, 1, 65535)) return fail(QStringLiteral("bad --peer-port"));
        c.peerPort = quint16(value);
    }
    if (parser.isSet(pty) && parser.isSet(serial)) return fail(QStringLiteral("--pty and --serial exclude each other"));
    if (parser.isSet(pty)) c.transport = gncsim::Transport::Pty;
    if (parser.isSet(serial)) {
        c.transport = gncsim::Transport::Serial;
        c.serialPath = parser.value(serial);
    }
    if (parser.isSet(period) && !parseInt(parser.value(period), c.telemetryPeriodMs, 0, 60000))
        return fail(QStringLiteral("bad --telemetry-period"));
    if (parser.isSet(compass) && !parseInt(parser.value(compass), c.compassPeriodMs, 1, 60000))
        return fail(QStringLiteral("bad --compass-period"));
    // Assigned whether or not the option is given, so leaving it out means false whatever c held
    // before.
    c.externalCompass = parser.isSet(external);
    if (parser.isSet(erased) && !parseInt(parser.value(erased), c.erasedEvery, 1, 100000))
        return fail(QStringLiteral("--erased takes 1 or more"));
    // A reference into c: the faults set below must be in place before the simulator is
    // constructed from c.
    gncsim::Faults& f = c.faults;
    if (parser.isSet(dropEvery) && !parseInt(parser.value(dropEvery), f.dropEveryNth, 0, 1000000))
        return fail(QStringLiteral("bad --drop-every"));
    if (parser.isSet(dropIds) && !parseIds(parser.value(dropIds), f.dropReplyIds, 255))
        return fail(QStringLiteral("bad --drop-replies"));
    // Structure ids may exceed one byte, hence 4095 here, while the request ids of --drop-replies
    // end at 255.
    if (parser.isSet(refuse) && !parseIds(parser.value(refuse), f.refuseUploadIds, 4095))
        return fail(QStringLiteral("bad --refuse-uploads"));
    f.refuseInstallWrites = parser.isSet(refuseInstall);
    if (parser.isSet(corrupt) && !parseInt(parser.value(corrupt), f.corruptEveryNth, 0, 1000000))
        return fail(QStringLiteral("bad --corrupt-every"));
    if (parser.isSet(delay) && !parseInt(parser.value(delay), f.replyDelayMs, 0, 60000))
        return fail(QStringLiteral("bad --delay"));
    // -1 means not given, since 0 is a valid time: "0:500" starts the fault right after the start.
    int silenceAt = -1, silenceFor = 0, closeAt = -1, closeFor = 0;
    if (parser.isSet(silence) && !parseWindow(parser.value(silence), silenceAt, silenceFor))
        return fail(QStringLiteral("--silence takes AT:FOR in ms"));
    if (parser.isSet(closeLink) && !parseWindow(parser.value(closeLink), closeAt, closeFor))
        return fail(QStringLiteral("--close takes AT:FOR in ms"));

    if (parser.isSet(fcMode)) {
        if (!parseFcMode(parser.value(fcMode), value))
            return fail(QStringLiteral("--fc-mode takes standby or 0 to 255"));
        c.fcMode = quint8(value);
    }
    c.oddValues = parser.isSet(odd);

    // The order matters: the pair must exist before the notifier can watch it and before a handler
    // can write to it.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return fail("cannot make a socket pair");
    QSocketNotifier stopper(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopper, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets a restartable system call that the signal interrupts, such as a read, carry
    // on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    gncsim::Simulator simulator(c);
    if (!simulator.start()) return fail(simulator.errorString());
    if (parser.isSet(dumpStart) && !writeDump(parser.value(dumpStart), simulator.blockDump()))
        return fail(QStringLiteral("cannot write %1").arg(parser.value(dumpStart)));
    QObject::connect(&simulator, &gncsim::Simulator::linkReopened, [](const QString& path) {
        if (!path.isEmpty())
            std::printf("gncsim: link open again on %s\n", qPrintable(path));
        else
            std::printf("gncsim: link open again\n");
        // A piped stdout is fully buffered, so without the flush a program waiting for this line
        // would not see it until much later.
        std::fflush(stdout);
    });
    // The times count from here, after start(), and the timers fire only inside app.exec().
    // Capturing main's locals by reference works because main is still running then. With
    // "5000:2000", fallSilent(2000) is called after five seconds.
    if (silenceAt >= 0) QTimer::singleShot(silenceAt, &simulator, [&] { simulator.fallSilent(silenceFor); });
    if (closeAt >= 0) QTimer::singleShot(closeAt, &simulator, [&] { simulator.closeLinkFor(closeFor); });

    std::printf("gncsim: %s firmware code %d version %d.%d.%d\n", protocolTypeName(vehicleType), c.firmwareTypeCode(),
        c.major, c.minor, c.patch);
    // The port is asked of the simulator rather than read from c, because with --port 0 c holds no
    // usable number. The serial path is asked for in the same way, as --pty sets none in c.
    if (c.transport == gncsim::Transport::Udp)
        std::printf(
            "gncsim: listening on udp 127.0.0.1:%u, answering to 127.0.0.1:%u\n", simulator.udpPort(), c.peerPort);
    else
        std::printf("gncsim: serial on %s\n", qPrintable(simulator.serialPath()));
    std::fflush(stdout);

    int rc = app.exec();
    simulator.stop();
    // Written after stop(), so the file holds the final blocks. A failure sets the exit code
    // without returning, so the closing line is still printed.
    if (parser.isSet(dumpStop) && !writeDump(parser.value(dumpStop), simulator.blockDump())) {
        std::fprintf(stderr, "gncsim: cannot write %s\n", qPrintable(parser.value(dumpStop)));
        rc = 2;
    }
    std::printf("gncsim: stopped\n");
    std::fflush(stdout);
    return rc;
}
