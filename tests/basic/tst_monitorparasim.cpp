// The motor-monitor page against the simulated controller over UDP loopback, for each vehicle
// type: a self-check download asked by someone else (here the test) sets the voltage of its
// structure; the page's screenshot.
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paracatalogue.h"
#include "zumonitorparaform.h"

#include <QLabel>
#include <QtTest>

// Drives one page per vehicle type on a bench that joins the simulated controller and the looper.
// A test value travels from the simulator's block through the download reply and the looper to the
// page, which was added to the bench beforehand, and ends as label text. The request goes out
// through the looper and not through the page, so the label has to follow a reply the page did not
// ask for.
class tst_MonitorParaSim : public QObject {
    Q_OBJECT

private slots:
    void voltagesFromTheController_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("MR") << 1 << "mr";
        QTest::newRow("FW") << 2 << "fw";
        QTest::newRow("QP") << 3 << "qp";
    }
    void voltagesFromTheController()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QString, name);
        paratest::Bench bench(type, quint8(40 + protocolTypeCode(type)), 2, 19, 0);
        QVERIFY(bench.started);
        auto page = std::make_unique<ZuMonitorParaForm>(nullptr, &bench.looper);
        page->setProtocol(bench.looper.fcsProtocol());
        bench.add(page.get());
        struct Row {
            const char* structure;
            int id;
            float volt;
            const char* label;
            const char* text;
        };
        const Row rows[] = { { "MRMotorTestPara", 3848, 22.2f, "label_CMIMRVoltStdValue", "22.2V" },
            { "FWMotorTestPara", 3849, 48, "label_CMIFWVoltStdValue", "48V" } };
        for (const Row& r : rows) {
            // MR runs only the 3848 row and FW only the 3849 row, while QP passes both conditions
            // and runs the two rows in turn.
            const bool mine = r.id == 3848 ? type != PROTOCOL_FCS_FW : type != PROTOCOL_FCS_MR;
            if (!mine) continue;
            const std::string key = std::string(zucat::kKeyPrefix) + r.structure;
            QByteArray block = bench.sim->block(key);
            QCOMPARE(block.size(), 25);
            // Bytes 2 to 5 hold the voltage as a float. Four bytes replace four, so the block
            // keeps its 25 bytes and the rest of its content.
            block.replace(2, 4, reinterpret_cast<const char*>(&r.volt), 4);
            QVERIFY(bench.sim->setBlock(key, block));
            // The request builder captures copies, so it does not depend on the loop's row should
            // the looper call it later.
            const uint id = uint(r.id);
            const PROTOCOL_TYPE vehicle = type;
            QVERIFY(bench.looper.sendRequest(
                [id, vehicle](ZUFcsProtocolBase* p, uchar& len) { return p->downloadCtrlPara(id, vehicle, len); }));
            KV_TRY_COMPARE(page->findChild<QLabel*>(QLatin1String(r.label))->text(), QLatin1String(r.text));
        }
        page->retranslate();
        QVERIFY(paratest::saveScreenshot(
            paratest::shown(page.get()), QStringLiteral("monitor-") + name + QStringLiteral(".png")));
    }
};

KV_TEST(tst_MonitorParaSim)
#include "tst_monitorparasim.moc"
