// The mixing-matrix page against the simulated controller over UDP loopback: both tables down
// and up on FW (small and model 5 controllers) and QP (model 5, its VTOL type set first), with
// every third reply dropped, and the page's screenshots.
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "ui_zuctrllayoutmatrixform.h"
#include "zuctrllayoutmatrixform.h"

#include "gncsimulator.h"
#include "zucustommessagebox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace paratest;

namespace {

using Form = ZuCtrlLayoutMatrixForm;
// Block name under which the simulator holds the VTOL type; a std::string because the simulator's
// blocks are looked up by one.
const std::string kVtolKey = std::string(zucat::kKeyPrefix) + "VTOLType";

// Uses the page's own row key, so the simulator block and the entry in the parameter store always
// carry the same name for an id.
std::string keyOf(int id)
{
    return Form::matrixRowKey(id).toStdString();
}

// Lists the row ids of one table in table order. PWM has 176 to 185, and a big controller adds 196
// to 199, so PWM table row 12 is id 198, not 188. SBUS has 186 to 195 whatever `big` says.
QList<int> tableIds(bool pwm, bool big)
{
    QList<int> ids;
    if (!pwm) {
        for (int id = 186; id <= 195; ++id)
            ids << id;
        return ids;
    }
    for (int id = 176; id <= 185; ++id)
        ids << id;
    if (big)
        for (int id = 196; id <= 199; ++id)
            ids << id;
    return ids;
}

// A row of distinct coefficients for each id.
QByteArray rowFor(int id)
{
    QByteArray b(7, '\0');
    // The modulo keeps each value within -100 to 100, which fits a signed byte. For id 177, column
    // 2: 1239 + 26 = 1265, 1265 % 201 = 59, giving -41. First columns differ between all ids in
    // use, so swapped rows are noticed.
    for (int c = 0; c < 7; ++c)
        b[c] = char(qint8((id * 7 + c * 13) % 201 - 100));
    return b;
}

// The page on a simulator of the configuration (firmware code and 2.19.0); requests leave on a
// 10 ms tick.
struct MatrixRig : Bench {
    MatrixRig(int type, quint8 code, int dropEveryNth = 0)
        : Bench(config(type, code, dropEveryNth), tVer { code, 2, 19, 0 }, 10)
    {
        // Without a running bench the page stays null, so a test must check `started` before it
        // touches `page`.
        if (!started) return;
        page = std::make_unique<Form>(nullptr, &looper, QStringLiteral("no-such-kvconfig.xml"));
        page->setProtocol(looper.fcsProtocol());
        page->updateGNCVerType();
        add(page.get());
    }
    ~MatrixRig()
    {
        // Runs while the page and the Bench base are both still alive; members and base are
        // destroyed only after this body.
        if (page) remove(page.get());
    }
    // Static because it supplies an argument for the Bench constructor, before any member of the
    // rig exists. The firmware numbers here must agree with the tVer passed beside it.
    static gncsim::Config config(int type, quint8 code, int drop)
    {
        gncsim::Config c = gncsim::defaultConfig(protocolTypeOf(type).value());
        c.telemetryPeriodMs = 0;
        c.firmwareCode = code;
        c.major = 2;
        c.minor = 19;
        c.patch = 0;
        c.faults.dropEveryNth = drop;
        return c;
    }
    bool run(bool download, bool pwm, int waitMs)
    {
        // Both buttons are set because a radio button in an exclusive group cannot be unchecked
        // directly; checking the other one makes the switch.
        page->ui()->rBtnPWM->setChecked(pwm);
        page->ui()->rBtnSBUS->setChecked(!pwm);
        return clickAndWait(page.get(), page->kit(), download ? "btn_ACDownload" : "btn_ACUpload",
            pwm ? Form::GPwm : Form::GSbus, waitMs);
    }
    std::unique_ptr<Form> page;
};

// Runs every batch step of the page in one direction as the batch owner does: each report
// starts the next step.
struct PageBatch : IDownUpTaskHandler {
    explicit PageBatch(Form* f)
        : f(f)
    {
        f->setTaskHandler(this);
    }
    ~PageBatch() { f->setTaskHandler(nullptr); }
    // Returns true only if every step reported in time and none failed. The counters are cleared
    // before the first step, so one object can run a download and then an upload. With no steps
    // the wait is met at once.
    bool run(bool isDownload)
    {
        down = isDownload;
        ++run_;
        ok = failed = next = 0;
        f->setTaskMode(isDownload ? DOWNUP_TASK_DOWNLOAD_ALL : DOWNUP_TASK_UPLOAD_ALL);
        total = f->taskStepCount(isDownload);
        step();
        const bool done = kvtest::waitProgress(
            [this] { return ok + failed == total; }, [this] { return ok + failed; }, kvtest::kStallMs, "batch steps");
        f->setTaskMode(DOWNUP_TASK_MANUAL);
        return done && failed == 0;
    }
    void step()
    {
        // A step that refuses to start is counted as failed here, and the next is tried straight
        // away. If step 4 is refused, `failed` goes up by one and step 5 starts; otherwise the
        // chain would stop and the wait would stall.
        if (next < total && !f->startTaskStep(down, next++)) {
            ++failed;
            step();
        }
    }
    void onTaskStepSucceeded(bool) override
    {
        ++ok;
        queueStep();
    }
    void onTaskStepFailed(bool) override
    {
        ++failed;
        queueStep();
    }
    bool startDownloadAll() override { return true; }
    bool startUploadAll() override { return true; }
    // A next step queued by the run before does not start in this one.
    void queueStep()
    {
        const int run = run_;
        // The zero timer lets the page finish its report before the next step starts from the
        // event loop. With `context` as receiver, a pending call dies with this object.
        QTimer::singleShot(0, &context, [this, run] {
            if (run == run_) step();
        });
    }

    // Not owned; it must outlive this object, whose destructor still calls it.
    Form* f;
    // Number of the current run, copied into each queued step to recognise stale ones.
    int run_ = 0;
    QObject context;
    bool down = true;
    int total = 0, next = 0, ok = 0, failed = 0;
};

// Copies a row out of the page's matrix. One array serves both tables, indexed from id 176, so id
// 189 is entry 13.
QByteArray curRow(const Form* f, int id)
{
    return QByteArray(reinterpret_cast<const char*>(f->curMatrix()[id - 176]), 7);
}

} // namespace

class tst_CtrlLayoutMatrixSim : public QObject {
    Q_OBJECT

private slots:
    // Answers every message box with Yes, since a modal box would otherwise wait for a user.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Yes)); }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    void roundTrips_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("drop");
        // Type 2 is the FW controller and 3 the QP one; code 42 has the 14-row PWM table, 44 the
        // 10-row one.
        QTest::newRow("FW 44") << 2 << 44 << 0;
        QTest::newRow("FW 42") << 2 << 42 << 0;
        QTest::newRow("QP 42") << 3 << 42 << 0;
        QTest::newRow("QP 42 every third reply dropped") << 3 << 42 << 3;
    }
    void roundTrips()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(int, drop);
        MatrixRig rig(type, quint8(code), drop);
        QVERIFY(rig.started);
        const bool big = code == 42;
        if (type == 3) QVERIFY(rig.sim->setBlock(kVtolKey, QByteArray(1, char(5))));
        // The pattern is put only into the simulator, so the page can match it later only by
        // downloading.
        for (bool pwm : { true, false })
            for (int id : tableIds(pwm, big))
                QVERIFY(rig.sim->setBlock(keyOf(id), rowFor(id)));
        // A dropped reply's time-out comes at once (the kit's real one: tst_AdvSim::fwChainRetryAndGiveUp).
        SimLossTimer* timer = drop ? lossTimer(rig.page->kit(), rig.sim.get()) : nullptr;
        const int wait = drop ? 20000 : 8000;
        for (bool pwm : { true, false }) {
            QVERIFY(rig.run(true, pwm, wait));
            for (int id : tableIds(pwm, big)) {
                QCOMPARE(curRow(rig.page.get(), id), rowFor(id));
                QVERIFY(ZuKeldroInstance::instance()->paraManage.isParaValid(Form::matrixRowKey(id)));
            }
        }
        // Edit a cell of each table, then upload both.
        rig.page->setCellValue(rig.page->ui()->tableWidget_PWM, 1, 2, 12);
        // SBUS row 3 is id 189, whose first cell held 17, and PWM row 1 is id 177, whose third
        // cell held -41. Both edits therefore change a value.
        rig.page->setCellValue(rig.page->ui()->tableWidget_SBUS, 3, 0, -9);
        for (bool pwm : { true, false }) {
            QVERIFY(rig.run(false, pwm, wait));
            for (int id : tableIds(pwm, big)) {
                QCOMPARE(rig.sim->block(keyOf(id)), curRow(rig.page.get(), id));
                int size = 0;
                // The store must follow the upload too; `size` is filled by the call, so a wrong
                // length also fails the comparison.
                const uchar* held = ZuKeldroInstance::instance()->paraManage.getParaData(Form::matrixRowKey(id), size);
                QCOMPARE(QByteArray(reinterpret_cast<const char*>(held), size), curRow(rig.page.get(), id));
            }
        }
        // Fixed values are checked as well, because the comparisons above would also pass if the
        // edits had never reached the page.
        QCOMPARE(int(qint8(rig.sim->block(keyOf(177)).at(2))), 12);
        QCOMPARE(int(qint8(rig.sim->block(keyOf(189)).at(0))), -9);
        if (type == 3) QCOMPARE(rig.sim->block(kVtolKey), QByteArray(1, char(5)));
        if (timer) {
            // Every dropped reply was waited for with the kit's time-out and sent again.
            QCOMPARE(timer->lastMs, 1000);
            const quint64 dropped = rig.sim->counters().repliesDropped;
            // Proves that the run really lost replies; otherwise the next check would hold
            // trivially.
            QVERIFY(dropped > 0);
            QVERIFY(quint64(timer->timeouts) >= dropped);
        }
    }

    // Download-all and upload-all of every row and the quad-plane pair.
    void batchRoundTrip()
    {
        MatrixRig rig(3, 42);
        QVERIFY(rig.started);
        QVERIFY(rig.sim->setBlock(kVtolKey, QByteArray(1, char(6))));
        for (bool pwm : { true, false })
            for (int id : tableIds(pwm, true))
                QVERIFY(rig.sim->setBlock(keyOf(id), rowFor(id)));
        PageBatch batch(rig.page.get());
        QVERIFY(batch.run(true));
        // 14 PWM rows and 10 SBUS rows make 24 steps, and the quad-plane pair takes one more.
        QCOMPARE(batch.total, 25);
        for (bool pwm : { true, false })
            for (int id : tableIds(pwm, true))
                QCOMPARE(curRow(rig.page.get(), id), rowFor(id));
        // Row 12 lies in the added range, so this edit must arrive at id 198, where the pattern
        // had -82.
        rig.page->setCellValue(rig.page->ui()->tableWidget_PWM, 12, 3, 33);
        QVERIFY(batch.run(false));
        for (bool pwm : { true, false })
            for (int id : tableIds(pwm, true))
                QCOMPARE(rig.sim->block(keyOf(id)), curRow(rig.page.get(), id));
        QCOMPARE(int(qint8(rig.sim->block(keyOf(198)).at(3))), 33);
        QCOMPARE(rig.sim->block(kVtolKey), QByteArray(1, char(6)));
    }

    void screenshots()
    {
        MatrixRig rig(2, 42);
        QVERIFY(rig.started);
        Form* f = rig.page.get();
        shown(f);
        f->onFLYTButtonClicked(256, true);
        QVERIFY(saveScreenshot(f, QStringLiteral("matrix_fw256_noflap.png")));
        f->ui()->chBoxFlap->setChecked(true);
        // setChecked does not emit clicked, so the slot is called by hand.
        f->on_chBoxFlap_clicked(true);
        QVERIFY(saveScreenshot(f, QStringLiteral("matrix_fw256_flap.png")));
        f->onFLYTButtonClicked(262, true);
        f->ui()->chBoxHTail->setChecked(true);
        f->on_chBoxHTail_clicked(true);
        QVERIFY(saveScreenshot(f, QStringLiteral("matrix_fw262_htail.png")));
        f->onFLYTButtonClicked(263, true);
        QVERIFY(saveScreenshot(f, QStringLiteral("matrix_pwm14.png")));
        f->ui()->rBtnSBUS->setChecked(true);
        f->onFLYTButtonClicked(263, true);
        QVERIFY(saveScreenshot(f, QStringLiteral("matrix_sbus.png")));
        f->hide();
    }

    void screenshotSmallController()
    {
        MatrixRig small(2, 44);
        QVERIFY(small.started);
        shown(small.page.get());
        small.page->onFLYTButtonClicked(263, true);
        // isVisible is true only when the parents are shown too, hence the page is shown first.
        QVERIFY(small.page->ui()->tableWidget_PWM->isVisible());
        QVERIFY(saveScreenshot(small.page.get(), QStringLiteral("matrix_pwm10.png")));
        small.page->hide();
    }

    void screenshotQp518()
    {
        MatrixRig rig(3, 42);
        QVERIFY(rig.started);
        shown(rig.page.get());
        rig.page->onFLYTButtonClicked(518, true);
        QVERIFY(saveScreenshot(rig.page.get(), QStringLiteral("matrix_qp518.png")));
    }
};

KV_TEST(tst_CtrlLayoutMatrixSim)
#include "tst_ctrllayoutmatrixsim.moc"
