#pragma once
// What the core tests share: a link stand-in that records writes and injects packages, a
// handler that records what it is offered, the loop's link reports, starting and stopping a
// loop, a fresh working directory, and reading the operation log.
#include "../link/linktestsupport.h"

#include "imsghandler.h"
#include "kvtest.h"
#include "msglooper.h"
#include "zulogger.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <mutex>

#include <atomic>
#include <functional>
#include <vector>

namespace coretest {

using linktest::corrupted;
using linktest::makePackage;

// A link that writes into a list. isOpen() also needs the gate, so a test can fill the ring
// with the link open but no tick sending yet.
class FakeLink : public ZUBaseCtrl {
public:
    explicit FakeLink(int kind)
        : kind(kind)
    {
    }

    bool start() override
    {
        if (failStart) {
            setErrorString(QStringLiteral("port busy"));
            return false;
        }
        m_open = true;
        up = true;
        return true;
    }
    bool close() override
    {
        m_open = false;
        up = false;
        return true;
    }
    bool isOpen() override { return m_open && gate.load(); }
    int write() override { return -1; }
    int write(const uchar* data, int len) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        writes << QByteArray(reinterpret_cast<const char*>(data), len);
        return failWrite.load() ? -1 : len;
    }
    void setPackage(ZUProtocolBase* protocol) override
    {
        ZUBaseCtrl::setPackage(protocol);
        if (protocol) protocol->setReceiver(this);
    }
    QIODevice* getDevice() const override { return nullptr; }
    void setDevice(QIODevice*) override { }
    void readData() override { }

    // Hands a package to the protocol object as the link's reader would; runs in the link's thread.
    void inject(const QByteArray& package)
    {
        QByteArray copy = package;
        QMetaObject::invokeMethod(
            this,
            [this, copy]() mutable {
                m_protocol->receiveData(reinterpret_cast<uchar*>(copy.data()), uint(copy.size()));
            },
            Qt::QueuedConnection);
    }

    QList<QByteArray> written()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return writes;
    }

    const int kind;
    std::atomic<bool> gate { true };
    std::atomic<bool> failWrite { false };
    bool failStart = false;
    std::atomic<bool> up { false }; // open, readable from the test thread
    std::mutex mutex;
    QList<QByteArray> writes;
};

// Creates FakeLinks for a looper and keeps them (they live in the loop thread).
class FakeLinks {
public:
    MsgLooper::LinkCreator creator()
    {
        return [this](int type, ZUCtrlCfgBase*) -> ZUBaseCtrl* {
            if (type != 0 && type != 1) return nullptr;
            auto* link = new FakeLink(type);
            link->failStart = failStart;
            std::lock_guard<std::mutex> lock(mutex);
            links << link;
            return link;
        };
    }
    FakeLink* last()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return links.isEmpty() ? nullptr : links.last();
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return links.size();
    }

    bool failStart = false;
    std::mutex mutex;
    QList<FakeLink*> links;
};

// Records every package offered, with a shared sequence to check the order of handlers.
class RecordingHandler : public IMsgHandler {
public:
    RecordingHandler(std::atomic<int>* sequence = nullptr)
        : m_sequence(sequence)
    {
    }
    void handleMessage(const tdu1* msg, int len, bool ok) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        packages << QByteArray(reinterpret_cast<const char*>(msg), len);
        oks << ok;
        order << (m_sequence ? m_sequence->fetch_add(1) : 0);
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return packages.size();
    }

    std::mutex mutex;
    QList<QByteArray> packages;
    QList<bool> oks;
    QList<int> order;

private:
    std::atomic<int>* m_sequence;
};

// Polls done until it holds or ms pass.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(2);
    return done();
}

// Every link report of a loop (udp, success, token, reason), made in the loop thread.
class OpenRecorder {
public:
    explicit OpenRecorder(MsgLooper& looper)
    {
        QObject::connect(
            &looper, &MsgLooper::openPlaneComm, &looper,
            [this](bool udp, bool succ, int token, const QString& reason) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_opens << QVariantList { udp, succ, token, reason };
            },
            Qt::DirectConnection);
    }
    QList<QVariantList> openResults()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_opens;
    }
    bool waitOpens(int n, int timeoutMs = 5000)
    {
        return waitFor([this, n] { return openResults().size() >= n; }, timeoutMs);
    }

private:
    std::mutex m_mutex;
    QList<QVariantList> m_opens;
};

// Starts the loop's thread and waits for its link report: 1 opened, 0 failed, -1 none in time.
inline int startLooper(MsgLooper& looper, int timeoutMs = 5000)
{
    std::atomic<int> opened { -1 };
    const QMetaObject::Connection c = QObject::connect(
        &looper, &MsgLooper::openPlaneComm, &looper, [&opened](bool, bool ok) { opened = ok ? 1 : 0; },
        Qt::DirectConnection);
    looper.startLooper(true);
    QElapsedTimer t;
    t.start();
    while (opened.load() < 0 && t.elapsed() < timeoutMs)
        QTest::qWait(5);
    QObject::disconnect(c);
    return opened.load();
}

// Ends the loop's thread if it runs and deletes the loop's protocol object; false when the
// thread did not end in time.
inline bool stopLooper(MsgLooper& looper, int timeoutMs = 5000)
{
    looper.stopLooper();
    const bool ended = looper.wait(timeoutMs);
    delete looper.protocol();
    return ended;
}

// The test runs in a fresh temporary working directory while this lives.
class WorkDir {
public:
    WorkDir()
        : m_old(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
    }
    ~WorkDir() { QDir::setCurrent(m_old); }
    QTemporaryDir dir;

private:
    QString m_old;
};

// The process-wide logger writes one file for the whole run (an open file stays in use); a
// capture sees the lines written after it was made.
class LogCapture {
public:
    explicit LogCapture(int level = 1)
    {
        static QTemporaryDir dir;
        static const QString path = dir.path() + QStringLiteral("/opr/test.log");
        m_path = path;
        ZULogger::instance()->setLevel(level);
        ZULogger::instance()->setLogFile(m_path);
        m_skip = allLines().size();
    }
    ~LogCapture() { ZULogger::instance()->setLevel(2); }
    QStringList lines() const { return allLines().mid(m_skip); }
    int count(const QString& text) const
    {
        int n = 0;
        for (const QString& line : lines())
            n += line.contains(text) ? 1 : 0;
        return n;
    }

private:
    QStringList allLines() const
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString m_path;
    int m_skip = 0;
};

} // namespace coretest
