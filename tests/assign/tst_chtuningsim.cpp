// The live-tuning forms in their test host against the simulated controller over UDP loopback:
// download, edit, upload and read back; a live drag in standby and outside it; tests and
// parachute commands in the simulator's records; screenshots of the forms.
#include "chtuninghost.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "zuacactchailform.h"
#include "zuacactchflapform.h"
#include "zuacactchpitchform.h"
#include "zuacactchprchtform.h"
#include "zuacactchthrottleform.h"
#include "zuacactchvtrailform.h"
#include "zuacactchyawform.h"

#include "gncsimulator.h"
#include "switchcontrol.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zufcsprotocolbase.h"
#include "zukeldroinstance.h"

#include <QAbstractSlider>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace paratest;

namespace {

// Builds the form for a short kind name. A kind not matched above the last line gives the
// parachute form, which takes no index. The looper may be null, as in screenshots().
ZuActuningForm* formOf(const QString& kind, MsgLooper* looper, int index)
{
    if (kind == "ail") return new ZuACActCHAILForm(nullptr, looper, index, true);
    if (kind == "flap") return new ZuACActCHFlapForm(nullptr, looper, index);
    if (kind == "pitch") return new ZuACActCHPitchForm(nullptr, looper, index);
    if (kind == "yaw") return new ZuACActCHYawForm(nullptr, looper, index);
    if (kind == "throttle") return new ZuACActCHThrottleForm(QString(), nullptr, looper, index);
    if (kind == "vtail") return new ZuACActCHVTrailForm(nullptr, looper, index);
    return new ZuACActCHPrchtForm(nullptr, looper);
}

// A bench with one tuning form in its host, both registered with the bench. Construct it, check
// started, then call download() before comparing or editing values.
struct TuneRig : Bench {
    TuneRig(PROTOCOL_TYPE type, quint8 code, const QString& kind, int index, int telemetryMs = 0)
        : Bench(type, code, 2, 19, 0, telemetryMs)
    {
        // A bench that failed to start leaves the form null, so a test has to check started before
        // it touches the form.
        if (!started) return;
        form.reset(formOf(kind, &looper, index));
        form->setProtocol(looper.fcsProtocol());
        form->updateGNCVerType();
        form->setChannelIndex(index);
        host.add(form.get());
        add(form.get());
        add(&host);
    }
    ~TuneRig()
    {
        // The form and host leave the bench here, in the destructor body, while both still exist;
        // the members are destroyed after it and the Bench base last.
        if (form) remove(form.get());
        remove(&host);
    }
    QByteArray registryBytes() const
    {
        QByteArray b(9, '\0');
        ZuKeldroInstance::instance()->paraManage.copyParaData(form->recordKey(), reinterpret_cast<uchar*>(b.data()), 9);
        return b;
    }
    // The user's read (the form's download button): it replaces an edit not uploaded once the
    // user agrees.
    bool download()
    {
        // The catcher lives until the function returns, so the question about replacing an edit is
        // answered during the wait as well.
        const paratest::BoxCatcher replace(QDialogButtonBox::Yes);
        form->onDownloadClicked();
        // The wait looks at the record's valid flag. A flag still set from an earlier read can end
        // it at once, which is why roundTrip() clears the flag before its second download.
        return kvtest::waitFor(
            [this] { return ZuKeldroInstance::instance()->paraManage.isParaValid(form->recordKey()); });
    }
    void unlock()
    {
        // Sets the switch if the form has one, then calls the slot directly, so the controls are
        // enabled without relying on the switch's signal.
        if (auto* sw = form->findChild<SwitchControl*>(QStringLiteral("btnConfirmStandBy"))) sw->setOn(true);
        form->onSwtCtrlUIEnable(true);
    }
    // A drag from one value to another in steps, one every 15 ms; the milliseconds it took.
    qint64 drag(int from, int to, int steps)
    {
        auto* slider = form->findChild<QAbstractSlider*>(QLatin1String(form->member().slider));
        QElapsedTimer t;
        t.start();
        form->onSliderPressed();
        for (int i = 0; i <= steps; ++i) {
            // Multiplying before dividing makes the last step land exactly on the target. From
            // 1000 to 1600 in 40 steps, i = 1 gives 1015 and i = 40 gives 1600, so 41 values are
            // set.
            slider->setValue(from + (to - from) * i / steps);
            // The wait runs the event loop, which lets timers and socket traffic proceed during
            // the drag.
            QTest::qWait(15);
        }
        form->onSliderReleased();
        return t.elapsed();
    }

    ChTuningHost host;
    // Declared after the host, so it is destroyed first, while the host is still alive.
    std::unique_ptr<ZuActuningForm> form;
};

int u16(const QByteArray& b, int at)
{
    // Low byte first: 0x40 0x06 gives 64 + 6 * 256 = 1600.
    return int(uchar(b[at])) | int(uchar(b[at + 1])) << 8;
}

} // namespace

class TestChannelTuningSim : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_oldDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The configuration is assembled before the temporary directory becomes the current one.
        // The old path is kept so that cleanupTestCase() can leave the directory before it is
        // deleted.
        QVERIFY(!assembledKvConfig(m_dir.path()).isEmpty());
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        // Message boxes are answered with Ok, so a modal box cannot stall the run.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    void cleanupTestCase() { QDir::setCurrent(m_oldDir); }

    // The columns are the vehicle type, the controller's version type code, the form kind, the
    // channel index from 0 and the object name of the spin box to edit. PWM12 is therefore index
    // 11.
    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("box");
        QTest::newRow("FW 44 aileron PWM1") << 2 << 44 << "ail" << 0 << "spinBoxMidPos";
        QTest::newRow("FW 42 elevator PWM3") << 2 << 42 << "pitch" << 2 << "spinBoxMidPos";
        QTest::newRow("FW 44 flap PWM12") << 2 << 44 << "flap" << 11 << "spinBoxLIIPos";
        QTest::newRow("FW 42 rudder PWM4") << 2 << 42 << "yaw" << 3 << "spinBoxBPos";
        QTest::newRow("FW 44 V-tail PWM8") << 2 << 44 << "vtail" << 7 << "spinBoxAPos";
        QTest::newRow("QP 43 throttle PWM9") << 3 << 43 << "throttle" << 8 << "spinBoxSetMaxTHR";
        QTest::newRow("QP 43 parachute") << 3 << 43 << "prcht" << 8 << "spinBoxOpenPrcht";
    }
    void roundTrip()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(QString, box);
        TuneRig rig(type, quint8(code), kind, index);
        QVERIFY(rig.started);
        QVERIFY(rig.download());
        const int id = rig.form->paraId();
        auto* b = rig.form->findChild<QSpinBox*>(box);
        QVERIFY(b);
        // The new value has to differ from the one read, since a spin box reports no change when
        // set to the value it already holds: 1700 becomes 1710, and other values become 1700.
        const int edited = b->value() == 1700 ? 1710 : 1700;
        b->setValue(edited);
        const int before = rig.sim->uploadHistory(id).size();
        rig.form->onUploadClicked();
        KV_TRY_COMPARE(rig.sim->uploadHistory(id).size(), before + 1);
        const QByteArray stored = rig.sim->uploadHistory(id).last();
        KV_TRY_COMPARE(rig.registryBytes(), stored);
        // Read back: a fresh download shows what was written.
        b->setValue(edited == 1700 ? 1200 : 1300);
        // Without clearing the flag, download() could return before the second read has arrived.
        // The box was moved to 1200 or 1300 first, so finding the edited value again proves that
        // the read replaced it.
        ZuKeldroInstance::instance()->paraManage.setParaValid(rig.form->recordKey(), false);
        QVERIFY(rig.download());
        QCOMPARE(rig.registryBytes(), stored);
        QCOMPARE(b->value(), edited);
    }

    void liveDragInStandby()
    {
        TuneRig rig(PROTOCOL_FCS_FW, 44, "ail", 0, 50);
        QVERIFY(rig.started);
        QVERIFY(rig.download());
        rig.sim->setFcMode(0x10);
        // The mode reaches the form through telemetry, here sent every 50 ms, so the drag must not
        // start until the form has seen it.
        KV_TRY_COMPARE(int(rig.form->fcState()), 0x10);
        rig.unlock();
        const int before = rig.sim->uploadHistory(208).size();
        const qint64 ms = rig.drag(1000, 1600, 40);
        // The size is tested first, so last() is not called on an empty history. The word at byte
        // 2 is the one this slider moves.
        KV_TRY_VERIFY(
            rig.sim->uploadHistory(208).size() > before && u16(rig.sim->uploadHistory(208).last(), 2) == 1600);
        // Leaves time for a late upload, which would then show up in the count and in the last
        // value.
        QTest::qWait(300);
        // A drag of 650 ms allows 650 / 100 + 2 = 8 uploads, although 41 values were set.
        const int uploads = rig.sim->uploadHistory(208).size() - before;
        // One upload per 100 ms tick at most, the last on the final value.
        QVERIFY2(uploads <= ms / 100 + 2, qPrintable(QString("%1 uploads in %2 ms").arg(uploads).arg(ms)));
        QCOMPARE(u16(rig.sim->uploadHistory(208).last(), 2), 1600);
        // A download of another record still gets through after the drag.
        KV_TRY_COMPARE(rig.registryBytes(), rig.sim->uploadHistory(208).last());
    }

    void liveDragOutsideStandby()
    {
        TuneRig rig(PROTOCOL_FCS_FW, 42, "pitch", 2, 50);
        QVERIFY(rig.started);
        QVERIFY(rig.download());
        // No mode is set in this test: 3 is what the simulator reports by itself, and it is not
        // the standby value 0x10.
        KV_TRY_COMPARE(int(rig.form->fcState()), 3);
        rig.unlock();
        // Created after the download, so it counts the boxes raised by the drag alone. The 21
        // values set must lead to a single message, not one for each value.
        BoxCatcher boxes;
        const int before = rig.sim->uploadHistory(210).size();
        rig.drag(1000, 1600, 20);
        QTest::qWait(400);
        QCOMPARE(rig.sim->uploadHistory(210).size(), before);
        QCOMPARE(boxes.texts.size(), 1);
    }

    void testsAndParachute()
    {
        TuneRig rig(PROTOCOL_FCS_FW, 44, "yaw", 3, 50);
        QVERIFY(rig.started);
        rig.sim->setFcMode(0x10);
        KV_TRY_COMPARE(int(rig.form->fcState()), 0x10);
        rig.unlock();
        // Emitting the button's signal directly avoids having to time a series of real clicks.
        emit rig.form->findChild<ZuMultiClickBtn*>("btnTCLeftTurn")->onMultiClickEvent();
        KV_TRY_VERIFY(!rig.sim->recorded().isEmpty());
        const gncsim::Recorded test = rig.sim->recorded().last();
        QCOMPARE(int(test.id), 0x33);
        QCOMPARE(int(quint8(test.data[6])), 6);

        // A parachute command with a wrong guard code is recorded as refused.
        auto prcht = std::unique_ptr<ZuActuningForm>(formOf("prcht", &rig.looper, 8));
        // The second form shares the rig's looper and host and is set up as in the rig's
        // constructor. It must receive the mode itself before its controls are unlocked.
        prcht->setProtocol(rig.looper.fcsProtocol());
        rig.host.add(prcht.get());
        rig.add(prcht.get());
        KV_TRY_COMPARE(int(prcht->fcState()), 0x10);
        if (auto* sw = prcht->findChild<SwitchControl*>(QStringLiteral("btnConfirmStandBy"))) sw->setOn(true);
        prcht->onSwtCtrlUIEnable(true);
        const quint8 wrong[8] = { 9, 9, 9, 9, 9, 9, 9, 9 };
        ZUFcsProtocolBase::setDefaultGuardCode(wrong);
        const int seen = rig.sim->recorded().size();
        emit prcht->findChild<ZuMultiClickBtn*>("btnTCOpenPrcht")->onMultiClickEvent();
        KV_TRY_COMPARE(rig.sim->recorded().size(), seen + 1);
        QCOMPARE(int(rig.sim->recorded().last().id), 0x2B);
        QVERIFY(!rig.sim->recorded().last().accepted);
        // The guard code is static and shared by later tests, so it has to be cleared before this
        // one ends.
        ZUFcsProtocolBase::clearDefaultGuardCode();
        // The form is declared after the rig and so is destroyed before it; it must leave the
        // bench while it still exists.
        rig.remove(prcht.get());
    }

    void screenshots()
    {
        TuneRig rig(PROTOCOL_FCS_FW, 44, "ail", 1);
        QVERIFY(rig.started);
        QVERIFY(rig.download());
        const struct {
            const char* kind;
            int index;
        } forms[] = { { "ail", 1 }, { "ail", 0 }, { "flap", 7 }, { "pitch", 2 }, { "yaw", 3 }, { "throttle", 4 },
            { "vtail", 3 }, { "vtail", 2 }, { "prcht", 8 } };
        for (const auto& f : forms) {
            // These forms have no looper, and each is destroyed before the next is built. Files
            // are named after kind and index, such as chtuning_ail_1_locked.png.
            std::unique_ptr<ZuActuningForm> form(formOf(f.kind, nullptr, f.index));
            form->setChannelIndex(f.index);
            const QString name = QString("chtuning_%1_%2").arg(f.kind).arg(f.index);
            QVERIFY(saveScreenshot(shown(form.get()), name + "_locked.png"));
            if (auto* sw = form->findChild<SwitchControl*>(QStringLiteral("btnConfirmStandBy"))) sw->setOn(true);
            form->onSwtCtrlUIEnable(true);
            QVERIFY(saveScreenshot(form.get(), name + "_unlocked.png"));
            // The cast gives null for other kinds, so the aileron forms alone get this extra
            // picture; the V-tail forms get theirs in the same way below.
            if (auto* ail = qobject_cast<ZuACActCHAILForm*>(form.get())) {
                ail->setSurfaceType(false, false);
                QVERIFY(saveScreenshot(form.get(), name + "_elevon.png"));
            }
            if (auto* vt = qobject_cast<ZuACActCHVTrailForm*>(form.get())) {
                vt->setSurfaceType(false, true);
                QVERIFY(saveScreenshot(form.get(), name + "_tailstrut.png"));
            }
        }
    }
};

KV_TEST(TestChannelTuningSim)
#include "tst_chtuningsim.moc"
