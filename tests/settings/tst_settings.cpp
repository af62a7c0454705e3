#include "kvtest.h"

#include "zuauxcfg.h"
#include "zuctrlcfg.h"
#include "zukvsettings.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

namespace {

const int kNoCfg = -2;

int kindOf(const ZUCtrlCfgBase* cfg)
{
    return cfg ? int(cfg->kind()) : kNoCfg;
}

QDomElement parseElement(QDomDocument& document, const QByteArray& xml)
{
    if (!document.setContent(xml)) return QDomElement();
    return document.documentElement();
}

QStringList childNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_fileNo = 0;

    QString writeFile(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("sysconfig-%1.xml").arg(++m_fileNo));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return QString();
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void loadFile_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("defaultUi");
        QTest::addColumn<int>("ctrlType");
        QTest::addColumn<int>("ctrlKind");
        QTest::addColumn<int>("yokeType");
        QTest::addColumn<int>("yokeKind");
        QTest::addColumn<int>("oprLevel");
        QTest::addColumn<int>("fileSizeMax");
        QTest::addColumn<int>("fileNumMax");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QByteArray>("warning");

        const int udp = ZUCtrlCfgBase::KindUdp;
        const int serial = ZUCtrlCfgBase::KindSerial;
        const int defSize = 0xFF000;
        const QByteArray none;
        const QByteArray tooBig = "Log fileSizeMax of 2048 MB refused (0 to 2047 MB)";

        QTest::newRow("empty root keeps defaults") << QByteArray("<config/>") << true << false << 0 << kNoCfg << 1
                                                   << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("root name not tested") << QByteArray("<other default_ui=\"1\"/>") << true << true << 0 << kNoCfg
                                              << 1 << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("default_ui 2 is true") << QByteArray("<config default_ui=\"2\"/>") << true << true << 0 << kNoCfg
                                              << 1 << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("default_ui not a number is false")
            << QByteArray("<config default_ui=\"yes\"/>") << true << false << 0 << kNoCfg << 1 << kNoCfg << 2 << defSize
            << 10 << false << none;
        QTest::newRow("ctrl without type is udp") << QByteArray("<config><ctrl/></config>") << true << false << 0 << udp
                                                  << 1 << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("ctrl type 1 is serial") << QByteArray("<config><ctrl type=\"1\"/></config>") << true << false
                                               << 1 << serial << 1 << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("ctrl type 2 is udp") << QByteArray("<config><ctrl type=\"2\"/></config>") << true << false << 2
                                            << udp << 1 << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("yokeCtrl type 0 is udp")
            << QByteArray("<config><yokeCtrl type=\"0\"/></config>") << true << false << 0 << kNoCfg << 0 << udp << 2
            << defSize << 10 << false << none;
        QTest::newRow("yokeCtrl type 1 is serial")
            << QByteArray("<config><yokeCtrl type=\"1\"/></config>") << true << false << 0 << kNoCfg << 1 << serial << 2
            << defSize << 10 << false << none;
        QTest::newRow("first ctrl counts")
            << QByteArray("<config><ctrl type=\"1\"/><ctrl type=\"0\"/></config>") << true << false << 1 << serial << 1
            << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("Log without attributes gives zeros")
            << QByteArray("<config><Log/></config>") << true << false << 0 << kNoCfg << 1 << kNoCfg << 0 << 0 << 0
            << false << none;
        QTest::newRow("Log values") << QByteArray(
            "<config><Log fileSizeMax=\"16\" fileNumMax=\"5\" OprLevel=\"4\"/></config>")
                                    << true << false << 0 << kNoCfg << 1 << kNoCfg << 4 << 16777216 << 5 << false
                                    << none;
        QTest::newRow("Log 2047 MB fits")
            << QByteArray("<config><Log fileSizeMax=\"2047\" fileNumMax=\"1\" OprLevel=\"1\"/></config>") << true
            << false << 0 << kNoCfg << 1 << kNoCfg << 1 << 2047 * 1048576 << 1 << false << none;
        QTest::newRow("Log 2048 MB refused, rest read")
            << QByteArray("<config><Log fileSizeMax=\"2048\" fileNumMax=\"3\" OprLevel=\"3\"/></config>") << true
            << false << 0 << kNoCfg << 1 << kNoCfg << 3 << defSize << 3 << false << tooBig;
        QTest::newRow("Log beyond 32 bits refused")
            << QByteArray("<config><Log fileSizeMax=\"99999999999\" fileNumMax=\"3\" OprLevel=\"3\"/></config>") << true
            << false << 0 << kNoCfg << 1 << kNoCfg << 3 << defSize << 3 << false
            << QByteArray("Log fileSizeMax of 99999999999 MB refused (0 to 2047 MB)");
        QTest::newRow("Log negative refused")
            << QByteArray("<config><Log fileSizeMax=\"-1\" fileNumMax=\"3\" OprLevel=\"3\"/></config>") << true << false
            << 0 << kNoCfg << 1 << kNoCfg << 3 << defSize << 3 << false
            << QByteArray("Log fileSizeMax of -1 MB refused (0 to 2047 MB)");
        QTest::newRow("Log not a number reads 0")
            << QByteArray("<config><Log fileSizeMax=\"big\" fileNumMax=\"x\" OprLevel=\"high\"/></config>") << true
            << false << 0 << kNoCfg << 1 << kNoCfg << 0 << 0 << 0 << false << none;
        QTest::newRow("enble true") << QByteArray("<config><AdvancedFeature enble=\"true\"/></config>") << true << false
                                    << 0 << kNoCfg << 1 << kNoCfg << 2 << defSize << 10 << true << none;
        QTest::newRow("enble True is false")
            << QByteArray("<config><AdvancedFeature enble=\"True\"/></config>") << true << false << 0 << kNoCfg << 1
            << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("enble 1 is false") << QByteArray("<config><AdvancedFeature enble=\"1\"/></config>") << true
                                          << false << 0 << kNoCfg << 1 << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("bad XML") << QByteArray("<config><ctrl type=\"1\"></config>") << false << false << 0 << kNoCfg
                                 << 1 << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("not XML at all") << QByteArray("\x01\x02 binary \xff") << false << false << 0 << kNoCfg << 1
                                        << kNoCfg << 2 << defSize << 10 << false << none;
        QTest::newRow("empty file") << QByteArray() << false << false << 0 << kNoCfg << 1 << kNoCfg << 2 << defSize
                                    << 10 << false << none;
    }

    void loadFile()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, warning);
        const QString path = writeFile(xml);
        QVERIFY(!path.isEmpty());
        if (!warning.isEmpty()) QTest::ignoreMessage(QtWarningMsg, warning.constData());

        ZUKVSettings settings;
        QTEST(settings.loadFromFile(path, ZUKVSettings::XmlFormat), "ok");
        QTEST(settings.defaultUi, "defaultUi");
        QTEST(settings.ctrlType, "ctrlType");
        QTEST(kindOf(settings.ctrlCfg), "ctrlKind");
        QTEST(settings.yokeCtrlType, "yokeType");
        QTEST(kindOf(settings.yokeCtrlCfg), "yokeKind");
        QTEST(settings.oprLevel, "oprLevel");
        QTEST(settings.fileSizeMax, "fileSizeMax");
        QTEST(settings.fileNumMax, "fileNumMax");
        QTEST(settings.advancedFeature, "advanced");
        QCOMPARE(settings.protocolType, 1);
    }

    void unreadablePaths()
    {
        ZUKVSettings settings;
        QVERIFY(!settings.loadFromFile(m_dir.filePath(QStringLiteral("absent.xml")), ZUKVSettings::XmlFormat));
        QTest::ignoreMessage(QtWarningMsg, "Couldn't open load file.");
        QVERIFY(!settings.loadFromFile(m_dir.path(), ZUKVSettings::XmlFormat));
        QTest::ignoreMessage(QtWarningMsg, "Couldn't open save file.");
        QVERIFY(!settings.saveToFile(m_dir.path(), ZUKVSettings::XmlFormat));
        QVERIFY(!settings.ctrlCfg);
    }

    void unsupportedFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
    }

    void unsupportedFormat()
    {
        QFETCH(int, format);
        const QByteArray content("<config><ctrl type=\"1\"/></config>");
        const QString path = writeFile(content);
        ZUKVSettings settings;
        QVERIFY(!settings.loadFromFile(path, ZUKVSettings::ConfigFormat(format)));
        QVERIFY(!settings.ctrlCfg);
        QVERIFY(!settings.saveToFile(path, ZUKVSettings::ConfigFormat(format)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void secondLoadReplacesConfigurations()
    {
        ZUKVSettings settings;
        QVERIFY(settings.loadFromFile(
            writeFile("<config><ctrl type=\"1\"><com>/dev/ttyUSB0</com></ctrl><yokeCtrl type=\"1\"/></config>"),
            ZUKVSettings::XmlFormat));
        QCOMPARE(kindOf(settings.ctrlCfg), int(ZUCtrlCfgBase::KindSerial));
        QCOMPARE(static_cast<ZUSerialCtrlCfg*>(settings.ctrlCfg)->com, QStringLiteral("/dev/ttyUSB0"));
        const ZUCtrlCfgBase* firstYoke = settings.yokeCtrlCfg;

        // The old serial record is deleted (the leak checker sees it otherwise); the yoke record stays.
        QVERIFY(settings.loadFromFile(
            writeFile("<config><ctrl type=\"0\"><host>127.0.0.1</host></ctrl></config>"), ZUKVSettings::XmlFormat));
        QCOMPARE(settings.ctrlType, 0);
        QCOMPARE(kindOf(settings.ctrlCfg), int(ZUCtrlCfgBase::KindUdp));
        QCOMPARE(static_cast<ZUUdpCtrlCfg*>(settings.ctrlCfg)->host, QStringLiteral("127.0.0.1"));
        QCOMPARE(settings.yokeCtrlCfg, firstYoke);

        // A file that does not parse changes nothing.
        const ZUCtrlCfgBase* kept = settings.ctrlCfg;
        QVERIFY(!settings.loadFromFile(writeFile("<config><ctrl type=\"1\">"), ZUKVSettings::XmlFormat));
        QCOMPARE(settings.ctrlCfg, kept);
    }

    void serialCfgLoad_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("com");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("databits");
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("stopbits");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("thread");

        QTest::newRow("no children keeps defaults")
            << QByteArray("<ctrl/>") << "COM1" << 115200 << 8 << 0 << 1 << 0 << false;
        QTest::newRow("only com") << QByteArray("<ctrl><com>COM7</com></ctrl>") << "COM7" << 115200 << 8 << 0 << 1 << 0
                                  << false;
        QTest::newRow("every child") << QByteArray(
            "<ctrl><com>/dev/ttyACM0</com><baud>57600</baud><databits>7</databits><parity>2</parity>"
            "<stopbits>2</stopbits><timeout>30</timeout><thread>true</thread></ctrl>")
                                     << "/dev/ttyACM0" << 57600 << 7 << 2 << 2 << 30 << true;
        QTest::newRow("baud not a number is 0")
            << QByteArray("<ctrl><baud>fast</baud></ctrl>") << "COM1" << 0 << 8 << 0 << 1 << 0 << false;
        QTest::newRow("thread TRUE is false")
            << QByteArray("<ctrl><thread>TRUE</thread></ctrl>") << "COM1" << 115200 << 8 << 0 << 1 << 0 << false;
        QTest::newRow("first child counts") << QByteArray("<ctrl><baud>9600</baud><baud>4800</baud></ctrl>") << "COM1"
                                            << 9600 << 8 << 0 << 1 << 0 << false;
    }

    void serialCfgLoad()
    {
        QFETCH(QByteArray, xml);
        QDomDocument document;
        const QDomElement element = parseElement(document, xml);
        QVERIFY(!element.isNull());
        ZUSerialCtrlCfg cfg;
        QVERIFY(cfg.loadConfig(element));
        QCOMPARE(cfg.kind(), ZUCtrlCfgBase::KindSerial);
        QTEST(cfg.com, "com");
        QTEST(cfg.baud, "baud");
        QTEST(cfg.databits, "databits");
        QTEST(cfg.parity, "parity");
        QTEST(cfg.stopbits, "stopbits");
        QTEST(cfg.timeout, "timeout");
        QTEST(cfg.thread, "thread");
    }

    void udpCfgLoad_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("hostPort");
        QTest::addColumn<int>("localPort");
        QTest::addColumn<bool>("thread");

        QTest::newRow("no children keeps defaults") << QByteArray("<ctrl/>") << QString() << 6160 << 6160 << false;
        QTest::newRow("every child") << QByteArray("<ctrl><host>127.0.0.1</host><hostPort>6160</hostPort>"
                                                   "<localPort>6161</localPort><thread>true</thread></ctrl>")
                                     << "127.0.0.1" << 6160 << 6161 << true;
        QTest::newRow("port not a number is 0")
            << QByteArray("<ctrl><localPort>6161x</localPort></ctrl>") << QString() << 6160 << 0 << false;
    }

    void udpCfgLoad()
    {
        QFETCH(QByteArray, xml);
        QDomDocument document;
        const QDomElement element = parseElement(document, xml);
        QVERIFY(!element.isNull());
        ZUUdpCtrlCfg cfg;
        QVERIFY(cfg.loadConfig(element));
        QCOMPARE(cfg.kind(), ZUCtrlCfgBase::KindUdp);
        QTEST(cfg.host, "host");
        QTEST(cfg.hostPort, "hostPort");
        QTEST(cfg.localPort, "localPort");
        QTEST(cfg.thread, "thread");
    }

    void serialCfgSaveUpdatesInPlace()
    {
        QDomDocument document;
        QDomElement element = parseElement(document, "<ctrl><note>kept</note></ctrl>");
        ZUSerialCtrlCfg cfg;
        QVERIFY(cfg.saveConfig(element, document));
        const QStringList order { "note", "com", "baud", "databits", "parity", "stopbits", "timeout", "thread" };
        QCOMPARE(childNames(element), order);
        QCOMPARE(element.firstChildElement("thread").text(), QStringLiteral("false"));

        cfg.com = QStringLiteral("/dev/ttyS1");
        cfg.baud = 9600;
        cfg.thread = true;
        QVERIFY(cfg.saveConfig(element, document));
        QCOMPARE(childNames(element), order);
        QCOMPARE(element.firstChildElement("com").text(), QStringLiteral("/dev/ttyS1"));
        QCOMPARE(element.firstChildElement("baud").text(), QStringLiteral("9600"));
        QCOMPARE(element.firstChildElement("thread").text(), QStringLiteral("true"));
        QCOMPARE(element.firstChildElement("note").text(), QStringLiteral("kept"));

        ZUSerialCtrlCfg back;
        QVERIFY(back.loadConfig(element));
        QCOMPARE(back.com, cfg.com);
        QCOMPARE(back.baud, cfg.baud);
        QCOMPARE(back.thread, true);
    }

    void saveThenLoad()
    {
        ZUKVSettings written;
        written.ctrlType = 0;
        written.ctrlCfg = new ZUUdpCtrlCfg;
        static_cast<ZUUdpCtrlCfg*>(written.ctrlCfg)->host = QStringLiteral("127.0.0.1");
        written.oprLevel = 4;
        written.fileSizeMax = 3;
        written.advancedFeature = true;
        written.protocolType = 3;
        const QString path = m_dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(written.saveToFile(path, ZUKVSettings::XmlFormat));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

        // The writer's "level" and byte count are not what the reader takes.
        ZUKVSettings read;
        QVERIFY(read.loadFromFile(path, ZUKVSettings::XmlFormat));
        QCOMPARE(read.oprLevel, 0);
        QCOMPARE(read.fileSizeMax, 3 * 1048576);
        QCOMPARE(read.fileNumMax, 10);
        QCOMPARE(read.advancedFeature, false);
        QCOMPARE(read.protocolType, 1);
        QVERIFY(!read.yokeCtrlCfg);
        QCOMPARE(kindOf(read.ctrlCfg), int(ZUCtrlCfgBase::KindUdp));
        QCOMPARE(static_cast<ZUUdpCtrlCfg*>(read.ctrlCfg)->host, QStringLiteral("127.0.0.1"));

        // The default byte count read back as megabytes would overflow and is refused.
        ZUKVSettings defaults;
        QVERIFY(defaults.saveToFile(path, ZUKVSettings::XmlFormat));
        QTest::ignoreMessage(QtWarningMsg, "Log fileSizeMax of 1044480 MB refused (0 to 2047 MB)");
        QVERIFY(read.loadFromFile(path, ZUKVSettings::XmlFormat));
        QCOMPARE(read.fileSizeMax, 3 * 1048576);
    }

    void guardCode_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("warns");

        const QByteArray code = QByteArray::fromHex("0123456789abcdef");
        QTest::newRow("no element") << QByteArray("<config/>") << QByteArray() << false;
        QTest::newRow("upper case") << QByteArray("<config><Guard code=\"0123456789ABCDEF\"/></config>") << code
                                    << false;
        QTest::newRow("lower case") << QByteArray("<config><Guard code=\"0123456789abcdef\"/></config>") << code
                                    << false;
        QTest::newRow("no attribute") << QByteArray("<config><Guard/></config>") << QByteArray() << true;
        QTest::newRow("too short") << QByteArray("<config><Guard code=\"0123456789ABCDE\"/></config>") << QByteArray()
                                   << true;
        QTest::newRow("too long") << QByteArray("<config><Guard code=\"0123456789ABCDEF00\"/></config>") << QByteArray()
                                  << true;
        QTest::newRow("not hex") << QByteArray("<config><Guard code=\"0123456789ABCDEG\"/></config>") << QByteArray()
                                 << true;
        QTest::newRow("spaces inside") << QByteArray("<config><Guard code=\"01 23 45 67 89 AB\"/></config>")
                                       << QByteArray() << true;
    }

    void guardCode()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, warns);
        if (warns) QTest::ignoreMessage(QtWarningMsg, "Guard code ignored: it must be 16 hex digits");
        ZUKVSettings settings;
        QVERIFY(settings.loadFromFile(writeFile(xml), ZUKVSettings::XmlFormat));
        QTEST(settings.guardCode(), "code");
    }

    void sampleFile()
    {
        ZUKVSettings settings;
        QVERIFY(settings.loadFromFile(QStringLiteral(KV_SAMPLE_SYSCONFIG), ZUKVSettings::XmlFormat));
        QCOMPARE(settings.ctrlType, 0);
        QCOMPARE(kindOf(settings.ctrlCfg), int(ZUCtrlCfgBase::KindUdp));
        const auto* udp = static_cast<const ZUUdpCtrlCfg*>(settings.ctrlCfg);
        QCOMPARE(udp->host, QStringLiteral("127.0.0.1"));
        QCOMPARE(udp->hostPort, 6160);
        QCOMPARE(udp->localPort, 6161);
        QVERIFY(!settings.yokeCtrlCfg);
        QCOMPARE(settings.oprLevel, 2);
        QCOMPARE(settings.guardCode().size(), 8);
    }

    void auxiliaryRecords()
    {
        QDomDocument document;
        QDomElement element = parseElement(document, "<heartbeat><interval>500</interval></heartbeat>");
        ZUHeartbeatCfg heartbeat;
        QVERIFY(heartbeat.loadConfig(element));
        QCOMPARE(heartbeat.autoSend, true);
        QCOMPARE(heartbeat.interval, 500);
        QCOMPARE(heartbeat.times, 50);
        QCOMPARE(heartbeat.lostTimeout, 10000);

        // The protocol type reads back as the number written.
        QDomElement protocol = parseElement(document, "<protocol type=\"3\"/>");
        ZUProtocolCfgBase cfg;
        QVERIFY(cfg.loadConfig(protocol));
        QCOMPARE(cfg.type, 3);
        QDomElement saved = document.createElement("protocol");
        QVERIFY(cfg.saveConfig(saved));
        ZUProtocolCfgBase back;
        QVERIFY(back.loadConfig(saved));
        QCOMPARE(back.type, 3);
    }
};

KV_TEST(TestSettings)
#include "tst_settings.moc"
