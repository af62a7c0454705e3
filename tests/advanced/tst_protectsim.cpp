// The protection pages against the simulated controller over UDP loopback: each group
// downloaded, edited, uploaded and read back; a dropped reply and a refused upload in each
// chain; no command besides the parameter transfers; the container drawn per vehicle type.
#include "advancedpages.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "protectfuncform.h"
#include "zucustommessagebox.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Gives the registry key as a std::string, the form in which the simulator's stored blocks are
// looked up in this test.
std::string keyOf(ZuParaPageKit* kit, int s)
{
    return kit->registryKey(s).toStdString();
}

// Moves the first box of each structure of the group one step.
void editGroup(ZuParaPageKit* kit, int group)
{
    // The chain lists the structures transferred for the group, so stepping a box in each one
    // gives every transfer of an upload something to carry.
    for (int s : kit->desc().groups[size_t(group)].chain) {
        for (size_t f = 0; f < kit->desc().structs[size_t(s)].fields.size(); ++f) {
            // A field without a box yields null and is passed over. The search stops at the first
            // field that has one, so at most one value per structure changes.
            QAbstractSpinBox* box = kit->fieldBox(s, int(f));
            if (!box) continue;
            // A spin box clamps setValue to its range, so a step up from the maximum would change
            // nothing and the upload would prove nothing. With a maximum of 100, a value of 100
            // becomes 99 and a value of 40 becomes 41.
            if (auto* i = qobject_cast<QSpinBox*>(box))
                i->setValue(i->value() == i->maximum() ? i->value() - 1 : i->value() + 1);
            else if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
                d->setValue(d->value() == d->maximum() ? d->value() - d->singleStep() : d->value() + d->singleStep());
            break;
        }
    }
}

bool transfer(ZuParaPageKit* kit, int group, bool down, int waitMs = 6000)
{
    // The spy is connected before the transfer starts, so an end signalled from within the start
    // call is counted too.
    QSignalSpy ended(kit, &ZuParaPageKit::transferEnded);
    if (down)
        kit->startDownload(group);
    else
        kit->startUpload(group);
    if (!paratest::waitTransferEnd(ended, kit, group, waitMs)) return false;
    // True needs the last signal to name this group in its first argument and to report success in
    // its third. The end of another group's transfer therefore counts as a failure.
    return ended.last().at(0).toInt() == group && ended.last().at(2).toBool();
}

// A failed QVERIFY or QCOMPARE returns from this function only, so a test that calls it should do
// no further work afterwards.
template <class Page> void roundTrip(PROTOCOL_TYPE type, int group)
{
    // Declared before the rig so that it is destroyed after it, which keeps the folder with the
    // configuration file in place for the rig's whole life.
    QTemporaryDir dir;
    const QString kv = paratest::assembledKvConfig(dir.path());
    QVERIFY(!kv.isEmpty());
    paratest::SimRig<Page> rig(type, kv);
    QVERIFY(rig.started);
    ZuParaPageKit* kit = rig.page->kit();
    QVERIFY(transfer(kit, group, true));
    editGroup(kit, group);
    QVERIFY(transfer(kit, group, false));
    const std::vector<int> chain = kit->desc().groups[size_t(group)].chain;
    // After the upload the simulator must hold, byte for byte, what the page holds for each
    // structure of the chain.
    for (int s : chain)
        QCOMPARE(rig.sim->block(keyOf(kit, s)), kit->pageCopy(s));
    // The uploaded bytes are set aside because the next download fills the page copies again.
    // Comparing afterwards shows that the values came back from the simulator unchanged.
    QList<QByteArray> uploaded;
    for (int s : chain)
        uploaded << kit->pageCopy(s);
    QVERIFY(transfer(kit, group, true));
    for (size_t i = 0; i < chain.size(); ++i)
        QCOMPARE(kit->pageCopy(chain[i]), uploaded[int(i)]);
    QVERIFY(rig.sim->recorded().isEmpty());
}

} // namespace

class tst_ProtectSim : public QObject {
    Q_OBJECT

private slots:
    // Message boxes are answered with Ok by code, so none waits for a user during an unattended
    // run.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void attitude_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("group");
        // Two groups for each of three vehicle types give six rows. The type code in the row name
        // keeps the names distinct.
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            QTest::addRow("endurance %d", protocolTypeCode(type))
                << protocolTypeCode(type) << int(AttMgrForm::EnduranceGroup);
            QTest::addRow("crash %d", protocolTypeCode(type)) << protocolTypeCode(type) << int(AttMgrForm::CrashGroup);
        }
    }
    void attitude()
    {
        // The int column is turned into a PROTOCOL_TYPE named type, which roundTrip needs because
        // an int does not convert to an enum by itself.
        KV_FETCH_VEHICLE(type);
        QFETCH(int, group);
        roundTrip<AttMgrForm>(type, group);
    }

    void dataLink_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("group");
        // Three groups for each of three vehicle types give nine rows.
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            QTest::addRow("data link %d", protocolTypeCode(type))
                << protocolTypeCode(type) << int(DLNavForm::DataLinkGroup);
            QTest::addRow("rc loss %d", protocolTypeCode(type)) << protocolTypeCode(type) << int(DLNavForm::YokeGroup);
            QTest::addRow("gnss loss %d", protocolTypeCode(type))
                << protocolTypeCode(type) << int(DLNavForm::GnssGroup);
        }
    }
    void dataLink()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, group);
        roundTrip<DLNavForm>(type, group);
    }

    void chainFaults_data()
    {
        // The bool picks the page and with it the group: crash for true, data link for false. The
        // id must belong to a structure of that group on that vehicle type, otherwise the fault is
        // never met and the time-out count stays at 0.
        QTest::addColumn<bool>("attitude");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::newRow("crash fw 58") << true << 2 << 58;
        QTest::newRow("crash qp 128") << true << 3 << 128;
        QTest::newRow("data link mr 3844") << false << 1 << 3844;
        QTest::newRow("data link qp 242") << false << 3 << 242;
    }
    // One dropped reply is sent again after the time-out (fired as soon as the simulator dropped
    // it); one refused upload is sent again; both chains still end well.
    void chainFaults()
    {
        QFETCH(bool, attitude);
        KV_FETCH_VEHICLE(type);
        QFETCH(int, id);
        QTemporaryDir dir;
        const QString kv = paratest::assembledKvConfig(dir.path());
        std::unique_ptr<paratest::Bench> bench;
        ZuParaPageKit* kit = nullptr;
        // Declared after the bench so that it is destroyed first, also when a failed check returns
        // early. The page holds a pointer to the bench's looper.
        std::unique_ptr<ZuParaPage> page;
        bench = std::make_unique<paratest::Bench>(type, quint8(40 + protocolTypeCode(type)), 2, 19, 0);
        QVERIFY(bench->started);
        if (attitude)
            page.reset(new AttMgrForm(nullptr, &bench->looper, kv));
        else
            page.reset(new DLNavForm(nullptr, &bench->looper, kv));
        page->setProtocol(bench->looper.fcsProtocol());
        bench->add(page.get());
        kit = page->kit();
        paratest::SimLossTimer* timer = paratest::lossTimer(kit, bench->sim.get());
        const int group = attitude ? int(AttMgrForm::CrashGroup) : int(DLNavForm::DataLinkGroup);
        gncsim::Faults f;
        // The faults are counted per structure id, so just the first reply for this id is dropped
        // and the repeated request is answered.
        f.dropDownloadReplies[id] = 1;
        bench->sim->setFaults(f);
        QVERIFY(transfer(kit, group, true));
        QCOMPARE(timer->timeouts, 1);
        // Both requests count: the one whose reply was dropped and the one sent after the
        // time-out.
        QCOMPARE(bench->sim->counters().downloads.value(id), quint64(2));
        const std::vector<int> chain = kit->desc().groups[size_t(group)].chain;
        // These copies are the last values known from the controller, which the refused structure
        // must return to below.
        QList<QByteArray> downloaded;
        for (int s : chain)
            downloaded << kit->pageCopy(s);
        gncsim::Faults g;
        g.refuseNextUploads[id] = 1;
        bench->sim->setFaults(g);
        // The edit makes the page differ from the downloaded bytes. Without it the comparison
        // below could not tell the restored values from the edited ones.
        editGroup(kit, group);
        // The refused structure is sent again with the values last known from the controller,
        // and the upload ends as a failure.
        QVERIFY(!transfer(kit, group, false));
        // A structure's id depends on the vehicle type, so the faulted one is found through idOn.
        // Simulator and page must both be back at the downloaded bytes.
        for (size_t i = 0; i < chain.size(); ++i)
            if (kit->desc().structs[size_t(chain[i])].idOn(type) == id) {
                QCOMPARE(bench->sim->block(keyOf(kit, chain[i])), downloaded[int(i)]);
                QCOMPARE(kit->pageCopy(chain[i]), downloaded[int(i)]);
            }
        QVERIFY(bench->sim->recorded().isEmpty());
        // The page leaves the bench while it still exists, since its unique_ptr deletes it when
        // the test returns.
        bench->remove(page.get());
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("mr") << 1;
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    // The container and each of its pages, drawn offscreen per vehicle type.
    void screenshots()
    {
        KV_FETCH_VEHICLE(type);
        // The pages read kvconfig.xml from the working folder: a temporary one holds it.
        QTemporaryDir dir;
        QVERIFY(!paratest::assembledKvConfig(dir.path()).isEmpty());
        // The working folder belongs to the whole process, so the old one is remembered and set
        // again once the form has been built.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QTranslator english;
        // The translator is loaded and installed before the form exists, so its texts can be
        // English from the start.
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        paratest::prepareRegistry(type);
        MsgLooper looper;
        looper.initLooper(nullptr, type, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        {
            // The inner block ends the form's life before the looper's protocol is deleted below.
            ProtectFuncForm form(nullptr, &looper);
            form.setProtocol(looper.fcsProtocol());
            QVERIFY(QDir::setCurrent(before));
            form.retranslate();
            paratest::shown(&form);
            // The order must match the container's page indexes 0 to 2, because the name and the
            // page are paired by position alone.
            const char* tabs[] = { "energy", "datalink", "attitude" };
            for (int i = 0; i < 3; ++i) {
                form.children().setCurrent(i);
                // Runs the event loop briefly so that the newly chosen page can be laid out and
                // painted before it is saved.
                QTest::qWait(20);
                // The row name keeps the vehicle types apart: page 0 of the row mr becomes
                // protect_mr_energy.png.
                const QString name = QStringLiteral("protect_%1_%2.png")
                                         .arg(QLatin1String(QTest::currentDataTag()), QLatin1String(tabs[i]));
                QVERIFY2(paratest::saveScreenshot(&form, name), qPrintable(name));
            }
        }
        delete looper.protocol();
        QCoreApplication::removeTranslator(&english);
    }
};

KV_TEST(tst_ProtectSim)
#include "tst_protectsim.moc"
