// The FW/QP assignment container in a session made without a window, against the simulated
// controller:
// download-all and upload-all move every channel record, a channel whose replies are dropped
// or whose upload is refused fails the batch and names the page, a batch sends no output
// command, the parameter file brings the channel records into a session that read nothing, and
// the flight layout read with the matrix outlasts a link loss; values typed on every page, channel
// and tab (of the multirotor's pages too) are what upload-all sends.
#include "../common/pagesimsupport.h"
#include "mainwindowtest.h"

#include "../assign/actuatorrecords.h"
#include "../gncsim/simtestsupport.h"
#include "advancedcfgpageform.h"
#include "basiccfgpageform.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "paraconformance.h"
#include "userinput.h"
#include "zuacactchphotoform.h"
#include "zuacactchqpmrotorform.h"
#include "zuacactchthrottleform.h"
#include "zuactuningform.h"
#include "zuassigncontrolfwqpform.h"
#include "zuautotoqpform.h"
#include "zuctrllayoutacutorform.h"
#include "zuctrllayoutmatrixform.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zufilenameseam.h"
#include "zufwgimbalfollowform.h"
#include "zukeldroinstance.h"
#include "zulinkwatch.h"
#include "zuliveupload.h"
#include "zumatrixdefaults.h"
#include "zuparafileexchange.h"
#include "zuparapagekit.h"
#include "zuversion.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

namespace {

ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

QStringList channelKeys(bool model45)
{
    QStringList keys;
    for (int n = 1; n <= (model45 ? 15 : 10); ++n)
        keys << acttest::pwmKey(n);
    for (int n = 1; n <= 16; ++n)
        keys << acttest::sbusKey(n);
    return keys;
}

QByteArray stored(const QString& key, bool* valid, int size = 9)
{
    QByteArray b(size, '\0');
    if (!registry().copyParaData(key, reinterpret_cast<uchar*>(b.data()), size, valid)) return QByteArray();
    return b;
}

// The mixing-matrix rows: 14 PWM, 10 S.BUS.
QStringList matrixKeys()
{
    QStringList keys;
    for (int n = 1; n <= 14; ++n)
        keys << QStringLiteral("Taluno.keldro.adjctrl.MatrixPWMInfo.PWM%1").arg(n);
    for (int n = 1; n <= 10; ++n)
        keys << QStringLiteral("Taluno.keldro.adjctrl.MatixSBUSInfo.SBUS%1").arg(n);
    return keys;
}

// Shows a widget as a user reaches it: every stack above it turned to it, its window shown.
void reveal(QWidget* w)
{
    for (QWidget* c = w; c; c = c->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(c->parentWidget())) stack->setCurrentWidget(c);
    w->window()->show();
    w->show();
}

// A value typed into a box: one step from the shown one, inside its range, by the arrow key;
// false: none fits.
bool typeInto(QAbstractSpinBox* box)
{
    if (auto* b = qobject_cast<QSpinBox*>(box)) {
        const bool up = b->value() + b->singleStep() <= b->maximum();
        const int v = up ? b->value() + b->singleStep() : b->value() - b->singleStep();
        if (v < b->minimum() || v == b->value()) return false;
        kvtest::stepBox(b, up);
        return b->value() == v;
    }
    if (auto* d = qobject_cast<QDoubleSpinBox*>(box)) {
        const bool up = d->value() + d->singleStep() <= d->maximum();
        const double v = up ? d->value() + d->singleStep() : d->value() - d->singleStep();
        if (v < d->minimum() || v == d->value()) return false;
        const double old = d->value();
        kvtest::stepBox(d, up);
        return d->value() != old;
    }
    return false;
}

// What the user typed where: the bytes of the field the record carries, by wire id and offset.
// The last value typed for a place, the box it was typed in and how that box shows its record
// again (its channel chosen).
struct Typed {
    QString where;
    QByteArray bytes;
    QAbstractSpinBox* box;
    double value;
    std::function<void()> showAgain;
};
using TypedValues = std::map<std::pair<int, int>, Typed>;

double boxValue(const QAbstractSpinBox* box)
{
    if (const auto* b = qobject_cast<const QSpinBox*>(box)) return b->value();
    return qobject_cast<const QDoubleSpinBox*>(box)->value();
}

void noteTyped(TypedValues& typed, const QString& where, int id, const ZuParaField& f, QAbstractSpinBox* box, int size,
    std::function<void()> showAgain)
{
    QByteArray record(size, '\0');
    const double value = boxValue(box);
    f.storeIn(reinterpret_cast<uchar*>(record.data()), value);
    typed[{ id, f.offset }] = { where, record.mid(f.offset, f.wireBytes()), box, value, std::move(showAgain) };
}

// The kits of every page of the session, channel forms included.
QList<ZuParaPageKit*> sessionKits(ZuKvSession& kv)
{
    QList<ZuParaPageKit*> kits;
    for (int p = 0; p < ZuPageIds::PageCount; ++p)
        if (ZUPrivateWidget* page = kv.page(p)) kits += page->findChildren<ZuParaPageKit*>();
    return kits;
}

// The channels a structure shows: a family's, else none to choose.
QList<int> channelsOf(const ZuParaPageKit& kit, int s)
{
    const ZuParaStruct& st = kit.desc().structs[size_t(s)];
    if (!st.family) return { 0 };
    QList<int> out;
    for (int n = 1; n <= st.family->count; ++n)
        if (st.family->wireId(n) >= 0) out << n;
    return out;
}

// The simulator and a session on it; the automatic download-all has ended.
struct SessionRig {
    // seed: blocks the simulator holds before the session comes.
    // values: how the simulator's blocks start (odd values, erased flash).
    SessionRig(const QString& dir, PROTOCOL_TYPE vehicle, quint8 code, const gncsim::Faults& faults = {},
        const QMap<QString, QByteArray>& seed = {}, const std::function<void(gncsim::Config&)>& values = {})
        : sim(config(vehicle, code, faults, values))
    {
        started = sim.start();
        if (!started) return;
        for (auto it = seed.constBegin(); it != seed.constEnd(); ++it)
            started = sim.setBlock(it.key().toStdString(), it.value()) && started;
        if (!started) return;
        if (!mwtest::writeFile(dir + QStringLiteral("/sysconfig.xml"), mwtest::udpConfig(sim.udpPort(), peer))) return;
        ZuKeldroInstance::instance()->setProtocolType(vehicle);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        session = std::make_unique<mwtest::BareSession>();
        auto* basic = qobject_cast<BasicCfgPageForm*>(kv()->page(ZuPageIds::PageBasic));
        container
            = basic ? qobject_cast<ZuAssignControlFwQpForm*>(basic->rowPage(BasicCfgPageForm::RowAssign)) : nullptr;
    }
    ~SessionRig()
    {
        session.reset();
        sim.stop();
    }
    gncsim::Config config(PROTOCOL_TYPE vehicle, quint8 code, const gncsim::Faults& faults,
        const std::function<void(gncsim::Config&)>& values = {})
    {
        gncsim::Config c = gncsim::defaultConfig(vehicle);
        c.listenPort = 0;
        peer = simtest::freeUdpPort();
        c.peerPort = peer;
        c.telemetryPeriodMs = 100;
        c.firmwareCode = code;
        c.faults = faults;
        if (values) values(c);
        return c;
    }
    // Waits for the automatic download-all to end; its outcome.
    int autoDownload()
    {
        ZuDownUpAllTask* task = kv()->batchTask();
        mwtest::BatchRuns runs(task);
        if (!kvtest::waitFor([task] { return task->isRunning(); })) return -1;
        if (!runs.waitEnded()) return -2;
        return int(task->lastOutcome());
    }
    int uploadAll()
    {
        ZuDownUpAllTask* task = kv()->batchTask();
        mwtest::BatchRuns runs(task);
        if (!kv()->batchTask()->startUploadAll()) return -1;
        if (!runs.waitEnded()) return -2;
        return int(task->lastOutcome());
    }
    ZuKvSession* kv() const { return session->session.get(); }
    // Output commands the simulator took (motor test, servo drive, parachute).
    QList<int> outputCommands() const
    {
        QList<int> ids;
        for (const gncsim::Recorded& r : sim.recorded())
            if (r.id == 0x33 || r.id == 0x2B || r.id == 0xBD) ids << r.id;
        return ids;
    }

    quint16 peer = 0;
    gncsim::Simulator sim;
    bool started = false;
    std::unique_ptr<mwtest::BareSession> session;
    ZuAssignControlFwQpForm* container = nullptr;
};

} // namespace

class TestSessionFwQp : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    QTranslator m_english;
    QStringList m_boxes;

private slots:
    void initTestCase()
    {
        mwtest::initResources();
        mwtest::isolateSettings();
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QVERIFY(m_english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&m_english);
        ZuCustomMessageBox::setAutoAnswer([this](ZuCustomMessageBox& box) {
            m_boxes << box.textLabel()->text();
            if (QPushButton* yes = box.buttonBox()->button(QDialogButtonBox::Yes))
                yes->click();
            else if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok))
                ok->click();
        });
    }
    void cleanupTestCase()
    {
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ZuCustomMessageBox::setAutoAnswer({});
        QCoreApplication::removeTranslator(&m_english);
        QDir::setCurrent(m_previousDir);
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code");
        QTest::newRow("FW 44") << 2 << 44;
        QTest::newRow("FW 42") << 2 << 42;
        QTest::newRow("QP 42") << 3 << 42;
    }
    // Download-all reads every channel record; a changed record goes back with upload-all; the
    // simulator's blocks then equal the registry, and neither batch moved an output.
    void roundTrip()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        SessionRig rig(m_dir.path(), vehicle, quint8(code));
        QVERIFY(rig.started);
        QVERIFY(rig.container);
        rig.sim.clearRecorded();
        QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeSucceeded));
        const QStringList keys = channelKeys(code == 42);
        QCOMPARE(!rig.container->tabButton(ZuAssignControlFwQpForm::TabExtPara)->isHidden(), code == 42);
        for (const QString& key : keys) {
            bool valid = false;
            const QByteArray mine = stored(key, &valid);
            QVERIFY2(valid, qPrintable(key));
            QCOMPARE(mine, rig.sim.block(key.toStdString()));
        }
        const QByteArray changed = acttest::record(1910, 1490, 1120, 1, 1010);
        QVERIFY(registry().setParaData(keys[2], reinterpret_cast<const uchar*>(changed.constData()), 9));
        QVERIFY(rig.sim.block(keys[2].toStdString()) != changed);
        QCOMPARE(rig.uploadAll(), int(ZuDownUpAllTask::OutcomeSucceeded));
        QCOMPARE(rig.sim.block(keys[2].toStdString()), changed);
        for (const QString& key : keys)
            QCOMPARE(rig.sim.block(key.toStdString()), stored(key, nullptr));
        // The matrix page's rows went out with the same batch: every row read is the
        // controller's again.
        int rows = 0;
        for (const QString& key : matrixKeys()) {
            bool valid = false;
            const QByteArray row = stored(key, &valid, 7);
            if (!valid) continue;
            ++rows;
            QCOMPARE(rig.sim.block(key.toStdString()), row);
        }
        QVERIFY(rows >= 10);
        QCOMPARE(rig.outputCommands(), QList<int>());
    }

    void startReadsWhatItAsks_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    // A start asks for nothing that the link then drops unsent: the reads the pages start
    // while the session is made reach the controller.
    void startReadsWhatItAsks()
    {
        KV_FETCH_VEHICLE(vehicle);
        const int logged = mwtest::operationLog().size();
        SessionRig rig(m_dir.path(), vehicle, 44);
        QVERIFY(rig.started);
        QVERIFY(rig.container);
        QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeSucceeded));
        const QByteArray log = mwtest::operationLog().mid(logged);
        QVERIFY2(!log.contains("dropped unsent") && !log.contains("Send ring full"), log.constData());
    }

    void typedValuesReachUploadAll_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code");
        QTest::newRow("MR 42") << 1 << 42;
        QTest::newRow("FW 42") << 2 << 42;
        QTest::newRow("QP 42") << 3 << 42;
    }
    // Every box the kit binds on every page, on every channel of a family, and the position boxes
    // of every channel form take a value unlike the controller's; after every page and channel
    // was shown again, each box shows what was typed last in its place and upload-all carries it.
    void typedValuesReachUploadAll()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        // The boxes take the shipped ranges.
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        SessionRig rig(m_dir.path(), vehicle, quint8(code));
        QVERIFY(rig.started);
        // The motor layout page uploads only while the multirotor reports its wait mode.
        if (vehicle == PROTOCOL_FCS_MR) rig.sim.setFcMode(0x10);
        QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeSucceeded));
        const QList<ZuParaPageKit*> kits = sessionKits(*rig.kv());
        QVERIFY(!kits.isEmpty());
        TypedValues typed;
        for (ZuParaPageKit* kit : kits) {
            auto* page = qobject_cast<QWidget*>(kit->parent());
            QVERIFY(page);
            reveal(page);
            for (int s = 0; s < int(kit->desc().structs.size()); ++s) {
                const ZuParaStruct& st = kit->desc().structs[size_t(s)];
                // Records on commands of their own are held apart from the control parameters.
                if (st.transport) continue;
                for (int n : channelsOf(*kit, s)) {
                    if (n > 0) QVERIFY(kit->showChannel(s, n));
                    if (!kit->isUploadable(s)) continue;
                    for (int f = 0; f < int(st.fields.size()); ++f) {
                        const ZuParaField& field = st.fields[size_t(f)];
                        QAbstractSpinBox* box = kit->fieldBox(s, f);
                        if (!box || !kit->fieldActive(s, f) || field.derived || field.bitNo >= 0
                            || field.isClosed(reinterpret_cast<const uchar*>(kit->pageCopy(s).constData())))
                            continue;
                        reveal(box);
                        if (!box->isVisible() || !box->isEnabled() || !typeInto(box)) continue;
                        noteTyped(typed,
                            QStringLiteral("%1 %2 %3")
                                .arg(page->metaObject()->className(), kit->registryKey(s), box->objectName()),
                            st.id, field, box, st.size, [kit, s, n, box] {
                                reveal(box);
                                if (n > 0) kit->showChannel(s, n);
                            });
                    }
                }
            }
        }
        // The channel forms' position boxes (the kit binds none of them): A and B edit the
        // minimum or the maximum by the tuning direction.
        for (int p = 0; p < ZuPageIds::PageCount; ++p) {
            ZUPrivateWidget* page = rig.kv()->page(p);
            if (!page) continue;
            for (ZuActuningForm* form : page->findChildren<ZuActuningForm*>()) {
                if (form->paraId() < 0 || !form->kit()->isUploadable(0)) continue;
                reveal(form);
                const ZuTuneMember& m = form->member();
                const bool aIsMin = form->tuneDirection() != m.mirroredAB;
                // Fields of the record: maximum 0, middle 1, minimum 2, unload 3.
                const std::pair<const char*, int> boxes[]
                    = { { m.aBox, aIsMin ? 2 : 0 }, { m.midBox, 1 }, { m.bBox, aIsMin ? 0 : 2 }, { m.unloadBox, 3 } };
                for (const auto& [name, field] : boxes) {
                    auto* box = name ? form->findChild<QSpinBox*>(QLatin1String(name)) : nullptr;
                    if (!box || !box->isVisible() || !box->isEnabled() || !typeInto(box)) continue;
                    noteTyped(typed,
                        QStringLiteral("%1 %2 %3").arg(form->metaObject()->className(), form->recordKey(), name),
                        form->paraId(), form->kit()->desc().structs[0].fields[size_t(field)], box, 9,
                        [box] { reveal(box); });
                }
                // The throttle's middle follows its ends: a middle typed on the record before is
                // the one the ends give now.
                const ZuParaField& middle = form->kit()->desc().structs[0].fields[1];
                const auto typedMiddle = typed.find({ form->paraId(), middle.offset });
                double ends[2] = {};
                const QByteArray copy = form->kit()->pageCopy(0);
                if (qobject_cast<ZuACActCHThrottleForm*>(form) && typedMiddle != typed.end()
                    && zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMax").read(copy, ends[0])
                    && zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMin").read(copy, ends[1])) {
                    Typed& t = typedMiddle->second;
                    t.value = double(int((ends[0] + ends[1]) * 0.5));
                    QByteArray record(9, '\0');
                    middle.storeIn(reinterpret_cast<uchar*>(record.data()), t.value);
                    t.bytes = record.mid(middle.offset, middle.wireBytes());
                }
            }
        }
        // The quad-plane's lift motors' unlock pulse: the minimum of each lift motor's record.
        auto* lift = vehicle == PROTOCOL_FCS_QP ? rig.session->find<ZuACActCHQpMRotorForm>() : nullptr;
        auto* pulse = lift ? lift->findChild<QSpinBox*>(QStringLiteral("spinBox_PWMMinValue")) : nullptr;
        if (pulse) reveal(pulse);
        QVERIFY(!lift || (pulse && pulse->isVisible()));
        const ZuMemberPlace minimum = zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMin");
        if (pulse && pulse->isEnabled() && typeInto(pulse))
            for (const ZuParaStruct& st : lift->kit()->desc().structs)
                noteTyped(typed, QStringLiteral("%1 %2").arg(lift->metaObject()->className(), QLatin1String(st.name)),
                    st.id, ZuParaField(minimum.offset, minimum.wire), pulse, st.size, [pulse] { reveal(pulse); });
        // The camera trigger's rest and photo widths: the minimum and the maximum of the camera
        // channel's record, the other way round in a reversed record. Two steps: the channel form
        // of that record typed one step into the same places.
        auto* camera = vehicle != PROTOCOL_FCS_MR ? rig.session->find<ZuACActCHPhotoForm>() : nullptr;
        QVERIFY(vehicle == PROTOCOL_FCS_MR || camera);
        if (camera) {
            const bool reversed = camera->record().at(zuMemberPlace("ActuatorPWMInfo.PWM1", "Reverse").offset) != 0;
            const std::pair<QSpinBox*, bool> widths[]
                = { { camera->findChild<QSpinBox*>(QStringLiteral("spinBoxLTDefaultPWM")), reversed },
                      { camera->findChild<QSpinBox*>(QStringLiteral("spinBoxLTPhotoPWM")), !reversed } };
            for (const auto& width : widths) {
                QSpinBox* const box = width.first;
                const bool inMax = width.second;
                QVERIFY(box);
                reveal(box);
                QVERIFY(box->isVisible());
                QVERIFY(typeInto(box) && typeInto(box));
                const ZuMemberPlace place = zuMemberPlace("ActuatorPWMInfo.PWM1", inMax ? "PosMax" : "PosMin");
                noteTyped(typed, QStringLiteral("%1 %2").arg(camera->metaObject()->className(), box->objectName()),
                    camera->cameraChannelParaId(), ZuParaField(place.offset, place.wire), box, 9,
                    [box] { reveal(box); });
            }
        }
        QVERIFY(typed.size() > 20);
        // Every page and every channel shown again.
        for (ZuParaPageKit* kit : kits) {
            reveal(qobject_cast<QWidget*>(kit->parent()));
            for (int s = 0; s < int(kit->desc().structs.size()); ++s)
                for (int n : channelsOf(*kit, s))
                    if (n > 0) kit->showChannel(s, n);
        }
        // Each value shows where it was typed.
        QStringList lost;
        for (const auto& [place, value] : typed) {
            value.showAgain();
            if (boxValue(value.box) != value.value)
                lost << QStringLiteral("%1 shows %2, typed %3")
                            .arg(value.where)
                            .arg(boxValue(value.box))
                            .arg(value.value);
        }
        rig.sim.clearRecorded();
        m_boxes.clear();
        QVERIFY2(rig.uploadAll() == int(ZuDownUpAllTask::OutcomeSucceeded),
            qPrintable(m_boxes.join(QLatin1Char('|')) + QLatin1Char('|') + rig.kv()->batchTask()->barMessage()));
        if (camera) QVERIFY(!rig.sim.uploadHistory(camera->cameraChannelParaId()).isEmpty());
        for (const auto& [place, value] : typed) {
            const QList<QByteArray> sent = rig.sim.uploadHistory(place.first);
            // A structure upload-all does not move.
            if (sent.isEmpty()) continue;
            const QByteArray got = sent.last().mid(place.second, value.bytes.size());
            if (got != value.bytes)
                lost << QStringLiteral("%1 (id %2 at %3): sent %4, typed %5")
                            .arg(value.where)
                            .arg(place.first)
                            .arg(place.second)
                            .arg(QString::fromLatin1(got.toHex()), QString::fromLatin1(value.bytes.toHex()));
        }
        for (const QString& line : lost)
            qWarning("%s", qPrintable(line));
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1 typed values lost").arg(lost.size())));
        QCOMPARE(rig.outputCommands(), QList<int>());
    }

    void valuesLeftUnsentAreNamed_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    // Values typed on Gimbal follow, which upload-all leaves out: the export keeps the
    // controller's values and counts the shown ones not in the file; upload-all names the
    // structure it did not send and says that the page's Upload does; once that Upload sent it,
    // neither says more.
    void valuesLeftUnsentAreNamed()
    {
        KV_FETCH_VEHICLE(vehicle);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        SessionRig rig(m_dir.path(), vehicle, 44);
        QVERIFY(rig.started);
        QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeSucceeded));
        auto* page = rig.session->find<ZuFWGimbalFollowForm>();
        QVERIFY(page);
        ZuParaFileExchange* file = rig.kv()->paraFile();
        const QString before = m_dir.filePath(QStringLiteral("before.json"));
        const QString after = m_dir.filePath(QStringLiteral("after.json"));
        // The export's line on values shown that are not in the file (the box may list
        // structures the sync has not read yet after it).
        const QString notInFile = QStringLiteral(" not in the file: ");
        m_boxes.clear();
        QCOMPARE(int(file->exportToFile(before)), int(ZuParaFileExchange::ResultDone));
        QVERIFY2(!m_boxes.last().contains(notInFile), qPrintable(m_boxes.last()));

        // Both boxes of the structure, each counted.
        for (const char* name : { "spinBox_FWGTCKPValue", "spinBox_FWGTCKPNValue" }) {
            auto* box = page->findChild<QAbstractSpinBox*>(QLatin1String(name));
            QVERIFY2(box, name);
            reveal(box);
            QVERIFY2(typeInto(box), name);
        }
        const QString name = QStringLiteral("Fixed wing \u25B8 Gimbal follow \u25B8 Gimbal follow parameters");
        m_boxes.clear();
        QCOMPARE(int(file->exportToFile(after)), int(ZuParaFileExchange::ResultDone));
        QVERIFY2(m_boxes.last().contains(
                     QStringLiteral("\n2 values shown are not in the file: they were typed or imported and are not "
                                    "uploaded yet, and the file holds the controller's values.")),
            qPrintable(m_boxes.last()));
        // The file holds the structure's values as it held them before the value was typed.
        const auto track = [](const QString& path) {
            return QJsonDocument::fromJson(mwtest::readFile(path)).object().value(QStringLiteral("FwTrackCtrlPara"));
        };
        QVERIFY(track(before).isObject());
        QCOMPARE(track(after), track(before));

        m_boxes.clear();
        QCOMPARE(rig.uploadAll(), int(ZuDownUpAllTask::OutcomeSucceeded));
        QCOMPARE(m_boxes.last(),
            QStringLiteral("All parameters were uploaded.\nUpload all parameters does not send 1 structure holding "
                           "values imported or typed: ")
                + name + QStringLiteral(". The Upload button of its own page sends it."));
        const int id = page->kit()->desc().structs[0].id;
        QVERIFY(rig.sim.uploadHistory(id).isEmpty());
        auto* upload = page->findChild<QAbstractButton*>(QStringLiteral("btn_FollowMeParaUpload"));
        QVERIFY(upload);
        upload->click();
        KV_TRY_VERIFY(!rig.sim.uploadHistory(id).isEmpty() && !page->kit()->holdsUnsent(0));
        m_boxes.clear();
        QCOMPARE(rig.uploadAll(), int(ZuDownUpAllTask::OutcomeSucceeded));
        QCOMPARE(m_boxes.last(), QStringLiteral("All parameters were uploaded."));
        QCOMPARE(int(file->exportToFile(after)), int(ZuParaFileExchange::ResultDone));
        QVERIFY2(!m_boxes.last().contains(notInFile), qPrintable(m_boxes.last()));
    }

    void untouchedSessionSendsWhatWasRead_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<QString>("values");
        for (const auto& [name, vehicle] : { std::pair<const char*, int> { "MR", 1 }, { "FW", 2 }, { "QP", 3 } })
            for (const char* values : { "plain", "erased", "random", "odd" })
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(values))))
                    << vehicle << QString::fromLatin1(values);
    }
    // A session nobody touches: every page, tab and channel shown in both languages, the language
    // switched once. No structure holds an edit, and upload-all sends every structure as it was
    // read.
    void untouchedSessionSendsWhatWasRead()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(QString, values);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        // Random blocks: every structure the simulator serves, its bytes from a fixed seed.
        QMap<QString, QByteArray> seed;
        if (values == QLatin1String("random")) {
            ZuKeldroInstance::instance()->setProtocolType(vehicle);
            const gncsim::Simulator probe(gncsim::defaultConfig(vehicle));
            QRandomGenerator random(20240520u + quint32(vehicle));
            for (const QString& key : registry().paraKeys()) {
                QByteArray bytes = probe.defaultBlock(key.toStdString());
                for (char& c : bytes)
                    c = char(random.bounded(256));
                if (!bytes.isEmpty()) seed.insert(key, bytes);
            }
            QVERIFY(seed.size() > 20);
        }
        // The simulator's own firmware, as a plain start of it has.
        SessionRig rig(m_dir.path(), vehicle, 0, {}, seed, [values](gncsim::Config& c) {
            c.firmwareCode = -1;
            c.oddValues = values == QLatin1String("odd");
            c.erasedEvery = values == QLatin1String("erased") ? 3 : 0;
        });
        QVERIFY(rig.started);
        rig.sim.setFcMode(0x10);
        const int logged = mwtest::operationLog().size();
        // The language changes once the controller's version is known, while the first reads
        // run; every page is shown in it, then in the other again.
        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm")));
        QVERIFY(kvtest::waitFor([] { return ZuKeldroInstance::instance()->getGNCVer()->major != 0; }));
        QCoreApplication::installTranslator(&chinese);
        auto english = qScopeGuard([&chinese] { QCoreApplication::removeTranslator(&chinese); });
        const int outcome = rig.autoDownload();
        QVERIFY2(outcome >= 0, qPrintable(rig.kv()->batchTask()->barMessage()));
        const QList<ZuParaPageKit*> kits = sessionKits(*rig.kv());
        QVERIFY(!kits.isEmpty());
        for (int language = 0; language < 2; ++language) {
            if (language == 1) {
                english.dismiss();
                QCoreApplication::removeTranslator(&chinese);
            }
            for (int p = 0; p < ZuPageIds::PageCount; ++p) {
                ZUPrivateWidget* page = rig.kv()->page(p);
                if (!page) continue;
                reveal(page);
                for (QStackedWidget* stack : page->findChildren<QStackedWidget*>())
                    for (int i = 0; i < stack->count(); ++i)
                        stack->setCurrentIndex(i);
                for (QTabWidget* tabs : page->findChildren<QTabWidget*>())
                    for (int i = 0; i < tabs->count(); ++i)
                        tabs->setCurrentIndex(i);
            }
            for (ZuParaPageKit* kit : kits) {
                reveal(qobject_cast<QWidget*>(kit->parent()));
                for (int s = 0; s < int(kit->desc().structs.size()); ++s)
                    for (int n : channelsOf(*kit, s))
                        if (n > 0) kit->showChannel(s, n);
            }
            QCoreApplication::processEvents();
        }
        QStringList held;
        for (ZuParaPageKit* kit : kits)
            for (int s = 0; s < int(kit->desc().structs.size()); ++s)
                if (kit->holdsUnsent(s)) held << kit->registryKey(s);
        held += registry().unsent().keys();
        held.removeDuplicates();
        QVERIFY2(held.isEmpty(), qPrintable(held.join(QLatin1Char(' '))));
        const QByteArray log = mwtest::operationLog().mid(logged);
        QVERIFY2(!log.contains("holds values not uploaded yet"), log.constData());
        // What the controller served, as the session read it.
        std::map<QString, QByteArray> read;
        for (const QString& key : registry().paraKeys())
            if (registry().isParaValid(key)) read[key] = rig.sim.block(key.toStdString());
        QVERIFY(read.size() > 20);
        rig.sim.clearRecorded();
        m_boxes.clear();
        const quint64 stored = rig.sim.counters().uploadsStored;
        QVERIFY2(rig.uploadAll() == int(ZuDownUpAllTask::OutcomeSucceeded),
            qPrintable(m_boxes.join(QLatin1Char('|')) + QLatin1Char('|') + rig.kv()->batchTask()->barMessage()));
        QVERIFY(rig.sim.counters().uploadsStored - stored > 20);
        QStringList changed;
        for (const auto& [key, bytes] : read)
            if (rig.sim.block(key.toStdString()) != bytes) changed << key;
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
        QCOMPARE(rig.outputCommands(), QList<int>());
    }

    void throttleMiddleFollowsTypedEnds_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<bool>("uploadAll");
        QTest::newRow("FW upload-all") << 2 << true;
        QTest::newRow("FW the form's upload") << 2 << false;
        QTest::newRow("QP upload-all") << 3 << true;
        QTest::newRow("QP the form's upload") << 3 << false;
    }
    // Minimum 1105 and maximum 1905 typed into the throttle form: the middle it computes is part
    // of the edit, so upload-all sends it as the form's own upload does.
    void throttleMiddleFollowsTypedEnds()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(bool, uploadAll);
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        SessionRig rig(m_dir.path(), vehicle, 42);
        QVERIFY(rig.started);
        QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeSucceeded));
        auto* form = rig.session->find<ZuACActCHThrottleForm>();
        QVERIFY(form);
        reveal(form);
        auto* min = form->findChild<QSpinBox*>(QStringLiteral("spinBoxMinTHR"));
        auto* max = form->findChild<QSpinBox*>(QStringLiteral("spinBoxSetMaxTHR"));
        auto* upload = form->findChild<QPushButton*>(QStringLiteral("btn_ThrottleUpload"));
        QVERIFY(min && max && upload);
        const ZuMemberPlace mid = zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMid");
        double before = 0;
        QVERIFY(mid.read(stored(form->recordKey(), nullptr), before));
        QVERIFY(before != 1505);
        kvtest::typeInto(min, 1105);
        kvtest::typeInto(max, 1905);
        QCOMPARE(min->value(), 1105);
        QCOMPARE(max->value(), 1905);
        const int id = form->paraId();
        const int sent = rig.sim.uploadHistory(id).size();
        if (uploadAll) {
            QCOMPARE(rig.uploadAll(), int(ZuDownUpAllTask::OutcomeSucceeded));
        } else {
            QSignalSpy ended(form->kit(), &ZuParaPageKit::transferEnded);
            upload->click();
            QVERIFY(ended.wait());
            QCOMPARE(ended.last().at(2).toBool(), true);
        }
        const QList<QByteArray> history = rig.sim.uploadHistory(id);
        QVERIFY(history.size() > sent);
        double middle = 0;
        QVERIFY(mid.read(history.last(), middle));
        QCOMPARE(middle, 1505.0);
        // The ends as typed (which box holds which end follows the channel's direction).
        double ends[2] = {};
        QVERIFY(zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMin").read(history.last(), ends[0]));
        QVERIFY(zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMax").read(history.last(), ends[1]));
        QCOMPARE(std::minmax(ends[0], ends[1]), std::minmax(1105.0, 1905.0));
    }

    void fileRoundTrip_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code");
        // The file's version must name a model of the vehicle type, or the import refuses it.
        QTest::newRow("FW 34") << 2 << 34;
        QTest::newRow("FW 42") << 2 << 42;
        QTest::newRow("QP 43") << 3 << 43;
    }
    // The parameter file written after a download-all, imported into a session that has read
    // nothing: every channel record read comes back byte-equal and valid, the others stay unset.
    void fileRoundTrip()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        const QStringList keys = channelKeys(true);
        const QString file = m_dir.filePath(QStringLiteral("fwqp-%1-%2.json").arg(protocolTypeCode(vehicle)).arg(code));
        QMap<QString, QByteArray> read;
        QStringList unread;
        QStringList asked;
        ZuFileNameSeam::setHook([file, &asked](bool save, const QString&, const QString&, const QString&) {
            asked << (save ? QStringLiteral("save") : QStringLiteral("open"));
            return file;
        });
        const auto unhook = qScopeGuard([] { ZuFileNameSeam::setHook({}); });
        {
            SessionRig rig(m_dir.path(), vehicle, quint8(code));
            QVERIFY(rig.started);
            QVERIFY(rig.container);
            QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeSucceeded));
            for (const QString& key : keys) {
                bool valid = false;
                const QByteArray b = stored(key, &valid);
                if (valid)
                    read.insert(key, b);
                else
                    unread << key;
            }
            QCOMPARE(read.size(), channelKeys(zuversion::isModel4Or5(quint8(code))).size());
            QCOMPARE(int(rig.kv()->paraFile()->exportWithDialog()), int(ZuParaFileExchange::ResultDone));
        }
        QCOMPARE(asked, QStringList { QStringLiteral("save") });

        // No controller behind the second session: its registry starts empty and stays so.
        const quint16 nobody = simtest::freeUdpPort();
        QVERIFY(mwtest::writeFile(
            m_dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::udpConfig(nobody, simtest::freeUdpPort())));
        ZuKeldroInstance::instance()->setProtocolType(vehicle);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        mwtest::BareSession session;
        for (const QString& key : keys) {
            bool valid = false;
            stored(key, &valid);
            QVERIFY2(!valid, qPrintable(key));
        }
        m_boxes.clear();
        QCOMPARE(int(session->paraFile()->importWithDialog(true)), int(ZuParaFileExchange::ResultDone));
        QCOMPARE(asked, (QStringList { QStringLiteral("save"), QStringLiteral("open") }));
        for (auto it = read.constBegin(); it != read.constEnd(); ++it) {
            bool valid = false;
            QCOMPARE(stored(it.key(), &valid), it.value());
            QVERIFY2(valid, qPrintable(it.key()));
        }
        for (const QString& key : qAsConst(unread)) {
            bool valid = false;
            stored(key, &valid);
            QVERIFY2(!valid, qPrintable(key));
        }
    }

    void modeHandOver_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    // The streamed mode byte reaches the channel forms through the telemetry page's dispatch
    // and the container: an unlocked form refuses a live value until the controller says
    // standby; link loss locks it again.
    void modeHandOver()
    {
        KV_FETCH_VEHICLE(vehicle);
        SessionRig rig(m_dir.path(), vehicle, 44);
        QVERIFY(rig.started);
        QVERIFY(rig.container);
        QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeSucceeded));
        ZuCtrlLayoutAcutorForm* page = rig.container->actuatorPage();
        KV_TRY_COMPARE(page->fcState(), rig.sim.fcMode());
        QVERIFY((rig.sim.fcMode() >> 4) != 1);
        QList<ZuActuningForm*> forms;
        for (int i = 0; i < zulayout::kItemCount; ++i)
            if (ZuActuningForm* f = page->tuningForm(zulayout::Item(i))) forms << f;
        QVERIFY(!forms.isEmpty());
        for (ZuActuningForm* f : forms) {
            f->live()->setUnlocked(true);
            QVERIFY(!f->live()->gateOpen());
        }
        rig.sim.setFcMode(0x10);
        KV_TRY_COMPARE(page->fcState(), quint8(0x10));
        for (ZuActuningForm* f : forms) {
            QCOMPARE(f->fcState(), quint8(0x10));
            QVERIFY(f->live()->gateOpen());
        }
        // The controller falls silent: the link watch reports the link lost.
        rig.sim.fallSilent(15000);
        KV_TRY_VERIFY(!forms.first()->live()->isUnlocked());
        for (ZuActuningForm* f : forms)
            QVERIFY(!f->live()->isUnlocked());
        QCOMPARE(rig.outputCommands(), QList<int>());
    }

    void layoutAfterLinkLoss_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("layout");
        QTest::newRow("FW 257") << 2 << 257;
        QTest::newRow("QP 513") << 3 << 513;
    }
    // The controller's matrix holds a layout: the actuator page shows it after the automatic
    // download-all, and still after the link was lost and the controller came back.
    void layoutAfterLinkLoss()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, layout);
        QMap<QString, QByteArray> seed;
        for (bool pwm : { true, false }) {
            zumatrix::Matrix m {};
            QVERIFY(zumatrix::defaultMatrix(layout, false, pwm, false, m));
            for (int t = 0; t < zumatrix::tableRowCount(pwm, false); ++t) {
                const int row = zumatrix::matrixRow(t, pwm);
                const QString key = ZuCtrlLayoutMatrixForm::matrixRowKey(176 + row);
                seed.insert(key, QByteArray(reinterpret_cast<const char*>(m[row]), zumatrix::kColumns));
            }
        }
        SessionRig rig(m_dir.path(), vehicle, 44, {}, seed);
        QVERIFY(rig.started);
        QVERIFY(rig.container);
        ZuLinkWatch* watch = rig.kv()->linkWatch();
        watch->setTimings(50, 400);
        QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeSucceeded));
        ZuCtrlLayoutAcutorForm* page = rig.container->actuatorPage();
        QCOMPARE(page->flightLayout(), layout);

        QSignalSpy reopened(&rig.sim, &gncsim::Simulator::linkReopened);
        rig.sim.closeLinkFor(1000);
        KV_TRY_COMPARE(watch->linkLosses(), 1);
        QVERIFY(kvtest::waitSignal(reopened));
        ZuTaskFlags& flags = rig.kv()->batchTask()->flags();
        KV_TRY_VERIFY(watch->isLinkUp() && flags.verTypeKnown);
        QCOMPARE(rig.container->matrixPage()->flightLayout(), layout);
        QCOMPARE(page->flightLayout(), layout);
        QVERIFY(page->item(zulayout::Custom)->isHidden());
    }

    void importKeptWhenChannelsShown_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code");
        QTest::newRow("FW 34") << 2 << 34;
        QTest::newRow("FW 42") << 2 << 42;
        QTest::newRow("QP 43") << 3 << 43;
        // Codes without a model name: the import keeps the controller's code.
        QTest::newRow("FW 44") << 2 << 44;
        QTest::newRow("QP 44") << 3 << 44;
    }
    // An imported channel record waits for upload-all: showing every channel of every layout
    // on both tabs reads nothing over it, and upload-all sends the file's values.
    void importKeptWhenChannelsShown()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        SessionRig rig(m_dir.path(), vehicle, quint8(code));
        QVERIFY(rig.started);
        QVERIFY(rig.container);
        QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeSucceeded));
        const QString file = m_dir.filePath(QStringLiteral("kept-%1-%2.json").arg(protocolTypeCode(vehicle)).arg(code));
        QCOMPARE(int(rig.kv()->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QJsonObject root = QJsonDocument::fromJson(mwtest::readFile(file)).object();
        QJsonObject pwm = root.value(QStringLiteral("ActuatorPWMInfo")).toObject();
        const QStringList keys = channelKeys(code == 42);
        const int pwmCount = code == 42 ? 15 : 10;
        // Every channel's middle position becomes 1200 + its number, none the controller's.
        for (int n = 1; n <= pwmCount; ++n) {
            QJsonObject channel = pwm.value(QStringLiteral("PWM%1").arg(n)).toObject();
            QVERIFY2(!channel.isEmpty(), qPrintable(QString::number(n)));
            channel.insert(QStringLiteral("PosMid"), QString::number(1200 + n));
            pwm.insert(QStringLiteral("PWM%1").arg(n), channel);
        }
        root.insert(QStringLiteral("ActuatorPWMInfo"), pwm);
        QVERIFY(mwtest::writeFile(file, QJsonDocument(root).toJson()));
        for (int n = 1; n <= pwmCount; ++n)
            QVERIFY(acttest::posMid(rig.sim.block(keys[n - 1].toStdString())) != 1200 + n);
        m_boxes.clear();
        const int imported = int(rig.kv()->paraFile()->importFromFile(file, true));
        QVERIFY2(imported == int(ZuParaFileExchange::ResultDone), qPrintable(m_boxes.join(QLatin1Char('|'))));
        QCOMPARE(int(ZuKeldroInstance::instance()->getGNCVer()->firmwareType), code);

        ZuCtrlLayoutAcutorForm* page = rig.container->actuatorPage();
        auto* list = page->findChild<QListWidget*>(QStringLiteral("listWidget_Guide"));
        QVERIFY(list);
        const auto allIdle = [page] {
            for (int i = 0; i < zulayout::kItemCount; ++i)
                if (auto* form = qobject_cast<ZuParaPage*>(page->form(zulayout::Item(i))))
                    for (size_t g = 0; g < form->kit()->desc().groups.size(); ++g)
                        if (form->kit()->state(int(g)) != PARA_TRANS_IDLE) return false;
            return true;
        };
        const int layout = page->flightLayout();
        for (int tab : { int(ZuAssignControlFwQpForm::TabMatrix), int(ZuAssignControlFwQpForm::TabActuator) }) {
            auto* button = qobject_cast<QAbstractButton*>(rig.container->tabButton(ZuAssignControlFwQpForm::Tab(tab)));
            QVERIFY(button);
            button->click();
            for (int fl : { layout, 263, 512, 513, 518, layout }) {
                page->onUpdateFLType(fl);
                for (int row = 0; row < list->count(); ++row) {
                    if (list->item(row)->isHidden()) continue;
                    list->setCurrentRow(row);
                    QVERIFY2(kvtest::waitFor(allIdle), qPrintable(QStringLiteral("layout %1 row %2").arg(fl).arg(row)));
                }
            }
        }
        for (int n = 1; n <= pwmCount; ++n)
            QCOMPARE(int(acttest::posMid(stored(keys[n - 1], nullptr))), 1200 + n);
        m_boxes.clear();
        const int uploaded = rig.uploadAll();
        QVERIFY2(uploaded == int(ZuDownUpAllTask::OutcomeSucceeded), qPrintable(m_boxes.join(QLatin1Char('|'))));
        for (int n = 1; n <= pwmCount; ++n)
            QCOMPARE(int(acttest::posMid(rig.sim.block(keys[n - 1].toStdString()))), 1200 + n);
        QCOMPARE(rig.outputCommands(), QList<int>());
    }

    // A download-all that times out on the take-off optimisation chain (its second structure
    // unanswered) ends with the batch's outcome; the page's last try, still out when the batch
    // gave up, ends quietly after it: no page box follows the batch's.
    void chainGiveUpAfterBatchEnded()
    {
        gncsim::Faults faults;
        faults.dropDownloadReplies.insert(paratest::wireIdOf("QPTarPitchToThrustCtrlPara", PROTOCOL_FCS_QP), 100000);
        SessionRig rig(m_dir.path(), PROTOCOL_FCS_QP, 44, faults);
        QVERIFY(rig.started);
        auto* advanced = qobject_cast<AdvancedCfgPageForm*>(rig.kv()->page(ZuPageIds::PageAdvanced));
        QVERIFY(advanced && advanced->qpPage());
        ZuParaPageKit* kit = advanced->qpPage()->kit();
        QSignalSpy abandoned(kit, &ZuParaPageKit::transferAbandoned);
        m_boxes.clear();
        QCOMPARE(rig.autoDownload(), int(ZuDownUpAllTask::OutcomeTimedOut));
        QVERIFY2(rig.kv()->batchTask()->stoppedAt().contains(
                     QCoreApplication::translate("ZuAutoTOQpForm", "GpbAutoTakeOffOptPara")),
            qPrintable(rig.kv()->batchTask()->stoppedAt()));
        const QStringList atEnd = m_boxes;
        const int before = abandoned.count();
        QVERIFY(kvtest::waitFor([&] { return abandoned.count() > before; }));
        QCOMPARE(kit->state(ZuAutoTOQpForm::GroupTakeOffOpt), PARA_TRANS_IDLE);
        QCOMPARE(m_boxes, atEnd);
        QVERIFY(!m_boxes.contains(QCoreApplication::translate("ZuParaPageKit", "MsgDownloadFailedTimeOut")));
        QVERIFY(rig.kv()->batchTask()->barMessage().contains(
            QCoreApplication::translate("ZUKVMainWindow", "MsgSyncDownloadTaskTimOut")));
        // A download writes nothing: its stop line tells the steps that had read.
        const QByteArray log = mwtest::openOperationLog();
        QVERIFY2(log.contains(" steps read before"), log.right(2000).constData());
        QVERIFY(!log.contains("were written"));
    }

    void failingChannel_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("download");
        const struct {
            const char* name;
            PROTOCOL_TYPE vehicle;
            int code;
        } models[] = { { "FW 44", PROTOCOL_FCS_FW, 44 }, { "FW 42", PROTOCOL_FCS_FW, 42 },
            { "QP 42", PROTOCOL_FCS_QP, 42 }, { "QP 44", PROTOCOL_FCS_QP, 44 } };
        for (const auto& m : models) {
            QTest::addRow("%s PWM3 replies dropped", m.name) << protocolTypeCode(m.vehicle) << m.code << true;
            QTest::addRow("%s PWM4 upload refused", m.name) << protocolTypeCode(m.vehicle) << m.code << false;
        }
    }
    // The batch fails at the basic-configuration page and says so.
    void failingChannel()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        QFETCH(bool, download);
        gncsim::Faults faults;
        if (download)
            faults.dropDownloadReplies.insert(210, 1000);
        else
            faults.refuseUploadIds.insert(211);
        SessionRig rig(m_dir.path(), vehicle, quint8(code), faults);
        QVERIFY(rig.started);
        QVERIFY(rig.container);
        const QString page
            = QCoreApplication::translate("ZUKVMainWindow", ZuPageRegistry::pageCaptionKey(ZuPageIds::PageBasic));
        m_boxes.clear();
        const int downloaded = rig.autoDownload();
        QString message;
        if (download) {
            QVERIFY(downloaded == int(ZuDownUpAllTask::OutcomeFailed)
                || downloaded == int(ZuDownUpAllTask::OutcomeTimedOut));
            message = rig.kv()->batchTask()->barMessage();
        } else {
            QCOMPARE(downloaded, int(ZuDownUpAllTask::OutcomeSucceeded));
            const int uploaded = rig.uploadAll();
            QVERIFY(
                uploaded == int(ZuDownUpAllTask::OutcomeFailed) || uploaded == int(ZuDownUpAllTask::OutcomeTimedOut));
            QVERIFY(!m_boxes.isEmpty());
            message = m_boxes.last();
        }
        QVERIFY2(message.contains(page), qPrintable(message + QStringLiteral(" / ") + page));
        QCOMPARE(rig.outputCommands(), QList<int>());
    }
};

KV_TEST(TestSessionFwQp)
#include "tst_session_fwqp.moc"
