// The camera-trigger form: the camera channel by output mode and model, the trigger editor
// (edge buttons, level page, reversed records), no value before a read, showing without storing, the two-step chain
// with its resends and give-up texts, the batch step of the camera timing, photo commands and
// the parameter file.
#include "actuatorrecords.h"
#include "kvtest.h"
#include "paraconformance.h"
#include "ui_zuacactchphotoform.h"
#include "userinput.h"
#include "zuacactchphotoform.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace paratest;

namespace {

using acttest::record;

// Builds the 4-byte camera timing record of id 240. The first value fills bytes 0 and 1 and is the
// one spinBoxExpoDelay shows; the second fills bytes 2 and 3 and belongs to spinBoxHoleTime. Both
// are copied in the host's byte order, so on a little-endian machine info(10, 20) gives 0A 00 14
// 00.
QByteArray info(quint16 focus, quint16 retain)
{
    QByteArray b(4, '\0');
    b.replace(0, 2, QByteArray(reinterpret_cast<const char*>(&focus), 2));
    b.replace(2, 2, QByteArray(reinterpret_cast<const char*>(&retain), 2));
    return b;
}

// The record under this key is 4 bytes long, so stored() needs its size argument here; the default
// of 9 fits the channel records.
const QString kInfoKey = QStringLiteral("Taluno.keldro.adjctrl.CameraInfoCtrlPara");

// Reads a record straight from the registry, past the form, so a test can tell what is stored from
// what is merely shown. The buffer starts as zeroes, so bytes the registry does not write compare
// as zero.
QByteArray stored(const QString& key, int size = 9, bool* valid = nullptr)
{
    QByteArray b(size, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(key, reinterpret_cast<uchar*>(b.data()), size, valid);
    return b;
}

// Puts a record into the registry as if it had been read elsewhere. Data and validity are set by
// separate calls, and the form is not told: a test that wants the record shown calls
// setPWMSBUSModel afterwards to make the form reload.
void store(const QString& key, const QByteArray& bytes, bool valid)
{
    ZuPlaneParaManage& reg = ZuKeldroInstance::instance()->paraManage;
    reg.setParaData(key, reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    reg.setParaValid(key, valid);
}

// The first field is the model code that decides between camera channel 10 and 15; the other three
// stay the same in all tests. The version sits in the shared instance, so it lasts until the next
// call.
void setFirmware(quint8 code)
{
    const tVer v { code, 2, 19, 0 };
    ZuKeldroInstance::instance()->setGNCVer(&v);
}

// Returns a factory that makeHarness runs later, hence the captures by value. The registry is
// emptied and the firmware code set before the form exists, because the form picks its camera
// channel from the code and loads whatever the registry holds. Protocol, version, output mode and
// channel index then follow on the new form, which so starts with no record read.
PageFactory cameraOn(quint8 code, quint8 mode)
{
    return [code, mode](const QString& kv, PROTOCOL_TYPE type) {
        prepareRegistry(type);
        ZuKeldroInstance::instance()->paraManage.resetParas(type); // each case starts empty
        setFirmware(code);
        auto* form = new ZuACActCHPhotoForm(nullptr, nullptr, 9, kv);
        form->setProtocol(protocolOf(type));
        form->updateGNCVerType();
        form->setPWMSBUSModel(mode);
        form->setChannelIndex(9);
        return static_cast<QWidget*>(form);
    };
}

// The cast is unchecked: it holds because this function is only paired with cameraOn, whose widget
// is a ZuACActCHPhotoForm.
ZuParaPageKit* cameraKit(QWidget* w)
{
    return static_cast<ZuACActCHPhotoForm*>(w)->kit();
}

// Stands in for the batch runner and notes each step's outcome as text, with 1 for a download: a
// good download step adds "ok 1", a failed one "failed 1". Comparing the whole list also catches a
// step reported twice.
struct Handler : IDownUpTaskHandler {
    void onTaskStepSucceeded(bool isDownload) override { results << QStringLiteral("ok %1").arg(isDownload); }
    void onTaskStepFailed(bool isDownload) override { results << QStringLiteral("failed %1").arg(isDownload); }
    bool startDownloadAll() override { return false; }
    bool startUploadAll() override { return false; }
    QStringList results;
};

} // namespace

// Each test builds its own form through make(), which also empties the registry, so no test
// depends on the records of an earlier one. Time-outs are driven by calling the handlers directly,
// so no test waits for a real interval.
class tst_ChPhoto : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> make(quint8 code = 30, quint8 mode = 1, int type = 2)
    {
        // The defaults, code 30 in mode 1, put the camera on PWM10 with id 217. Tests that use
        // them build their replies for PROTOCOL_FCS_FW.
        return makeHarness(cameraOn(code, mode), cameraKit, protocolTypeOf(type).value());
    }
    static ZuACActCHPhotoForm* formOf(const Harness& h) { return static_cast<ZuACActCHPhotoForm*>(h.page.get()); }
    // Runs the chain of a manual download with the two replies.
    static void download(Harness& h, const QByteArray& channel, const QByteArray& times)
    {
        // The click takes the same path as the user, including the question over unsent edits. The
        // channel's id is taken from the request just sent, because it varies with mode and code,
        // while the second step is 240 in every case.
        formOf(h)->ui()->btn_PhotoDownload->click();
        h.reply(downloadReply(h.vehicleType, h.last().id, channel));
        QCOMPARE(h.last().id, 240);
        h.reply(downloadReply(h.vehicleType, 240, times));
    }

private slots:
    // Message boxes are answered with Ok automatically, so a box that a test does not catch cannot
    // leave the run waiting for a user.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase()
    {
        // The version belongs to the shared instance and outlives this class, so the last test's
        // model code is cleared here.
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }

    // Every member the table names is in the converter tables and every widget is on the form.
    void everyNameFound()
    {
        auto h = make();
        QCOMPARE(h->kit->missingWidgets(), QStringList());
    }

    // The camera output: PWM10/S.BUS10, or PWM15/S.BUS15 on model 4 and 5 controllers.
    void cameraChannel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("key");
        const QString pwm = QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM%1");
        const QString sbus = QStringLiteral("Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS%1");
        // Ids follow the channel number within each range: PWM10 is 207 + 10 = 217, PWM15 is 224 +
        // 15 = 239, and the S.BUS channels are 217 + 10 = 227 and 217 + 15 = 232.
        QTest::newRow("PWM other model") << 1 << 30 << 217 << pwm.arg(10);
        QTest::newRow("PWM model 5") << 1 << 42 << 239 << pwm.arg(15);
        QTest::newRow("PWM model 4") << 1 << 48 << 239 << pwm.arg(15);
        QTest::newRow("S.BUS other model") << 2 << 30 << 227 << sbus.arg(10);
        QTest::newRow("S.BUS model 4") << 2 << 47 << 232 << sbus.arg(15);
        // An unknown version, 0xFF, falls back to channel 10, as code 30 does.
        QTest::newRow("S.BUS version unknown") << 2 << 0xFF << 227 << sbus.arg(10);
        // A mode other than 1 or 2 is treated as PWM; code 41 then leads to PWM15.
        QTest::newRow("other mode") << 7 << 41 << 239 << pwm.arg(15);
    }
    void cameraChannel()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(int, id);
        QFETCH(QString, key);
        // The static lookups are checked first, then the form itself, which must request the same
        // id and store the reply under the same key before it moves on to 240.
        QCOMPARE(ZuACActCHPhotoForm::cameraChannelParaId(quint8(mode), quint8(code)), id);
        QCOMPARE(ZuACActCHPhotoForm::cameraChannelKey(quint8(mode), quint8(code)), key);
        auto h = make(quint8(code), quint8(mode));
        formOf(*h)->ui()->btn_PhotoDownload->click();
        QCOMPARE(h->last().id, id);
        const QByteArray level = record(1900, 0, 1100, 0, 0);
        h->reply(downloadReply(PROTOCOL_FCS_FW, id, level));
        QCOMPARE(stored(key), level);
        QCOMPARE(h->last().id, 240);
    }

    // Camera times beyond their boxes are listed under the actuator page and the form, each with
    // its caption, as every other page's entries are.
    void overRangeEntries()
    {
        auto h = make();
        // The list of over-range entries is shared by the whole program, so it is emptied before
        // the download and again afterwards.
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        // Both times exceed their boxes while the widths 1900 and 1100 do not, so exactly two
        // entries are expected, the delay before the hold time.
        download(*h, record(1900, 0, 1100, 0, 0), info(5000, 50000));
        const QString page = QStringLiteral("WndACActCHPhotoForm:");
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(),
            (QStringList { page + "LabExpoDeley", page + "LabHoldTime" }));
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
    }

    // A camera channel nobody read shows no width and no edge, whatever other channel was read,
    // also after a retranslation and being shown; a width typed or an edge clicked then shows.
    void unreadChannelShowsNoValue_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("readKey");
        QTest::addColumn<QString>("input");
        const QString pwm10 = QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM10");
        QTest::newRow("PWM, nothing read") << 30 << 1 << QString() << "photo";
        // On this model the camera is PWM15, so the widths 1800 and 1200 stored for PWM10 must not
        // appear.
        QTest::newRow("PWM model 5, PWM10 read") << 42 << 1 << pwm10 << "rest";
        QTest::newRow("S.BUS model 4, PWM10 read") << 47 << 2 << pwm10 << "rising";
        QTest::newRow("S.BUS, nothing read") << 30 << 2 << QString() << "falling";
    }
    void unreadChannelShowsNoValue()
    {
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(QString, readKey);
        QFETCH(QString, input);
        auto h = make(quint8(code), quint8(mode));
        ZuACActCHPhotoForm* form = formOf(*h);
        if (!readKey.isEmpty()) {
            // The form loaded an empty registry when it was built, so the mode is set again to
            // make it load with the other channel's record present.
            store(readKey, record(1800, 1500, 1200, 0, 900), true);
            form->setPWMSBUSModel(quint8(mode));
        }
        // The texts are checked rather than the values, since a spin box has a number even while
        // it displays none. An edge of -1 means that no button is selected, and page 1 is the
        // level page.
        auto showsNothing = [form] {
            return form->ui()->spinBoxLTPhotoPWM->text().isEmpty() && form->ui()->spinBoxLTDefaultPWM->text().isEmpty()
                && form->selectedEdge() == -1 && form->ui()->stackedWidget_Trigger->currentIndex() == 1;
        };
        QVERIFY2(showsNothing(),
            qPrintable(QStringLiteral("shows %1 / %2, edge %3")
                           .arg(form->ui()->spinBoxLTDefaultPWM->text(), form->ui()->spinBoxLTPhotoPWM->text())
                           .arg(form->selectedEdge())));
        form->retranslate();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY(showsNothing());
        // Starts as true so that the false expected below must come from the registry. Zero bytes
        // that are not valid show that displaying and retranslating the form stored nothing.
        bool valid = true;
        QCOMPARE(stored(form->cameraChannelKey(), 9, &valid), QByteArray(9, '\0'));
        QVERIFY(!valid);

        if (input == QLatin1String("photo") || input == QLatin1String("rest")) {
            // Both arms are cast to QSpinBox so that the expression has one type whatever spin box
            // classes the form uses.
            QSpinBox* box = input == QLatin1String("photo") ? static_cast<QSpinBox*>(form->ui()->spinBoxLTPhotoPWM)
                                                            : static_cast<QSpinBox*>(form->ui()->spinBoxLTDefaultPWM);
            kvtest::typeInto(box, 1300);
            QCOMPARE(box->text(), QStringLiteral("1300"));
        } else {
            const bool rising = input == QLatin1String("rising");
            // Index 0 is the rising edge, which rests at 0 and triggers at 20000; index 1 is the
            // falling edge with the two widths exchanged.
            form->onEdgeTButtonClicked(rising ? 0 : 1, true);
            QCOMPARE(form->ui()->spinBoxLTPhotoPWM->text(), QString::number(rising ? 20000 : 0));
            QCOMPARE(form->ui()->spinBoxLTDefaultPWM->text(), QString::number(rising ? 0 : 20000));
            QCOMPARE(form->selectedEdge(), rising ? 0 : 1);
        }
        // Either kind of input must count as an unsent edit of the channel record, even though no
        // record was ever read.
        QVERIFY(h->kit->holdsUnsent(ZuACActCHPhotoForm::Channel));
    }

    // Loading shows the registry's record when valid; nothing stored.
    void showsWithoutStoring()
    {
        auto h = make();
        ZuACActCHPhotoForm* form = formOf(*h);
        const QString key = form->cameraChannelKey();
        bool valid = true;
        const QByteArray level = record(1800, 1500, 1200, 0, 900);
        store(key, level, true);
        // Setting the same mode again reloads the channel. The reverse byte is 0, so the photo
        // width is the first field, 1800, and the rest width the third, 1200.
        form->setPWMSBUSModel(1);
        QCOMPARE(form->ui()->spinBoxLTPhotoPWM->value(), 1800);
        QCOMPARE(form->ui()->spinBoxLTDefaultPWM->value(), 1200);
        QCOMPARE(form->ui()->stackedWidget_Trigger->currentIndex(), 1);
        QCOMPARE(stored(key, 9, &valid), level);
        QVERIFY(valid);
        // Not filled by the form: no upload yet.
        BoxCatcher boxes;
        // With this both records are valid in the registry, so a missing valid flag cannot be what
        // stops the upload.
        store(kInfoKey, info(10, 20), true);
        form->ui()->btn_PhotoUpload->click();
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(boxes.texts.size(), 1);
    }

    // Pulse widths by the reverse byte; edge records select their button and the edge page.
    void triggerKind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rest");
        QTest::addColumn<int>("photo");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("edge");
        // With reverse byte 0 the first field is the photo width and the third the rest width;
        // with 1 they change places. A record is an edge only when the widths are exactly 0 and
        // 20000: rest 0 with photo 20000 is rising, the opposite falling.
        QTest::newRow("rising") << record(20000, 0, 0, 0, 0) << 0 << 20000 << 0 << 0;
        QTest::newRow("falling") << record(0, 0, 20000, 0, 0) << 20000 << 0 << 0 << 1;
        // One width of 20000 is not enough for an edge: the rest width is 5000, so this stays on
        // the level page. The -1 says that the record selects no edge button.
        QTest::newRow("level") << record(20000, 0, 5000, 0, 0) << 5000 << 20000 << 1 << -1;
        QTest::newRow("reversed level") << record(1200, 0, 1800, 1, 0) << 1200 << 1800 << 1 << -1;
        QTest::newRow("reversed rising") << record(0, 0, 20000, 1, 0) << 0 << 20000 << 0 << 0;
        QTest::newRow("reversed falling") << record(20000, 0, 0, 1, 0) << 20000 << 0 << 0 << 1;
    }
    void triggerKind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rest);
        QFETCH(int, photo);
        QFETCH(int, page);
        QFETCH(int, edge);
        auto h = make();
        ZuACActCHPhotoForm* form = formOf(*h);
        form->onEdgeTButtonClicked(1, true); // a selection the level records leave alone
        QVERIFY(form->applyActuatorPara(reinterpret_cast<const uchar*>(bytes.constData()), 9, 217, false));
        QCOMPARE(form->ui()->spinBoxLTDefaultPWM->value(), rest);
        QCOMPARE(form->ui()->spinBoxLTPhotoPWM->value(), photo);
        QCOMPARE(form->ui()->stackedWidget_Trigger->currentIndex(), page);
        // Level records expect 1 here because the falling button chosen above must stay selected.
        QCOMPARE(form->selectedEdge(), edge < 0 ? 1 : edge);
        QCOMPARE(form->ui()->labelTrigger->text(),
            QCoreApplication::translate("ZuACActCHPhotoForm", page == 0 ? "LabSpecTrigger" : "LabLevelTrigger"));
        // The widths must return to the fields they came from. For the reversed level record, rest
        // 1200 goes back to the first field and photo 1800 to the third, giving the same nine
        // bytes.
        QCOMPARE(form->record(), bytes);
        // A record one byte short is refused even with the right id, and so is a full-length one
        // under 240, which is the timing record and no actuator channel.
        QVERIFY(!form->applyActuatorPara(reinterpret_cast<const uchar*>(bytes.constData()), 8, 217, false));
        QVERIFY(!form->applyActuatorPara(reinterpret_cast<const uchar*>(bytes.constData()), 9, 240, false));
    }

    // Edge buttons and the level boxes edit the record that the next upload sends; the other
    // fields come from the registry.
    void uploadBytes()
    {
        auto h = make();
        ZuACActCHPhotoForm* form = formOf(*h);
        download(*h, record(1900, 1500, 1100, 1, 800), info(30, 40));
        // The downloaded widths, rest 1900 and photo 1100, opened the level page, so one switch
        // leads to the edge page.
        form->onSwtTrigger();
        QCOMPARE(form->ui()->stackedWidget_Trigger->currentIndex(), 0);
        form->onEdgeTButtonClicked(1, true); // falling: rest 20000, photo 0; reversed: rest in posMax
        h->sent.clear();
        form->ui()->spinBoxHoleTime->setValue(form->ui()->spinBoxHoleTime->maximum());
        form->ui()->btn_PhotoUpload->click();
        QCOMPARE(h->last().id, 217);
        // Only the two widths change. The middle field 1500, the reverse byte and the last field
        // 800 come back as they were read.
        QCOMPARE(h->last().bytes, record(20000, 1500, 0, 1, 800));
        h->reply(uploadAck(PROTOCOL_FCS_FW, 217, 0));
        // The timing record goes out only after the channel's acknowledgement with result 0. Its
        // first value is still the 30 that was read, as only the hold time was changed.
        QCOMPARE(h->last().id, 240);
        QCOMPARE(h->last().bytes, info(30, quint16(form->ui()->spinBoxHoleTime->maximum())));
        h->reply(uploadAck(PROTOCOL_FCS_FW, 240, 0));
        QCOMPARE(stored(QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM10")), record(20000, 1500, 0, 1, 800));
        QVERIFY(form->ui()->btn_PhotoUpload->isEnabled());
    }

    // A width typed or an edge chosen is an edit of the camera channel's record: kept for the
    // entry (the record its uploads send, shown again when the form reloads), and a download the
    // user asks for first asks whether to replace it.
    void editsAreKept_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("kept");
        const QByteArray level = record(1900, 1500, 1100, 0, 800);
        const QByteArray reversed = record(1100, 1500, 1900, 1, 800);
        // The rest width of a normal record is the third field, so 1100 becomes 1200 there.
        QTest::newRow("rest") << level << "rest" << record(1900, 1500, 1200, 0, 800);
        QTest::newRow("photo") << level << "photo" << record(1950, 1500, 1100, 0, 800);
        // Falling means rest 20000 and photo 0, which a normal record holds in its third and first
        // fields.
        QTest::newRow("falling edge") << level << "falling" << record(0, 1500, 20000, 0, 800);
        // In a reversed record the rest width is the first field, so here 1100 becomes 1200 and
        // the photo width 1900 stays in the third.
        QTest::newRow("reversed rest") << reversed << "rest" << record(1200, 1500, 1900, 1, 800);
        // Rising in a reversed record puts photo 20000 in the third field and rest 0 in the first.
        // The widths match the falling row above; only the reverse byte tells them apart.
        QTest::newRow("reversed rising edge") << reversed << "rising" << record(0, 1500, 20000, 1, 800);
    }
    void editsAreKept()
    {
        QFETCH(QByteArray, read);
        QFETCH(QString, action);
        QFETCH(QByteArray, kept);
        auto h = make();
        ZuACActCHPhotoForm* form = formOf(*h);
        download(*h, read, info(30, 40));
        // Filling the boxes from a reply must not count as an edit, or each download would leave
        // something unsent.
        QVERIFY(!form->kit()->holdsUnsent(ZuACActCHPhotoForm::Channel));
        if (action == QLatin1String("rest")) kvtest::typeInto(form->ui()->spinBoxLTDefaultPWM, 1200);
        if (action == QLatin1String("photo")) kvtest::typeInto(form->ui()->spinBoxLTPhotoPWM, 1950);
        if (action == QLatin1String("falling")) form->onEdgeTButtonClicked(1, true);
        if (action == QLatin1String("rising")) form->onEdgeTButtonClicked(0, true);
        QByteArray current;
        QVERIFY(form->kit()->currentRecord(ZuACActCHPhotoForm::Channel, current));
        QCOMPARE(current, kept);
        // The edit lives in the form's kit; the registry keeps the record as read while nothing
        // has been uploaded.
        QCOMPARE(stored(form->cameraChannelKey()), read);
        // This reloads the channel, which must bring back the edited record and not the
        // registry's.
        form->setPWMSBUSModel(1);
        QCOMPARE(form->record(), kept);
        // The answer No declines the download: one question, no request sent, and the edit still
        // in place.
        BoxCatcher boxes(QDialogButtonBox::No);
        h->sent.clear();
        form->ui()->btn_PhotoDownload->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(form->record(), kept);
    }

    // 240 during step 1 is not taken; each step resends on its 500 ms time-out, then the
    // give-up text of the direction (manual) or a failed report (batch).
    void resendsAndGiveUp_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("manual") << false;
        QTest::newRow("batch") << true;
    }
    void resendsAndGiveUp()
    {
        QFETCH(bool, batch);
        auto h = make();
        ZuACActCHPhotoForm* form = formOf(*h);
        Handler handler;
        if (batch) {
            form->setTaskHandler(&handler);
            form->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
            // The batch has a single step and starts directly with 240; the camera channel is not
            // part of it.
            QCOMPARE(form->taskStepCount(true), 1);
            QVERIFY(form->startTaskStep(true, 0));
            QCOMPARE(h->last().id, 240);
        } else {
            form->ui()->btn_PhotoDownload->click();
            QCOMPARE(h->last().id, 217);
            // This reply belongs to the second step while the first still waits for 217, so it
            // must leave the timing record at the zeroes of an emptied registry.
            h->reply(downloadReply(PROTOCOL_FCS_FW, 240, info(1, 2)));
            QCOMPARE(stored(kInfoKey, 4), QByteArray(4, '\0'));
        }
        QCOMPARE(h->timer->lastMs, 500);
        BoxCatcher boxes;
        // The first request was already sent. Three time-outs resend it, making four sends, and
        // the fourth gives up without sending.
        for (int i = 0; i < 4; ++i)
            h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        if (batch) {
            // A batch reports failure to its handler and shows no box.
            QVERIFY(boxes.texts.isEmpty());
            QCOMPARE(handler.results, QStringList { QStringLiteral("failed 1") });
        } else {
            QCOMPARE(
                boxes.texts, QStringList { QCoreApplication::translate("ZuParaPageKit", "MsgDownloadFailedTimeOut") });
            QVERIFY(form->ui()->btn_PhotoDownload->isEnabled());
        }
    }

    // The batch step moves the camera timing only, once per task.
    void batchStep()
    {
        auto h = make();
        ZuACActCHPhotoForm* form = formOf(*h);
        Handler handler;
        form->setTaskHandler(&handler);
        form->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        // The batch mode alone disables the form's buttons, before any step has started; returning
        // to manual mode enables them again.
        QVERIFY(!form->ui()->btn_PhotoDownload->isEnabled());
        QVERIFY(form->startTaskStep(true, 0));
        QCOMPARE(h->sent.size(), 1);
        h->reply(downloadReply(PROTOCOL_FCS_FW, 240, info(12, 34)));
        QCOMPARE(handler.results, QStringList { QStringLiteral("ok 1") });
        QCOMPARE(stored(kInfoKey, 4), info(12, 34));
        QCOMPARE(form->ui()->spinBoxExpoDelay->value(), 12);
        // The step already ran in this task, so a second start is refused.
        QVERIFY(!form->startTaskStep(true, 0));
        form->setTaskMode(DOWNUP_TASK_MANUAL);
        QVERIFY(form->ui()->btn_PhotoDownload->isEnabled());
    }

    // One photo, and a series of ten 500 ms apart that one photo ends.
    void photoCommands()
    {
        auto h = make();
        ZuACActCHPhotoForm* form = formOf(*h);
        form->onPhotoOnce();
        QCOMPARE(h->sent.size(), 1);
        // The length is given explicitly because the command ends in a zero byte, which would
        // otherwise end the string early.
        QCOMPARE(h->sent.last(), QByteArray("\xBD\x01\x00", 3));
        form->onPhotoTen();
        QVERIFY(form->photoTenTimer()->isActive());
        QCOMPARE(form->photoTenTimer()->interval(), 500);
        // Starting the series sends nothing by itself; the first photo goes out on the first
        // time-out.
        QCOMPARE(h->sent.size(), 1);
        // Eleven time-outs send only ten photos. With the single photo from before that makes 11
        // messages, and by then the timer has stopped and the count is back to 0.
        for (int i = 0; i < 11; ++i)
            form->onPhotoTenTimeOut();
        QCOMPARE(h->sent.size(), 11);
        QVERIFY(!form->photoTenTimer()->isActive());
        QCOMPARE(form->photoCount(), 0);
        form->onPhotoTen();
        form->onPhotoTenTimeOut();
        form->onPhotoOnce();
        QVERIFY(!form->photoTenTimer()->isActive());
        QCOMPARE(form->photoCount(), 0);
        // The interrupted series sent one photo and the single photo another, so 11 becomes 13.
        QCOMPARE(h->sent.size(), 13);
    }

    // The parameter file carries the camera timing only.
    void parameterFile()
    {
        auto h = make();
        ZuACActCHPhotoForm* form = formOf(*h);
        download(*h, record(1900, 1500, 1100, 0, 800), info(25, 65));
        QJsonObject file;
        QVERIFY(form->saveParaToFile(file));
        QVERIFY(file.contains(QStringLiteral("CameraInfo")));
        // The channel record was downloaded as well, yet it must not reach the file.
        QCOMPARE(file.size(), 1);
        // Clears earlier import messages, so the text checked below comes from this load alone.
        form->clearImportState();
        // A file without the camera entry makes the load fail, names the missing entry in the
        // message and leaves the stored 25 and 65 untouched.
        QVERIFY(!form->loadParaFromFile(QJsonObject(), true));
        QVERIFY(form->importMessage().contains(QStringLiteral("  ")
            + QCoreApplication::translate("ZuACActCHPhotoForm", "MsgCameraInfo") + QLatin1Char(';')));
        QCOMPARE(stored(kInfoKey, 4), info(25, 65));
    }
};

KV_TEST(tst_ChPhoto)
#include "tst_chphoto.moc"
