// The actuator adjust page: construction, the layout application and output mode on its list,
// the show switches, the record cache, channel ids, its batch steps over the channel records,
// and the channel objects of the parameter file.
#include "actuatorrecords.h"
#include "kvtest.h"
#include "logtail.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "userinput.h"
#include "zuacactchphotoform.h"
#include "zuacactchvtrailform.h"
#include "zuacactcustomform.h"
#include "zuactuningform.h"
#include "zuctrllayoutacutorform.h"
#include "zukeldroinstance.h"
#include "zuliveupload.h"
#include "zulogenglish.h"

#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

using namespace paratest;
using namespace zulayout;

namespace {

using acttest::pwmKey;
using acttest::record;
using acttest::sbusKey;

// Keeps each step's outcome as a short text in the order reported, so a test can compare a whole
// batch with a list of strings.
class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64, bool isDownload, bool succeeded) override
    {
        // Both bools print as 0 or 1: a download that worked gives "1:1", a failed one "1:0", an
        // accepted upload "0:1", a refused one "0:0". The proxy and the step number are dropped,
        // so only order and outcome can be checked.
        reports << QString::fromLatin1("%1:%2").arg(isDownload).arg(succeeded);
    }
    QStringList reports;
};

// The registry belongs to the process-wide instance, so what one test stores would be seen by the
// next; Rig resets it for that reason.
ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

// Reads the 9-byte record of a channel back from the registry. A failed copy gives an empty array,
// which can't be mistaken for a record of nine zero bytes. The validity flag goes through the
// optional pointer.
QByteArray stored(const QString& key, bool* valid = nullptr)
{
    // The buffer must hold at least the 9 bytes named in the copy call below; the two numbers
    // belong together.
    QByteArray b(9, '\0');
    if (!registry().copyParaData(key, reinterpret_cast<uchar*>(b.data()), 9, valid)) return QByteArray();
    return b;
}

// The file's PWM object, and every S.BUS channel as base.
void withChannels(QJsonObject& file, const QJsonObject& pwm, const QJsonObject& base)
{
    // insert replaces a member of the same name, so an object exported earlier is overwritten
    // here. The caller's PWM object goes in as it stands, VerNo included if it has one.
    file.insert(QStringLiteral("ActuatorPWMInfo"), pwm);
    QJsonObject sbus;
    // All sixteen S.BUS channels are given so that this family has nothing to be refused for; the
    // result of an import then depends on the PWM object alone.
    for (int n = 1; n <= 16; ++n)
        sbus.insert(QStringLiteral("SBUS%1").arg(n), base);
    file.insert(QStringLiteral("ActuatorSBUSInfo"), sbus);
}

// A fresh registry of the vehicle type, the page on a controller of the version type code,
// its requests recorded.
struct Rig {
    // The order matters: vehicle type, registry, language and version are set in the shared
    // instance before the page is built, and the looper is initialised before the page gets its
    // pointer. A second Rig in the same test resets the registry again, so anything the first one
    // stored is gone; exportImport relies on this.
    Rig(PROTOCOL_TYPE vehicleType, quint8 code)
        : vehicleType(vehicleType)
    {
        // The type is switched only when it differs from the last test's, while the registry below
        // is reset every time, so each Rig starts with no channel read.
        if (ZuKeldroInstance::instance()->getProtocolType() != vehicleType)
            ZuKeldroInstance::instance()->setProtocolType(vehicleType);
        registry().resetParas(vehicleType);
        // The language shows in results: construction expects the picture name to end in "en_us".
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("en_US"));
        // The type code decides how many PWM channels the page has. By the rows of stepCounts, 44
        // gives a fixed wing page 10 of them and 42 gives it 15.
        const tVer ver { code, 2, 19, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&ver);
        looper.initLooper(nullptr, vehicleType, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        page = std::make_unique<ZuCtrlLayoutAcutorForm>(nullptr, &looper);
        page->setProtocol(looper.fcsProtocol());
        page->updateGNCVerType();
        ZUFcsProtocolBase* protocol = protocolOf(vehicleType);
        // Replaces the sending of the page's own kit: the request is built as usual, then kept in
        // a list instead of leaving. The forms have kits of their own which this does not touch;
        // their requests are counted through the looper's pendingRequests.
        page->kit()->setSender([this, protocol](const MsgLooper::RequestBuilder& build) {
            uchar len = 0;
            // The builder gives back a pointer and fills in the length. The bytes are copied into
            // a QByteArray, so a recorded request does not depend on what the builder's buffer
            // holds later.
            const uchar* r = build(protocol, len);
            // No request built means a failed send, and nothing is recorded.
            if (!r) return false;
            sent << QByteArray(reinterpret_cast<const char*>(r), len);
            return true;
        });
    }
    ~Rig()
    {
        // The loop was never started: its protocol object is the test's to free.
        page.reset();
        // The page goes first, since it was given this protocol object through setProtocol. The
        // looper itself is a member and is destroyed after this body has run.
        delete looper.protocol();
        // The version lives in the shared instance and would outlast this Rig, so it is set back
        // to zeros.
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
    // Wraps a record in a package and feeds it to the page's kit by a direct call. No thread or
    // event loop is involved, so a test can check the registry and the reports on the next line.
    void reply(const QByteArray& rec)
    {
        const QByteArray p = packageWith(rec);
        page->kit()->walk(reinterpret_cast<const uchar*>(p.constData()), p.size());
    }
    // Connects the page to the proxy, which reports to owner, and then changes the mode. A test
    // that needs reports calls this before its first step.
    void batch(DownUpTaskMode mode)
    {
        page->setTaskHandler(&proxy);
        page->setTaskMode(mode);
    }
    // Decodes the id out of each recorded request, in sending order and with repeats kept, so that
    // comparing the list also shows a wrong order or a request sent twice.
    QList<int> sentIds() const
    {
        QList<int> ids;
        for (const QByteArray& r : sent)
            ids << parseRequest(r).id;
        return ids;
    }
    // Lists the texts of the items not hidden, in item order. The hidden flag belongs to the list
    // item itself, so the page need not be on screen.
    QStringList visible() const
    {
        QStringList out;
        for (int i = 0; i < kItemCount; ++i)
            if (!page->item(Item(i))->isHidden()) out << page->item(Item(i))->text();
        return out;
    }
    // The list is found by its object name, so renaming the widget breaks this. Rows are compared
    // with Item values, which works because the list holds its entries in the order of that
    // enumeration.
    int currentRow() const { return page->findChild<QListWidget*>(QStringLiteral("listWidget_Guide"))->currentRow(); }

    PROTOCOL_TYPE vehicleType;
    // Declared before the page, which holds a pointer to it: members are destroyed in reverse
    // order, so the looper outlives the page.
    MsgLooper looper;
    std::unique_ptr<ZuCtrlLayoutAcutorForm> page;
    // Holds requests of the page's own kit only. An empty list does not show that the forms were
    // silent; for that a test looks at the looper's pending requests.
    QList<QByteArray> sent;
    Owner owner;
    // Takes the address of owner, which therefore has to be declared above it.
    DownUpTaskProxy proxy { &owner };
};

} // namespace

// Each test builds its own Rig, so tests don't depend on the order they run in, though they share
// one registry. A slot named with _data supplies the rows, and Qt runs the slot of the same name
// once for each row.
class TestCtrlLayoutPage : public QObject {
    Q_OBJECT

private slots:
    // A fresh page shows only the custom output, selected, on its stack page; neither it nor
    // its forms have asked for anything (no link is open yet).
    void construction()
    {
        Rig rig(PROTOCOL_FCS_FW, 44);
        QCOMPARE(rig.visible(), QStringList { QStringLiteral("PWM-BtnCustom") });
        QCOMPARE(rig.currentRow(), int(Custom));
        QCOMPARE(rig.page->stack()->currentIndex(), int(Custom));
        QCOMPARE(rig.page->stack()->count(), kItemCount);
        // No layout has been given to the page yet, so 263 and output mode 1, which is PWM, are
        // the values it starts with.
        QCOMPARE(rig.page->flightLayout(), 263);
        QCOMPARE(int(rig.page->outputMode()), 1);
        // Two checks are needed: this one covers the page's own kit, the next one the forms, whose
        // requests go through the looper.
        QVERIFY(rig.sent.isEmpty());
        QCOMPARE(rig.looper.pendingRequests(), 0);
        QCOMPARE(rig.page->layoutPicture(), QStringLiteral(":/images/fwcontrol/ly_fw_customize_en_us"));
    }

    void stepCounts_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code");
        // The count leaves out the camera step: 10 PWM and 16 S.BUS channels give 26, 15 and 16
        // give 31.
        QTest::addColumn<int>("count");
        // PWM and S.BUS channels; the camera form's one step follows.
        QTest::newRow("fw 44") << 2 << 44 << 26;
        QTest::newRow("fw 42") << 2 << 42 << 31;
        QTest::newRow("qp 48") << 3 << 48 << 31;
        QTest::newRow("qp 46") << 3 << 46 << 26;
    }
    void stepCounts()
    {
        // The macro turns the integer column into the protocol type that Rig takes; by the row
        // names 2 is the fixed wing and 3 the QP vehicle.
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        QFETCH(int, count);
        Rig rig(vehicle, quint8(code));
        QCOMPARE(rig.page->photoForm()->taskStepCount(true), 1);
        QCOMPARE(rig.page->photoForm()->taskStepCount(false), 1);
        QCOMPARE(rig.page->taskStepCount(true), count + 1);
        QCOMPARE(rig.page->taskStepCount(false), count + 1);
        // Taking off the 16 S.BUS channels leaves the PWM ones: 26 - 16 = 10, 31 - 16 = 15.
        QCOMPARE(rig.page->pwmChannelCount(), count - 16);
    }

    // Step n asks for its channel's id: PWM first, then S.BUS; a step past the count is
    // refused and sends nothing.
    void batchMapping_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("ids");
        // The expected ids in step order for a controller with 10 PWM channels and for one with
        // 15.
        QList<int> small;
        QList<int> large;
        // PWM 1 to 10 have the ids 208 to 217 on both; the comma keeps both appends inside the
        // loop without braces.
        for (int id = 208; id <= 217; ++id)
            small << id, large << id;
        // PWM 11 to 15 don't continue at 218, where S.BUS begins, but have the separate block 235
        // to 239. They still come before S.BUS in step order, so step 10 asks for 235 with code 42
        // and for 218 with code 44.
        for (int id = 235; id <= 239; ++id)
            large << id;
        for (int id = 218; id <= 233; ++id)
            small << id, large << id;
        QTest::newRow("44") << 44 << small;
        QTest::newRow("42") << 42 << large;
    }
    void batchMapping()
    {
        QFETCH(int, code);
        QFETCH(QList<int>, ids);
        Rig rig(PROTOCOL_FCS_FW, quint8(code));
        rig.batch(DOWNUP_TASK_DOWNLOAD_ALL);
        for (int step = 0; step < ids.size(); ++step) {
            // The proxy is told of a new step before the page starts it, as a batch would do, so
            // that the report made on the reply belongs to this step.
            rig.proxy.beginStep();
            QVERIFY(rig.page->startTaskStep(true, step));
            // Answers with the id the step must have asked for. If the page had asked for another
            // one, the reply would be ignored and the number of reports below would fall short.
            rig.reply(downloadReply(PROTOCOL_FCS_FW, ids[step], record(2000, 1500, 1000, 0, 900)));
        }
        QCOMPARE(rig.sentIds(), ids);
        QCOMPARE(rig.owner.reports.size(), ids.size());
        // "1:0" would be a failed download, so each of the reports counted above was a success.
        QVERIFY(!rig.owner.reports.contains(QStringLiteral("1:0")));
        // Emptied so that the checks below show the page's own kit sends nothing for the camera
        // step.
        rig.sent.clear();
        // The camera step, the last, goes to the camera form, which sends through its own kit.
        QCOMPARE(rig.page->taskStepCount(true), ids.size() + 1);
        rig.proxy.beginStep();
        // The camera form's request can't be seen in sent, so the rise in the looper's count
        // stands as proof that it went out.
        const int before = rig.looper.pendingRequests();
        QVERIFY(rig.page->startTaskStep(true, ids.size()));
        QVERIFY(rig.sent.isEmpty());
        QVERIFY(rig.looper.pendingRequests() > before);
        // Steps count from 0, so with 26 channels the camera is step 26 and 27 is the first one
        // refused. A negative step is refused as well.
        QVERIFY(!rig.page->startTaskStep(true, ids.size() + 1));
        QVERIFY(!rig.page->startTaskStep(true, -1));
        QVERIFY(rig.sent.isEmpty());
    }

    // A reply for the awaited id 210 is stored valid and reported; a reply or an
    // acknowledgement for another id is ignored.
    void downloadReplyStored()
    {
        Rig rig(PROTOCOL_FCS_FW, 44);
        rig.batch(DOWNUP_TASK_DOWNLOAD_ALL);
        rig.proxy.beginStep();
        // Step 2 is the third PWM channel: id 208 + 2 = 210, registry key 3, cache entry 2.
        QVERIFY(rig.page->startTaskStep(true, 2));
        // 211 is the id of PWM 4, which is why the registry is checked for channel 4 below: the
        // record must not be stored under its own id either.
        rig.reply(downloadReply(PROTOCOL_FCS_FW, 211, record(1, 2, 3, 0, 4)));
        // This acknowledgement carries the awaited id 210 itself and is still passed over: a
        // download step ends with a download reply, not with an upload acknowledgement.
        rig.reply(uploadAck(PROTOCOL_FCS_FW, 210, 0));
        QVERIFY(rig.owner.reports.isEmpty());
        QVERIFY(!registry().isParaValid(pwmKey(4)));
        const QByteArray rec = record(1900, 1500, 1100, 1, 1000);
        rig.reply(downloadReply(PROTOCOL_FCS_FW, 210, rec));
        bool valid = false;
        QCOMPARE(stored(pwmKey(3), &valid), rec);
        QVERIFY(valid);
        QCOMPARE(rig.owner.reports, QStringList { QStringLiteral("1:1") });
        // The reply fills the page's cache along with the registry.
        QCOMPARE(rig.page->cacheEntry(2), rec);
    }

    // Upload-all: a never-read channel's step sends nothing and shows no box; a read one sends
    // its record and an acceptance reports success; a refusal fails and keeps the registry.
    void uploadSteps()
    {
        Rig rig(PROTOCOL_FCS_FW, 44);
        const QByteArray rec = record(1800, 1500, 1200, 0, 1000);
        // Storing a record is what makes the channel count as read; the other channels stay never
        // read after the reset in Rig.
        registry().setParaData(pwmKey(1), reinterpret_cast<const uchar*>(rec.constData()), 9);
        rig.batch(DOWNUP_TASK_UPLOAD_ALL);
        // Catches message boxes from here on. It has to exist before the first step, since a box
        // nobody answers would hold up the test.
        BoxCatcher boxes;
        rig.proxy.beginStep();
        // Step 14 is past the 10 PWM channels, so it is S.BUS index 4. It returns true although
        // nothing is sent, so true does not mean that a request is under way.
        QVERIFY(rig.page->startTaskStep(false, 14)); // S.BUS 5, never read
        QVERIFY(rig.sent.isEmpty());
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(rig.owner.reports.isEmpty());
        rig.proxy.beginStep();
        QVERIFY(rig.page->startTaskStep(false, 0));
        QCOMPARE(rig.sent.size(), 1);
        QCOMPARE(parseRequest(rig.sent.last()).id, 208);
        // The record is the tail of the request, so its last 9 bytes are compared with what the
        // registry holds.
        QCOMPARE(parseRequest(rig.sent.last()).bytes.right(9), rec);
        QCOMPARE(rig.page->cacheEntry(0), rec);
        // A result of 0 in the acknowledgement is an acceptance; the 1 used further down is a
        // refusal.
        rig.reply(uploadAck(PROTOCOL_FCS_FW, 208, 0));
        QCOMPARE(rig.owner.reports, QStringList { QStringLiteral("0:1") });

        rig.proxy.beginStep();
        QVERIFY(rig.page->startTaskStep(false, 0));
        rig.reply(uploadAck(PROTOCOL_FCS_FW, 208, 1));
        QCOMPARE(rig.owner.reports.last(), QStringLiteral("0:0"));
        // A refused upload leaves the record as it was before, and during a batch the failure goes
        // to the report and not into a box.
        QCOMPARE(stored(pwmKey(1)), rec);
        QVERIFY(boxes.texts.isEmpty());
    }

    // After a batch whose last step went unanswered, the late reply is no longer taken: the
    // registry keeps what was stored meanwhile.
    void lateReplyAfterBatch()
    {
        Rig rig(PROTOCOL_FCS_FW, 44);
        rig.batch(DOWNUP_TASK_DOWNLOAD_ALL);
        rig.proxy.beginStep();
        QVERIFY(rig.page->startTaskStep(true, 0));
        // Going back to manual mode is what ends the wait for id 208; without it the reply below
        // would be the awaited one.
        rig.page->setTaskMode(DOWNUP_TASK_MANUAL);
        const QByteArray mine = record(1700, 1500, 1300, 0, 1000);
        // Stored after the batch ended, with values unlike those of the late reply, so that an
        // overwrite would show.
        registry().setParaData(pwmKey(1), reinterpret_cast<const uchar*>(mine.constData()), 9);
        rig.reply(downloadReply(PROTOCOL_FCS_FW, 208, record(1, 1, 1, 1, 1)));
        QCOMPARE(stored(pwmKey(1)), mine);
    }

    // Expected ids by output mode, 1 for PWM and 2 for S.BUS, and zero-based channel. PWM 0 to 9
    // is 208 + channel, PWM 10 to 14 is 235 + (channel - 10), S.BUS is 218 + channel: channel 14
    // gives 239 and 232. An id of 0 means there is no such channel, as for a mode other than these
    // two.
    void channelParaId_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("id");
        QTest::newRow("pwm 0") << 1 << 0 << 208;
        QTest::newRow("pwm 9") << 1 << 9 << 217;
        QTest::newRow("pwm 10") << 1 << 10 << 235;
        QTest::newRow("pwm 14") << 1 << 14 << 239;
        QTest::newRow("pwm 15") << 1 << 15 << 0;
        QTest::newRow("pwm -1") << 1 << -1 << 0;
        QTest::newRow("sbus 0") << 2 << 0 << 218;
        QTest::newRow("sbus 14") << 2 << 14 << 232;
        QTest::newRow("sbus 15") << 2 << 15 << 233;
        QTest::newRow("sbus 16") << 2 << 16 << 0;
        QTest::newRow("mode 3") << 3 << 0 << 0;
    }
    void channelParaId()
    {
        QFETCH(int, mode);
        QFETCH(int, channel);
        QFETCH(int, id);
        // Code 42 is used because its 15 PWM channels are needed for the rows from 10 to 14.
        Rig rig(PROTOCOL_FCS_FW, 42);
        // The mode is set first, since channelParaId takes only a channel and resolves it in the
        // page's current output mode.
        rig.page->onUpdatePWMSBUSModel(tdu1(mode));
        QCOMPARE(rig.page->channelParaId(channel), id);
    }

    // The cache is not in step order: entries 0 to 9 are PWM 1 to 10, 10 to 25 the S.BUS channels,
    // and 26 to 30 PWM 11 to 15. So PWM index 12 is entry 26 + (12 - 10) = 28, and S.BUS index 12
    // is entry 10 + 12 = 22.
    void cacheIndex_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("pwm");
        QTest::addColumn<int>("entry"); // -1: ignored
        QTest::newRow("pwm 0") << 0 << true << 0;
        QTest::newRow("pwm 9") << 9 << true << 9;
        QTest::newRow("pwm 12") << 12 << true << 28;
        QTest::newRow("pwm 14") << 14 << true << 30;
        QTest::newRow("pwm 15") << 15 << true << -1;
        QTest::newRow("sbus 0") << 0 << false << 10;
        QTest::newRow("sbus 12") << 12 << false << 22;
        QTest::newRow("sbus 15") << 15 << false << 25;
        QTest::newRow("sbus 16") << 16 << false << -1;
        QTest::newRow("pwm -1") << -1 << true << -1;
    }
    void cacheIndex()
    {
        QFETCH(int, channel);
        QFETCH(bool, pwm);
        QFETCH(int, entry);
        Rig rig(PROTOCOL_FCS_FW, 42);
        const QByteArray rec = record(1234, 1000, 900, 1, 800);
        tActuatorPara para;
        // The 9 bytes of a record are laid straight over the structure, so its layout has to match
        // that of the record byte for byte.
        memcpy(&para, rec.constData(), 9);
        rig.page->onUpdateActCtrlUIData(channel, pwm, para);
        // All entries are compared, not only the expected one, so a write to a wrong place shows
        // up. With an entry of -1 no index matches, and the whole cache must still be zeros.
        for (int e = 0; e < ZuCtrlLayoutAcutorForm::kCacheEntries; ++e)
            QCOMPARE(rig.page->cacheEntry(e), e == entry ? rec : QByteArray(9, '\0'));
    }

    // Layouts on the list: visible texts, the current row and the picture; a code outside the
    // catalogue keeps all of them.
    void layoutOnList()
    {
        Rig rig(PROTOCOL_FCS_QP, 44);
        rig.page->onUpdateFLType(513);
        // The parentheses around the list are needed: the preprocessor would take the commas
        // between braces for further macro arguments.
        QCOMPARE(rig.visible(),
            (QStringList { "PWM 1~4BtnMultiRotor", "PWM 5-BtnAIL", "PWM 6-BtnPitch", "PWM 7-BtnYaw",
                "PWM 8-BtnLeftBtnThrottle", "PWM 9-BtnRightBtnThrottle", "PWM 10-BtnPhoto" }));
        QCOMPARE(rig.currentRow(), int(MultiRotor));
        QCOMPARE(rig.page->stack()->currentIndex(), int(MultiRotor));
        QCOMPARE(rig.page->layoutPicture(), QStringLiteral(":/images/fwcontrol/ly_qp_tt2.png"));
        // 300 is outside the catalogue: the items, the row and the picture stay those of 513, but
        // the code itself is still taken over, as flightLayout shows below.
        rig.page->onUpdateFLType(300);
        QCOMPARE(rig.page->layoutPicture(), QStringLiteral(":/images/fwcontrol/ly_qp_tt2.png"));
        QCOMPARE(rig.visible().size(), 7);
        QCOMPARE(rig.currentRow(), int(MultiRotor));
        QCOMPARE(rig.page->flightLayout(), 300);
    }

    // S.BUS: every text but the lift motors' takes the new word; the next QP layout hides the
    // lift motors and selects the left aileron.
    void outputMode()
    {
        Rig rig(PROTOCOL_FCS_QP, 42);
        rig.page->onUpdateFLType(518);
        // The mode switch alone changes the texts only. What is visible and selected is worked out
        // when the next layout arrives, so the lift motors are still shown after this call.
        rig.page->onUpdatePWMSBUSModel(2);
        QCOMPARE(rig.page->item(MultiRotor)->text(), QStringLiteral("PWM 1~4BtnMultiRotor"));
        // Starts at AILLeft to leave out the lift motors, whose text keeps its PWM word in either
        // mode.
        for (int i = AILLeft; i < kItemCount; ++i)
            QVERIFY2(rig.page->item(Item(i))->text().startsWith(QLatin1String("SBUS")), qPrintable(QString::number(i)));
        QVERIFY(!rig.page->item(MultiRotor)->isHidden());
        // The same code as before must be worked through again and not skipped as unchanged,
        // because the output mode has changed since.
        rig.page->onUpdateFLType(518);
        QVERIFY(rig.page->item(MultiRotor)->isHidden());
        QCOMPARE(rig.currentRow(), int(AILLeft));
        QCOMPARE(rig.page->item(HTail)->text(), QStringLiteral("SBUS 10-BtnHTail"));
        // Starts at -1 so that the value checked below must come from the call. The key counts
        // channels from 1 and the index from 0, hence 8 and 7 for one and the same channel.
        int index = -1;
        QCOMPARE(rig.page->tailChannelKey(false, index), sbusKey(8));
        QCOMPARE(index, 7);
    }

    // The show switches: the item shows or hides; then the lift motors when visible, else the
    // left aileron, even a hidden one.
    void showSwitches()
    {
        Rig rig(PROTOCOL_FCS_FW, 42);
        rig.page->onUpdateFLType(263);
        rig.page->onShowFlapItem(true);
        QVERIFY(!rig.page->item(FlapLeft)->isHidden());
        QVERIFY(!rig.page->item(FlapRight)->isHidden());
        // The lift motors are not visible in this layout, so the selection falls back to the left
        // aileron although that item is hidden too, as the next check confirms.
        QCOMPARE(rig.currentRow(), int(AILLeft));
        QVERIFY(rig.page->item(AILLeft)->isHidden());
        rig.page->onShowHTailItem(true);
        QVERIFY(!rig.page->item(HTail)->isHidden());
        rig.page->onShowSteerWheelItem(false);
        rig.page->onShowPrchtItem(false);
        rig.page->onShowPhotoItem(false);
        QVERIFY(rig.page->item(SteerWheel)->isHidden());
        QVERIFY(rig.page->item(Prcht)->isHidden());
        QVERIFY(rig.page->item(Photo)->isHidden());

        // A second page on the other vehicle type, where layout 512 shows the lift motors and the
        // selection goes to them instead.
        Rig qp(PROTOCOL_FCS_QP, 42);
        qp.page->onUpdateFLType(512);
        qp.page->onShowPhotoItem(false);
        QCOMPARE(qp.currentRow(), int(MultiRotor));
    }

    // Export -> import -> registry: valid channels byte-equal, never-read ones absent.
    void exportImport()
    {
        // Declared outside the block because the file has to outlive the page and the registry
        // contents it was exported from.
        QJsonObject file;
        QByteArray pwm2 = record(1900, 1500, 1100, 1, 1000);
        QByteArray sbus16 = record(1800, 1400, 1000, 0, 950);
        {
            Rig rig(PROTOCOL_FCS_FW, 42);
            registry().setParaData(pwmKey(2), reinterpret_cast<const uchar*>(pwm2.constData()), 9);
            registry().setParaData(sbusKey(16), reinterpret_cast<const uchar*>(sbus16.constData()), 9);
            QVERIFY(rig.page->saveParaToFile(file));
        }
        const QJsonObject pwm = file.value(QStringLiteral("ActuatorPWMInfo")).toObject();
        QCOMPARE(pwm.value(QStringLiteral("VerNo")).toInt(), 1);
        // QJsonObject returns its keys sorted, so this comparison is exact: one channel and the
        // version number, with no entry for the fourteen channels never read.
        QCOMPARE(pwm.keys(), (QStringList { "PWM2", "VerNo" }));
        // Positions are written as text, which is also the only form the import accepts for them.
        QCOMPARE(pwm.value(QStringLiteral("PWM2")).toObject().value(QStringLiteral("PosMax")).toString(),
            QStringLiteral("1900"));
        QCOMPARE(file.value(QStringLiteral("ActuatorSBUSInfo")).toObject().keys(), (QStringList { "SBUS16", "VerNo" }));

        // Resets the registry, so whatever is found valid below can only have come from the file.
        Rig fresh(PROTOCOL_FCS_FW, 42);
        // With false as second argument the file is looked at but not taken: registry and cache
        // stay untouched. The result is false even then, because channels are missing from the
        // file.
        QVERIFY(!fresh.page->loadParaFromFile(file, false));
        QVERIFY(!registry().isParaValid(pwmKey(2)));
        QVERIFY(fresh.page->cacheEntry(1) == QByteArray(9, '\0'));
        // Now the channels found are taken, and the result is still false. It tells whether the
        // file was complete for this controller, not whether anything was stored.
        QVERIFY(!fresh.page->loadParaFromFile(file, true));
        bool valid = false;
        QCOMPARE(stored(pwmKey(2), &valid), pwm2);
        QVERIFY(valid);
        QCOMPARE(stored(sbusKey(16), &valid), sbus16);
        QVERIFY(valid);
        QVERIFY(!registry().isParaValid(pwmKey(1)));
        QCOMPARE(fresh.page->cacheEntry(1), pwm2);
        // S.BUS 16 has index 15, so it sits in cache entry 10 + 15 = 25.
        QCOMPARE(fresh.page->cacheEntry(25), sbus16);
    }

    // A file of a 10-PWM controller on a 15-PWM one: PWM 11-15 listed, then that the others
    // were taken.
    void importMessage()
    {
        QJsonObject pwm;
        pwm.insert(QStringLiteral("VerNo"), 1);
        // Copied while the object holds nothing but the version number, so the PWM channels added
        // later don't end up in the S.BUS object.
        QJsonObject sbus = pwm;
        QJsonObject channel;
        // All five members are present as text, since a channel with one of them missing would be
        // refused.
        for (const char* k : { "PosMax", "PosMid", "PosMin", "Reverse", "Unload" })
            channel.insert(QLatin1String(k), QStringLiteral("1000"));
        for (int n = 1; n <= 10; ++n)
            pwm.insert(QStringLiteral("PWM%1").arg(n), channel);
        for (int n = 1; n <= 16; ++n)
            sbus.insert(QStringLiteral("SBUS%1").arg(n), channel);
        QJsonObject file;
        file.insert(QStringLiteral("ActuatorPWMInfo"), pwm);
        file.insert(QStringLiteral("ActuatorSBUSInfo"), sbus);
        Rig rig(PROTOCOL_FCS_FW, 42);
        rig.page->clearImportState();
        QVERIFY(!rig.page->loadParaFromFile(file, true));
        // The first missing channel has the label in front of it and the others follow as bare
        // numbers. The second item is there because PWM 1 to 10 were taken, and S.BUS, being
        // complete, is not mentioned.
        QCOMPARE(rig.page->importMessage(),
            QStringLiteral("  MsgActuatorPWM:MsgChannel11 ,12 ,13 ,14 ,15;  MsgOtherChannelsTaken;"));
        QVERIFY(registry().isParaValid(pwmKey(10)));
        QVERIFY(registry().isParaValid(sbusKey(16)));

        // With the family object gone altogether, its channels are not listed one by one but told
        // as all channels. The page below has 10 PWM channels, all in the file, so the S.BUS item
        // is the whole message.
        file.remove(QStringLiteral("ActuatorSBUSInfo"));
        Rig small(PROTOCOL_FCS_FW, 44);
        QVERIFY(!small.page->loadParaFromFile(file, true));
        QCOMPARE(small.page->importMessage(), QStringLiteral("  MsgActuatorSBUSInfoMsgAllChannel;"));
    }

    // Members: positions only as decimal strings within 0-65535; a bad one lists the channel with
    // the member and why (in the import message and the log) and keeps its record. "Reverse"
    // reads 1 for any non-zero number.
    void channelMembers_data()
    {
        // Each row changes one member of PWM3. "read" is the expected result of the import,
        // "reverse" the flag expected after it and looked at only in rows that are read, and "why"
        // is empty for those.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("reverse");
        QTest::addColumn<QString>("why"); // the refusal, without translation, as the log gives it
        const QString digits = QStringLiteral("not a text of decimal digits");
        const QString range = QStringLiteral("outside 0 to 65535");
        // Forty digits are still quoted whole in the message. The reason given is the range and
        // not the length, so a value too large is told as such however long its text is.
        const QString forty = QString(40, QLatin1Char('9'));
        // A text this long is cut for the message: 39 digits and an ellipsis, again 40 characters.
        // The row also shows that the import gets through such a value.
        const QString huge = QString(5000000, QLatin1Char('7'));
        QTest::newRow("plain") << "PosMax" << QJsonValue(QStringLiteral("2000")) << true << 0 << "";
        QTest::newRow("70000") << "PosMax" << QJsonValue(QStringLiteral("70000")) << false << 0
                               << "PWM3.PosMax \"70000\": " + range;
        QTest::newRow("65535") << "PosMid" << QJsonValue(QStringLiteral("65535")) << true << 0 << "";
        // A JSON number is refused even though 2000 would be in range; only its text form "2000"
        // is taken.
        QTest::newRow("json number") << "PosMax" << QJsonValue(2000) << false << 0 << "PWM3.PosMax 2000: " + digits;
        QTest::newRow("in a list") << "PosMid" << QJsonValue(QJsonArray { 1500 }) << false << 0
                                   << "PWM3.PosMid [1500]: " + digits;
        QTest::newRow("40 digits") << "PosMid" << QJsonValue(forty) << false << 0
                                   << "PWM3.PosMid \"" + forty + "\": " + range;
        QTest::newRow("5 000 000 digits")
            << "PosMid" << QJsonValue(huge) << false << 0
            << "PWM3.PosMid \"" + QString(39, QLatin1Char('7')) + QChar(0x2026) + "\": " + range;
        QTest::newRow("NaN") << "PosMid" << QJsonValue(QStringLiteral("NaN")) << false << 0
                             << "PWM3.PosMid \"NaN\": " + digits;
        QTest::newRow("no mid") << "PosMid" << QJsonValue(QJsonValue::Undefined) << false << 0
                                << "PWM3.PosMid: not in the file";
        QTest::newRow("negative") << "PosMin" << QJsonValue(QStringLiteral("-1")) << false << 0
                                  << "PWM3.PosMin \"-1\": " + digits;
        QTest::newRow("text") << "Unload" << QJsonValue(QStringLiteral("abc")) << false << 0
                              << "PWM3.Unload \"abc\": " + digits;
        QTest::newRow("empty") << "Unload" << QJsonValue(QString()) << false << 0 << "PWM3.Unload \"\": " + digits;
        QTest::newRow("no unload") << "Unload" << QJsonValue(QJsonValue::Undefined) << false << 0
                                   << "PWM3.Unload: not in the file";
        // From here on "Reverse" is read more loosely than the positions. A text that isn't a
        // number, a number too large for 32 bits and a JSON number all read as 0, "-1" reads as 1,
        // and only a missing member refuses the channel.
        QTest::newRow("reverse 2") << "Reverse" << QJsonValue(QStringLiteral("2")) << true << 1 << "";
        QTest::newRow("reverse 0") << "Reverse" << QJsonValue(QStringLiteral("0")) << true << 0 << "";
        QTest::newRow("reverse text") << "Reverse" << QJsonValue(QStringLiteral("x")) << true << 0 << "";
        QTest::newRow("leading space") << "PosMax" << QJsonValue(QStringLiteral(" 2000")) << false << 0
                                       << "PWM3.PosMax \" 2000\": " + digits;
        QTest::newRow("plus sign") << "PosMax" << QJsonValue(QStringLiteral("+2000")) << false << 0
                                   << "PWM3.PosMax \"+2000\": " + digits;
        // Five characters are allowed, so a leading zero passes and "02000" reads 2000. The next
        // row has the same value in six digits and is refused for its length.
        QTest::newRow("five digits") << "PosMax" << QJsonValue(QStringLiteral("02000")) << true << 0 << "";
        QTest::newRow("six digits") << "PosMax" << QJsonValue(QStringLiteral("002000")) << false << 0
                                    << "PWM3.PosMax \"002000\": more than 5 digits";
        QTest::newRow("point zero") << "PosMid" << QJsonValue(QStringLiteral("2000.0")) << false << 0
                                    << "PWM3.PosMid \"2000.0\": " + digits;
        QTest::newRow("reverse -1") << "Reverse" << QJsonValue(QStringLiteral("-1")) << true << 1 << "";
        QTest::newRow("reverse beyond 32 bits")
            << "Reverse" << QJsonValue(QStringLiteral("3000000000")) << true << 0 << "";
        QTest::newRow("reverse number") << "Reverse" << QJsonValue(1) << true << 0 << "";
        QTest::newRow("no reverse") << "Reverse" << QJsonValue(QJsonValue::Undefined) << false << 0
                                    << "PWM3.Reverse: not in the file";
    }
    void channelMembers()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, read);
        QFETCH(int, reverse);
        QFETCH(QString, why);
        // The log's English, as the program loads it at its start.
        QVERIFY(zuSetLogEnglish(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        // Undone by a guard because a failing check returns from the test at once, and the log's
        // language would otherwise stay set for later tests.
        const auto unset = qScopeGuard([] { zuSetLogEnglish(QString()); });
        Rig rig(PROTOCOL_FCS_FW, 44);
        const QByteArray kept = record(1500, 1500, 1500, 0, 1500);
        // PWM3 has to be stored before the export, as a channel never read would not be in the
        // file and there would be no object to start from.
        registry().setParaData(pwmKey(3), reinterpret_cast<const uchar*>(kept.constData()), 9);
        QJsonObject file;
        QVERIFY(rig.page->saveParaToFile(file));
        QJsonObject pwm = file.value(QStringLiteral("ActuatorPWMInfo")).toObject();
        const QJsonObject base = pwm.value(QStringLiteral("PWM3")).toObject();
        QCOMPARE(base.value(QStringLiteral("Reverse")).toString(), QStringLiteral("0"));
        // A copy, so that base stays intact for the other nine channels. The member is removed for
        // an undefined value, which is how the rows for a missing member are made.
        QJsonObject channel = base;
        if (value.isUndefined())
            channel.remove(member);
        else
            channel.insert(member, value);
        // All ten channels are filled in, so PWM3 is the only one that can be refused and the
        // log's "other 9 channels" holds.
        for (int n = 1; n <= 10; ++n)
            pwm.insert(QStringLiteral("PWM%1").arg(n), n == 3 ? channel : base);
        withChannels(file, pwm, base);
        // Created before the import so that the log text it returns covers what the import writes.
        const paratest::LogTail log;
        QCOMPARE(rig.page->loadParaFromFile(file, true), read);
        const QByteArray now = stored(pwmKey(3));
        if (!read) {
            // A refused channel is not taken in part: the good members beside the bad one are
            // dropped too, and the record stored before remains.
            QCOMPARE(now, kept);
            // Untranslated, the reason is its key; the log gives it in words.
            const QString key = why.endsWith(QLatin1String("decimal digits")) ? "MsgFileRefusalNotDigits"
                : why.endsWith(QLatin1String("5 digits"))                     ? "MsgFileRefusalTooLong"
                : why.endsWith(QLatin1String("file"))                         ? "MsgFileRefusalMissing"
                                                                              : "MsgFileRefusalOutOfRange";
            // Cuts the reason off after the last ": " and puts its message key there, so for 70000
            // the text becomes PWM3.PosMax "70000": MsgFileRefusalOutOfRange. The last separator
            // is the one that counts, since the part before it names the member and its value.
            const QString named = why.left(why.lastIndexOf(QLatin1String(": ")) + 2) + key;
            QCOMPARE(
                rig.page->importMessage(), "  MsgActuatorPWM:MsgChannel3 (" + named + ");  MsgOtherChannelsTaken;");
            QVERIFY2(log.text().contains(
                         "Import: the file's ActuatorPWMInfo PWM3 not taken, its other 9 channels taken: " + why),
                qPrintable(log.text()));
            return;
        }
        QVERIFY(why.isEmpty());
        // Byte 6 is the reverse flag: it follows the three positions of two bytes each, and the
        // unload value fills the last two of the nine.
        QCOMPARE(quint8(now[6]), quint8(reverse));
        // Exporting again shows that the flag is brought to 0 or 1 when it is read: a "2" in the
        // file comes out as "1".
        QJsonObject again;
        QVERIFY(rig.page->saveParaToFile(again));
        QCOMPARE(again.value(QStringLiteral("ActuatorPWMInfo"))
                     .toObject()
                     .value(QStringLiteral("PWM3"))
                     .toObject()
                     .value(QStringLiteral("Reverse")),
            QJsonValue(QString::number(reverse)));
    }

    // A refused channel alone keeps the record held; the others are taken, and the panel's
    // text and the log say so, with their count. Refused everywhere, nothing is taken and the
    // text says all channels.
    void refusedChannelTold_data()
    {
        // "message" is the end of the panel's text and "logged" a part of the log, so both may
        // have more around them. The log row for PWM1 and PWM7 therefore names only the first
        // reason.
        QTest::addColumn<QList<int>>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        const QString digits = QStringLiteral("[1500]: not a text of decimal digits");
        QTest::newRow("PWM1 of 10") << QList<int> { 1 }
                                    << "  Actuator PWM:channel 1 (PWM1.PosMid [1500]: not a text of decimal digits);"
                                       "  Actuator PWM: the other 9 channels were taken;"
                                    << "the file's ActuatorPWMInfo PWM1 not taken, its other 9 channels taken: "
                                       "PWM1.PosMid "
                + digits;
        QTest::newRow("PWM1 and PWM7 of 10")
            << QList<int> { 1, 7 }
            << "  Actuator PWM:channel 1 ,7 (PWM1.PosMid [1500]: not a text of decimal digits, PWM7.PosMid [1500]: not "
               "a text of decimal digits);  Actuator PWM: the other 8 channels were taken;"
            << "the file's ActuatorPWMInfo PWM1, PWM7 not taken, its other 8 channels taken: PWM1.PosMid " + digits;
        // With no channel left to take, the text gives neither channel numbers nor reasons; the
        // log still gives the first reason.
        QList<int> all;
        for (int n = 1; n <= 10; ++n)
            all << n;
        QTest::newRow("every channel") << all << "Actuator PWM channels (all channels);"
                                       << "the file's ActuatorPWMInfo not taken: PWM1.PosMid " + digits;
    }
    void refusedChannelTold()
    {
        QFETCH(QList<int>, refused);
        QFETCH(QString, message);
        QFETCH(QString, logged);
        // Declared before the guard, so the guard runs first and the translator is taken out of
        // the application before it is destroyed. It is installed before Rig builds the page.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        const auto removeLanguage = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
        Rig rig(PROTOCOL_FCS_FW, 44);
        const QByteArray held = record(1500, 1500, 1500, 0, 1500);
        // All ten are stored so that the export holds every channel, and so that each refused one
        // has a record to keep.
        for (int n = 1; n <= 10; ++n)
            registry().setParaData(pwmKey(n), reinterpret_cast<const uchar*>(held.constData()), 9);
        QJsonObject file;
        QVERIFY(rig.page->saveParaToFile(file));
        QJsonObject pwm = file.value(QStringLiteral("ActuatorPWMInfo")).toObject();
        const QJsonObject base = pwm.value(QStringLiteral("PWM1")).toObject();
        // Every channel in the file differs from the record held. The refused ones have a bad
        // PosMid, the others a PosMax of 1550 + n, so PWM3 must read 1553 afterwards and can't be
        // confused with a neighbour.
        for (int n = 1; n <= 10; ++n) {
            QJsonObject channel = base;
            // The file: a list where a text belongs, and texts of other positions.
            if (refused.contains(n))
                channel.insert(QStringLiteral("PosMid"), QJsonArray { 1500 });
            else
                channel.insert(QStringLiteral("PosMax"), QString::number(1550 + n));
            pwm.insert(QStringLiteral("PWM%1").arg(n), channel);
        }
        withChannels(file, pwm, base);
        const paratest::LogTail log;
        rig.page->clearImportState();
        QVERIFY(!rig.page->loadParaFromFile(file, true));
        // Only the end is compared, and the whole text is printed when the check fails.
        QVERIFY2(rig.page->importMessage().endsWith(message), qPrintable(rig.page->importMessage()));
        QVERIFY2(log.text().contains("Import: " + logged), qPrintable(log.text()));
        // Checks each channel on its own: a bad one must neither stop those after it nor undo
        // those before it.
        for (int n = 1; n <= 10; ++n) {
            const QByteArray now = stored(pwmKey(n));
            QCOMPARE(now, refused.contains(n) ? held : record(1550 + n, 1500, 1500, 0, 1500));
        }
    }

    // A family object of another JSON type: the part's item says so, and the log; a missing one
    // is the item alone.
    void familyObjectOfWrongType_data()
    {
        QTest::addColumn<QJsonValue>("object");
        QTest::addColumn<QString>("why");
        QTest::newRow("a text") << QJsonValue(QStringLiteral("x")) << "ActuatorPWMInfo \"x\": not an object of members";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "ActuatorPWMInfo null: not an object of members";
        QTest::newRow("a list") << QJsonValue(QJsonArray { 1 }) << "ActuatorPWMInfo [1]: not an object of members";
        // An undefined value stands for no member at all. It differs from the null row, where the
        // member is present with a JSON null in it and a reason is given.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "";
    }
    void familyObjectOfWrongType()
    {
        QFETCH(QJsonValue, object);
        QFETCH(QString, why);
        Rig rig(PROTOCOL_FCS_FW, 44);
        QJsonObject file;
        QVERIFY(rig.page->saveParaToFile(file));
        // The exported object is taken out first, so that the "missing" row really has none.
        file.remove(QStringLiteral("ActuatorPWMInfo"));
        if (!object.isUndefined()) file.insert(QStringLiteral("ActuatorPWMInfo"), object);
        const paratest::LogTail log;
        rig.page->clearImportState();
        QVERIFY(!rig.page->loadParaFromFile(file, true));
        // Without a reason the item stands alone. With one, the part up to the last ": " is kept
        // and the untranslated message key follows it, as in channelMembers.
        const QString item = why.isEmpty()
            ? QStringLiteral("  MsgActuatorPWMInfoMsgAllChannel;")
            : "  MsgActuatorPWMInfoMsgAllChannel (" + why.left(why.lastIndexOf(": ") + 2) + "MsgFileRefusalNotObject);";
        // A search and not a comparison: no S.BUS channel was stored before the export, so the
        // message has an item for that family too.
        QVERIFY2(rig.page->importMessage().contains(item), qPrintable(rig.page->importMessage()));
        // Works both ways. For the missing object the searched text ends in "not taken: ", and the
        // log must not contain even that.
        QCOMPARE(log.text().contains("Import: the file's ActuatorPWMInfo not taken: " + why), !why.isEmpty());
    }

    // An output of the custom form holding values not uploaded (imported, or typed after a
    // read): its own Download names it and asks before replacing them; a No sends nothing and
    // keeps them on the form, a Yes reads the output.
    void customDownloadAsksOverUnsent_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("yes");
        // Two ways of getting unsent values and two answers give four rows.
        for (bool typed : { false, true })
            for (bool yes : { false, true })
                QTest::addRow("%s, %s", typed ? "typed" : "imported", yes ? "yes" : "no") << typed << yes;
    }
    void customDownloadAsksOverUnsent()
    {
        QFETCH(bool, typed);
        QFETCH(bool, yes);
        QJsonObject file;
        // The middle position is what tells the records apart: 1333 is the value not uploaded,
        // 1234 the one the controller holds.
        const QByteArray held = record(1900, 1333, 1100, 0, 1000);
        {
            Rig src(PROTOCOL_FCS_FW, 42);
            registry().setParaData(pwmKey(3), reinterpret_cast<const uchar*>(held.constData()), 9);
            QVERIFY(src.page->saveParaToFile(file));
        }
        Rig rig(PROTOCOL_FCS_FW, 42);
        ZuACActCustomForm* custom = rig.page->customForm();
        QVERIFY(custom);
        auto* mid = custom->findChild<QSpinBox*>(QStringLiteral("spinBox_PWMMidValue"));
        auto* download = custom->findChild<QPushButton*>(QStringLiteral("btn_PWMDownload"));
        QVERIFY(mid && download);
        // Output mode 1 and zero-based channel 2, which is PWM 3, the channel in the file.
        custom->setChannel(1, 2);
        // Answers the custom form through its own kit, since Rig's reply reaches the page's kit
        // only. The id is the one the form's first group currently stands on.
        const auto reply = [custom](const QByteArray& bytes) {
            const QByteArray p = packageWith(downloadReply(PROTOCOL_FCS_FW, custom->kit()->currentId(0), bytes));
            custom->kit()->walk(reinterpret_cast<const uchar*>(p.constData()), p.size());
        };
        const QByteArray controller = record(1900, 1234, 1100, 0, 1000);
        // The first download goes out without a question, as the form holds nothing unsent yet.
        // Typing after the reply is what makes the value unsent.
        if (typed) {
            download->click();
            reply(controller);
            kvtest::typeInto(mid, 1333);
        } else {
            // The result is not checked, because the file holds only one channel and the import is
            // therefore incomplete.
            rig.page->loadParaFromFile(file, true);
            QCOMPARE(stored(pwmKey(3)), held);
        }
        QCOMPARE(mid->value(), 1333);

        // Created only now, with the answer it is to give, so it counts just the question of the
        // click below.
        const BoxCatcher boxes(yes ? QDialogButtonBox::Yes : QDialogButtonBox::No);
        // A reference to the catcher's list, so it shows texts added after this line.
        const QStringList& asked = boxes.texts;
        const int before = rig.looper.pendingRequests();
        download->click();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(custom->kit()->text("LabPWM") + QStringLiteral(" 3")), qPrintable(asked[0]));
        if (!yes) {
            // After a No neither the looper's count nor the value on the form may change. The
            // typed and the imported way both end in the same record, as the controller's differs
            // from it only in the middle position.
            QCOMPARE(rig.looper.pendingRequests(), before);
            QCOMPARE(mid->value(), 1333);
            QCOMPARE(custom->kit()->pageCopy(ZuACActCustomForm::Pwm), held);
            return;
        }
        QCOMPARE(rig.looper.pendingRequests(), before + 1);
        // The question only allows the reading; the value on the form changes when the reply comes
        // in.
        reply(controller);
        QCOMPARE(mid->value(), 1234);
        QCOMPARE(stored(pwmKey(3)), controller);
    }

    // A channel form holding a typed value not uploaded names itself in its Download's question
    // as the page's list shows it, never by its class.
    void tuningDownloadNamesItsEntry_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("elevator") << int(Pitch);
        QTest::newRow("right aileron") << int(AILRight);
    }
    void tuningDownloadNamesItsEntry()
    {
        QFETCH(int, item);
        Rig rig(PROTOCOL_FCS_FW, 42);
        ZuActuningForm* form = rig.page->tuningForm(Item(item));
        QVERIFY(form);
        // Marks the first group as edited without going through a widget, so the same steps work
        // for each form in the rows.
        QVERIFY(form->kit()->markEdited(form, 0));
        QVERIFY(form->kit()->holdsUnsent(0));
        // The button's name is taken from the form's own description, so the test need not know
        // how each form calls it.
        const char* button = form->kit()->desc().groups[0].download;
        auto* download = form->findChild<QPushButton*>(QLatin1String(button));
        QVERIFY(download);
        const BoxCatcher boxes(QDialogButtonBox::No);
        download->click();
        QCOMPARE(boxes.texts.size(), 1);
        // The expected name is read from the list at run time, so it follows whatever layout and
        // output mode the page is in.
        const QString entry = rig.page->item(Item(item))->text();
        QVERIFY(!entry.isEmpty());
        QVERIFY2(boxes.texts[0].contains(entry), qPrintable(boxes.texts[0] + QStringLiteral(" / ") + entry));
        QVERIFY2(!boxes.texts[0].contains(QLatin1String("ZuACAct")), qPrintable(boxes.texts[0]));
    }

    // A selection in manual mode makes the shown form download (the lift motors their four
    // records, the custom form nothing); during a batch it only shows the form.
    void selectionDownloads()
    {
        Rig rig(PROTOCOL_FCS_QP, 42);
        rig.page->onUpdateFLType(512);
        auto* list = rig.page->findChild<QListWidget*>(QStringLiteral("listWidget_Guide"));
        // Selects an item and returns how many requests the looper gained by it. A list signals
        // only a change of the current item, so each call has to name an item that is not current
        // already.
        const auto countOn = [&](Item which) {
            const int before = rig.looper.pendingRequests();
            list->setCurrentItem(rig.page->item(which));
            return rig.looper.pendingRequests() - before;
        };
        QCOMPARE(countOn(AILLeft), 1);
        QCOMPARE(countOn(Custom), 0);
        QCOMPARE(countOn(MultiRotor), 1); // the chain sends its first record, the rest on replies
        QCOMPARE(rig.page->stack()->currentWidget(), rig.page->form(MultiRotor));
        // The same kind of selection as above, now with a batch running: no request of the form
        // may get in between those of the batch.
        rig.batch(DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(countOn(Pitch), 0);
        QCOMPARE(rig.page->stack()->currentWidget(), rig.page->form(Pitch));
    }

    // The controller's mode byte reaches every live-tuning form, the throttles and the parachute
    // included; lockOutputs reaches them all.
    void stateToForms()
    {
        Rig rig(PROTOCOL_FCS_FW, 42);
        rig.page->setFCState(0x13);
        int told = 0;
        // Items without a live-tuning form return null and are passed over; the count below makes
        // sure that the loop did meet the expected 13 forms.
        for (int i = 0; i < kItemCount; ++i)
            if (ZuActuningForm* f = rig.page->tuningForm(Item(i))) {
                QCOMPARE(int(f->fcState()), 0x13);
                ++told;
            }
        QCOMPARE(told, 13);
        QVERIFY(!rig.page->tuningForm(MultiRotor));
        QVERIFY(!rig.page->tuningForm(Photo));
        QVERIFY(!rig.page->tuningForm(Custom));
        rig.page->lockOutputs();
        for (int i = 0; i < kItemCount; ++i)
            if (ZuActuningForm* f = rig.page->tuningForm(Item(i))) QVERIFY(!f->live()->isUnlocked());
    }

    // The layout re-points the forms (surfaces included); the mode switch reaches every form but
    // the lift motors'.
    void formsFollowLayout()
    {
        Rig rig(PROTOCOL_FCS_QP, 42);
        rig.page->onUpdateFLType(513);
        // Indexes count from 0, so 4 is the output the list calls channel 5. They depend on the
        // version code as well: here the right aileron has index 5 and the elevator 6, while
        // layoutOnList, with code 44, shows the elevator on PWM 6, which is index 5.
        QCOMPARE(rig.page->tuningForm(AILLeft)->channelIndex(), 4);
        QCOMPARE(rig.page->tuningForm(AILRight)->channelIndex(), 5);
        QCOMPARE(rig.page->tuningForm(Pitch)->channelIndex(), 6);
        QCOMPARE(rig.page->tuningForm(Throttle)->channelIndex(), 8);
        QCOMPARE(rig.page->tuningForm(RightThrottle)->channelIndex(), 9);
        QCOMPARE(rig.page->tuningForm(FlapRight)->channelIndex(), 11);
        rig.page->onUpdateFLType(518);
        // The right tail form has to know whether there is a separate horizontal tail, so the test
        // needs its concrete class; the cast gives null if the form is of another one.
        auto* right = qobject_cast<ZuACActCHVTrailForm*>(rig.page->form(VTailRight));
        QVERIFY(right);
        QVERIFY(!right->isVTail());
        QVERIFY(right->hasHTail());
        QCOMPARE(rig.page->tuningForm(HTail)->channelIndex(), 9);
        // The switch does more than hide the list item: it also tells the right tail form that the
        // horizontal tail is gone.
        rig.page->onShowHTailItem(false);
        QVERIFY(!right->hasHTail());
        rig.page->onUpdatePWMSBUSModel(2);
        for (Item i : { AILLeft, AILRight, Pitch, Yaw, VTailLeft, VTailRight, Throttle, HTail, RightThrottle, FlapLeft,
                 FlapRight, Prcht, SteerWheel })
            QCOMPARE(int(rig.page->tuningForm(i)->outputMode()), 2);
        // Checked apart from the loop because the custom form is not a live-tuning form, and
        // tuningForm returns null for it.
        QCOMPARE(int(rig.page->customForm()->outputMode()), 2);
    }

    // Offscreen pictures of the page in a few layouts and modes.
    void screenshots_data()
    {
        // The name of each row is also the file name of its picture, so it has to be unique and
        // usable as one.
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("mode");
        QTest::newRow("ctrllayout_256") << 2 << 42 << 256 << 1;
        QTest::newRow("ctrllayout_262") << 2 << 42 << 262 << 1;
        QTest::newRow("ctrllayout_513") << 3 << 42 << 513 << 1;
        QTest::newRow("ctrllayout_518_sbus") << 3 << 42 << 518 << 2;
        QTest::newRow("ctrllayout_263") << 2 << 44 << 263 << 1;
    }
    void screenshots()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        QFETCH(int, layout);
        QFETCH(int, mode);
        Rig rig(vehicle, quint8(code));
        // Mode before layout: as outputMode shows, what the list displays follows the mode only
        // when the next layout is applied.
        rig.page->onUpdatePWMSBUSModel(tdu1(mode));
        rig.page->onUpdateFLType(layout);
        QVERIFY(saveScreenshot(shown(rig.page.get()), QString::fromLatin1(QTest::currentDataTag()) + ".png"));
    }
};

// The test class has Q_OBJECT in a source file, so the moc output is included after it; without
// that include the class would lack its meta-object code.
KV_TEST(TestCtrlLayoutPage)
#include "tst_ctrllayoutpage.moc"
