// The basic flight-profile page against the simulated controller over UDP loopback, for each
// vehicle type: both chains down and unchanged up leave the controller's blocks as they
// were; edits go up and come back; a dropped reply is resent, a refused id ends red with the
// controller's bytes kept, an unanswered request is given up after four sends; the chain times and the
// screenshots of both tabs.
#include "basicfeatureform.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformancesuite.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>

using namespace paratest;

namespace {

using Rig = SimRig<BasicFeatureForm>;

std::string keyOf(const ZuParaPageKit& kit, int s)
{
    return kit.registryKey(s).toStdString();
}

const char* downloadButton(PROTOCOL_TYPE type)
{
    return type == PROTOCOL_FCS_MR ? "btn_MRBPDownload" : "btn_FWBPDownload";
}

const char* uploadButton(PROTOCOL_TYPE type)
{
    return type == PROTOCOL_FCS_MR ? "btn_MRBPUpload" : "btn_FWBPUpload";
}

int basicGroup(PROTOCOL_TYPE type)
{
    return type == PROTOCOL_FCS_MR ? BasicFeatureForm::MrBasicGroup : BasicFeatureForm::FwQpBasicGroup;
}

// The controller's blocks with every shown field at a value inside its range.
void seedBlocks(Rig& rig)
{
    const ZuParaPageKit& kit = *rig.page->kit();
    const QList<QByteArray> mid = conformance::baseline(kit.desc());
    for (size_t s = 0; s < kit.desc().structs.size(); ++s) {
        QByteArray bytes = rig.sim->block(keyOf(kit, int(s)));
        for (const ZuParaField& f : kit.desc().structs[s].fields) {
            if (!f.fromPageCopy()) continue;
            double v = 0;
            f.valueIn(reinterpret_cast<const uchar*>(mid[int(s)].constData()), v);
            f.storeIn(reinterpret_cast<uchar*>(bytes.data()), v);
        }
        rig.sim->setBlock(keyOf(kit, int(s)), bytes);
    }
}

QList<QByteArray> blocks(Rig& rig)
{
    QList<QByteArray> out;
    for (size_t s = 0; s < rig.page->kit()->desc().structs.size(); ++s)
        out << rig.sim->block(keyOf(*rig.page->kit(), int(s)));
    return out;
}

} // namespace

class tst_BasicFeatureSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    void roundTrips_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("MR") << 1 << "mr";
        QTest::newRow("FW") << 2 << "fw";
        QTest::newRow("QP") << 3 << "qp";
    }
    void roundTrips()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString kv = assembledKvConfig(dir.path());
        QVERIFY(!kv.isEmpty());
        Rig rig(type, kv);
        QVERIFY(rig.started);
        ZuParaPageKit* kit = rig.page->kit();
        QCOMPARE(kit->missingWidgets(), QStringList());
        seedBlocks(rig);
        const QList<QByteArray> seeded = blocks(rig);
        const int basic = basicGroup(type);
        const int home = BasicFeatureForm::HomePointGroup;

        // Both chains down, then unchanged up: the controller's blocks stay byte-equal.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(rig.run(downloadButton(type), basic));
        const qint64 basicMs = clock.restart();
        QVERIFY(rig.run("btn_HPTDefParaDownload", home));
        const qint64 homeMs = clock.elapsed();
        qInfo("%s chains over UDP loopback: basic %d requests in %lld ms, home point 2 in %lld ms", qPrintable(name),
            int(kit->desc().groups[size_t(basic)].chain.size()), basicMs, homeMs);
        for (size_t s = 0; s < kit->desc().structs.size(); ++s)
            QCOMPARE(kit->pageCopy(int(s)), seeded[int(s)]);
        QVERIFY(rig.run(uploadButton(type), basic));
        QVERIFY(rig.run("btn_HPTDefParaUpload", home));
        QCOMPARE(blocks(rig), seeded);

        // Edits go up and come back down.
        const int homeStruct = rig.page->homePoint();
        rig.page->findChild<QSpinBox*>(QStringLiteral("spinBox_HPTRadiusValue"))->setValue(42);
        rig.page->findChild<QSpinBox*>(QStringLiteral("spinBox_HPTRelHeightValue"))->setValue(25);
        const char* edited = type == PROTOCOL_FCS_MR ? "spinBox_RisSpeedValue" : "spinBox_StallDeviationValue";
        rig.page->findChild<QDoubleSpinBox*>(QLatin1String(edited))->setValue(3.25);
        QVERIFY(rig.run(uploadButton(type), basic));
        QVERIFY(rig.run("btn_HPTDefParaUpload", home));
        const QByteArray homeBlock = rig.sim->block(keyOf(*kit, homeStruct));
        QCOMPARE(int(quint8(homeBlock.at(6))), 42);
        QCOMPARE(homeBlock.mid(0, 4), QByteArray::fromHex("a8610000"));
        const QList<QByteArray> after = blocks(rig);
        QVERIFY(after != seeded);
        QVERIFY(rig.run(downloadButton(type), basic));
        QVERIFY(rig.run("btn_HPTDefParaDownload", home));
        for (size_t s = 0; s < kit->desc().structs.size(); ++s)
            QCOMPARE(kit->pageCopy(int(s)), after[int(s)]);

        // A dropped reply is sent again after the time-out and the chain completes. From here on
        // the kit's time-out comes as soon as the simulator dropped a reply.
        SimLossTimer* timer = lossTimer(kit, rig.sim.get());
        gncsim::Faults f;
        f.dropEveryNth = 3;
        rig.sim->setFaults(f);
        QVERIFY(rig.run(downloadButton(type), basic, 8000));
        QVERIFY(rig.sim->counters().repliesDropped > 0);
        QVERIFY(quint64(timer->timeouts) >= rig.sim->counters().repliesDropped);
        QCOMPARE(timer->lastMs, 1000);

        // A refused id: the step is tried four times, the chain ends red and the controller
        // keeps its bytes.
        f = gncsim::Faults();
        const int modeId = kit->desc().structs[size_t(rig.page->modeConfig())].id;
        f.refuseUploadIds = { modeId };
        rig.sim->setFaults(f);
        rig.page->findChild<QSpinBox*>(QStringLiteral("spinBox_HPTRadiusValue"))->setValue(43);
        const quint64 refusedBefore = rig.sim->counters().uploadsRefused;
        QVERIFY(!rig.run("btn_HPTDefParaUpload", home, 6000));
        QCOMPARE(rig.sim->counters().uploadsRefused - refusedBefore, quint64(4));
        QCOMPARE(blocks(rig), after);
        QVERIFY(rig.page->findChild<QPushButton*>(QStringLiteral("btn_HPTDefParaUpload"))->isEnabled());
        rig.sim->setFaults(gncsim::Faults());

        // No answer: four sends a time-out apart, then the buttons come back.
        if (type == PROTOCOL_FCS_FW) {
            QSignalSpy abandoned(kit, &ZuParaPageKit::transferAbandoned);
            const quint64 before = rig.sim->counters().requests[0xFD];
            const int timeouts = timer->timeouts;
            f = gncsim::Faults();
            f.dropReplyIds = { 0xFD };
            rig.sim->setFaults(f);
            // (The refused upload left the radius typed: the read replaces it.)
            const BoxCatcher replace(QDialogButtonBox::Yes);
            rig.page->findChild<QPushButton*>(QStringLiteral("btn_HPTDefParaDownload"))->click();
            QVERIFY(kvtest::waitSignal(abandoned));
            QCOMPARE(rig.sim->counters().requests[0xFD] - before, quint64(4));
            QCOMPARE(timer->timeouts - timeouts, 4);
            QVERIFY(rig.page->findChild<QPushButton*>(QStringLiteral("btn_HPTDefParaDownload"))->isEnabled());
            rig.sim->setFaults(gncsim::Faults());
        }

        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        rig.page->retranslate();
        rig.page->resize(780, 520);
        rig.page->show();
        rig.page->on_btnTabBasicPara_clicked();
        QTest::qWait(50);
        QVERIFY(saveScreenshot(rig.page.get(), QStringLiteral("basicfeature-basic-%1.png").arg(name)));
        rig.page->on_btnTabAdvPara_clicked();
        QTest::qWait(50);
        QVERIFY(saveScreenshot(rig.page.get(), QStringLiteral("basicfeature-advanced-%1.png").arg(name)));
        QCoreApplication::removeTranslator(&english);
    }
};

KV_TEST(tst_BasicFeatureSim)
#include "tst_basicfeaturesim.moc"
