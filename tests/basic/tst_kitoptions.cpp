// The kit's variation points, each once, its rules, and the vibration page's own departures.
#include "../core/coretestsupport.h"
#include "kvtest.h"
#include "testpages.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <cstring>

using namespace paratest;

// Needed so that a log description can be a column of the test data and be fetched again in
// transferLogLines. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ZuTransferLog)

namespace {

// Packs the values as the raw four-byte floats of the host, without any separator or length. Six
// values, as in kLowPass, give 24 bytes.
QByteArray floats(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values)
        b.append(reinterpret_cast<const char*>(&v), sizeof v);
    return b;
}

// Reads the float with index i, not the one at byte i: index 4 starts at byte 16. The bytes are
// copied because the buffer need not be aligned for a float. Nothing checks the length, so the
// caller must keep 4 * i + 4 within it.
float nthFloat(const QByteArray& b, int i)
{
    float v;
    std::memcpy(&v, b.constData() + 4 * i, sizeof v);
    return v;
}

// Takes the first conformance page for the MR type and the second for any other type. The function
// that finds the kit comes from the first entry in both cases.
std::unique_ptr<Harness> vibHarness(PROTOCOL_TYPE vehicleType = PROTOCOL_FCS_MR)
{
    return makeHarness(
        conformancePages()[vehicleType == PROTOCOL_FCS_MR ? 0 : 1].make, conformancePages()[0].kit, vehicleType);
}

// Both arguments are captured by value, so the factory does not depend on the caller's variables.
// The registry is prepared for the vehicle type before the page is built. The adjust function lets
// a test change the descriptor without a page class of its own.
std::unique_ptr<Harness> attitudeHarness(
    ZuTransferOptions options = ZuTransferOptions(), std::function<void(ZuParaPageDesc&)> adjust = {})
{
    return makeHarness(
        [options, adjust](const QString& kv, PROTOCOL_TYPE type) {
            prepareRegistry(type);
            return static_cast<QWidget*>(new AttitudeTestPage(kv, type, options, adjust));
        },
        [](QWidget* w) { return static_cast<AttitudeTestPage*>(w)->kit; }, PROTOCOL_FCS_MR);
}

// The second byte, 0x2A, is the 42 that spinBox_VibSuppValue shows. The length is given
// explicitly, so the array holds exactly these two bytes.
const QByteArray kImu("\x03\x2A", 2);
// Three gyroscope cut-offs come first, then three accelerometer cut-offs. The largest of the first
// three is 25, which the sloshing box shows as 40 - 25 = 15.
const QByteArray kLowPass = floats({ 20, 25, 22, 30, 31, 32 });

// Keeps each report as one string of token, direction and result, with the flags written as 1 or
// 0. A successful download with token 7 becomes 7:1:1, so a test can compare order and number of
// reports in a single step.
class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64 token, bool isDownload, bool succeeded) override
    {
        reports << QString::fromLatin1("%1:%2:%3").arg(token).arg(isDownload).arg(succeeded);
    }
    QStringList reports;
};

// Returns null if the page has no button of that name. The tests dereference the result at once,
// so the name must match the page's object name exactly.
QPushButton* button(Harness& h, const char* name)
{
    return h.page->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class tst_KitOptions : public QObject {
    Q_OBJECT

private slots:
    // Message boxes are answered with Ok for the whole class, so a test does not stop at a box it
    // does not care about. Tests that need the texts or another answer create a BoxCatcher.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void defaultRangesWithoutKvconfig()
    {
        auto h = vibHarness();
        QCOMPARE(h->page->findChild<QLabel*>(QStringLiteral("label_VibSuppRange"))->text(), QStringLiteral("0~100"));
        QCOMPARE(
            h->page->findChild<QLabel*>(QStringLiteral("label_VSSloshSuppRange"))->text(), QStringLiteral("0~99.99"));
    }

    // Timer option: a request goes out four times, 1000 ms apart, then the page gives up silently.
    void timerRetriesThenAbandons()
    {
        auto h = vibHarness();
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        QSignalSpy abandoned(h->kit, &ZuParaPageKit::transferAbandoned);
        h->kit->startDownload(0);
        QVERIFY(!button(*h, "btn_VIBSDownload")->isEnabled());
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(h->sent.size(), i + 1);
            QCOMPARE(h->timer->lastMs, 1000);
            QVERIFY(h->timer->active);
            // Calling the handler directly stands for the elapsed second, so the test need not
            // wait. The first three calls send the request again; the fourth sends nothing and
            // gives up, which is why the count is still 4 after the loop.
            h->kit->onTimeout();
        }
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(h->kit->currentId(), 244);
        // Giving up is told by its own signal. transferEnded stays silent here, unlike in the
        // wrong-size case below, so code that waits for the end of a transfer must handle both.
        QCOMPARE(abandoned.size(), 1);
        QCOMPARE(ended.size(), 0);
        QVERIFY(button(*h, "btn_VIBSDownload")->isEnabled());
        QVERIFY(button(*h, "btn_VIBSUpload")->isEnabled());
    }

    // With a timer a reply of the wrong size is a failed attempt; the fourth ends the chain red.
    void timerCountsWrongSizes()
    {
        auto h = vibHarness();
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startDownload(0);
        // Three bytes arrive where the structure has two. The first three replies each cause a new
        // request, so four go out in all, and the fourth reply ends the transfer through
        // transferEnded, whose third argument is the success flag.
        for (int i = 0; i < 4; ++i)
            h->reply(downloadReply(PROTOCOL_FCS_MR, 244, QByteArray(3, '\1')));
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
    }

    // A reply is taken only for the request in flight: 248 while 244 is asked is ignored.
    void replyMustMatchTheRequestInFlight()
    {
        auto h = vibHarness();
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, 248, QByteArray(2, '\7')));
        QCOMPARE(h->kit->currentId(), 244);
        // Still one request: the foreign reply is dropped altogether and does not count as a
        // failed attempt, which would have sent 244 again.
        QCOMPARE(h->sent.size(), 1);
        QCOMPARE(h->kit->pageCopy(0), QByteArray(2, '\0'));
        h->reply(downloadReply(PROTOCOL_FCS_MR, 244, kImu));
        // Accepting the awaited structure moves the chain on to the next one of the group, so 248
        // is now the request in flight.
        QCOMPARE(h->kit->currentId(), 248);
    }

    void repliesIgnoredWhileIdle()
    {
        auto h = vibHarness();
        h->reply(downloadReply(PROTOCOL_FCS_MR, 244, kImu));
        QCOMPARE(h->kit->pageCopy(0), QByteArray(2, '\0'));
    }

    // Refusal option ResendRestoredThenFail: the restored values go out again; even an accepted
    // resend ends the transfer as a failure and the next structure is not sent.
    void refusalResendsRestoredThenFails()
    {
        auto h = vibHarness();
        // The downloaded values are the ones a refusal goes back to. The edit to 60 below then
        // differs from them, so the two sends can be told apart: 0x3C for the edit, 0x2A for the
        // restored 42.
        h->download(0, { kImu, kLowPass });
        auto* vib = h->page->findChild<QSpinBox*>(QStringLiteral("spinBox_VibSuppValue"));
        vib->setValue(60);
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        const int before = h->sent.size();
        h->kit->startUpload(0);
        QCOMPARE(parseRequest(h->sent.last()).bytes, QByteArray("\x03\x3C", 2));
        // A code other than 0 is a refusal. The page first puts 42 back into the box and then
        // sends again, so the resend carries the restored bytes and not the edited ones.
        h->reply(uploadAck(PROTOCOL_FCS_MR, 244, 1));
        QCOMPARE(vib->value(), 42);
        QCOMPARE(parseRequest(h->sent.last()).bytes, kImu);
        h->reply(uploadAck(PROTOCOL_FCS_MR, 244, 0));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        // Two sends since the start: the edited values and the restored ones. A third would mean
        // that the chain had gone on to structure 248 in spite of the refusal.
        QCOMPARE(h->sent.size(), before + 2);
    }

    // Refusal option EndAsFailure: widgets back to the registry's values, the page's box, red.
    void refusalEndsAsFailure()
    {
        auto h = attitudeHarness();
        // The structure is nine floats, 36 bytes, and the first is the pitch gain. The box shows
        // ten times the value on the wire, so 2.5 appears as 25.0.
        QByteArray bytes(36, '\0');
        const float kp = 2.5f;
        std::memcpy(bytes.data(), &kp, 4);
        h->download(0, { bytes });
        auto* pitch = h->page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_PitchContrlValue"));
        QCOMPARE(pitch->value(), 25.0);
        pitch->setValue(30);
        // Created only after the download, so the list holds just the boxes of the upload. The
        // comparison at the end also proves that exactly one box was shown.
        BoxCatcher boxes;
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startUpload(0);
        h->reply(uploadAck(PROTOCOL_FCS_MR, 17, 5));
        QCOMPARE(pitch->value(), 25.0);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        QCOMPARE(boxes.texts, QStringList() << h->kit->text("MsgUploadingMRAttitudeParaFailed"));
    }

    // An acknowledgement of another vehicle type ends the transfer as a failure, buttons enabled.
    void foreignAcknowledgementEndsAsFailure()
    {
        auto h = vibHarness();
        h->download(0, { kImu, kLowPass });
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startUpload(0);
        QVERIFY(!button(*h, "btn_VIBSUpload")->isEnabled());
        // The id matches and code 0 would mean acceptance, so only the vehicle type makes this a
        // failure. The button checks around it show that the upload button is locked during the
        // transfer and released at its end.
        h->reply(uploadAck(PROTOCOL_FCS_FW, 244, 0));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        QVERIFY(button(*h, "btn_VIBSUpload")->isEnabled());
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
    }

    // What a failed download leaves on a page without timer: still downloading, or idle.
    void failedDownloadState_data()
    {
        // The enum values travel as int, so the columns need no metatype of their own. They are
        // cast back where the options are filled.
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("state");
        QTest::newRow("stay") << int(ZuTransferOptions::StayDownloading) << int(PARA_TRANS_DOWNLOAD);
        QTest::newRow("idle") << int(ZuTransferOptions::BackToIdle) << int(PARA_TRANS_IDLE);
    }
    void failedDownloadState()
    {
        QFETCH(int, option);
        QFETCH(int, state);
        ZuTransferOptions options;
        options.failedDownload = ZuTransferOptions::FailedDownload(option);
        auto h = attitudeHarness(options);
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startDownload(0);
        // One byte short of the 36 expected. Without a timer there is no second attempt, so one
        // reply ends the transfer and the number of sent requests stays at 1.
        h->reply(downloadReply(PROTOCOL_FCS_MR, 17, QByteArray(35, '\0')));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(int(h->kit->state()), state);
        QCOMPARE(h->sent.size(), 1);
    }

    // Collect option RegistryBytesWithShownFields: bytes the page does not show go out as the
    // registry holds them now (another page may share the structure).
    void uploadCollectsRegistryBytes()
    {
        auto h = attitudeHarness();
        h->download(0, { QByteArray(36, '\0') });
        QByteArray shared(36, '\0');
        const float kd = 7.0f;
        std::memcpy(shared.data() + 4, &kd, 4);
        // Changes the registry behind the page's back, as another page would. Bytes 4 to 7 are the
        // second float, which the page downloaded as 0 and the registry now holds as 7.
        ZuKeldroInstance::instance()->paraManage.setParaData(
            h->kit->registryKey(0), reinterpret_cast<const uchar*>(shared.constData()), 36);
        h->page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_PitchContrlValue"))->setValue(12);
        const QList<QByteArray> up = h->upload(0);
        // The edited box goes out scaled, 12 becoming 1.2, while the second float is the
        // registry's 7. If the upload used what the page itself had downloaded, the second value
        // would be 0.
        QCOMPARE(nthFloat(up[0], 0), 1.2f);
        QCOMPARE(nthFloat(up[0], 1), 7.0f);
    }

    // Storage option OwnCopies: the page never writes the registry.
    void ownCopiesLeaveTheRegistryAlone()
    {
        prepareRegistry(PROTOCOL_FCS_MR);
        // The registry is shared between tests, so it is reset before the page exists. Otherwise
        // values left by an earlier test could look as if this page had written them.
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_MR);
        auto h = vibHarness();
        h->download(0, { kImu, kLowPass });
        QByteArray reg(2, '\0');
        // Starts as true, so that the false checked below must have been set by copyParaData and
        // is not just the initial value.
        bool valid = true;
        QVERIFY(ZuKeldroInstance::instance()->paraManage.copyParaData(
            QStringLiteral("Taluno.keldro.adjctrl.IMUFilterPara"), reinterpret_cast<uchar*>(reg.data()), 2, &valid));
        QVERIFY(!valid);
        QCOMPARE(reg, QByteArray(2, '\0'));
    }

    // Batch reports reach the owner through the proxy with the token of the step's run.
    void batchReportsThroughTheProxy()
    {
        auto h = vibHarness();
        auto* page = static_cast<VIBAnalyzeForm*>(h->page.get());
        Owner owner;
        DownUpTaskProxy proxy(&owner);
        page->setTaskHandler(&proxy);
        // Any batch mode would be pointless with the manual buttons live, so this mode disables
        // them. Only going back to manual mode releases them, not the end of a transfer.
        page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(!button(*h, "btn_VIBSDownload")->isEnabled());
        QCOMPARE(page->taskStepCount(true), 1);
        // The page has one step, so index 1 is out of range and is refused before a run has a
        // token.
        QVERIFY(!page->startTaskStep(true, 1));
        // The token is drawn before the step starts, because the report at the end of the step
        // carries it. The owner can thus tell which run a report belongs to.
        const quint64 token = proxy.beginStep();
        QVERIFY(page->startTaskStep(true, 0));
        h->reply(downloadReply(PROTOCOL_FCS_MR, 244, kImu));
        h->reply(downloadReply(PROTOCOL_FCS_MR, 248, kLowPass));
        // The step covers two structures but reports once, after the second reply. The step index
        // then stands at 1, just past the only step.
        QCOMPARE(owner.reports, QStringList() << QStringLiteral("%1:1:1").arg(token));
        QCOMPARE(page->taskStep(), 1);
        QVERIFY(!button(*h, "btn_VIBSDownload")->isEnabled());
        page->setTaskMode(DOWNUP_TASK_MANUAL);
        QVERIFY(button(*h, "btn_VIBSDownload")->isEnabled());
    }

    // 40 minus the largest gyroscope cut-off; editing moves the three gyroscope cut-offs only.
    void sloshingSuppressionMapping()
    {
        auto h = vibHarness();
        h->download(0, { kImu, kLowPass });
        auto* slosh = h->page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_VSSloshSuppValue"));
        QCOMPARE(slosh->value(), 15.0);
        // The box runs against the cut-offs: showing 10 means a cut-off of 40 - 10 = 30. All three
        // gyroscope values become 30, so their former differences (20, 25, 22) are lost by an
        // edit, while 30, 31 and 32 of the accelerometers stay.
        slosh->setValue(10);
        const QByteArray copy = h->kit->pageCopy(1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(nthFloat(copy, i), 30.0f);
        for (int i = 3; i < 6; ++i)
            QCOMPARE(nthFloat(copy, i), nthFloat(kLowPass, i));
        // A largest cut-off of -1 keeps the shown value; the structure is stored (the read
        // replaces the edit).
        const BoxCatcher replace(QDialogButtonBox::Yes);
        // The largest of -1, -2 and -3 is -1. The formula would give 41, but the box keeps its 10,
        // and the confirmed bytes are still the received ones.
        h->download(0, { kImu, floats({ -1, -2, -3, 4, 5, 6 }) });
        QCOMPARE(slosh->value(), 10.0);
        QCOMPARE(h->kit->confirmed(1), floats({ -1, -2, -3, 4, 5, 6 }));
    }

    // Cut-offs that are not finite are taken as they came, from the controller and from a
    // file; the sloshing box, derived from the gyroscope cut-offs, says that it holds no number.
    void notFiniteCutOffsTaken_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("value");
        QTest::newRow("nan gyro") << 0 << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("inf accelerometer") << 4 << std::numeric_limits<float>::infinity();
    }
    void notFiniteCutOffsTaken()
    {
        QFETCH(int, index);
        QFETCH(float, value);
        auto h = vibHarness();
        QByteArray bad = kLowPass;
        // Puts the value over one float of an otherwise normal structure. Index 0 hits a gyroscope
        // cut-off, index 4 an accelerometer one at byte 16.
        std::memcpy(bad.data() + 4 * index, &value, 4);
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, 244, kImu));
        h->reply(downloadReply(PROTOCOL_FCS_MR, 248, bad));
        QCOMPARE(h->kit->confirmed(1), bad);
        // No retry was counted, so a value that is not finite is no failed attempt; only the size
        // and the id of a reply matter here.
        QCOMPARE(h->kit->retries(), 0);
        QVERIFY(h->kit->isUploadable(1));
        auto* slosh = h->page->findChild<ZUDboubleSpinBox*>(QStringLiteral("spinBox_VSSloshSuppValue"));
        QCOMPARE(slosh->showsNoNumber(), index < 3);
        // Compares bytes, not floats, since a NaN is unequal even to itself. It also shows that
        // the upload does not replace the odd value by something the box could hold.
        QCOMPARE(h->upload(0).value(1), bad);

        QJsonObject file;
        QJsonObject lpf;
        lpf.insert(QStringLiteral("VerNo"), 1);
        const char* keys[6] = { "IMUGryroXHertz", "IMUGryroYHertz", "IMUGryroZHertz", "IMUAccelerometerXHertz",
            "IMUAccelerometerYHertz", "IMUAccelerometerZHertz" };
        // The file gets the text nan in both data rows, also in the one that used infinity for the
        // download, so isnan holds for either row below.
        for (int i = 0; i < 6; ++i)
            lpf.insert(QLatin1String(keys[i]), i == index ? QStringLiteral("nan") : QStringLiteral("20"));
        file.insert(QStringLiteral("IMULowPassedFilter"), lpf);
        h->kit->loadFromJson(file, true);
        QVERIFY(std::isnan(nthFloat(h->kit->confirmed(1), index)));
        // The neighbour of the odd value, index 1 or 5, must still be read from the file. The
        // modulo keeps the index within the six floats.
        QCOMPARE(nthFloat(h->kit->confirmed(1), (index + 1) % 6), 20.0f);
    }

    // Import: missing objects are named; a "VerNo" 0 object is shown but never uploadable;
    // a value that is no number is not stored; export writes the confirmed values.
    void importAndExport()
    {
        auto h = vibHarness();
        QJsonObject file;
        QJsonObject lpf;
        lpf.insert(QStringLiteral("VerNo"), 0);
        const char* keys[6] = { "IMUGryroXHertz", "IMUGryroYHertz", "IMUGryroZHertz", "IMUAccelerometerXHertz",
            "IMUAccelerometerYHertz", "IMUAccelerometerZHertz" };
        for (int i = 0; i < 6; ++i)
            lpf.insert(QLatin1String(keys[i]), QStringLiteral("25"));
        file.insert(QStringLiteral("IMULowPassedFilter"), lpf);
        // The return value is false because the file has no IMUFilter object yet. The message
        // names that object alone, so the filter object with version 0 does not count as missing.
        QVERIFY(!h->kit->loadFromJson(file, true));
        QCOMPARE(h->kit->importMessage(), QStringLiteral("  ") + h->kit->text("MsgIMUFilter") + QLatin1Char(';'));
        QCOMPARE(h->page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_VSSloshSuppValue"))->value(), 15.0);
        QVERIFY(!h->kit->isUploadable(1));

        QJsonObject imu;
        imu.insert(QStringLiteral("VerNo"), 1);
        // One field is no number and the other is. The confirmed copy stays all zero, so the 30 is
        // not taken on its own: the structure is stored as a whole or not at all.
        imu.insert(QStringLiteral("IMUAnglarRate"), QStringLiteral("x7"));
        imu.insert(QStringLiteral("IMUAcceleration"), QStringLiteral("30"));
        file.insert(QStringLiteral("IMUFilter"), imu);
        QVERIFY(!h->kit->loadFromJson(file, true));
        QCOMPARE(h->kit->confirmed(0), QByteArray(2, '\0'));

        h->download(0, { kImu, kLowPass });
        // An edit that was never uploaded. The export below must write the confirmed 42 and not
        // this 77.
        h->page->findChild<QSpinBox*>(QStringLiteral("spinBox_VibSuppValue"))->setValue(77);
        QJsonObject out;
        QVERIFY(h->kit->saveToJson(out));
        const QJsonObject written = out.value(QStringLiteral("IMUFilter")).toObject();
        QCOMPARE(written.value(QStringLiteral("IMUAcceleration")).toString(), QStringLiteral("42"));
        QCOMPARE(written.value(QStringLiteral("VerNo")).toInt(), 1);
        QCOMPARE(out.value(QStringLiteral("IMULowPassedFilter"))
                     .toObject()
                     .value(QStringLiteral("IMUGryroYHertz"))
                     .toString(),
            QStringLiteral("25"));
    }

    // A group marked imported only when active: while its gate is closed a file's object is
    // neither applied nor its absence reported; otherwise the import reads it as always.
    void importOfInactiveGroup_data()
    {
        QTest::addColumn<bool>("onlyWhenActive");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("read");
        QTest::newRow("marked, inactive") << true << false << false;
        QTest::newRow("marked, active") << true << true << true;
        QTest::newRow("unmarked, inactive") << false << false << true;
    }
    void importOfInactiveGroup()
    {
        QFETCH(bool, onlyWhenActive);
        QFETCH(bool, active);
        QFETCH(bool, read);
        QJsonObject file;
        // Nine floats fill the 36 bytes. The values are exact in binary, which keeps rounding out
        // of the byte comparison after the trip through the file's text.
        const QByteArray gains = floats({ 0.5f, 0, 0, 0.25f, 0, 0, 0.75f, 0, 3 });
        {
            // The file is written by a page of the same kind, so its object and key names match
            // what the import looks for. The block destroys that page before the second one is
            // built.
            auto source = attitudeHarness();
            source->download(0, { gains });
            QVERIFY(source->kit->saveToJson(file));
        }
        auto adjust = [onlyWhenActive, active](ZuParaPageDesc& desc) {
            // The gate ignores its arguments and returns the row's flag. It closes in two rows,
            // but only the marked group lets that affect the import; the unmarked, inactive row
            // must still read the file.
            desc.groups[0].activeWhen([active](PROTOCOL_TYPE, const tVer&) { return active; });
            if (onlyWhenActive) desc.groups[0].importedOnlyWhenActive();
        };
        auto h = makeHarness(
            [adjust](const QString& kv, PROTOCOL_TYPE type) {
                prepareRegistry(type);
                return static_cast<QWidget*>(new AttitudeTestPage(kv, type, ZuTransferOptions(), adjust));
            },
            [](QWidget* w) { return static_cast<AttitudeTestPage*>(w)->kit; }, PROTOCOL_FCS_MR);
        QVERIFY(h->kit->loadFromJson(file, true));
        QCOMPARE(h->kit->pageCopy(0), read ? gains : QByteArray(36, '\0'));
        // An empty file lacks the group's object. If the group is read, the load fails and the
        // message names it; if it is skipped, the load succeeds with an empty message.
        QCOMPARE(h->kit->loadFromJson(QJsonObject(), false), !read);
        QCOMPARE(h->kit->importMessage().isEmpty(), !read);
    }

    // Per-step request lines replace the start line and are written at every send.
    void stepRequestLines()
    {
        ZuTransferOptions options;
        // The default options have no timer. It is switched on here so that onTimeout sends the
        // request a second time.
        options.timer = true;
        auto h = makeHarness(
            [options](const QString& kv, PROTOCOL_TYPE type) {
                prepareRegistry(type);
                return static_cast<QWidget*>(new AttitudeTestPage(kv, type, options,
                    [](ZuParaPageDesc& desc) { desc.log.stepDownloadRequests = { "Step one[%s] 0x%x" }; }));
            },
            [](QWidget* w) { return static_cast<AttitudeTestPage*>(w)->kit; }, PROTOCOL_FCS_MR);
        coretest::LogCapture log;
        h->kit->startDownload(0);
        h->kit->onTimeout();
        // One line for the first send and one for the repeat. The placeholders take the mode,
        // Manual, and the id, 17 written as 0x11.
        QCOMPARE(log.count(QStringLiteral("Step one[Manual] 0x11")), 2);
        QCOMPARE(log.count(QStringLiteral("Download MR Attitude parameter")), 0);
    }

    // The five lines of the factory are written where their names say, each at its level
    // (letters: download request, upload request, download success and failure, upload result).
    void transferLogLines_data()
    {
        QTest::addColumn<ZuTransferLog>("log");
        QTest::addColumn<QString>("letters");
        // The order of the arguments is fixed: download request, upload request, download success,
        // download failure, upload result. The letters in each row follow the same order.
        const ZuTransferLog lines
            = ZuTransferLog::lines("Req A[%s]", "Up A[%s][%s]", "Got A[%s] 0x%x", "Lost A[%s] 0x%x", "%s to put A[%s]");
        QTest::newRow("defaults") << lines << "DDDII";
        // The setters work on a copy, since lines is const and the next row must start from the
        // default levels again. requestsAt changes both request lines, hence two letters turn from
        // D to I.
        QTest::newRow("requests at I") << ZuTransferLog(lines).requestsAt(ZuTransferLog::Info) << "IIDII";
        QTest::newRow("every level turned") << ZuTransferLog(lines)
                                                   .requestsAt(ZuTransferLog::Info)
                                                   .okAt(ZuTransferLog::Info)
                                                   .failedAt(ZuTransferLog::Debug)
                                                   .resultAt(ZuTransferLog::Debug)
                                            << "IIIDD";
    }
    void transferLogLines()
    {
        QFETCH(ZuTransferLog, log);
        QFETCH(QString, letters);
        // The adjust function replaces the log description of the page before the kit is built, so
        // the rest of the page stays as in the other tests.
        auto h = attitudeHarness(ZuTransferOptions(), [log](ZuParaPageDesc& desc) { desc.log = log; });
        coretest::LogCapture capture;
        h->download(0, { QByteArray(36, '\0') });
        h->kit->startUpload(0);
        h->reply(uploadAck(PROTOCOL_FCS_MR, 17, 0));
        h->kit->startDownload(0);
        // Three bytes instead of 36 make the second download fail, which is the only way here to
        // get the failure line. Without a timer this one reply is enough.
        h->reply(downloadReply(PROTOCOL_FCS_MR, 17, QByteArray(3, '\1')));
        const QString texts[5] = { QStringLiteral("Req A[Manual]"), QStringLiteral("Up A[Permit][Manual]"),
            QStringLiteral("Got A[Manual] 0x11"), QStringLiteral("Lost A[Manual] 0x11"),
            QStringLiteral("Successful to put A[Manual]") };
        // Two downloads are started, one that succeeds and one that fails, so the request line
        // appears twice. The other four lines appear once each.
        const int times[5] = { 2, 1, 1, 1, 1 };
        for (int i = 0; i < 5; ++i) {
            const QString letter = letters.mid(i, 1);
            // The same text is also searched at the opposite level and must not be found, so a
            // line written at both levels fails the test too.
            const QString other = letter == QLatin1String("D") ? QStringLiteral("I") : QStringLiteral("D");
            QCOMPARE(capture.count(QStringLiteral(":%1> %2").arg(letter, texts[i])), times[i]);
            QCOMPARE(capture.count(QStringLiteral(":%1> %2").arg(other, texts[i])), 0);
        }
    }
};

KV_TEST(tst_KitOptions)
#include "tst_kitoptions.moc"
