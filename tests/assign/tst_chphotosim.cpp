// The camera-trigger form against the simulated controller over UDP loopback: the camera
// channel and timing downloaded, edited, uploaded and read back on fixed wings (codes 44 and
// 42) and quad-planes, photo commands in the simulator's records, and the screenshots.
#include "chformlooks.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "ui_zuacactchphotoform.h"
#include "zuacactchphotoform.h"

#include "gncsimulator.h"
#include "userinput.h"

#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace paratest;

namespace {

// Puts a camera-trigger form on the bench's looper and adds it to the bench. When the bench has
// not started the constructor returns early and form stays null, so a test must check started
// before it uses form.
struct CameraRig : Bench {
    CameraRig(PROTOCOL_TYPE type, quint8 code, const QString& kv)
        : Bench(type, code, 2, 19, 0)
    {
        if (!started) return;
        form = std::make_unique<ZuACActCHPhotoForm>(nullptr, &looper, 9, kv);
        form->setProtocol(looper.fcsProtocol());
        form->updateGNCVerType();
        form->setPWMSBUSModel(1);
        add(form.get());
    }
    // The destructor body runs before form and the Bench base are destroyed, so the bench drops
    // its pointer while the form still exists. The check covers a bench that did not start.
    ~CameraRig()
    {
        if (form) remove(form.get());
    }
    std::unique_ptr<ZuACActCHPhotoForm> form;
};

const std::string kInfo = "Taluno.keldro.adjctrl.CameraInfoCtrlPara";

// Counts the photo records since the last clearRecorded(), so a test that sends several commands
// compares running totals.
int photos(const gncsim::Simulator& sim)
{
    int n = 0;
    for (const gncsim::Recorded& r : sim.recorded())
        n += r.id == 0xBD ? 1 : 0;
    return n;
}

} // namespace

class tst_ChPhotoSim : public QObject {
    Q_OBJECT

    chformtest::SimSetUp m_setUp;
    // A reference rather than a copy: the tests see whatever kvconfig holds after initTestCase has
    // called prepare().
    const QString& m_kv = m_setUp.kvconfig;

private slots:
    void initTestCase() { QVERIFY(m_setUp.prepare()); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::newRow("FW code 44") << 2 << 44;
        QTest::newRow("FW code 42") << 2 << 42;
        QTest::newRow("QP code 43") << 3 << 43;
    }
    void roundTrip()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        CameraRig rig(type, quint8(code), m_kv);
        QVERIFY(rig.started);
        ZuACActCHPhotoForm* form = rig.form.get();
        const std::string channel = form->cameraChannelKey().toStdString();
        // Camera times inside the configured ranges (ms).
        QVERIFY(rig.sim->setBlock(kInfo, QByteArray("\x64\x00\x20\x03", 4)));
        // The read comes before the edits so that the page copies start as the controller's own
        // bytes; the two comparisons below prove it.
        QVERIFY(clickAndWait(form, form->kit(), "btn_PhotoDownload", 0, 5000));
        QCOMPARE(form->kit()->pageCopy(ZuACActCHPhotoForm::Channel), rig.sim->block(channel));
        QCOMPARE(form->kit()->pageCopy(ZuACActCHPhotoForm::CameraInfo), rig.sim->block(kInfo));

        // A level trigger and new camera times.
        form->ui()->stackedWidget_Trigger->setCurrentIndex(1);
        kvtest::typeInto(form->ui()->spinBoxLTDefaultPWM, 1100);
        kvtest::typeInto(form->ui()->spinBoxLTPhotoPWM, 1900);
        // Picks a value the box does not show, so the edit is a real change: a box at 120 goes to
        // 130, any other value to 120. The hole time does the same with 500 and 510.
        form->ui()->spinBoxExpoDelay->setValue(form->ui()->spinBoxExpoDelay->value() == 120 ? 130 : 120);
        form->ui()->spinBoxHoleTime->setValue(form->ui()->spinBoxHoleTime->value() == 500 ? 510 : 500);
        QVERIFY(clickAndWait(form, form->kit(), "btn_PhotoUpload", 0, 5000));
        const QByteArray sent = rig.sim->block(channel);
        QCOMPARE(sent, form->kit()->pageCopy(ZuACActCHPhotoForm::Channel));
        // Byte 6 tells which end of the record holds the photo width: bytes 4 and 5 when it is
        // set, bytes 0 and 1 when it is zero. The pair is low byte first, so 1900 (0x076C) arrives
        // as 6C 07.
        const int photoAt = sent.at(6) ? 4 : 0;
        QCOMPARE(int(quint8(sent[photoAt]) | quint8(sent[photoAt + 1]) << 8), 1900);
        QCOMPARE(rig.sim->block(kInfo), form->kit()->pageCopy(ZuACActCHPhotoForm::CameraInfo));

        // This width is typed but not uploaded, so the box says 1500 while the controller still
        // holds 1900. That difference is what makes the next read ask before it replaces anything.
        kvtest::typeInto(form->ui()->spinBoxLTPhotoPWM, 1500);
        {
            // The read replaces the typed width once the user agrees.
            const paratest::BoxCatcher replace(QDialogButtonBox::Yes);
            QVERIFY(clickAndWait(form, form->kit(), "btn_PhotoDownload", 0, 5000));
            QCOMPARE(replace.texts.size(), 1);
        }
        QCOMPARE(form->ui()->spinBoxLTPhotoPWM->value(), 1900);
        QCOMPARE(form->ui()->stackedWidget_Trigger->currentIndex(), 1);
    }

    // One photo, then a series of ten 500 ms apart.
    void photosReachTheController()
    {
        CameraRig rig(PROTOCOL_FCS_FW, 42, m_kv);
        QVERIFY(rig.started);
        // Drops what starting the rig may have recorded, so the totals below count from zero: 1
        // after the single photo, 11 after the series.
        rig.sim->clearRecorded();
        rig.form->onPhotoOnce();
        KV_TRY_COMPARE(photos(*rig.sim), 1);
        rig.form->onPhotoTen();
        KV_TRY_COMPARE(photos(*rig.sim), 11);
        KV_TRY_VERIFY(!rig.form->photoTenTimer()->isActive());
        // Longer than the 500 ms between two photos of a series, so one shot too many would have
        // arrived before the total is checked again.
        QTest::qWait(700);
        QCOMPARE(photos(*rig.sim), 11);
    }

    void screenshots()
    {
        CameraRig rig(PROTOCOL_FCS_FW, 42, m_kv);
        QVERIFY(rig.started);
        ZuACActCHPhotoForm* form = rig.form.get();
        // Shown with the rising-edge default; then the level page.
        QVERIFY(saveScreenshot(shown(form), QStringLiteral("chphoto_edge.png")));
        form->onSwtTrigger();
        QVERIFY(saveScreenshot(shown(form), QStringLiteral("chphoto_level.png")));
        {
            const QStringList cut = chformtest::cutCaptions(form, QStringLiteral("chphoto"));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        }
    }
};

KV_TEST(tst_ChPhotoSim)
#include "tst_chphotosim.moc"
