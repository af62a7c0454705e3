// The taxi landing and take-off pages against the simulated controller over UDP loopback:
// the landing chain at firmware 2.18.12, 2.18.13 and 2.19.0, a lost reply and a silent
// controller; the take-off round trip; download-all then upload-all through the container;
// both pages drawn with data and charts.
#include "../widgets/widgettest.h"
#include "batchdriver.h"
#include "fwparacfgpageform.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "telemetrychartpanel.h"
#include "ui_zutaxiinglandingform.h"
#include "ui_zutaxiingtakeoffform.h"
#include "zucustommessagebox.h"
#include "zuresources.h"
#include "zutaxiinglandingform.h"
#include "zutaxiingtakeoffform.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

// Runs the two taxi pages inside their container against a simulated controller and compares the
// copies of a parameter block: the page's boxes, the registry and the simulator's own block. A
// test builds a Rig, sets blocks or faults in the simulator, clicks a page button (or runs a
// batch), waits for the transfer to end and then compares bytes. Download carries a block from the
// simulator to the registry and the boxes; upload carries the boxes' edits back. The registry and
// the controller version live in a process-wide instance, so the Rig resets the one when it starts
// and the other when it ends.
const std::string kLanding = std::string(zucat::kKeyPrefix) + "FWLandingCtrlPara";
const std::string kLandingEx = std::string(zucat::kKeyPrefix) + "FWLandingCtrlParaEx";
const std::string kTakeOff = std::string(zucat::kKeyPrefix) + "FWTakeOffCtrlPara";

// Takes a deep copy, so a value read earlier stays as it was when a later transfer rewrites the
// registry. A null pointer from the registry gives an empty array, which then fails a comparison
// instead of crashing the test.
QByteArray registryBlock(const std::string& key)
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(QString::fromStdString(key), size);
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

using paratest::floatAt;

// Nine take-off floats: the carried members (0 and 28) off zero, the shown ones in range.
QByteArray takeOffBlock(float taxiPitch)
{
    // The byte offset is four times the index: taxiPitch is v[1] at byte 4, the carried 0.75 is
    // v[7] at byte 28, and 1.1 is v[8] at byte 32.
    const float v[9] = { 5.f, taxiPitch, 18.f, 30.f, 8.f, 1.25f, 35.f, 0.75f, 1.1f };
    return QByteArray(reinterpret_cast<const char*>(v), sizeof v);
}

// Numbers the bytes from the given index on, so that a tail that was wiped or shifted no longer
// compares equal. With from = 8 a 24-byte block gets 0x29 at byte 8 up to 0x38 at byte 23, and
// bytes 0-7 keep their values. The block comes by value, so the caller's copy is untouched.
QByteArray seeded(QByteArray b, int from)
{
    for (int i = from; i < b.size(); ++i)
        b[i] = char(0x21 + i);
    return b;
}

// An FW controller of firmware 2.minor.patch and the container built on its loop.
struct Rig {
    Rig(int minor, int patch)
        : bench(PROTOCOL_FCS_FW, 41, 2, quint8(minor), quint8(patch))
    {
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_FW);
        // After a failed start the container and both page pointers stay null, so a test has to
        // check bench.started before it touches them.
        if (!bench.started) return;
        // The extension block inside the page's ranges (slope 3.5, altimeter 30).
        const float slope = 3.5f;
        // Six bytes: the slope float in 0-3, then a 16-bit value in 4-5, low byte first. Setting
        // ex[4] to 30 and leaving ex[5] at zero gives 30.
        QByteArray ex(6, '\0');
        ex.replace(0, 4, reinterpret_cast<const char*>(&slope), 4);
        ex[4] = char(30);
        bench.sim->setBlock(kLandingEx, ex);
        container = std::make_unique<FWParaCfgPageForm>(nullptr, &bench.looper);
        container->updateGNCVerType();
        landing = qobject_cast<ZuTaxiingLandingForm*>(container->rowPage(FWParaCfgPageForm::RowTaxiLanding));
        takeOff = qobject_cast<ZuTaxiingTakeOffForm*>(container->rowPage(FWParaCfgPageForm::RowTaxiTakeOff));
    }
    ~Rig()
    {
        // The container goes first, while the bench's looper that it was given still exists. The
        // version is then put back to zeros, because the instance outlives the rig and the next
        // test would start with this one's version.
        container.reset();
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
    void show(QWidget* page)
    {
        container->children().setCurrent(container->children().indexOf(page));
        container->resize(1000, 660);
        container->show();
    }
    paratest::Bench bench;
    std::unique_ptr<FWParaCfgPageForm> container;
    ZuTaxiingLandingForm* landing = nullptr;
    ZuTaxiingTakeOffForm* takeOff = nullptr;
};

} // namespace

class tst_FWTaxiSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvInitWidgetResources();
        // Message boxes get their Ok by themselves; a modal box waiting for a click would hold up
        // the run.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }

    void landingByVersion_data()
    {
        // The rows stand on both sides of the change from 8 to 24 bytes. 2.19.0 has a patch number
        // below 13, so a choice made on the patch alone, without the minor number, would fail
        // there.
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<int>("wireSize");
        QTest::newRow("2.18.12") << 18 << 12 << 8;
        QTest::newRow("2.18.13") << 18 << 13 << 24;
        QTest::newRow("2.19.0") << 19 << 0 << 24;
    }
    // Download, edit, upload: the controller holds what was sent, in the form its firmware
    // carries; an unedited round trip keeps both blocks.
    void landingByVersion()
    {
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(int, wireSize);
        Rig r(minor, patch);
        QVERIFY(r.bench.started);
        QVERIFY(r.landing);
        // Bytes 0-7 keep the simulator's values, and the numbered ones start where the 8-byte form
        // ends. An 8-byte upload that disturbed the rest of the controller's block would show up
        // below.
        const QByteArray controller = seeded(r.bench.sim->block(kLanding), 8);
        QVERIFY(r.bench.sim->setBlock(kLanding, controller));
        r.show(r.landing);
        Ui::ZuTaxiingLandingForm* ui = r.landing->form();
        QVERIFY(paratest::clickAndWait(r.landing, r.landing->kit(), "btn_LPDownload", 0, 5000));
        QCOMPARE(r.landing->isFullLength(), wireSize == 24);
        // The short form brings 8 bytes, so the registry's remaining bytes have no counterpart
        // from the controller and are left out of the comparison.
        QCOMPARE(registryBlock(kLanding).left(wireSize), controller.left(wireSize));
        QCOMPARE(registryBlock(kLandingEx), r.bench.sim->block(kLandingEx));
        QCOMPARE(ui->spinBox_LandVelValue->value(), 1.5);

        ui->spinBox_LandVelValue->setValue(2.75);
        ui->spinBox_SlopeToDropHeightThValue->setValue(11.5);
        ui->spinBox_RelAltimeterSignalThValue->setValue(66);
        QVERIFY(paratest::clickAndWait(r.landing, r.landing->kit(), "btn_LPUpload", 0, 5000));
        const QByteArray stored = r.bench.sim->block(kLanding);
        QCOMPARE(floatAt(stored, 0), 2.75f);
        // Of this block only the first float was edited. At 2.18.12 bytes 4-7 travelled and came
        // back equal, while bytes 8 on were not sent and must still hold their numbers.
        QCOMPARE(stored.mid(4), controller.mid(4));
        const QByteArray ex = r.bench.sim->block(kLandingEx);
        QCOMPARE(floatAt(ex, 0), 11.5f);
        // The casts to quint8 matter where char is signed: a byte above 127 would otherwise extend
        // its sign into the upper bits. Here 66 is low byte 66 and high byte 0.
        QCOMPARE(int(quint8(ex[4])) | int(quint8(ex[5])) << 8, 66);
        QCOMPARE(registryBlock(kLandingEx), ex);

        // A second round trip with no edit between: a value rounded by its box and written back
        // would change the stored bytes.
        QVERIFY(paratest::clickAndWait(r.landing, r.landing->kit(), "btn_LPDownload", 0, 5000));
        QVERIFY(paratest::clickAndWait(r.landing, r.landing->kit(), "btn_LPUpload", 0, 5000));
        QCOMPARE(r.bench.sim->block(kLanding), stored);
        QCOMPARE(r.bench.sim->block(kLandingEx), ex);
    }

    // One lost reply of 56: the timer asks again and the chain ends well.
    void landingReplyLost()
    {
        Rig r(19, 0);
        QVERIFY(r.bench.started);
        gncsim::Faults f;
        // Each entry pairs a record id with the number of replies to drop. With 1, the answer to
        // the repeated request gets through.
        f.dropDownloadReplies = { { paratest::wireIdOf("FWLandingCtrlPara", PROTOCOL_FCS_FW), 1 } };
        r.bench.sim->setFaults(f);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(paratest::clickAndWait(r.landing, r.landing->kit(), "btn_LPDownload", 0, 5000));
        // The lower bound shows that the chain really waited for its timer; a shorter time would
        // mean the transfer ended without the wait.
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(r.bench.sim->counters().repliesDropped, quint64(1));
        QCOMPARE(registryBlock(kLanding), r.bench.sim->block(kLanding));
    }

    // A silent controller: four requests of 56, then the chain stops quietly, buttons enabled.
    void landingSilent()
    {
        Rig r(19, 0);
        QVERIFY(r.bench.started);
        gncsim::Faults f;
        // A hundred is far more than the four requests the page makes, so none of them is
        // answered.
        f.dropDownloadReplies = { { paratest::wireIdOf("FWLandingCtrlPara", PROTOCOL_FCS_FW), 100 } };
        r.bench.sim->setFaults(f);
        paratest::BoxCatcher boxes;
        // The spy is connected before the click, so the signal cannot come unseen.
        QSignalSpy abandoned(r.landing->kit(), &ZuParaPageKit::transferAbandoned);
        r.landing->form()->btn_LPDownload->click();
        QVERIFY(kvtest::waitSignal(abandoned));
        QCOMPARE(r.bench.sim->counters().repliesDropped, quint64(4));
        QVERIFY(r.landing->form()->btn_LPDownload->isEnabled());
        QVERIFY(boxes.texts.isEmpty());
    }

    // Take-off: download, edit, upload; the carried members travel unchanged.
    void takeOffRoundTrip()
    {
        Rig r(19, 0);
        QVERIFY(r.bench.started);
        QVERIFY(r.takeOff);
        const QByteArray controller = takeOffBlock(2.f);
        QVERIFY(r.bench.sim->setBlock(kTakeOff, controller));
        r.show(r.takeOff);
        QVERIFY(paratest::clickAndWait(r.takeOff, r.takeOff->kit(), "btn_ParaDownload", 0, 5000));
        QCOMPARE(registryBlock(kTakeOff), controller);
        Ui::ZuTaxiingTakeOffForm* ui = r.takeOff->form();
        ui->spinBox_TaxiPitchValue->setValue(4.25);
        ui->spinBox_WheelBaseValue->setValue(1.5);
        QVERIFY(paratest::clickAndWait(r.takeOff, r.takeOff->kit(), "btn_ParaUpload", 0, 5000));
        const QByteArray stored = r.bench.sim->block(kTakeOff);
        QCOMPARE(floatAt(stored, 4), 4.25f);
        QCOMPARE(floatAt(stored, 32), 1.5f);
        // The two edited floats are taken from the stored block, since their values were checked
        // just above; the comparison then proves that the other 28 bytes, the carried members
        // among them, did not change.
        QByteArray expected = controller;
        expected.replace(4, 4, stored.mid(4, 4)).replace(32, 4, stored.mid(32, 4));
        QCOMPARE(stored, expected);
    }

    // Download-all then upload-all through the container leave the controller's blocks as
    // they were; both pages drawn with data and charts.
    void batchThroughContainer()
    {
        Rig r(19, 0);
        QVERIFY(r.bench.started);
        QVERIFY(r.bench.sim->setBlock(kTakeOff, takeOffBlock(2.5f)));
        QByteArray before[3];
        const std::string keys[3] = { kLanding, kLandingEx, kTakeOff };
        for (int i = 0; i < 3; ++i)
            before[i] = r.bench.sim->block(keys[i]);
        paratest::BatchDriver batch(r.container.get());
        QElapsedTimer clock;
        clock.start();
        const bool downloaded = batch.run(true);
        // The time is logged before the result is checked, so a failed download still reports how
        // long it took.
        qInfo("download-all of the FW container (%d steps): %lld ms", batch.total, clock.elapsed());
        QVERIFY(downloaded);
        // The upload must follow a good download: it sends back what the download brought, and
        // that is why the blocks can be compared with their first copies.
        QVERIFY(batch.run(false));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(r.bench.sim->block(keys[i]), before[i]);
            QCOMPARE(registryBlock(keys[i]), before[i]);
        }

        DispatchedTelemetryData d {};
        for (int i = 0; i < 60; ++i) {
            d.updateKind = 8;
            const qint16 values[6] = { qint16(10 * i - 300), qint16(-5 * i), qint16(3 * i), qint16(200 - 8 * i),
                qint16(150 - 4 * i), qint16(2 * i) };
            const int offsets[6] = { 60, 31, 52, 62, 64, 66 };
            // memcpy because offset 31 is odd, and a qint16 written through a cast pointer there
            // would be misaligned.
            for (int k = 0; k < 6; ++k)
                std::memcpy(d.fw.hfRecord + offsets[k], &values[k], 2);
            // Runs from 60 to 119. The take-off page shows this byte less 100, so the rudder goes
            // from -40 to 19 and its curve crosses zero.
            d.fw.hfRecord[80] = quint8(60 + i);
            emit r.container->readyDispatchTelemetry(d);
        }
        r.show(r.landing);
        QVERIFY(r.landing->chartPanel()->chart());
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(r.container.get(), QStringLiteral("fw_taxiingland"))));
        r.show(r.takeOff);
        QVERIFY(r.takeOff->chart(ZuTaxiingTakeOffForm::TurnRateRud)->chart());
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(r.container.get(), QStringLiteral("fw_taxiingtakeoff"))));
    }
};

KV_TEST(tst_FWTaxiSim)
#include "tst_fwtaxisim.moc"
