// The compass calibration page on a running loop with a recording link: what it sends for
// each click, reply and worker result, and how it shows them.
#include "../core/coretestsupport.h"
#include "calimagpageform.h"
#include "calmsgform.h"
#include "compasscorrectitem.h"
#include "progressview.h"
#include "zucustommessagebox.h"
#include "zumagdectipform.h"
#include "zuprotocolpluginfactory.h"
#include "zurecordport.h"

#include "ZUKVSettings/zuctrlcfg.h"

#include <QAbstractButton>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cmath>

#include <memory>

namespace {

// A record the link wrote: its id and its data, without the id and length bytes.
struct Sent {
    int id;
    QByteArray data;
};

// The length is a single byte, so data may hold at most 255 bytes.
QByteArray record(uchar id, const QByteArray& data)
{
    return QByteArray(1, char(id)) + char(data.size()) + data;
}

// The page on a real loop whose link is a fake. What the page sends goes through the loop's thread
// to the link, where sent() reads it. What it receives skips the loop: inject() hands a package
// straight to handleMessage on the test's thread. Worker results and progress are fed by calling
// the page's slots.
class PageRig {
public:
    explicit PageRig(PROTOCOL_TYPE type = PROTOCOL_FCS_MR)
    {
        // Has to be set before the loop is started, so that the loop opens the fake link and no
        // UDP socket.
        looper.setLinkCreator(links.creator());
        looper.initLooper(nullptr, type, COMM_DEVICE_UDP, &cfg, 0, nullptr, 1000);
        coretest::startLooper(looper);
        builder.reset(ZUProtocolPluginFactory::instance()->createInstance(type));
        page = new CaliMagPageForm(nullptr, &looper);
        page->setProtocol(looper.protocol());
        // Short, so that a transfer without replies runs through its re-sends quickly. Tests that
        // end the wait themselves set 60000 instead.
        page->setTransferIntervalMs(40);
        page->resize(1000, 640);
    }
    ~PageRig()
    {
        // The page has no parent and uses the loop, so it is deleted first. The loop is stopped
        // before the members it works with are destroyed.
        delete page;
        coretest::stopLooper(looper);
    }
    template <class T> T* child(const char* name) { return page->findChild<T*>(QLatin1String(name)); }
    // The record of the marks sent(): one the page never sends.
    static constexpr uchar kMarkId = 0x7E;
    // Requests the link wrote, by id (0xC0, 0xC2, 0xCC): a mark sent after them is written
    // after them, so once the link wrote the mark it wrote all that were queued.
    QList<Sent> sent()
    {
        QList<Sent> out;
        coretest::FakeLink* link = links.last();
        if (!link) return out;
        // The link keeps what it wrote, so each mark needs a new number. A repeated one would be
        // found in an old package and end the wait at once.
        const QByteArray mark = "mark" + QByteArray::number(++marks);
        // The builder runs later, on the loop's thread, so it holds its own copy of the mark.
        looper.sendRequest([mark](ZUFcsProtocolBase* p, uchar& len) {
            len = uchar(mark.size());
            return p->bundleData(kMarkId, reinterpret_cast<const uchar*>(mark.constData()), len);
        });
        coretest::waitFor([link, mark] {
            const QList<QByteArray> written = link->written();
            return std::any_of(written.begin(), written.end(), [&](const QByteArray& p) { return p.contains(mark); });
        });
        for (const QByteArray& pkg : link->written()) {
            // The loop sends each request as the package's first record.
            uchar len = 0;
            const uchar* r = ZUProtocolBase::allFrames(reinterpret_cast<const uchar*>(pkg.constData()), len);
            // Walks records of id, length and data. A record C0 01 00 takes three bytes, so the
            // next one starts at 3. The walk ends at a record whose length passes the end of the
            // area.
            for (int at = 0; r && at + 2 <= len && at + 2 + r[at + 1] <= len; at += 2 + r[at + 1]) {
                const uchar id = r[at];
                // Leaves out the marks and whatever else the loop writes, so that tests can
                // compare whole lists.
                if (id == 0xC0 || id == 0xC2 || id == 0xCC)
                    out << Sent { id, QByteArray(reinterpret_cast<const char*>(r + at + 2), r[at + 1]) };
            }
        }
        // The list is cumulative: it holds everything since the start or the last clearSent(), not
        // just what is new since the last call.
        return out;
    }
    QList<int> sentIds()
    {
        QList<int> ids;
        for (const Sent& s : sent())
            ids << s.id;
        return ids;
    }
    void clearSent()
    {
        // Waits for the queue to drain. A request still queued would otherwise be written after
        // the clearing and be taken for an effect of the next step.
        sent();
        if (auto* link = links.last()) {
            // The loop's thread adds to the same list, so it is cleared under the link's lock.
            std::lock_guard<std::mutex> lock(link->mutex);
            link->writes.clear();
        }
    }
    void inject(const QList<QByteArray>& records)
    {
        // Every package begins with a record of id 0x10 and one data byte, so an empty list of
        // records still makes a valid package.
        QByteArray body = QByteArray::fromHex("100100");
        for (const QByteArray& r : records)
            body += r;
        // Goes in as the length of the body and comes back as the length of the whole package. The
        // body has to fit in one byte's range.
        uchar len = uchar(body.size());
        // Built apart from the loop's protocol, whose send buffer the loop thread fills meanwhile
        // (the start command goes out while a sample is injected).
        const uchar* p = builder->bundleData(nullptr, 0, reinterpret_cast<const uchar*>(body.constData()), len);
        page->handleMessage(p, len, true);
        // Delivers what the page queued while handling the package, so the caller can check the
        // result right away.
        QCoreApplication::processEvents();
    }
    // The controller's answer to a record: 0 means taken, any other code used here means refused.
    void reply(uchar id, uchar rc) { inject({ record(id, QByteArray(1, char(rc))) }); }
    // Three signed values, low byte first: -50 is 0xFFCE and goes as CE FF.
    void sample(uchar id, qint16 x, qint16 y, qint16 z)
    {
        QByteArray d;
        for (qint16 v : { x, y, z }) {
            d += char(v & 0xFF);
            d += char((v >> 8) & 0xFF);
        }
        inject({ record(id, d) });
    }
    // Sets the text directly, which skips the field's validator. Tests about the validator type
    // key by key instead.
    void typeDecl(const QString& text) { child<QLineEdit>("lineMagDecl")->setText(text); }
    // A run started with the compasses of the mode online.
    void startIn(int mode)
    {
        // The mode comes before the start because the page ignores a compass state during a run.
        // The declination comes before it too, as Start refuses an empty field.
        page->onUpdateCompassState(mode);
        typeDecl("5");
        start();
    }
    QToolButton* button() { return child<QToolButton>("btn_CaliMagParaStartEnd"); }
    void start()
    {
        // The button toggles, so a click while a run is on would stop it.
        if (!button()->isChecked()) button()->click();
    }
    // offsetX tells results apart: it is the first value of the sent record, so a test can see
    // whose result went out.
    static tHSMagCaliPara result(qint16 offsetX)
    {
        tHSMagCaliPara r {};
        r.offsetX = offsetX;
        r.matrix[0] = r.matrix[4] = r.matrix[8] = 10000;
        return r;
    }

    // Ends the reply wait of a two-compass transfer now, as its timer would; false when none
    // runs. Tests give the wait a long time, so that only this ends it.
    bool endReplyWait()
    {
        QTimer* wait = page->transferTimer();
        if (!wait->isActive()) return false;
        // The spy is connected before the timer is restarted at 0. The timeout then comes from the
        // event loop that wait() runs, so the page's handler runs just as for a real time-out.
        QSignalSpy ended(wait, &QTimer::timeout);
        wait->start(0);
        return ended.wait();
    }

    // cfg and links are declared before looper, so they are destroyed after it.
    ZUUdpCtrlCfg cfg;
    coretest::FakeLinks links;
    MsgLooper looper;
    std::unique_ptr<ZUProtocolBase> builder;
    CaliMagPageForm* page = nullptr;
    int marks = 0;
};

// No declination sent: the text was refused.
constexpr int kRefused = -99999;

// Bytes 24 and 25 hold the declination in tenths, low byte first. The cast to 16 bits with sign
// restores negative values: D3 FF is -45, or -4.5 degrees.
qint16 declOf(const Sent& s)
{
    return qint16(uchar(s.data[24]) | (uchar(s.data[25]) << 8));
}

// Saves the picture only if it is not a single colour. A failed check returns from this function
// alone, so the calling test runs on although it is marked as failed.
void saveShot(QWidget* w, const QString& name)
{
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    const QImage img = w->grab().toImage();
    QVERIFY(!img.isNull());
    const QRgb first = img.pixel(0, 0);
    bool varied = false;
    // Every seventh pixel each way is enough to tell a drawn page from a blank one, and the search
    // ends at the first that differs.
    for (int y = 0; y < img.height() && !varied; y += 7)
        for (int x = 0; x < img.width() && !varied; x += 7)
            varied = img.pixel(x, y) != first;
    QVERIFY2(varied, qPrintable(name));
    QVERIFY(img.save(QStringLiteral(KV_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
}

// The two compasses as a test drives them: the same scenario runs for each.
struct CompassCase {
    CaliMagPageForm::CompassId id;
    uchar sampleId;
    uchar resultId;
    // Object names of the widgets, in the order in which compassSamples expects the axis pairs.
    const char* plots[3]; // XY, YZ, XZ
    const char* hint;
    const char* group;
    const char* savedKey; // the status line when its result alone was taken
    const char* refusedKey; // the box when the controller refused its result
    const char* confirmKey; // the question before sending a rejected result
    // Pointers to the page's slots for this compass, so one test body can drive either:
    // (rig.page->*c.progress)(100).
    void (CaliMagPageForm::*progress)(int);
    void (CaliMagPageForm::*result)(tHSMagCaliPara, bool);
    void (CaliMagPageForm::*bufferFull)();
    void (CaliMagPageForm::*send)();
};

// The built-in compass has to stay at index 0 and the external one at 1. otherOf() and the
// "compass" columns of the data functions index the table that way.
const CompassCase kCompasses[] = {
    { CaliMagPageForm::BuiltInCompass, 0xC1, 0xC2, { "widget_XYFlat", "widget_YZFlat", "widget_XZFlat" },
        "btnUnNormalBuiltln", "GroupBuiltIn", "MsgMagCaliSaved", "MsgSendingSoftHardMagFailed",
        "MsgBuiltInMagCaliFailedConfirmSent", &CaliMagPageForm::onUpdateCaliProg,
        &CaliMagPageForm::onMagCalibratedResult, &CaliMagPageForm::onMagCaliFailed,
        &CaliMagPageForm::onCaliMagResultParaSend },
    { CaliMagPageForm::ExternalCompass, 0xCB, 0xCC, { "widget_XYFlat_Ex", "widget_YZFlat_Ex", "widget_XZFlat_Ex" },
        "btnUnNormalEx", "GroupExternal", "MsgExMagCaliSaved", "MsgSendingExeternalSoftHardMagFailed",
        "MsgExMagCaliatedFailedConfirmSent", &CaliMagPageForm::onUpdateExCaliProg,
        &CaliMagPageForm::onExMagCalibratedResult, &CaliMagPageForm::onExMagCaliFailed,
        &CaliMagPageForm::onCaliMagResExtSend },
};

const CompassCase& otherOf(const CompassCase& c)
{
    return kCompasses[c.id == CaliMagPageForm::BuiltInCompass ? 1 : 0];
}

// One row per compass.
void addCompassRows()
{
    QTest::addColumn<int>("compass");
    QTest::newRow("built-in") << 0;
    QTest::newRow("external") << 1;
}

// The texts of the message boxes shown while it lives, each answered with answer.
struct BoxTexts {
    explicit BoxTexts(QDialogButtonBox::StandardButton answer)
    {
        // The handler writes into this object, so it is replaced in the destructor by the plain OK
        // answer that init() sets.
        ZuCustomMessageBox::setAutoAnswer([this, answer](ZuCustomMessageBox& b) {
            texts << b.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(answer)(b);
        });
    }
    ~BoxTexts() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    QStringList texts;
};

} // namespace

// Most tests take the same path: compass state, declination, Start, then progress and results
// through the page's slots, clearSent(), and the click that ends the run. The records that click
// causes are then compared.
class TestCaliMagPage : public QObject {
    Q_OBJECT
private slots:
    // A box that a test does not expect is closed with OK rather than holding the test up. Tests
    // that count or read boxes put their own handler in place.
    void init() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanup() { ZuCustomMessageBox::setAutoAnswer({}); }
    void declination_data();
    void declination();
    void declinationRefusedAtEnd();
    void dispatch();
    void compassSamples_data();
    void compassSamples();
    void compassRejected_data();
    void compassRejected();
    void compassBufferFull_data();
    void compassBufferFull();
    void resultSentAlone_data();
    void resultSentAlone();
    void endCaption_data();
    void endCaption();
    void transferOnRequestPath();
    void sendResults_data();
    void sendResults();
    void twoCompassTransfer();
    void endShowsOutcome_data();
    void endShowsOutcome();
    void noRecordWithoutResultOfThisRun();
    void transferWithoutReplies();
    void bufferFullEndsRunOnce();
    void compassStateIgnoredDuringRun();
    void guideAndCaptions();
    void hintPanel();
    void declinationTips();
    void progressView_data();
    void progressView();
    void progressArcColour();
    void calMsgForm();
    void screenshots();
    void plotsAlike_data();
    void plotsAlike();
    void runAtEverySize_data();
    void runAtEverySize();
};

void TestCaliMagPage::declination_data()
{
    QTest::addColumn<QString>("keys"); // typed into the field
    QTest::addColumn<int>("tenths"); // sent in the result; kRefused: nothing starts
    QTest::addColumn<QString>("shown"); // what the field then holds
    QTest::addColumn<QString>("told"); // the key of the refusal's message
    const QString incomplete = QStringLiteral("MsgMagDeclNotComplete");
    QTest::newRow("4.5") << "4.5" << 45 << "4.5" << QString();
    QTest::newRow("-4.5") << "-4.5" << -45 << "-4.5" << QString();
    // The field turns a comma into a point as it is typed.
    QTest::newRow("4,5") << "4,5" << 45 << "4.5" << QString();
    QTest::newRow("45") << "45" << 450 << "45" << QString();
    // Zero is a value and starts a run; only the empty field counts as missing.
    QTest::newRow("0") << "0" << 0 << "0" << QString();
    QTest::newRow("7") << "7" << 70 << "7" << QString();
    QTest::newRow("-12.5") << "-12.5" << -125 << "-12.5" << QString();
    QTest::newRow("-179.9") << "-179.9" << -1799 << "-179.9" << QString();
    QTest::newRow("180") << "180" << 1800 << "180" << QString();
    QTest::newRow("-180.0") << "-180.0" << -1800 << "-180.0" << QString();
    // The field lets a value just out of range be typed, as it does unfinished ones, and leaves it
    // in place. Start is what refuses it.
    QTest::newRow("180.1") << "180.1" << kRefused << "180.1" << incomplete;
    QTest::newRow("181") << "181" << kRefused << "181" << incomplete;
    QTest::newRow("4.55") << "4.55" << kRefused << "4.55" << incomplete;
    QTest::newRow("4.") << "4." << kRefused << "4." << incomplete;
    QTest::newRow(".") << "." << kRefused << "." << incomplete;
    QTest::newRow("minus alone") << "-" << kRefused << "-" << incomplete;
    // The letters never reach the field, so only the 4 remains: 40 tenths.
    QTest::newRow("letters are not taken") << "a4b" << 40 << "4" << QString();
    // Nothing typed has a message of its own, apart from the one for an incomplete value.
    QTest::newRow("empty") << "" << kRefused << "" << QStringLiteral("MsgPleaseEnterMagDecl");
}

// Typed key by key into the field; Start sends the declination in tenths with its sign, or
// refuses the text with a message and leaves the button as it was.
void TestCaliMagPage::declination()
{
    QFETCH(QString, keys);
    QFETCH(int, tenths);
    QFETCH(QString, shown);
    QFETCH(QString, told);
    PageRig rig;
    QStringList boxes;
    ZuCustomMessageBox::setAutoAnswer([&boxes](ZuCustomMessageBox& b) {
        boxes << b.textLabel()->text();
        ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(b);
    });
    auto* field = rig.child<QLineEdit>("lineMagDecl");
    // Typed as keys, so that the field's own filtering takes part; setText would skip it.
    QTest::keyClicks(field, keys);
    QCOMPARE(field->text(), shown);
    rig.start();
    if (tenths == kRefused) {
        const QString text = QCoreApplication::translate("CaliMagPageForm", qPrintable(told));
        // The message about an incomplete value takes the field's text as its argument, the one
        // for an empty field takes none.
        QCOMPARE(boxes, QStringList { told == QLatin1String("MsgPleaseEnterMagDecl") ? text : text.arg(shown) });
        QVERIFY(rig.sentIds().isEmpty());
        QVERIFY(!rig.page->running(CaliMagPageForm::BuiltInCompass));
        // The click had checked the button, and the refusal has to undo that. Otherwise the next
        // click would count as a stop.
        QVERIFY(!rig.button()->isChecked());
        // Mended, the next click starts.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("5"));
        rig.button()->click();
        QCOMPARE(rig.sentIds(), QList<int> { 0xC0 });
        QVERIFY(rig.page->running(CaliMagPageForm::BuiltInCompass));
        QCOMPARE(boxes.size(), 1);
        return;
    }
    QCOMPARE(rig.sentIds(), QList<int> { 0xC0 });
    // With 100 percent and an accepted result the next click ends the run and sends the result;
    // below 100 it would only stop.
    rig.page->onUpdateCaliProg(100);
    rig.page->onMagCalibratedResult(PageRig::result(120), true);
    rig.clearSent();
    rig.button()->click();
    const QList<Sent> s = rig.sent();
    QCOMPARE(s.size(), 1);
    QCOMPARE(s[0].id, 0xC2);
    QCOMPARE(int(declOf(s[0])), tenths);
    // The first two bytes are offsetX, which shows that the record carries the result handed in
    // above.
    QCOMPARE(int(qint16(uchar(s[0].data[0]) | (uchar(s[0].data[1]) << 8))), 120);
    QVERIFY(boxes.isEmpty());
}

// A run at 100 percent whose declination was made incomplete: End refuses it, the run goes on
// and the next End with a complete value sends it.
void TestCaliMagPage::declinationRefusedAtEnd()
{
    PageRig rig;
    int boxes = 0;
    ZuCustomMessageBox::setAutoAnswer([&boxes](ZuCustomMessageBox& b) {
        ++boxes;
        ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(b);
    });
    auto* field = rig.child<QLineEdit>("lineMagDecl");
    QTest::keyClicks(field, QStringLiteral("5"));
    rig.start();
    rig.page->onUpdateCaliProg(100);
    rig.page->onMagCalibratedResult(PageRig::result(120), true);
    rig.clearSent();
    // The field now holds "5.", which is incomplete. The later 5 makes it "5.5", sent as 55
    // tenths.
    QTest::keyClicks(field, QStringLiteral("."));
    rig.button()->click();
    QCOMPARE(boxes, 1);
    QVERIFY(rig.sent().isEmpty());
    // The refused End must leave the button checked, so that the next click is again an End and
    // not a new start.
    QVERIFY(rig.button()->isChecked());
    QVERIFY(rig.page->running(CaliMagPageForm::BuiltInCompass));
    QTest::keyClicks(field, QStringLiteral("5"));
    rig.button()->click();
    const QList<Sent> s = rig.sent();
    QCOMPARE(s.size(), 1);
    QCOMPARE(s[0].id, 0xC2);
    QCOMPARE(int(declOf(s[0])), 55);
    QCOMPARE(boxes, 1);
}

void TestCaliMagPage::dispatch()
{
    PageRig rig;
    auto* xy = rig.child<CompassCorrectItem>("widget_XYFlat");
    auto* xyEx = rig.child<CompassCorrectItem>("widget_XYFlat_Ex");
    rig.sample(0xC1, 1, 2, 3); // not collecting
    QCOMPARE(xy->sampleCount(), 0);
    rig.typeDecl("5");
    rig.start();
    // No compass state was reported to this page, so the run is for the built-in compass alone.
    QCOMPARE(rig.page->compassMode(), 1);
    rig.sample(0xCB, 4, 5, 6); // mode 1: the external stream is not taken
    QCOMPARE(xyEx->sampleCount(), 0);
    rig.sample(0xC1, 100, -50, 30);
    QCOMPARE(xy->sampleCount(), 1);
    // One sample feeds three plots with a pair of axes each: from (100, -50, 30) the XY plot takes
    // (100, -50), YZ (-50, 30) and XZ (100, 30).
    QCOMPARE(xy->currentPoint(), QPointF(100, -50));
    QCOMPARE(rig.child<CompassCorrectItem>("widget_YZFlat")->currentPoint(), QPointF(-50, 30));
    QCOMPARE(rig.child<CompassCorrectItem>("widget_XZFlat")->currentPoint(), QPointF(100, 30));
    rig.inject({}); // telemetry only
    QCOMPARE(xy->sampleCount(), 1);
    rig.page->onMagCalibratedResult(PageRig::result(1), true);
    rig.sample(0xC1, 300, 300, 300); // accepted: no more samples
    QCOMPARE(xy->sampleCount(), 1);
}

void TestCaliMagPage::compassSamples_data()
{
    QTest::addColumn<int>("compass");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("taken");
    QTest::newRow("built-in, built-in only") << 0 << 1 << true;
    QTest::newRow("built-in, both online") << 0 << 2 << true;
    // In mode 1 the external compass does not run, even if its samples come in.
    QTest::newRow("external, built-in only") << 1 << 1 << false;
    QTest::newRow("external, both online") << 1 << 2 << true;
}

// A compass's samples reach its three plots while it runs, and stop once its result is kept;
// the external compass runs only while both are online.
void TestCaliMagPage::compassSamples()
{
    QFETCH(int, compass);
    QFETCH(int, mode);
    QFETCH(bool, taken);
    const CompassCase& c = kCompasses[compass];
    PageRig rig;
    rig.page->onUpdateCompassState(mode);
    auto* xy = rig.child<CompassCorrectItem>(c.plots[0]);
    rig.sample(c.sampleId, 1, 2, 3); // not running
    QCOMPARE(xy->sampleCount(), 0);
    rig.typeDecl("5");
    rig.start();
    QCOMPARE(rig.page->running(c.id), taken);
    rig.sample(c.sampleId, 100, -50, 30);
    // The count after this line stays the same only if the two streams are told apart by their
    // record id.
    rig.sample(otherOf(c).sampleId, 7, 8, 9); // the other compass's stream is not this one's
    QCOMPARE(xy->sampleCount(), taken ? 1 : 0);
    if (!taken) return;
    QCOMPARE(xy->currentPoint(), QPointF(100, -50));
    QCOMPARE(rig.child<CompassCorrectItem>(c.plots[1])->currentPoint(), QPointF(-50, 30));
    QCOMPARE(rig.child<CompassCorrectItem>(c.plots[2])->currentPoint(), QPointF(100, 30));
    (rig.page->*c.result)(PageRig::result(1), true);
    QVERIFY(rig.page->accepted(c.id));
    // The result is kept, so later samples must not change the plots it was made from.
    rig.sample(c.sampleId, 300, 300, 300);
    QCOMPARE(xy->sampleCount(), 1);
}

void TestCaliMagPage::compassRejected_data()
{
    addCompassRows();
}

// A rejected result (both compasses online): the compass is told to stop at once while the
// other runs on, its ring fails, its hint button opens its panel beside it, and sending its
// result asks first and then has nothing of this run to send.
void TestCaliMagPage::compassRejected()
{
    QFETCH(int, compass);
    const CompassCase& c = kCompasses[compass];
    PageRig rig;
    // Yes, so that the question at the end is not what stops the record from being sent.
    BoxTexts boxes(QDialogButtonBox::Yes);
    rig.page->show();
    // A child of a window that is not shown is never visible, so the checks of the hint button
    // need the page on screen.
    QVERIFY(QTest::qWaitForWindowExposed(rig.page));
    rig.startIn(2);
    rig.clearSent();
    auto* btn = rig.child<QPushButton>(c.hint);
    QVERIFY(!btn->isVisible());
    (rig.page->*c.result)(PageRig::result(1), false);
    // The stop command for this compass goes out by itself, without a click.
    QCOMPARE(rig.sentIds(), QList<int> { 0xC0 });
    QVERIFY(rig.page->failed(c.id));
    QVERIFY(!rig.page->running(c.id));
    QVERIFY(rig.page->running(otherOf(c).id));
    QVERIFY(!rig.page->ring(c.id)->isNormal());
    QVERIFY(rig.page->ring(otherOf(c).id)->isNormal());
    QVERIFY(btn->isEnabled());
    QVERIFY(btn->isVisible());
    QVERIFY(!rig.child<QPushButton>(otherOf(c).hint)->isVisible());
    CalMsgForm* panel = rig.page->msgPanel(c.id);
    btn->click();
    QVERIFY(panel->isVisible());
    auto* group = rig.child<QWidget>(c.group);
    // The button's position counts within its group, so the group's own is added. The panel then
    // stands to the left, its width and 20 pixels away, level with the button's top.
    QCOMPARE(panel->pos(), QPoint(btn->x() + group->x() - panel->width() - 20, btn->y() + group->y()));
    btn->click();
    QVERIFY(!panel->isVisible());
    rig.clearSent();
    (rig.page->*c.send)();
    QCOMPARE(boxes.texts, QStringList { QString::fromLatin1(c.confirmKey) });
    // The answer was Yes, yet nothing goes out: a rejected result is not kept as one to send.
    QVERIFY(rig.sentIds().isEmpty());
    rig.page->hide();
}

void TestCaliMagPage::compassBufferFull_data()
{
    addCompassRows();
}

// A full sample buffer of either compass ends the whole run once, as the stop click does.
void TestCaliMagPage::compassBufferFull()
{
    QFETCH(int, compass);
    const CompassCase& c = kCompasses[compass];
    PageRig rig;
    BoxTexts boxes(QDialogButtonBox::Ok);
    rig.startIn(2);
    (rig.page->*c.bufferFull)();
    (rig.page->*c.bufferFull)();
    (rig.page->*otherOf(c).bufferFull)();
    // Three reports, two from one compass and one from the other, make a single box. Once the
    // first has ended the run, the rest find nothing running.
    QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgCalibrationFailed") });
    QVERIFY(!rig.page->running(c.id));
    QVERIFY(!rig.page->running(otherOf(c).id));
    QVERIFY(!rig.button()->isChecked());
    // The start command and a single stop command, however many reports came in.
    QCOMPARE(rig.sentIds(), (QList<int> { 0xC0, 0xC0 }));
}

void TestCaliMagPage::resultSentAlone_data()
{
    QTest::addColumn<int>("compass");
    QTest::addColumn<int>("rc");
    // Code 0 is the controller taking the result and 3 a refusal. Each is run for both compasses,
    // which makes four rows.
    for (int rc : { 0, 3 })
        for (int i = 0; i < 2; ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1, reply %2").arg(i ? "external" : "built-in").arg(rc)))
                << i << rc;
}

// Both compasses online and the other one rejected: ending the run sends this compass's result
// alone. Taken, the run ends for both (the compass state counts again); refused, the box names
// the compass and the run stays as it was.
void TestCaliMagPage::resultSentAlone()
{
    QFETCH(int, compass);
    QFETCH(int, rc);
    const CompassCase& c = kCompasses[compass];
    PageRig rig;
    BoxTexts boxes(QDialogButtonBox::Ok);
    auto* status = rig.child<QLabel>("LabInfoMsg");
    rig.startIn(2);
    (rig.page->*c.progress)(100);
    (rig.page->*otherOf(c).progress)(60);
    (rig.page->*c.result)(PageRig::result(7), true);
    (rig.page->*otherOf(c).result)(PageRig::result(8), false);
    rig.clearSent();
    rig.button()->click();
    QCOMPARE(rig.sentIds(), QList<int> { c.resultId });
    rig.clearSent();
    rig.reply(c.resultId, uchar(rc));
    // The caption returns to Start on either outcome, so it alone does not tell whether the run
    // ended.
    QCOMPARE(rig.button()->text(), QStringLiteral("BtnStart"));
    if (rc != 0) {
        QCOMPARE(boxes.texts, QStringList { QString::fromLatin1(c.refusedKey) });
        QCOMPARE(status->text(), QStringLiteral("MsgMagCaliNotSaved"));
        QVERIFY(rig.sentIds().isEmpty());
        QVERIFY(rig.page->accepted(c.id));
        // A compass state is ignored during a run. That the mode stays 2 shows the refused run is
        // still open and its result kept.
        rig.page->onUpdateCompassState(1);
        QCOMPARE(rig.page->compassMode(), 2);
        return;
    }
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(status->text(), QString::fromLatin1(c.savedKey));
    // A taken result is followed by the command that ends the run for both compasses.
    QCOMPARE(rig.sentIds(), QList<int> { 0xC0 });
    QVERIFY(!rig.page->running(c.id));
    QVERIFY(!rig.page->running(otherOf(c).id));
    // Now the state counts again and the mode drops to 1, which shows the run is over.
    rig.page->onUpdateCompassState(1);
    QCOMPARE(rig.page->compassMode(), 1);
}

void TestCaliMagPage::endCaption_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("done"); // compasses reaching 100 percent, in order
    QTest::addColumn<QString>("caption");
    QTest::newRow("built-in, built-in only") << 1 << QList<int> { 0 } << "BtnEnd";
    // One of two running compasses at 100 percent is not enough. The order in which they finish
    // makes no difference.
    QTest::newRow("built-in alone, both online") << 2 << QList<int> { 0 } << "BtnStop";
    QTest::newRow("external alone, both online") << 2 << QList<int> { 1 } << "BtnStop";
    QTest::newRow("built-in then external") << 2 << QList<int> { 0, 1 } << "BtnEnd";
    QTest::newRow("external then built-in") << 2 << QList<int> { 1, 0 } << "BtnEnd";
}

// The button offers End once every running compass reached 100 percent.
void TestCaliMagPage::endCaption()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, done);
    QFETCH(QString, caption);
    PageRig rig;
    rig.startIn(mode);
    for (int i : done)
        (rig.page->*kCompasses[i].progress)(100);
    QCOMPARE(rig.button()->text(), caption);
}

// The two-compass transfer waits on the record port's reply timer: a result request the loop
// drops unsent is a time-out at once, and the step goes out again.
void TestCaliMagPage::transferOnRequestPath()
{
    PageRig rig;
    rig.page->setTransferIntervalMs(60000); // only the drop ends this wait
    rig.startIn(2);
    for (const CompassCase& c : kCompasses) {
        (rig.page->*c.progress)(100);
        (rig.page->*c.result)(PageRig::result(1), true);
    }
    auto* port = rig.page->findChild<ZuRecordPort*>();
    QVERIFY(port);
    QCOMPARE(rig.page->transferTimer()->parent(), static_cast<QObject*>(port));
    rig.clearSent();
    rig.button()->click();
    QCOMPARE(rig.sentIds(), QList<int> { 0xC2 });
    QVERIFY(rig.page->transferTimer()->isActive());
    // Raises the loop's signal by hand with the ticket of the port's last request, as the loop
    // does when it drops a request unsent. With a wait of 60 seconds only this can cause the
    // re-send.
    emit rig.looper.requestDropped(port->lastTicket());
    KV_TRY_COMPARE(rig.page->sendRetries(), 1);
    // The list is cumulative: the first send and its repeat.
    QCOMPARE(rig.sentIds(), (QList<int> { 0xC2, 0xC2 }));
    QVERIFY(rig.page->transferTimer()->isActive());
}

void TestCaliMagPage::sendResults_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("builtIn"); // 0 no result this run, 1 accepted, 2 rejected
    QTest::addColumn<int>("ex");
    QTest::addColumn<QList<int>>("ids"); // records after the end click and the transfer
    const QList<int> none;
    QTest::newRow("mode 1 accepted") << 1 << 1 << 0 << QList<int> { 0xC2 };
    QTest::newRow("mode 1 rejected") << 1 << 2 << 0 << QList<int> { 0xC0 };
    // Without a result there is nothing to send even at 100 percent, so only 0xC0 commands are
    // expected.
    QTest::newRow("mode 1 no result at 100") << 1 << 0 << 0 << QList<int> { 0xC0, 0xC0 };
    QTest::newRow("mode 2 both accepted") << 2 << 1 << 1 << QList<int> { 0xC2, 0xCC, 0xC0 };
    QTest::newRow("mode 2 built-in alone") << 2 << 1 << 0 << QList<int> { 0xC0, 0xC2 };
    QTest::newRow("mode 2 external alone") << 2 << 0 << 1 << QList<int> { 0xC0, 0xCC };
    QTest::newRow("mode 2 external rejected") << 2 << 1 << 2 << QList<int> { 0xC2 };
    QTest::newRow("mode 2 both rejected") << 2 << 2 << 2 << none;
}

void TestCaliMagPage::sendResults()
{
    QFETCH(int, mode);
    QFETCH(int, builtIn);
    QFETCH(int, ex);
    QFETCH(QList<int>, ids);
    PageRig rig;
    // No to sending a rejected result, so the rows with a rejected compass expect no record for
    // it.
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::No));
    rig.page->onUpdateCompassState(mode);
    rig.typeDecl("5");
    rig.start();
    rig.page->onUpdateCaliProg(100);
    // Without a result the external compass stays at 60 percent, so the click then comes while one
    // compass is still collecting.
    if (mode == 2) rig.page->onUpdateExCaliProg(ex ? 100 : 60);
    // The offsets 11 and 22 differ, so the check below can tell whether each record carried its
    // own compass's result.
    if (builtIn) rig.page->onMagCalibratedResult(PageRig::result(11), builtIn == 1);
    if (ex) rig.page->onExMagCalibratedResult(PageRig::result(22), ex == 1);
    rig.page->setTransferIntervalMs(60000); // only the test ends a reply wait
    rig.clearSent();
    rig.button()->click();
    // A good reply to each result record sent, and then the end of its reply wait, lets the
    // transfer run to its end.
    int replied = 0;
    // Each round answers the records not yet answered and then ends the wait, which lets the page
    // take its next step. The loop leaves early once no wait runs, and five rounds bound it should
    // the transfer never finish.
    for (int round = 0; round < 5; ++round) {
        const QList<Sent> now = rig.sent();
        for (int i = replied; i < now.size(); ++i)
            if (now[i].id != 0xC0) rig.reply(uchar(now[i].id), 0);
        // sent() returns the whole list each time. Remembering its length keeps a record from
        // being answered twice.
        replied = now.size();
        if (!rig.endReplyWait()) break;
    }
    QList<int> got;
    for (const Sent& s : rig.sent()) {
        got << s.id;
        if (s.id == 0xC2) QCOMPARE(int(qint16(uchar(s.data[0]) | (uchar(s.data[1]) << 8))), 11);
        if (s.id == 0xCC) QCOMPARE(int(qint16(uchar(s.data[0]) | (uchar(s.data[1]) << 8))), 22);
    }
    // Only the kinds and their order matter up to the transfer's end.
    QList<int> results;
    for (int id : got)
        if (id != 0xC0 || !ids.contains(0xC2)) results << id;
    QList<int> wanted;
    for (int id : ids)
        if (id != 0xC0 || !ids.contains(0xC2)) wanted << id;
    // Result records are compared by number. The 0xC0 commands are counted only in rows that
    // expect no result record at all.
    QCOMPARE(results.count(0xC2), wanted.count(0xC2));
    QCOMPARE(results.count(0xCC), wanted.count(0xCC));
    if (!ids.contains(0xC2) && !ids.contains(0xCC)) QCOMPARE(got.count(0xC0), ids.count(0xC0));
}

void TestCaliMagPage::twoCompassTransfer()
{
    PageRig rig;
    rig.page->setTransferIntervalMs(60000); // only the test ends a reply wait
    rig.page->onUpdateCompassState(2);
    rig.typeDecl("5");
    rig.start();
    rig.page->onUpdateCaliProg(100);
    rig.page->onUpdateExCaliProg(100);
    rig.page->onMagCalibratedResult(PageRig::result(1), true);
    rig.page->onExMagCalibratedResult(PageRig::result(2), true);
    rig.clearSent();
    rig.button()->click();
    QCOMPARE(rig.sentIds(), QList<int> { 0xC2 });
    rig.reply(0xC2, 0);
    // The transfer goes in steps: 0xC2, then 0xCC, then 0xC0. A reply only moves the step number
    // on, and the end of the reply wait sends what the step asks for.
    QCOMPARE(rig.page->sendStep(), 2);
    // The reply only moved the step on; the wait's end sends the next result.
    QCOMPARE(rig.sentIds(), QList<int> { 0xC2 });
    QVERIFY(rig.endReplyWait());
    QCOMPARE(rig.sentIds(), (QList<int> { 0xC2, 0xCC }));
    rig.reply(0xCC, 0);
    QVERIFY(rig.endReplyWait());
    // Only after both results were answered does the command come that ends the run, for both
    // compasses together.
    QCOMPARE(rig.sentIds(), (QList<int> { 0xC2, 0xCC, 0xC0 }));
    QVERIFY(!rig.page->running(CaliMagPageForm::BuiltInCompass));
    QVERIFY(!rig.page->running(CaliMagPageForm::ExternalCompass));
    QCOMPARE(rig.button()->text(), QStringLiteral("BtnStart"));
}

void TestCaliMagPage::endShowsOutcome_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("builtInRc");
    QTest::addColumn<int>("exRc"); // -1: no external record
    QTest::addColumn<QString>("shown");
    QTest::newRow("built-in saved") << 1 << 0 << -1 << "MsgMagCaliSaved";
    QTest::newRow("built-in refused") << 1 << 3 << -1 << "MsgMagCaliNotSaved";
    QTest::newRow("both saved") << 2 << 0 << 0 << "MsgBothMagCaliSaved";
    // One refusal is enough for the whole run to be shown as not saved.
    QTest::newRow("external refused") << 2 << 0 << 1 << "MsgMagCaliNotSaved";
}

// Ending a run that reached 100 percent says in the status line under the guide whether the
// controller took the results; a new run shows the guide text again.
void TestCaliMagPage::endShowsOutcome()
{
    QFETCH(int, mode);
    QFETCH(int, builtInRc);
    QFETCH(int, exRc);
    QFETCH(QString, shown);
    PageRig rig;
    rig.page->setTransferIntervalMs(60000); // only the test ends a reply wait
    rig.page->onUpdateCompassState(mode);
    rig.typeDecl("5");
    rig.start();
    rig.page->onUpdateCaliProg(100);
    rig.page->onMagCalibratedResult(PageRig::result(1), true);
    if (mode == 2) {
        rig.page->onUpdateExCaliProg(100);
        rig.page->onExMagCalibratedResult(PageRig::result(2), true);
    }
    auto* status = rig.child<QLabel>("LabInfoMsg");
    rig.clearSent();
    rig.button()->click();
    QCOMPARE(rig.sentIds().value(0), 0xC2);
    rig.reply(0xC2, uchar(builtInRc));
    if (exRc >= 0) {
        // The external result goes out only when the wait after the first reply ends, so its reply
        // cannot be given earlier.
        QVERIFY(rig.endReplyWait());
        QVERIFY(rig.sentIds().contains(0xCC));
        rig.reply(0xCC, uchar(exRc));
    }
    QCOMPARE(status->text(), shown);
    // The page has to remember the outcome and not just the label's text, or a change of language
    // would put the guide text back.
    rig.page->retranslate();
    QCOMPARE(status->text(), shown);
    rig.start();
    QCOMPARE(status->text(), QStringLiteral("msgStartCalibration"));
}

void TestCaliMagPage::noRecordWithoutResultOfThisRun()
{
    PageRig rig;
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Yes));
    rig.page->onUpdateCompassState(2);
    rig.typeDecl("5");
    // A result accepted in an earlier run is not sent in the next one.
    rig.start();
    rig.page->onMagCalibratedResult(PageRig::result(1), true);
    rig.page->onExMagCalibratedResult(PageRig::result(2), true);
    // No progress was reported, so this click stops the run and sends neither result.
    rig.button()->click(); // stopped below 100
    rig.start();
    rig.clearSent();
    // The sending slots are called directly and any question is answered with Yes. Still nothing
    // goes out, because the new start forgot the earlier results.
    rig.page->onCaliMagResultParaSend();
    rig.page->onCaliMagResExtSend();
    QVERIFY(rig.sentIds().isEmpty());
}

void TestCaliMagPage::transferWithoutReplies()
{
    PageRig rig;
    QStringList boxes;
    ZuCustomMessageBox::setAutoAnswer([&boxes](ZuCustomMessageBox& b) {
        boxes << b.textLabel()->text();
        ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(b);
    });
    rig.page->onUpdateCompassState(2);
    rig.typeDecl("5");
    rig.start();
    rig.page->onUpdateCaliProg(100);
    rig.page->onUpdateExCaliProg(100);
    rig.page->onMagCalibratedResult(PageRig::result(1), true);
    rig.page->onExMagCalibratedResult(PageRig::result(2), true);
    rig.clearSent();
    rig.button()->click();
    // The rig's wait of 40 ms runs out seven times, on the first send and on each of the six
    // repeats, before the box comes. The external result is never tried.
    KV_TRY_COMPARE(boxes, QStringList { QStringLiteral("CaliMagSendBothDecTimeOut") });
    QCOMPARE(rig.sentIds(), QVector<int>(7, 0xC2).toList()); // the first send and six re-sends
    // A timer left running would send again after the box.
    QVERIFY(!rig.page->transferTimer()->isActive());
}

void TestCaliMagPage::bufferFullEndsRunOnce()
{
    PageRig rig;
    int boxes = 0;
    ZuCustomMessageBox::setAutoAnswer([&boxes](ZuCustomMessageBox& b) {
        ++boxes;
        ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(b);
    });
    rig.typeDecl("5");
    rig.start();
    rig.page->onMagCaliFailed();
    rig.page->onMagCaliFailed();
    // A report from a compass that takes no part in the run must not raise a second box.
    rig.page->onExMagCaliFailed(); // the external compass does not run in mode 1
    QCOMPARE(boxes, 1);
    QVERIFY(!rig.page->running(CaliMagPageForm::BuiltInCompass));
    QVERIFY(!rig.button()->isChecked());
    QCOMPARE(rig.sentIds(), (QList<int> { 0xC0, 0xC0 }));
}

void TestCaliMagPage::compassStateIgnoredDuringRun()
{
    PageRig rig;
    rig.typeDecl("5");
    rig.start();
    // Changing the mode now would add a compass that was never started, so the report is dropped
    // and not stored: the mode becomes 2 only with the new report after the stop.
    rig.page->onUpdateCompassState(2);
    QCOMPARE(rig.page->compassMode(), 1);
    rig.button()->click(); // stop below 100
    rig.page->onUpdateCompassState(2);
    QCOMPARE(rig.page->compassMode(), 2);
    QVERIFY(rig.child<QWidget>("GroupExternal")->isVisibleTo(rig.page));
}

void TestCaliMagPage::guideAndCaptions()
{
    PageRig rig;
    auto* msg = rig.child<QLabel>("LabInfoMsg");
    rig.page->onUpdateCompassState(2);
    rig.typeDecl("5");
    rig.start();
    QCOMPARE(rig.button()->text(), QStringLiteral("BtnStop"));
    // The guide moves on at exactly 30 percent: 29 is still the first step, 30 the second.
    rig.page->onUpdateCaliProg(29);
    QCOMPARE(rig.page->guideStep(), 1);
    QCOMPARE(msg->text(), QStringLiteral("msgStartCalibration1"));
    rig.page->onUpdateCaliProg(30);
    QCOMPARE(rig.page->guideStep(), 2);
    rig.page->onUpdateCaliProg(30);
    // The same value again must not count as a further step.
    QCOMPARE(rig.page->guideStep(), 2);
    rig.page->onUpdateExCaliProg(60);
    rig.page->onUpdateCaliProg(100);
    QCOMPARE(rig.button()->text(), QStringLiteral("BtnStop")); // external at 60
    // The built-in compass is through, so its guide is over, although the button still says Stop
    // because of the external one.
    QCOMPARE(rig.page->guideStep(), 0);
    rig.page->onUpdateExCaliProg(100);
    QCOMPARE(rig.button()->text(), QStringLiteral("BtnEnd"));
    QCOMPARE(msg->text(), QStringLiteral("msgEndCalibration"));
    rig.page->retranslate();
    QCOMPARE(rig.button()->text(), QStringLiteral("BtnStop"));
    QCOMPARE(rig.page->ring(CaliMagPageForm::BuiltInCompass)->centreText(), QStringLiteral("LabThroughBy"));
}

void TestCaliMagPage::hintPanel()
{
    PageRig rig;
    rig.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.page));
    auto* btn = rig.child<QPushButton>("btnUnNormalBuiltln");
    // Without a hint the button is not shown, and its place in the row is kept.
    QVERIFY(!btn->isEnabled());
    QVERIFY(!btn->isVisible());
    // Keeps the rest of the row from moving when the button appears.
    QVERIFY(btn->sizePolicy().retainSizeWhenHidden());
    rig.typeDecl("5");
    rig.start();
    rig.page->onMagCalibratedResult(PageRig::result(1), false);
    QVERIFY(btn->isEnabled());
    QVERIFY(btn->isVisible());
    QVERIFY(!rig.page->ring(CaliMagPageForm::BuiltInCompass)->isNormal());
    CalMsgForm* panel = rig.page->msgPanel(CaliMagPageForm::BuiltInCompass);
    // Each click toggles the panel: open, closed and open again.
    btn->click();
    QVERIFY(panel->isVisible());
    auto* group = rig.child<QWidget>("GroupBuiltIn");
    QCOMPARE(panel->pos(), QPoint(btn->x() + group->x() - panel->width() - 20, btn->y() + group->y()));
    btn->click();
    QVERIFY(!panel->isVisible());
    btn->click();
    QVERIFY(panel->isVisible());
    rig.page->hide();
}

// The tip button makes the declination table once, over the page, and shows it on every click.
void TestCaliMagPage::declinationTips()
{
    PageRig rig;
    rig.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.page));
    auto* btn = rig.child<QPushButton>("btnQueryMagDecTips");
    QVERIFY(btn->isEnabled());
    QVERIFY(!rig.page->decTipForm());
    btn->click();
    ZuMagDecTipForm* tips = rig.page->decTipForm();
    QVERIFY(tips);
    QCOMPARE(tips->parentWidget(), static_cast<QWidget*>(rig.page));
    QVERIFY(tips->isVisible());
    tips->hide();
    btn->click();
    // The same pointer shows that the second click brought back the first form and did not make
    // another.
    QCOMPARE(rig.page->decTipForm(), tips);
    QVERIFY(tips->isVisible());
    auto* area = tips->findChild<QTextBrowser*>("txtBArea1");
    QVERIFY(area);
    // Emptied on purpose: text found after the page's retranslate shows that the page passes the
    // call on to this form.
    area->clear();
    rig.page->retranslate();
    QVERIFY(!area->toPlainText().isEmpty());
    rig.page->hide();
}

void TestCaliMagPage::progressView_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("failAfterFirst");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<QString>("text");
    // Values are limited to 0 to 100 before they are stored, so 150 reads as done and -3 as 0.
    QTest::newRow("150 stores 100") << QList<double> { 150 } << false << 100.0 << true << "done";
    QTest::newRow("12.5") << QList<double> { 12.5 } << false << 12.5 << true << "12.5%";
    QTest::newRow("0") << QList<double> { 0 } << false << 0.0 << true << "0%";
    // The failure set at 50 is cleared because the value changes, to 0 after limiting.
    QTest::newRow("-3 leaves failed") << QList<double> { 50, -3 } << true << 0.0 << true << "0%";
    // Reaching 100 does not clear a failure, although the value changes; only a new value below
    // 100 does.
    QTest::newRow("100 keeps failed") << QList<double> { 50, 100 } << true << 100.0 << false << "failed";
    QTest::newRow("then 99 normal") << QList<double> { 50, 100, 99 } << true << 99.0 << true << "99%";
    // Setting the value it already has changes nothing, so the failure stays.
    QTest::newRow("same 0 stays failed") << QList<double> { 0, 0 } << true << 0.0 << false << "failed";
}

void TestCaliMagPage::progressView()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, failAfterFirst);
    QFETCH(double, value);
    QFETCH(bool, normal);
    QFETCH(QString, text);
    ProgressView v;
    v.setResultTexts(QStringLiteral("failed"), QStringLiteral("done"));
    for (int i = 0; i < values.size(); ++i) {
        v.setValue(values[i]);
        // The failure is set between the first value and the rest, so each row shows what later
        // values do to it.
        if (i == 0 && failAfterFirst) v.setFailed();
    }
    QCOMPARE(v.value(), value);
    QCOMPARE(v.isNormal(), normal);
    QCOMPARE(v.centreText(), text);
    QCOMPARE(v.progressColor(), QColor(normal ? "#00B0F0" : "#ED7D31"));
    ProgressView blank;
    // At 100 the centre shows the text given by setResultTexts. None was given here, so it is
    // empty.
    blank.setValue(100);
    QCOMPARE(blank.centreText(), QString());
}

void TestCaliMagPage::progressArcColour()
{
    ProgressView v;
    v.setFixedSize(120, 120);
    v.setValue(50);
    // The arc at three o'clock (a quarter of the way) and the track at nine o'clock.
    QImage img = v.grab().toImage();
    // The view is 120 wide with its centre at 60, so x = 110 and x = 10 lie on the ring 50 pixels
    // to either side. Half of the ring is filled from the top, which covers the right side only.
    QCOMPARE(QColor(img.pixel(110, 60)), QColor("#00B0F0"));
    QCOMPARE(QColor(img.pixel(10, 60)), QColor("#F2F2F2"));
    v.setFailed();
    img = v.grab().toImage();
    QCOMPARE(QColor(img.pixel(110, 60)), QColor("#ED7D31"));
}

void TestCaliMagPage::calMsgForm()
{
    QWidget host;
    host.resize(400, 400);
    auto* panel = new CalMsgForm(&host);
    QCOMPARE(panel->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QCOMPARE(panel->size(), QSize(226, 238));
    host.show();
    panel->show();
    panel->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QVERIFY(panel->isHidden());
    // Overwritten first, so that the key found afterwards can only come from retranslate.
    panel->findChild<QLabel*>(QStringLiteral("labTitle"))->setText(QStringLiteral("x"));
    panel->retranslate();
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("labTitle"))->text(), QStringLiteral("labTitle"));
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("LabMsg3"))->text(), QStringLiteral("LabMsg3"));
}

void TestCaliMagPage::screenshots()
{
    for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        PageRig rig(type);
        rig.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.page));
        saveShot(rig.page, QStringLiteral("calimag-idle-%1").arg(protocolTypeCode(type)));
        // The other two types are pictured idle only; the run below is made once.
        if (type != PROTOCOL_FCS_MR) continue;
        rig.page->onUpdateCompassState(2);
        rig.typeDecl("-4.5");
        rig.start();
        // Sixty steps of 0.21 radian are about two turns, so the XY plots show closed circles
        // while z drifts steadily.
        for (int i = 0; i < 60; ++i) {
            const double a = i * 0.21;
            rig.sample(0xC1, qint16(120 + 400 * std::cos(a)), qint16(-80 + 400 * std::sin(a)), qint16(45 + 30 * i));
            rig.sample(0xCB, qint16(-60 + 380 * std::sin(a)), qint16(35 + 380 * std::cos(a)), qint16(150 - 20 * i));
        }
        rig.page->onUpdateCaliProg(45);
        rig.page->onUpdateExCaliProg(30);
        // Gives the page time to redraw before the picture is taken.
        QTest::qWait(150);
        saveShot(rig.page, QStringLiteral("calimag-running"));
        rig.page->onExMagCalibratedResult(PageRig::result(1), false);
        rig.child<QPushButton>("btnUnNormalEx")->click();
        QTest::qWait(20);
        saveShot(rig.page, QStringLiteral("calimag-rejected"));
        rig.page->hide();
    }
}

void TestCaliMagPage::plotsAlike_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1000 x 640") << QSize(1000, 640);
    // The page's room in a window maximised to 1600 x 1000.
    QTest::newRow("1400 x 880") << QSize(1400, 880);
}

// Each compass's three plots fill their frames and draw at one size as the page grows.
void TestCaliMagPage::plotsAlike()
{
    QFETCH(QSize, size);
    PageRig rig;
    rig.page->onUpdateCompassState(2);
    rig.page->resize(size);
    rig.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.page));
    QCoreApplication::processEvents();
    for (const CompassCase& c : kCompasses) {
        auto* first = rig.child<CompassCorrectItem>(c.plots[0]);
        QVERIFY(first && first->isVisible());
        for (const char* name : c.plots) {
            auto* plot = rig.child<CompassCorrectItem>(name);
            QVERIFY(plot && plot->isVisible());
            auto* frame = qobject_cast<QFrame*>(plot->parentWidget());
            QVERIFY(frame);
            // Compared with the frame's inner rectangle, so the border does not count as a gap.
            QVERIFY2(plot->size() == frame->contentsRect().size(),
                qPrintable(QStringLiteral("%1: %2 x %3 in a %4 x %5 frame")
                               .arg(QLatin1String(name))
                               .arg(plot->width())
                               .arg(plot->height())
                               .arg(frame->contentsRect().width())
                               .arg(frame->contentsRect().height())));
            // Plots of different size would draw the same cloud at different scales.
            QCOMPARE(plot->size(), first->size());
        }
    }
    saveShot(rig.page, QStringLiteral("calimag-%1x%2").arg(size.width()).arg(size.height()));
}

void TestCaliMagPage::runAtEverySize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("resizedTo"); // mid-run; empty: not resized
    for (const char* language : { "en_US", "zh_CN" }) {
        const QString l = QLatin1String(language);
        // A default QSize is not valid, and that is how the test knows that the row has no resize.
        QTest::addRow("%s, 1000 x 640", language) << l << QSize(1000, 640) << QSize();
        // The page's room in a window maximised to 1600 x 1000.
        QTest::addRow("%s, 1400 x 880", language) << l << QSize(1400, 880) << QSize();
        QTest::addRow("%s, 1000 x 640, then 1400 x 880", language) << l << QSize(1000, 640) << QSize(1400, 880);
        QTest::addRow("%s, 1400 x 880, then 1000 x 640", language) << l << QSize(1400, 880) << QSize(1000, 640);
    }
}

// A run at any size, also resized while it runs: every plot shows its whole cloud centred in
// its frame, and the guide picture keeps its proportions while animated and after the run.
void TestCaliMagPage::runAtEverySize()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(QSize, resizedTo);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // Takes the translator out on every way out of the test, including a failed check. The guard
    // is made before the rig, so the page is gone by the time it runs.
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    PageRig rig;
    rig.page->retranslate();
    rig.page->resize(size);
    rig.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.page));
    // The test sets the progress; the workers report none.
    rig.page->setWorkerIntervalMs(3600 * 1000);
    rig.startIn(2);
    // Steps of 5 degrees, 72 of them, make one full turn. The same number is expected from each
    // plot later.
    for (int i = 0; i < 72; ++i) {
        const double a = i * 2 * M_PI / 72;
        // Clouds off the origin, as hard iron puts them.
        rig.sample(
            0xC1, qint16(350 + 420 * std::cos(a)), qint16(-200 + 420 * std::sin(a)), qint16(-300 + 300 * std::cos(a)));
        rig.sample(
            0xCB, qint16(-90 + 380 * std::sin(a)), qint16(60 + 380 * std::cos(a)), qint16(150 + 250 * std::sin(a)));
    }
    auto* picture = rig.child<QLabel>("LabPicture");
    // The picture lies inside its label, centred, as tall as it is wide (as the pictures are).
    const auto pictureFits = [&](const QSize& shown) {
        const QString what = QStringLiteral("%1 x %2 in a %3 x %4 label")
                                 .arg(shown.width())
                                 .arg(shown.height())
                                 .arg(picture->width())
                                 .arg(picture->height());
        QVERIFY2(shown.width() == shown.height(), qPrintable(what));
        QVERIFY2(shown.width() <= picture->width() && shown.height() <= picture->height(), qPrintable(what));
        // The picture has to fill the shorter side of its label, not merely fit: in a label of 300
        // x 200 it is 200 x 200.
        QVERIFY2(shown.width() == qMin(picture->width(), picture->height()), qPrintable(what));
        QCOMPARE(picture->alignment(), Qt::AlignCenter);
    };
    const auto plotsFit = [&] {
        // Lets pending layout and paint events run, so the plots are measured at their new size.
        QCoreApplication::processEvents();
        for (const CompassCase& c : kCompasses) {
            for (const char* name : c.plots) {
                auto* plot = rig.child<CompassCorrectItem>(name);
                QVERIFY(plot && plot->isVisible());
                const QList<QPointF> p = plot->plottedPoints();
                QCOMPARE(p.size(), 72);
                // Starts as a rectangle without size at the first point and is stretched over the
                // others. united() would not do here, because it ignores rectangles without size.
                QRectF box(p.first(), p.first());
                for (const QPointF& q : p)
                    box.setCoords(qMin(box.left(), q.x()), qMin(box.top(), q.y()), qMax(box.right(), q.x()),
                        qMax(box.bottom(), q.y()));
                const QString what = QStringLiteral("%1: cloud %2,%3 %4 x %5 in %6 x %7")
                                         .arg(QLatin1String(name))
                                         .arg(box.left())
                                         .arg(box.top())
                                         .arg(box.width())
                                         .arg(box.height())
                                         .arg(plot->width())
                                         .arg(plot->height());
                QVERIFY2(QRectF(plot->rect()).contains(box), qPrintable(what));
                // The origin at the centre, the sample farthest from it on the shorter side's edge.
                const QPointF origin = plot->plottedOrigin();
                QVERIFY2(std::abs(origin.x() - plot->width() / 2.0) <= 0.5
                        && std::abs(origin.y() - plot->height() / 2.0) <= 0.5,
                    qPrintable(what));
                qreal farthest = 0;
                for (const QPointF& q : p)
                    farthest = qMax(farthest, std::hypot(q.x() - origin.x(), q.y() - origin.y()));
                // The scale follows the farthest sample: in a plot of 200 x 160 it has to lie 80
                // pixels from the centre, give or take one for rounding.
                QVERIFY2(std::abs(farthest - qMin(plot->width(), plot->height()) / 2.0) <= 1.0, qPrintable(what));
            }
        }
    };
    // 10 percent is within the first guide step, where the label plays an animation.
    rig.page->onUpdateCaliProg(10);
    QCOMPARE(rig.page->guideStep(), 1);
    QVERIFY(picture->movie());
    pictureFits(picture->movie()->scaledSize());
    plotsFit();
    // A failed check inside a lambda leaves only the lambda, so the test has to look for it and
    // stop by itself.
    if (QTest::currentTestFailed()) return;
    const QString name = QStringLiteral("calimag-run-%1-%2x%3").arg(language).arg(size.width()).arg(size.height());
    // Only rows without a resize save a picture. The name holds the first size, so a resized row
    // would overwrite the picture of the plain one.
    if (!resizedTo.isValid()) saveShot(rig.page, name);
    if (resizedTo.isValid()) {
        rig.page->resize(resizedTo);
        // A shown window may take its new size only after the window system has answered, so the
        // check is repeated until it does.
        QTRY_COMPARE(rig.page->size(), resizedTo);
        QCoreApplication::processEvents();
        pictureFits(picture->movie()->scaledSize());
        plotsFit();
        if (QTest::currentTestFailed()) return;
    }
    rig.page->onUpdateCaliProg(100);
    rig.page->onUpdateExCaliProg(100);
    QCOMPARE(rig.page->guideStep(), 0);
    QCoreApplication::processEvents();
    // At the end the label holds a still picture in place of the animation, so its size is read
    // from the pixmap.
    pictureFits(picture->pixmap(Qt::ReturnByValue).size());
    if (!resizedTo.isValid()) saveShot(rig.page, name + QStringLiteral("-end"));
}

KV_TEST(TestCaliMagPage)
#include "tst_calimagpage.moc"
