#pragma once
// What the main-window tests share: a temporary working directory with the program's files, a
// settings store of its own, a simulated controller a window in this process connects to and
// that window's batch runs, and a run of the program (with its test hooks) against it.
#include "../gncsim/simtestsupport.h"
#include "gncsimulator.h"
#include "kvmainwindowresources.h"
#include "kvwait.h"
#include "msglooper.h"
#include "telemetrydata.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zukeldroinstance.h"
#include "zukvmainwindow.h"
#include "zukvsession.h"
#include "zulogger.h"
#include "zuparafileexchange.h"
#include "zuprivatewidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unistd.h>

namespace mwtest {

inline void initResources()
{
    static bool done = false;
    if (!done) {
        kvInitMainWindowResources();
        done = true;
    }
}

// Settings of the program go below a temporary directory, never to the user's own.
inline QString isolateSettings()
{
    static QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    return dir.path();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray udpConfig(quint16 peerPort, quint16 localPort, const QString& host = QStringLiteral("127.0.0.1"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n"
                          "  <ctrl type=\"0\"><host>%3</host><hostPort>%1</hostPort>"
                          "<localPort>%2</localPort></ctrl>\n"
                          "  <Log fileSizeMax=\"1\" fileNumMax=\"10\" OprLevel=\"1\"/>\n</config>\n")
        .arg(peerPort)
        .arg(localPort)
        .arg(host)
        .toUtf8();
}

inline QByteArray serialConfig(const QString& path, int baud)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n"
                          "  <ctrl type=\"1\"><com>%1</com><baud>%2</baud><databits>8</databits>"
                          "<parity>0</parity><stopbits>1</stopbits></ctrl>\n"
                          "  <Log fileSizeMax=\"1\" fileNumMax=\"10\" OprLevel=\"1\"/>\n</config>\n")
        .arg(path)
        .arg(baud)
        .toUtf8();
}

// A working directory with the compiled translations.
inline bool copyTranslations(const QString& dir)
{
    const QDir qm(QStringLiteral(KV_QM_DIR));
    const QStringList files = qm.entryList({ QStringLiteral("keldrovane*.qm") }, QDir::Files);
    for (const QString& f : files) {
        if (!QFile::copy(qm.filePath(f), dir + QLatin1Char('/') + f)) return false;
    }
    return files.size() == 2;
}

// The compiled translation of each language, by language ("en_US", "zh_CN"), as the window
// takes them; a language without its file is left out.
inline QMap<QString, QString> translationFiles()
{
    QMap<QString, QString> files;
    for (const char* lang : { "en_US", "zh_CN" }) {
        const QString file = QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(QLatin1String(lang));
        if (QFile::exists(file)) files.insert(QLatin1String(lang), file);
    }
    return files;
}

// The operation log as written so far: the open file under log/Opr (one of its own when this
// process has opened none yet). The log stays in the first file the process opens, a window
// test's, so it is read through the descriptor it is written to.
inline QByteArray operationLog()
{
    static QTemporaryDir own;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (!QFileInfo(fds.filePath(fd)).symLinkTarget().contains(QLatin1String("/log/Opr/"))) continue;
        QFile f(fds.filePath(fd));
        if (f.open(QIODevice::ReadOnly)) return f.readAll();
    }
    ZULogger::instance()->setLogFile(own.filePath(QStringLiteral("log/Opr/syncreport.log")));
    return QByteArray();
}

// A test class's working directory: the program's settings kept apart and a fresh temporary
// directory as the current one from enter() to leave().
struct WorkDir {
    QTemporaryDir dir;
    QString previous;

    void enter()
    {
        initResources();
        isolateSettings();
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    // Back to the directory before, with no firmware version known and no box answered.
    void leave()
    {
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ZuCustomMessageBox::setAutoAnswer({});
        QDir::setCurrent(previous);
    }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    QString path() const { return dir.path(); }
    // A UDP link to two loopback ports that nobody answers on.
    bool writeIdleLink() const
    {
        return writeFile(
            filePath(QStringLiteral("sysconfig.xml")), udpConfig(simtest::freeUdpPort(), simtest::freeUdpPort()));
    }
};

// A window test class on a working directory of its own (m_dir, from the first test function to
// the last) with the telemetry types registered for the window's queued signals.
class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    WorkDir m_dir;

private slots:
    void initTestCase()
    {
        registerTelemetryMetaTypes();
        m_dir.enter();
    }
    void cleanupTestCase() { m_dir.leave(); }
};

// Bytes no page range takes as they are: every byte 0x1e (a u8 of 30, a u16 of 7710, an i32 of
// 505290270, a float of 8.4e-21), the first bytes counting up so that no two fields look alike.
inline QByteArray servedBytes(int size)
{
    QByteArray b(size, char(0x1e));
    for (int i = 0; i < size && i < 4; ++i)
        b[i] = char(0x1e + i * 0x11);
    return b;
}

// The short name of a vehicle type in test rows and screenshot names.
inline const char* vehicleTag(PROTOCOL_TYPE vehicleType)
{
    return isFlightController(vehicleType) ? vehicleNames(vehicleType).suffix : vehicleNames(PROTOCOL_NONE).name;
}

// The rows "mr en_US" ... "qp zh_CN": every vehicle type in both languages.
inline void addVehicleLanguageRows()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("language");
    for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        for (const char* lang : { "en_US", "zh_CN" })
            QTest::addRow("%s %s", vehicleTag(vehicle), lang) << protocolTypeCode(vehicle) << QString::fromLatin1(lang);
    }
}

// A simulated controller of the vehicle type over UDP loopback, streaming telemetry every 100 ms.
inline gncsim::Config windowSimConfig(PROTOCOL_TYPE vehicleType)
{
    gncsim::Config c = gncsim::defaultConfig(vehicleType);
    c.listenPort = 0;
    c.peerPort = simtest::freeUdpPort();
    c.telemetryPeriodMs = 100;
    return c;
}

// The session's requests leave on a 10 ms tick instead of the program's 100 ms, so that a batch
// against the simulator waits on the replies, not on the tick. Right after the session is made
// (it starts its loop 500 ms later).
inline void quickTick(ZuKvSession& s)
{
    s.looper()->setSendInterval(10);
}

// The same for the session of a window.
inline void quickTick(ZUKVMainWindow& w)
{
    quickTick(*w.session());
}

// A started simulator with the working directory's link pointed at it and the registry readied
// for a window of its vehicle type (no firmware version known yet); the test seeds the
// simulator, then makes the window. It stops after the window has gone.
struct WindowSim {
    WindowSim(const WorkDir& dir, const gncsim::Config& c)
        : WindowSim(dir.path(), c)
    {
    }
    WindowSim(const QString& dir, const gncsim::Config& c)
        : sim(c)
    {
        started = sim.start()
            && writeFile(QDir(dir).filePath(QStringLiteral("sysconfig.xml")), udpConfig(sim.udpPort(), c.peerPort));
        ZuKeldroInstance::instance()->setProtocolType(c.vehicleType);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
    ~WindowSim() { sim.stop(); }

    gncsim::Simulator sim;
    bool started = false;
};

// A link the session cannot open at first: its local UDP port held by another socket, or its
// serial device not plugged in yet, with the box that tells it; free() lets it open. The
// controller answers once it does.
struct BusyLink {
    BusyLink(const WorkDir& dir, bool serialLink, PROTOCOL_TYPE simVehicle = PROTOCOL_FCS_MR)
        : serial(serialLink)
    {
        // The session's local port: a free one, held by another socket until it is freed.
        if (!holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress)) return;
        gncsim::Config c = windowSimConfig(simVehicle);
        if (serial)
            c.transport = gncsim::Transport::Pty;
        else
            c.peerPort = holder.localPort();
        sim = std::make_unique<gncsim::Simulator>(c);
        if (!sim->start()) {
            qWarning("%s", qPrintable(sim->errorString()));
            return;
        }
        localPort = c.peerPort;
        device = dir.filePath(QStringLiteral("ttyLate"));
        QFile::remove(device);
        ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ready = writeFile(dir.filePath(QStringLiteral("sysconfig.xml")),
            serial ? serialConfig(device, 115200) : udpConfig(sim->udpPort(), localPort));
    }
    ~BusyLink() { QFile::remove(device); }
    bool free()
    {
        if (serial) return QFile::link(sim->serialPath(), device);
        holder.close();
        return true;
    }
    QString told() const
    {
        return serial ? QStringLiteral("%1 %2").arg(
                   QCoreApplication::translate("ZuKvCommCfgDialog", "MsgSerialPortNotFound"), device)
                      : QStringLiteral("%1 %2")
                            .arg(QCoreApplication::translate("ZuKvCommCfgDialog", "MsgLocalPortInUse"))
                            .arg(localPort);
    }

    bool serial;
    QUdpSocket holder;
    std::unique_ptr<gncsim::Simulator> sim;
    int localPort = 0;
    QString device;
    bool ready = false;
};

template <class T> T* topLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(w)) return found;
    }
    return nullptr;
}

// What a batch task has done so far (its steps, their requests and repeats, the bar its
// background sync moves too): a wait on the task fails only when none of it moves.
inline auto taskProgress(const ZuDownUpAllTask& t)
{
    return std::make_tuple(
        t.isRunning(), t.currentStep(), t.stepRequests(), t.retryCount(), t.barValue(), t.barShown());
}

// The window's download-all and upload-all runs as its batch task reports them. With the
// window's loop given, a link the window could not open ends the wait for the automatic run.
struct BatchRuns {
    explicit BatchRuns(ZuDownUpAllTask* t, MsgLooper* loop = nullptr)
        : task(t)
        , ended(t, &ZuDownUpAllTask::taskEnded)
        , synced(t, &ZuDownUpAllTask::syncEnded)
    {
        // The link dialog's opens carry a token; the loop's own first open (token 0) is not shown.
        if (loop)
            QObject::connect(loop, &MsgLooper::openPlaneComm, &context, [this](bool, bool ok, int token, QString why) {
                if (!ok && token != 0 && linkFailure.isEmpty()) linkFailure = why.isEmpty() ? QStringLiteral("?") : why;
            });
    }
    // The download-all the window starts once the link is up: true when it began and ended, each
    // wait failing only on no progress. A run that began and ended between two looks counts as
    // begun.
    bool automatic()
    {
        if (!kvtest::waitFor([this] { return task->isRunning() || !ended.isEmpty() || !linkFailure.isEmpty(); },
                kvtest::kStallMs, "the automatic download-all to begin"))
            return false;
        if (!linkFailure.isEmpty() && !task->isRunning() && ended.isEmpty()) {
            qWarning("the window's link did not open: %s", qPrintable(linkFailure));
            return false;
        }
        return waitEnded();
    }
    // The automatic download-all succeeded and the sync pass after it ended.
    bool automaticAndSynced() { return automatic() && succeeded() && waitFor(synced); }
    // Waits for the button to take clicks, clicks it and waits for its run to end.
    bool clicked(QPushButton* button)
    {
        return pressedWhen([button] { return button->isEnabled(); }, [button] { button->click(); });
    }
    // Waits until the batch takes a press, presses and waits for the run to end.
    bool pressedWhen(const std::function<bool()>& takesPress, const std::function<void()>& press)
    {
        if (!kvtest::waitFor(takesPress, kvtest::kStallMs, "the batch to take a press")) return false;
        ended.clear();
        press();
        // A run refused before its first step ends inside the press.
        return waitEnded();
    }
    // What the runs have done so far (the steps, their requests, the bar the background sync
    // moves too): the waits on them fail only when none of it moves.
    auto progress() const { return std::make_pair(taskProgress(*task), int(ended.count())); }
    // Until a run has ended (one that ended before counts).
    bool waitEnded()
    {
        return kvtest::waitProgress([this] { return !ended.isEmpty(); }, [this] { return progress(); },
            kvtest::kStallMs, "the batch run to end");
    }
    // Until spy (a signal of the batch task, its sync's end) has counted once, while the runs move.
    bool waitFor(const QSignalSpy& spy)
    {
        return kvtest::waitProgress([&spy] { return spy.count() > 0; }, [this] { return progress(); }, kvtest::kStallMs,
            spy.signal().constData());
    }
    // The last run succeeded; else its outcome is printed.
    bool succeeded() const
    {
        if (task->lastOutcome() == ZuDownUpAllTask::OutcomeSucceeded) return true;
        qWarning("batch outcome %d", int(task->lastOutcome()));
        return false;
    }

    ZuDownUpAllTask* task;
    QSignalSpy ended;
    QSignalSpy synced; // the sync pass after an automatic download-all ended
    QString linkFailure;
    QObject context; // in this thread: the loop's reports arrive queued
};

// The over-range list the session shows once its automatic download-all and the sync pass after
// it ended; empty (with a warning) where the run failed or the list did not come.
inline QStringList automaticOverRange(ZuKvSession& s)
{
    QSignalSpy shown(s.paraFile(), &ZuParaFileExchange::overRangeShown);
    BatchRuns runs(s.batchTask());
    if (!runs.automaticAndSynced()) return {};
    if (!kvtest::waitFor([&shown] { return shown.count() > 0; }, kvtest::kStallMs, "the over-range list")) return {};
    return shown.first().first().toStringList();
}

// The same for the session of a window.
inline QStringList automaticOverRange(ZUKVMainWindow& w)
{
    return automaticOverRange(*w.session());
}

// A session made directly, with no window over it (its pages on no parent), on the working
// directory's sysconfig.xml, with the quick tick unless told otherwise. Its batch is given two
// buttons of its own, never shown, as a frame gives it its: whether the batch takes a press
// shows on them.
struct BareSession {
    explicit BareSession(bool quick = true)
    {
        session->batchTask()->setButtons(&download, &upload);
        if (quick) quickTick(*session);
    }
    ZuKvSession* operator->() const { return session.get(); }
    ZuKvSession& operator*() const { return *session; }
    bool takesPresses(bool downloadAll) const { return (downloadAll ? download : upload).isEnabled(); }
    // Waits until the batch takes a press, presses download-all (or upload-all) as its button
    // does and waits for the run to end.
    bool pressed(BatchRuns& runs, bool downloadAll)
    {
        ZuDownUpAllTask* task = session->batchTask();
        return runs.pressedWhen([this, downloadAll] { return takesPresses(downloadAll); },
            [task, downloadAll] { downloadAll ? task->pressDownloadAll() : task->pressUploadAll(); });
    }
    // The first widget of a class on the session's pages, in the order of their ids.
    template <class T> T* find() const
    {
        for (int p = 0; p < ZuPageIds::PageCount; ++p)
            if (ZUPrivateWidget* page = session->page(p))
                if (T* found = page->findChild<T*>()) return found;
        return nullptr;
    }

    QPushButton download;
    QPushButton upload;
    // Made after its buttons, gone before them.
    std::unique_ptr<ZuKvSession> session = std::make_unique<ZuKvSession>();
};

// A step's title as the operation log writes it.
inline QByteArray loggedTitle(const QString& title)
{
    return QString(title).replace(QStringLiteral(" \u25B8 "), QStringLiteral(" > ")).toUtf8();
}

inline quint16 u16At(const QByteArray& b, int at)
{
    return b.size() < at + 2 ? 0 : quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// What upload-all writes on purpose, put back to what came: the motor layout page with the
// common engine type sends PlusMax 1940 (offset 9) and PlusStop 920 (offset 13) of
// MRCtrlAllocPara. Every other byte of every block must come back as it was served.
inline QByteArray withoutOnPurposeFields(
    const std::string& key, QByteArray now, const QByteArray& served, const std::map<std::string, QByteArray>& all)
{
    // The common engine type: the thrust curve's Enable 0.
    const auto thrust = all.find("Taluno.keldro.adjctrl.MRThrustCurvePara");
    const bool common = thrust == all.end() || thrust->second.isEmpty() || thrust->second.at(0) == 0;
    if (key == "Taluno.keldro.adjctrl.MRCtrlAllocPara" && common && u16At(now, 9) == 1940 && u16At(now, 13) == 920) {
        now.replace(9, 2, served.mid(9, 2));
        now.replace(13, 2, served.mid(13, 2));
    }
    return now;
}

// "key served -> now" when the block is not what was served (the on-purpose fields aside).
inline QString changeOf(const std::string& key, const QByteArray& now, const QByteArray& served,
    const std::map<std::string, QByteArray>& all)
{
    if (withoutOnPurposeFields(key, now, served, all) == served) return QString();
    return QStringLiteral("%1 %2 -> %3")
        .arg(QString::fromStdString(key), QString::fromLatin1(served.toHex()), QString::fromLatin1(now.toHex()));
}

struct Run {
    int exitCode = -1;
    bool finished = false;
    qint64 startedMs = 0;
    QStringList report;
    QByteArray output;

    QString value(const QString& key) const
    {
        for (const QString& line : report) {
            if (line.startsWith(key + QLatin1Char(' '))) return line.mid(key.size() + 1);
        }
        return QString();
    }
    bool has(const QString& prefix) const
    {
        for (const QString& line : report) {
            if (line.startsWith(prefix)) return true;
        }
        return false;
    }
};

// Ticks of user and system time of a process, from /proc.
inline qint64 cpuTicks(qint64 pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    if (close < 0) return -1;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    return fields.size() > 13 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// How long a run of the hooked program may take in all: an idle program still uses CPU time, so
// its probe never stalls, and one that never quits would hold the wait for ever.
constexpr qint64 kProgramMs = 300000;

// Starts the hooked program in dir and runs this thread's event loop (an in-process simulator
// keeps answering) until it ends, or until it has shown no progress (no CPU time used, no
// output, no report line) for the stall time, or until totalMs passed; then it is killed.
// watch, when given, runs every 50 ms with the process.
inline Run runProgram(const QString& dir, const QMap<QString, QString>& vars,
    const std::function<void(QProcess&)>& watch = {}, qint64 totalMs = kProgramMs)
{
    Run run;
    QProcess process;
    process.setWorkingDirectory(dir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KV_TEST_HOOKS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
    environment.insert(QStringLiteral("KV_TEST_REPORT"), dir + QStringLiteral("/report.txt"));
    for (auto it = vars.begin(); it != vars.end(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&process, &QProcess::started, [&run] { run.startedMs = QDateTime::currentMSecsSinceEpoch(); });
    process.start(QStringLiteral(KV_HOOKED_PROGRAM), QStringList());
    const QString reportFile = dir + QStringLiteral("/report.txt");
    auto progress = [&] {
        return std::make_tuple(cpuTicks(process.processId()), process.bytesAvailable(), QFileInfo(reportFile).size());
    };
    QElapsedTimer lastWatch;
    lastWatch.start();
    kvtest::waitProgress(
        [&] {
            if (watch && lastWatch.elapsed() >= 50) {
                watch(process);
                lastWatch.restart();
            }
            return process.state() == QProcess::NotRunning;
        },
        progress, kvtest::kStallMs, "the program", totalMs);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(3000);
    } else {
        run.finished = process.exitStatus() == QProcess::NormalExit;
        run.exitCode = process.exitCode();
    }
    run.output = process.readAll();
    run.report
        = QString::fromUtf8(readFile(dir + QStringLiteral("/report.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

inline qint64 residentKb(qint64 pid)
{
    for (const QByteArray& line : readFile(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The program's start-up and idle figures in a prepared working directory: the window first
// shown (ms after the process started), then its CPU over 5 s once it had 1.5 s to settle, and
// its resident memory. The program quits by itself after 8 s.
struct StartupFigures {
    Run run;
    qint64 shownMs = -1;
    double idleCpuPercent = -1;
    qint64 residentKb = -1;
    bool complete() const { return run.finished && run.exitCode == 0 && shownMs > 0 && idleCpuPercent >= 0; }
};

inline StartupFigures measureStartupAndIdle(const QString& dir)
{
    StartupFigures figures;
    qint64 firstTicks = -1;
    qint64 lastTicks = -1;
    QElapsedTimer window;
    auto watch = [&](QProcess& process) {
        if (!QFile::exists(dir + QStringLiteral("/report.txt"))) return;
        if (!window.isValid()) window.start();
        const qint64 t = window.elapsed();
        if (t >= 1500 && firstTicks < 0) {
            firstTicks = cpuTicks(process.processId());
            window.restart();
        } else if (firstTicks >= 0 && t >= 5000 && lastTicks < 0) {
            lastTicks = cpuTicks(process.processId());
            figures.residentKb = residentKb(process.processId());
        }
    };
    figures.run = runProgram(dir, { { "KV_TEST_QUIT_MS", "8000" } }, watch);
    if (figures.run.has(QStringLiteral("shown ")))
        figures.shownMs = figures.run.value(QStringLiteral("shown")).toLongLong() - figures.run.startedMs;
    if (firstTicks >= 0 && lastTicks >= 0)
        figures.idleCpuPercent = 100.0 * double(lastTicks - firstTicks) / double(sysconf(_SC_CLK_TCK)) / 5.0;
    return figures;
}

// Distinct colours of a picture: a blank or single-colour picture has very few.
inline int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// The operation log this process writes: its open file under log/Opr (the logger keeps the first
// file it opened, whichever test opened it); empty when none is open.
inline QByteArray openOperationLog()
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (!QFileInfo(fds.filePath(fd)).symLinkTarget().contains(QLatin1String("/log/Opr/"))) continue;
        QFile f(fds.filePath(fd));
        if (f.open(QIODevice::ReadOnly)) return f.readAll();
    }
    return QByteArray();
}

// Runs on another platform than offscreen (an X server) keep theirs in a directory of its name.
inline QString screenshotPath(const QString& name)
{
    QString dir = QStringLiteral(KV_SCREENSHOT_DIR);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        dir += QLatin1Char('/') + QGuiApplication::platformName();
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace mwtest
