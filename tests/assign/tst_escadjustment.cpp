// The ESC calibration wizard with an injected clock: each step's double-click window, the
// order and standby checks, the standby step on fresh standby reports only, results of the
// awaited step only, the finished calibration, the wait mode per vehicle type and its lapse,
// leaving the wizard mid-calibration, the notice of a calibration stopped by the controller,
// and its screenshots.
#include "kvtest.h"
#include "logtail.h"
#include "msglooper.h"
#include "pagesimsupport.h"
#include "telemetrydata.h"
#include "zuenginelayoutsettingform.h"
#include "zuescadjustmentform.h"
#include "zukeldroinstance.h"
#include "zulogenglish.h"
#include "zuresources.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <cstddef>

namespace {

using Step = ZuESCAdjustmentForm::Step;

struct Rig {
    explicit Rig(PROTOCOL_TYPE type = PROTOCOL_FCS_MR)
    {
        looper.initLooper(nullptr, type, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        form = std::make_unique<ZuESCAdjustmentForm>(nullptr, &looper, [this] { return now; });
    }
    ~Rig()
    {
        form.reset();
        delete looper.protocol();
    }
    void click(Step step, qint64 at)
    {
        now = at;
        switch (step) {
        case ZuESCAdjustmentForm::StepScull:
            form->on_btnScull_clicked();
            break;
        case ZuESCAdjustmentForm::StepWaitFly:
            form->on_btnWaitFly_clicked();
            break;
        case ZuESCAdjustmentForm::StepMaxOil:
            form->on_btnMaxOil_clicked();
            break;
        case ZuESCAdjustmentForm::StepPowerOn:
            form->on_btnPowerOn_clicked();
            break;
        default:
            form->on_btnEndAdjust_clicked();
        }
    }
    void doubleClick(Step step, qint64 at)
    {
        click(step, at);
        click(step, at + 1);
    }
    // A main-block dispatch of the multirotor with the state byte.
    void telemetry(quint8 state, qint64 at, int kind = 0)
    {
        now = at;
        DispatchedTelemetryData d;
        d.updateKind = kind;
        d.mr.hfRecord[offsetof(tMrHfTelemetry, fcMode)] = state;
        form->onDispatchTelemetry(d);
    }
    // Unlock and standby confirmed, the controller waiting; the clock then stands at t + 6000.
    void readyForPulses(qint64 t)
    {
        doubleClick(ZuESCAdjustmentForm::StepScull, t);
        telemetry(0x10, t + 3000);
        doubleClick(ZuESCAdjustmentForm::StepWaitFly, t + 3000);
        telemetry(0x10, t + 6000);
    }

    MsgLooper looper;
    qint64 now = 0;
    std::unique_ptr<ZuESCAdjustmentForm> form;
};

QString styleOf(Rig& r, Step s)
{
    return r.form->stepButton(s)->styleSheet();
}

} // namespace

class tst_ESCAdjustment : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    // Each step its own window: the second click on a step within 1999 ms of its first acts;
    // a click on another step opens that step's window.
    void doubleClickGate_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<bool>("standby");
        const int S = ZuESCAdjustmentForm::StepScull;
        const int W = ZuESCAdjustmentForm::StepWaitFly;
        QTest::newRow("1999 ms apart") << QList<int> { S, S } << QList<qint64> { 5000, 6999 } << true << false;
        QTest::newRow("2000 ms apart") << QList<int> { S, S } << QList<qint64> { 5000, 7000 } << false << false;
        QTest::newRow("after 2000 the next pair")
            << QList<int> { S, S, S } << QList<qint64> { 5000, 7000, 7001 } << true << false;
        QTest::newRow("right after construction") << QList<int> { S, S } << QList<qint64> { 10, 20 } << true << false;
        QTest::newRow("earlier time within the window")
            << QList<int> { S, S } << QList<qint64> { 5000, 4000 } << true << false;
        QTest::newRow("next step within the first step's window")
            << QList<int> { S, S, W, W } << QList<qint64> { 5000, 5001, 5002, 5003 } << true << true;
        QTest::newRow("next step's pair across the end of the first step's window")
            << QList<int> { S, S, W, W } << QList<qint64> { 5000, 5001, 6999, 7000 } << true << true;
        QTest::newRow("next step after the first step's window")
            << QList<int> { S, S, W, W } << QList<qint64> { 5000, 5001, 7000, 7001 } << true << true;
        QTest::newRow("next step 2000 ms apart")
            << QList<int> { S, S, W, W } << QList<qint64> { 5000, 5001, 5002, 7002 } << true << false;
        QTest::newRow("a click on another step between two clicks")
            << QList<int> { S, S, W, S, W } << QList<qint64> { 5000, 5001, 5002, 5003, 5004 } << true << false;
        QTest::newRow("third click on the same step")
            << QList<int> { S, S, W, W, W } << QList<qint64> { 5000, 5001, 5002, 5003, 5004 } << true << true;
    }
    void doubleClickGate()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QList<qint64>, times);
        QFETCH(bool, unlocked);
        QFETCH(bool, standby);
        Rig r;
        for (int i = 0; i < steps.size(); ++i) {
            // The standby step needs a fresh standby report.
            if (steps[i] == ZuESCAdjustmentForm::StepWaitFly) r.telemetry(0x10, times[i]);
            r.click(Step(steps[i]), times[i]);
        }
        QCOMPARE(r.form->unlocked(), unlocked);
        QCOMPARE(r.form->standbyConfirmed(), standby);
        QCOMPARE(r.form->stepButton(ZuESCAdjustmentForm::StepWaitFly)->isEnabled(), unlocked && !standby);
        QCOMPARE(r.form->arrowLabel(0)->styleSheet().contains(QStringLiteral("/Adjust.png")), unlocked);
    }

    // Holding a step button is one click: it repeats nothing.
    void heldButtonIsOneClick()
    {
        Rig r;
        QPushButton* b = r.form->stepButton(ZuESCAdjustmentForm::StepScull);
        QVERIFY(!b->autoRepeat());
        r.form->show();
        QSignalSpy clicks(b, &QPushButton::clicked);
        r.now = 100;
        QTest::mousePress(b, Qt::LeftButton);
        QTest::qWait(700);
        QTest::mouseRelease(b, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!r.form->unlocked());
    }

    // A failed check shows its box and leaves the window and the count untouched.
    void preconditions_data()
    {
        QTest::addColumn<int>("upTo"); // steps done before: 0 none, 1 unlock, 2 standby, 3 max, 4 power on
        QTest::addColumn<int>("telemetry"); // -1 none, else ms before the click of a waiting report
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("standby before unlock")
            << 0 << 100 << int(ZuESCAdjustmentForm::StepWaitFly) << "MsgPleaseClickedScullBtn";
        QTest::newRow("max throttle, no telemetry since standby")
            << 2 << -1 << int(ZuESCAdjustmentForm::StepMaxOil) << "MsgPleaseSwitchPlaneWaitStatus";
        QTest::newRow("max throttle, telemetry 3000 ms old")
            << 2 << 3000 << int(ZuESCAdjustmentForm::StepMaxOil) << "MsgPleaseSwitchPlaneWaitStatus";
        QTest::newRow("max throttle before standby")
            << 1 << 100 << int(ZuESCAdjustmentForm::StepMaxOil) << "MsgPleaseClickedWaitFlyBtn";
        QTest::newRow("power on before max throttle")
            << 2 << 100 << int(ZuESCAdjustmentForm::StepPowerOn) << "MsgPleaseClickedMaxOilBtn";
        QTest::newRow("end before power on")
            << 3 << 100 << int(ZuESCAdjustmentForm::StepEnd) << "MsgPleaseClickedPowerOnBtn";
        QTest::newRow("end, telemetry 3000 ms old")
            << 4 << 3000 << int(ZuESCAdjustmentForm::StepEnd) << "MsgPleaseSwitchPlaneWaitStatus";
    }
    void preconditions()
    {
        QFETCH(int, upTo);
        QFETCH(int, telemetry);
        QFETCH(int, step);
        QFETCH(QString, message);
        Rig r;
        QSignalSpy pulses(r.form.get(), &ZuESCAdjustmentForm::sigSendMaxOil);
        QSignalSpy powerOn(r.form.get(), &ZuESCAdjustmentForm::sigSendPowerOn);
        QSignalSpy end(r.form.get(), &ZuESCAdjustmentForm::sigSendEndAdjust);
        qint64 t = 10000;
        if (upTo >= 1) r.doubleClick(ZuESCAdjustmentForm::StepScull, t);
        if (upTo >= 2) {
            r.telemetry(0x10, t += 3000);
            r.doubleClick(ZuESCAdjustmentForm::StepWaitFly, t);
        }
        if (upTo >= 3) {
            r.telemetry(0x10, t += 3000);
            r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, t += 10);
            r.form->onSendEndAdjust(true, ESC_ADJUST_MAX_THROTTLE);
        }
        if (upTo >= 4) {
            r.doubleClick(ZuESCAdjustmentForm::StepPowerOn, t += 3000);
            r.form->onSendEndAdjust(true, ESC_ADJUST_POWER_ON);
        }
        t += 5000;
        if (telemetry >= 0) r.telemetry(0x13, t - telemetry);
        const int sentBefore = pulses.count() + powerOn.count() + end.count();
        const qint64 windowBefore = r.form->clickWindowStart();
        const int countBefore = r.form->clickCount();
        paratest::BoxCatcher boxes;
        r.click(Step(step), t);
        r.click(Step(step), t + 1);
        QCOMPARE(boxes.texts, QStringList() << message << message);
        QCOMPARE(pulses.count() + powerOn.count() + end.count(), sentBefore);
        QCOMPARE(r.form->clickWindowStart(), windowBefore);
        QCOMPARE(r.form->clickCount(), countBefore);
    }

    // The standby step turns green only on a standby report within the last 3000 ms; otherwise
    // both clicks say why and nothing changes.
    void standbyStep_data()
    {
        QTest::addColumn<QList<int>>("states"); // reports, 100 ms apart, the last `age` ms before the clicks
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("message"); // empty: confirmed
        QTest::newRow("standby now") << QList<int> { 0x10 } << 0 << QString();
        // The second click comes 1 ms after the first.
        QTest::newRow("standby 2999 ms before the second click") << QList<int> { 0x10 } << 2998 << QString();
        QTest::newRow("standby 3000 ms ago") << QList<int> { 0x10 } << 3000 << "MsgESCStandbyStale";
        QTest::newRow("no report") << QList<int> {} << 0 << "MsgESCStandbyStale";
        QTest::newRow("controller active") << QList<int> { 0x30 } << 0 << "MsgESCNotInStandby";
        QTest::newRow("standby, then active") << QList<int> { 0x10, 0x20 } << 500 << "MsgESCNotInStandby";
        QTest::newRow("active, then standby") << QList<int> { 0x30, 0x10 } << 500 << QString();
        QTest::newRow("active 3000 ms ago") << QList<int> { 0x30 } << 3000 << "MsgESCStandbyStale";
    }
    void standbyStep()
    {
        QFETCH(QList<int>, states);
        QFETCH(int, age);
        QFETCH(QString, message);
        Rig r;
        r.doubleClick(ZuESCAdjustmentForm::StepScull, 10000);
        const qint64 at = 20000;
        for (int i = 0; i < states.size(); ++i)
            r.telemetry(quint8(states[i]), at - age - 100 * (states.size() - 1 - i));
        const qint64 windowBefore = r.form->clickWindowStart();
        paratest::BoxCatcher boxes;
        r.doubleClick(ZuESCAdjustmentForm::StepWaitFly, at);
        const bool confirmed = message.isEmpty();
        QCOMPARE(boxes.texts, confirmed ? QStringList() : (QStringList { message, message }));
        QCOMPARE(r.form->standbyConfirmed(), confirmed);
        QCOMPARE(r.form->stepButton(ZuESCAdjustmentForm::StepWaitFly)->isEnabled(), !confirmed);
        QCOMPARE(r.form->stepButton(ZuESCAdjustmentForm::StepMaxOil)->isEnabled(), confirmed);
        QCOMPARE(styleOf(r, ZuESCAdjustmentForm::StepWaitFly).contains("#1ECD3F"), confirmed);
        QCOMPARE(r.form->arrowLabel(ZuESCAdjustmentForm::StepWaitFly)->styleSheet().contains("/Adjust.png"), confirmed);
        if (!confirmed) QCOMPARE(r.form->clickWindowStart(), windowBefore);
    }

    // A result moves the wizard only when it answers the step awaited.
    void results_data()
    {
        QTest::addColumn<int>("awaiting"); // the step sent, -1 none
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("max throttle confirmed") << 0 << true << 0 << true << QStringList();
        QTest::newRow("max throttle rejected")
            << 0 << false << 0 << false << QStringList { "MsgESCUpDataMAXOILFailed" };
        QTest::newRow("power-on result while max throttle awaited") << 0 << true << 1 << false << QStringList();
        QTest::newRow("end result while max throttle awaited") << 0 << true << 2 << false << QStringList();
        QTest::newRow("unknown type") << 0 << true << 7 << false << QStringList();
        QTest::newRow("nothing awaited") << -1 << true << 0 << false << QStringList();
        QTest::newRow("nothing awaited, failure") << -1 << false << 0 << false << QStringList();
    }
    void results()
    {
        QFETCH(int, awaiting);
        QFETCH(bool, ok);
        QFETCH(int, type);
        QFETCH(bool, applied);
        QFETCH(QStringList, boxes);
        Rig r;
        r.readyForPulses(10000);
        if (awaiting == 0) r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, 16010);
        QCOMPARE(r.form->pendingStep(), awaiting);
        paratest::BoxCatcher caught;
        r.form->onSendEndAdjust(ok, ESCAdjustType(type));
        QCOMPARE(caught.texts, boxes);
        QCOMPARE(r.form->stepButton(ZuESCAdjustmentForm::StepPowerOn)->isEnabled(), applied);
        QCOMPARE(r.form->stepButton(ZuESCAdjustmentForm::StepMaxOil)->isEnabled(), !applied);
        QCOMPARE(r.form->stepButton(ZuESCAdjustmentForm::StepEnd)->isEnabled(), false);
        QCOMPARE(r.form->arrowLabel(ZuESCAdjustmentForm::StepMaxOil)->styleSheet().contains("/Adjust.png"), applied);
        if (awaiting == 0 && !ok) {
            // A rejected step may be sent again.
            QSignalSpy again(r.form.get(), &ZuESCAdjustmentForm::sigSendMaxOil);
            r.telemetry(0x10, 19990);
            r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, 20000);
            QCOMPARE(again.count(), 1);
        }
    }

    // The whole calibration: the three pulse steps in order, back to the start after the end
    // with no click window open, so unlock acts on the next double click.
    void fullCalibration()
    {
        Rig r;
        QStringList order;
        connect(r.form.get(), &ZuESCAdjustmentForm::sigSendMaxOil, [&] { order << "max"; });
        connect(r.form.get(), &ZuESCAdjustmentForm::sigSendPowerOn, [&] { order << "power"; });
        connect(r.form.get(), &ZuESCAdjustmentForm::sigSendEndAdjust, [&] { order << "end"; });
        r.readyForPulses(10000);
        r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, 16010);
        QVERIFY(r.form->outputsLive());
        r.form->onSendEndAdjust(true, ESC_ADJUST_MAX_THROTTLE);
        r.telemetry(0x10, 18000);
        r.doubleClick(ZuESCAdjustmentForm::StepPowerOn, 19100);
        r.form->onSendEndAdjust(true, ESC_ADJUST_POWER_ON);
        QVERIFY(styleOf(r, ZuESCAdjustmentForm::StepPowerOn).contains("#1ECD3F"));
        r.telemetry(0x10, 21000);
        r.doubleClick(ZuESCAdjustmentForm::StepEnd, 22200);
        QCOMPARE(order, QStringList({ "max", "power", "end" }));
        paratest::BoxCatcher boxes;
        r.form->onSendEndAdjust(true, ESC_ADJUST_END);
        // The end says so, once.
        QCOMPARE(boxes.texts, QStringList { "MsgESCAdjustFinished" });
        QVERIFY(!r.form->outputsLive());
        QVERIFY(!r.form->unlocked());
        QVERIFY(r.form->stepButton(ZuESCAdjustmentForm::StepScull)->isEnabled());
        for (int s = ZuESCAdjustmentForm::StepWaitFly; s < ZuESCAdjustmentForm::StepCount; ++s) {
            QVERIFY(!r.form->stepButton(Step(s))->isEnabled());
            QVERIFY(styleOf(r, Step(s)).contains("#FD633C"));
        }
        QCOMPARE(r.form->clickWindowStep(), -1);
        QCOMPARE(r.form->clickCount(), 0);
        r.doubleClick(ZuESCAdjustmentForm::StepScull, 22300);
        QVERIFY(r.form->unlocked());
    }

    // A user who goes straight on: each step double-clicked 300 ms after the previous step's
    // clicks acts, with no message.
    void stepsInQuickSuccession()
    {
        Rig r;
        QStringList order;
        connect(r.form.get(), &ZuESCAdjustmentForm::sigSendMaxOil, [&] { order << "max"; });
        connect(r.form.get(), &ZuESCAdjustmentForm::sigSendPowerOn, [&] { order << "power"; });
        connect(r.form.get(), &ZuESCAdjustmentForm::sigSendEndAdjust, [&] { order << "end"; });
        paratest::BoxCatcher boxes;
        r.telemetry(0x10, 9000);
        r.doubleClick(ZuESCAdjustmentForm::StepScull, 10000);
        QVERIFY(r.form->unlocked());
        r.doubleClick(ZuESCAdjustmentForm::StepWaitFly, 10300);
        QVERIFY(r.form->standbyConfirmed());
        r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, 10600);
        QCOMPARE(order, QStringList({ "max" }));
        r.form->onSendEndAdjust(true, ESC_ADJUST_MAX_THROTTLE);
        r.doubleClick(ZuESCAdjustmentForm::StepPowerOn, 10900);
        QCOMPARE(order, QStringList({ "max", "power" }));
        r.form->onSendEndAdjust(true, ESC_ADJUST_POWER_ON);
        r.doubleClick(ZuESCAdjustmentForm::StepEnd, 11200);
        QCOMPARE(order, QStringList({ "max", "power", "end" }));
        QCOMPARE(boxes.texts, QStringList());
    }

    // Wait mode: the vehicle type's main block only, the high nibble 1; dispatches of other
    // kinds leave it as it was.
    void waitMode_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<bool>("waiting");
        QTest::newRow("MR main block waiting") << 1 << 0 << 0x10 << true << true;
        QTest::newRow("MR main block sub-mode") << 1 << 0 << 0x1F << true << true;
        QTest::newRow("MR main block mode 3") << 1 << 0 << 0x30 << true << false;
        QTest::newRow("MR main block low nibble 1") << 1 << 0 << 0x01 << true << false;
        QTest::newRow("MR another part") << 1 << 1 << 0x10 << false << false;
        QTest::newRow("MR the QP block") << 1 << 4 << 0x10 << false << false;
        QTest::newRow("FW main block waiting") << 2 << 8 << 0x10 << true << true;
        QTest::newRow("FW the MR block") << 2 << 0 << 0x10 << false << false;
        QTest::newRow("QP main block waiting") << 3 << 4 << 0x12 << true << true;
        QTest::newRow("QP the FW block") << 3 << 8 << 0x10 << false << false;
    }
    void waitMode()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, kind);
        QFETCH(int, state);
        QFETCH(bool, counts);
        QFETCH(bool, waiting);
        Rig r(vehicle);
        r.now = 1000;
        DispatchedTelemetryData d;
        d.updateKind = kind;
        const size_t at = kind == 0 ? offsetof(tMrHfTelemetry, fcMode)
            : kind == 8             ? offsetof(tFwHfTelemetry, fcMode)
                                    : offsetof(tQpHfTelemetry, fcMode);
        quint8* block = kind == 0 ? d.mr.hfRecord : kind == 8 ? d.fw.hfRecord : d.qp.hfRecord;
        if (kind == 0 || kind == 4 || kind == 8) block[at] = quint8(state);
        r.form->onDispatchTelemetry(d);
        QCOMPARE(r.form->controllerWaiting(), waiting);
        // A counting dispatch replaces an earlier report; another kind leaves it.
        r.telemetry(0x10, 1000);
        if (vehicle == PROTOCOL_FCS_MR) QVERIFY(r.form->controllerWaiting());
        r.now = 1100;
        r.form->onDispatchTelemetry(d);
        if (vehicle == PROTOCOL_FCS_MR) QCOMPARE(r.form->controllerWaiting(), !counts || waiting);
    }

    // A waiting report counts for 3000 ms; a later report of another mode ends it at once.
    void waitModeLapse_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("waiting");
        QTest::newRow("0 ms") << 0 << true;
        QTest::newRow("2999 ms") << 2999 << true;
        QTest::newRow("3000 ms") << 3000 << false;
        QTest::newRow("an hour") << 3600000 << false;
    }
    void waitModeLapse()
    {
        QFETCH(int, age);
        QFETCH(bool, waiting);
        Rig r;
        QVERIFY(!r.form->controllerWaiting());
        r.telemetry(0x10, 50000);
        r.now = 50000 + age;
        QCOMPARE(r.form->controllerWaiting(), waiting);
        r.telemetry(0x30, 50000 + age);
        QVERIFY(!r.form->controllerWaiting());
    }

    // Hidden by the program mid-calibration: back to the start, then release asked (the step it
    // supersedes shows no failure), a W line. Hidden before the maximum-throttle step or by the
    // window system: nothing.
    void leavingMidCalibration_data()
    {
        QTest::addColumn<bool>("sentMax");
        QTest::addColumn<bool>("spontaneous");
        QTest::addColumn<bool>("release");
        QTest::newRow("after max throttle") << true << false << true;
        QTest::newRow("before max throttle") << false << false << false;
        QTest::newRow("window system hides it") << true << true << false;
    }
    void leavingMidCalibration()
    {
        QFETCH(bool, sentMax);
        QFETCH(bool, spontaneous);
        QFETCH(bool, release);
        Rig r;
        r.form->show();
        r.readyForPulses(10000);
        if (sentMax) r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, 16010);
        QSignalSpy released(r.form.get(), &ZuESCAdjustmentForm::sigReleaseOutputs);
        // The release supersedes the step in flight, which is answered as failed at once.
        connect(r.form.get(), &ZuESCAdjustmentForm::sigReleaseOutputs, r.form.get(),
            [&r] { r.form->onSendEndAdjust(false, ESC_ADJUST_MAX_THROTTLE); });
        paratest::BoxCatcher boxes;
        if (spontaneous) {
            QHideEvent e;
            QSpontaneKeyEvent::setSpontaneous(&e);
            // As the window system delivers it (sendEvent would clear the flag).
            static_cast<QObject*>(r.form.get())->event(&e);
        } else {
            r.form->hide();
        }
        QCOMPARE(released.count(), release ? 1 : 0);
        QCOMPARE(r.form->unlocked(), !release);
        QCOMPARE(r.form->outputsLive(), sentMax && !release);
        // Leaving is no failed step.
        QCOMPARE(boxes.texts, QStringList());
    }

    // Released elsewhere (batch, link loss, closing): the wizard starts over.
    void abandonedStartsOver()
    {
        Rig r;
        r.readyForPulses(10000);
        r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, 16010);
        r.form->onEscAbandoned();
        QVERIFY(!r.form->outputsLive());
        QCOMPARE(r.form->pendingStep(), -1);
        r.form->onSendEndAdjust(true, ESC_ADJUST_MAX_THROTTLE);
        QVERIFY(!r.form->stepButton(ZuESCAdjustmentForm::StepPowerOn)->isEnabled());
    }

    // Released by the assignment side because the controller left standby or reported none
    // for 3 s: back at the start, and the wizard says why and what became of the stop pulse
    // until the next unlock. Other releases start over without a notice.
    void stopNotice_data()
    {
        QTest::addColumn<int>("why");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("logged"); // the log's line, in words
        QTest::newRow("left standby") << int(ZuEngineLayoutSettingForm::ReleaseLeftStandby) << "MsgESCStopLeftStandby"
                                      << "ESC calibration: The flight controller left standby: the calibration was "
                                         "stopped";
        QTest::newRow("no standby report")
            << int(ZuEngineLayoutSettingForm::ReleaseNoStandbyReport) << "MsgESCStopNoStandbyReport"
            << "ESC calibration: No standby report from the flight controller for 3 s: the calibration was stopped";
        QTest::newRow("batch") << int(ZuEngineLayoutSettingForm::ReleaseBatch) << ""
                               << "";
        QTest::newRow("link lost") << int(ZuEngineLayoutSettingForm::ReleaseLinkLost) << ""
                                   << "";
    }
    void stopNotice()
    {
        QFETCH(int, why);
        QFETCH(QString, key);
        QFETCH(QString, logged);
        const paratest::LogTail log;
        // The log's English, as the program loads it at its start.
        QVERIFY(zuSetLogEnglish(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        const auto unset = qScopeGuard([] { zuSetLogEnglish(QString()); });
        Rig r;
        r.form->show();
        r.readyForPulses(10000);
        r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, 16010);
        r.form->onSendEndAdjust(true, ESC_ADJUST_MAX_THROTTLE);
        QLabel* notice = r.form->stopNotice();
        QVERIFY(notice->isHidden());
        r.form->onEscAbandoned(why);
        QVERIFY2(!log.text().contains(QLatin1String("MsgESC")), qPrintable(log.text()));
        if (!logged.isEmpty()) QVERIFY2(log.text().contains(logged), qPrintable(log.text()));
        QVERIFY(!r.form->unlocked());
        QVERIFY(!r.form->outputsLive());
        QVERIFY(!r.form->stepButton(ZuESCAdjustmentForm::StepPowerOn)->isEnabled());
        QCOMPARE(notice->isHidden(), key.isEmpty());
        r.form->onEscReleased(false);
        if (key.isEmpty()) {
            QVERIFY(notice->isHidden());
            return;
        }
        QCOMPARE(notice->text(), key + "\nMsgESCStopPulseRefused");
        r.form->retranslate();
        QCOMPARE(notice->text(), key + "\nMsgESCStopPulseRefused");
        r.form->onEscReleased(true);
        QCOMPARE(notice->text(), key + "\nMsgESCStopPulseConfirmed");
        // The first click of a new unlock leaves it; the unlock itself clears it.
        r.click(ZuESCAdjustmentForm::StepScull, 30000);
        QVERIFY(!notice->isHidden());
        r.click(ZuESCAdjustmentForm::StepScull, 30001);
        QVERIFY(r.form->unlocked());
        QVERIFY(notice->isHidden());
    }

    // The help button shows the wizard's help page in either language.
    void helpPage()
    {
        Rig r;
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        r.form->findChild<QPushButton*>(QStringLiteral("btnDescMsgTip"))->click();
        QVERIFY(r.form->helpTip().tip() && !r.form->helpTip().tip()->isHidden());
        for (const char* language : { "en_US", "zh_CN" }) {
            ZuKeldroInstance::instance()->setLanguage(QLatin1String(language));
            QVERIFY(QFile::exists(r.form->helpTip().resourceName()));
        }
        ZuKeldroInstance::instance()->setLanguage(before);
    }

    // The wizard at its start and in the middle of a calibration, in English.
    void screenshots()
    {
        kvInitWidgetResources();
        for (const char* arrow : { ":/images/basic/UnAdjust.png", ":/images/basic/Adjust.png" })
            QVERIFY(!QPixmap(QLatin1String(arrow)).isNull());
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        Rig r;
        r.form->retranslate();
        QVERIFY(r.form->findChild<QLabel*>(QStringLiteral("LabMsgInfo"))->text().contains("propeller"));
        r.form->resize(804, 562);
        r.form->show();
        QTest::qWait(50);
        QVERIFY(paratest::saveScreenshot(r.form.get(), QStringLiteral("escadjust_start.png")));
        r.readyForPulses(10000);
        r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, 16010);
        r.form->onSendEndAdjust(true, ESC_ADJUST_MAX_THROTTLE);
        QTest::qWait(20);
        QVERIFY(paratest::saveScreenshot(r.form.get(), QStringLiteral("escadjust_mid.png")));
        r.form->onEscAbandoned();
        QCoreApplication::removeTranslator(&english);
    }

    // The stop notice in both languages, its longest form: whole, inside the wizard.
    void stopNoticeScreenshots()
    {
        kvInitWidgetResources();
        for (const char* language : { "en_US", "zh_CN" }) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(QLatin1String(language))));
            QCoreApplication::installTranslator(&translator);
            Rig r;
            r.form->retranslate();
            r.form->resize(804, 562);
            r.form->show();
            r.readyForPulses(10000);
            r.doubleClick(ZuESCAdjustmentForm::StepMaxOil, 16010);
            r.form->onSendEndAdjust(true, ESC_ADJUST_MAX_THROTTLE);
            r.form->onEscAbandoned(ZuEngineLayoutSettingForm::ReleaseNoStandbyReport);
            r.form->onEscReleased(false);
            QTest::qWait(50);
            QLabel* notice = r.form->stopNotice();
            QVERIFY(
                notice->text().contains(QCoreApplication::translate("ZuESCAdjustmentForm", "MsgESCStopPulseRefused")));
            QVERIFY(notice->text() != QStringLiteral("MsgESCStopNoStandbyReport\nMsgESCStopPulseRefused"));
            QVERIFY(notice->isVisible());
            // The wizard still fits the page it has in the window at 1000 x 700.
            QVERIFY(r.form->minimumSizeHint().height() <= 562);
            QCOMPARE(r.form->size(), QSize(804, 562));
            QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
            QVERIFY(r.form->rect().contains(QRect(notice->mapTo(r.form.get(), QPoint(0, 0)), notice->size())));
            QLabel* info = r.form->findChild<QLabel*>(QStringLiteral("LabMsgInfo"));
            QVERIFY(info->height() >= info->heightForWidth(info->width()));
            QVERIFY(!notice->geometry().intersects(info->geometry()));
            QVERIFY(paratest::saveScreenshot(
                r.form.get(), QStringLiteral("escadjust_stopped_%1.png").arg(QLatin1String(language))));
            QCoreApplication::removeTranslator(&translator);
        }
    }
};

KV_TEST(tst_ESCAdjustment)
#include "tst_escadjustment.moc"
