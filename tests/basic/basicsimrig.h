#pragma once
// What the simulator tests of the basic pages share: kvconfig.xml assembled as the program
// gets it, and a simulated controller with the program's loop talking to it over UDP loopback.
#include "../core/coretestsupport.h"
#include "gncsimulator.h"
#include "msglooper.h"
#include "zuctrlcfg.h"
#include "zukeldroinstance.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace basicsim {

// kvconfig.xml as scripts/run assembles it: every section of resources/config/kvconfig/
// under one root.
inline QString assembledKvConfig(const QString& dir)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvconfig>\n");
    const QDir sections(QStringLiteral(KV_KVCONFIG_DIR));
    for (const QString& name : sections.entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name)) {
        QFile f(sections.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        QString text = QString::fromUtf8(f.readAll());
        text.remove(QRegularExpression(QStringLiteral("<\\?xml.*?\\?>")));
        xml += text.trimmed() + QLatin1Char('\n');
    }
    xml += QStringLiteral("</kvconfig>\n");
    const QString path = dir + QStringLiteral("/kvconfig.xml");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return QString();
    out.write(xml.toUtf8());
    return path;
}

// A simulated controller of the vehicle type (firmware code, version) and a started loop.
// Pages are made by the test and registered with add(); they leave the loop before it stops.
struct Bench {
    Bench(int type, quint8 code, quint8 major, quint8 minor, quint8 patch)
    {
        if (ZuKeldroInstance::instance()->getProtocolType() != type)
            ZuKeldroInstance::instance()->setProtocolType(type);
        gncsim::Config c = gncsim::defaultConfig(type);
        c.transport = gncsim::Transport::Udp;
        c.listenPort = 0;
        c.peerPort = linktest::freeUdpPort();
        c.telemetryPeriodMs = 0;
        c.firmwareCode = code;
        c.major = major;
        c.minor = minor;
        c.patch = patch;
        sim = std::make_unique<gncsim::Simulator>(c);
        if (!sim->start()) return;
        cfg.host = QStringLiteral("127.0.0.1");
        cfg.hostPort = sim->udpPort();
        cfg.localPort = c.peerPort;
        looper.initLooper(nullptr, PROTOCOL_TYPE(type), COMM_DEVICE_UDP, &cfg, 0, nullptr, 10);
        const tVer v { code, major, minor, patch };
        ZuKeldroInstance::instance()->setGNCVer(&v);
        started = coretest::startLooper(looper) == 1;
    }
    ~Bench()
    {
        for (IMsgHandler* h : handlers)
            looper.removeMsgHandler(h);
        coretest::stopLooper(looper);
        if (sim) sim->stop();
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
    void add(IMsgHandler* handler)
    {
        handlers.push_back(handler);
        looper.addMsgHandler(handler);
    }

    std::unique_ptr<gncsim::Simulator> sim;
    ZUUdpCtrlCfg cfg;
    MsgLooper looper;
    std::vector<IMsgHandler*> handlers;
    bool started = false;
};

// Saves a page's offscreen picture under the test build tree; false when it is blank.
inline bool saveScreenshot(QWidget* page, const QString& name)
{
    page->resize(page->minimumSize().expandedTo(QSize(804, 562)));
    page->show();
    QTest::qWait(50);
    const QImage shot = page->grab().toImage();
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    if (!shot.save(QStringLiteral(KV_SCREENSHOT_DIR "/%1.png").arg(name))) return false;
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    return colours.size() > 4;
}

} // namespace basicsim
