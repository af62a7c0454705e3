// The firmware version page: replies, batch steps, restore defaults, the version object of the
// parameter file, and the same against the simulated controller.
#include "gncverinfopageform.h"
#include "kvtest.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zuhelptip.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zumsgtipform.h"

#include "../gncsim/simtestsupport.h"

#include "ZUKVSettings/zuctrlcfg.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

// Wire form of one record: id, one length byte, then the data. record(0xE2, four bytes) gives E2
// 04 and the four bytes. The single length byte limits data to 255 bytes.
QByteArray record(uchar id, const QByteArray& data)
{
    return QByteArray(1, char(id)) + QByteArray(1, char(data.size())) + data;
}

// A package with a telemetry-like record 0 and the given reply records.
QByteArray package(ZUProtocolBase& builder, const QList<QByteArray>& records)
{
    // The leading record has id 0x10, length 1 and one zero data byte; the replies follow it, so
    // the page has to walk past it to find them.
    QByteArray body = QByteArray::fromHex("100100");
    for (const QByteArray& r : records)
        body += r;
    // len is the body length on the way in and the length of the whole package afterwards, which
    // is why the result is built from the changed value.
    uchar len = uchar(body.size());
    const uchar* p = builder.bundleData(nullptr, 0, reinterpret_cast<const uchar*>(body.constData()), len);
    return QByteArray(reinterpret_cast<const char*>(p), len);
}

// Code, major, minor, patch: the order of the reply's data and also of tVer in memory. The same
// four bytes can thus be injected as a reply and compared with a stored version.
QByteArray versionBytes(int code, int major, int minor, int patch)
{
    return QByteArray(1, char(code)) + char(major) + char(minor) + char(patch);
}

// A page on a loop that never sends: requests pile up in its ring, replies are handed in.
struct Page {
    Page()
    {
        // No link configuration is given and startLooper() is not called, so requests stay
        // countable through pendingRequests().
        looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        page = std::make_unique<GNCVerInfoPageForm>(nullptr, &looper);
    }
    ~Page()
    {
        // The page was built with a pointer to the looper, so it goes first, then the protocol,
        // and the looper itself as a member after this body.
        page.reset();
        delete looper.protocol();
    }
    // Calls handleMessage() directly in the test's thread, so its effects can be checked on the
    // next line without waiting. The last argument says that the package passed its checksum.
    void inject(const QList<QByteArray>& records)
    {
        const QByteArray p = package(*looper.protocol(), records);
        page->handleMessage(reinterpret_cast<const tdu1*>(p.constData()), p.size(), true);
    }
    // Looks a widget up by object name and type; a wrong name or type gives null.
    template <class T> T* child(const char* name) { return page->findChild<T*>(QLatin1String(name)); }

    MsgLooper looper;
    std::unique_ptr<GNCVerInfoPageForm> page;
};

// Keeps the direction of each callback in order, so a test can check both how many steps were
// reported and whether they were downloads. The two start methods exist to satisfy the interface.
class StepRecorder : public IDownUpTaskHandler {
public:
    void onTaskStepSucceeded(bool isDownload) override { succeeded << isDownload; }
    void onTaskStepFailed(bool isDownload) override { failed << isDownload; }
    bool startDownloadAll() override { return true; }
    bool startUploadAll() override { return true; }
    QList<bool> succeeded;
    QList<bool> failed;
};

// The version lives in one instance shared by the whole process, so a value left by one case would
// otherwise be visible in the next. All zeros is the baseline versionObject() expects when nothing
// was stored.
void resetVersion()
{
    const tVer zero {};
    ZuKeldroInstance::instance()->setGNCVer(&zero);
}

} // namespace

// Needed for the list of click times that restoreClicks_data() passes as a column.
Q_DECLARE_METATYPE(QList<qint64>)

class TestGNCVerInfo : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each data row, not just once for each function.
    void init() { resetVersion(); }
    // The answers installed by some cases capture local variables by reference. Removing them here
    // also covers a case that returned early on a failed check.
    void cleanup() { ZuCustomMessageBox::setAutoAnswer({}); }

    void firmwareTable_data();
    void firmwareTable();
    void codesWithoutModel();
    void versionReply_data();
    void versionReply();
    void versionSignal();
    void buildTimeReply_data();
    void buildTimeReply();
    void otherPackages();
    void batchSteps();
    void restoreClicks_data();
    void restoreClicks();
    void restoreReply();
    void versionObject_data();
    void versionObject();
    void exportVersionObject();
    void unnamedCodeFile_data();
    void unnamedCodeFile();
    void helpTip();
    void againstSimulator();
};

void TestGNCVerInfo::firmwareTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("vehicle");
    QTest::newRow("N9 QP") << "[N9 QP GNC]2.16.1" << 43 << 3;
    // The closing bracket and the numbers are missing, yet the model is still recognised.
    QTest::newRow("N7 MR, no numbers") << "[N7 MR GNC" << 9 << 1;
    QTest::newRow("QK2 LX FW") << "[QK2 LX FW GNC]3.1.0" << 15 << 2;
    // N8 is the beginning of N85, so this row and the next check that neither model is taken for
    // the other.
    QTest::newRow("N85 FW, not N8") << "[N85 FW GNC]1.0.0" << 48 << 2;
    QTest::newRow("N8 FW, not N85") << "[N8 FW GNC]1.0.0" << 34 << 2;
    QTest::newRow("HIL QP") << "[HIL QP GNC]0.1.2" << 25 << 3;
    QTest::newRow("unknown model") << "[UNKNOWN GNC]0.0.0" << -1 << 0;
    // Exact model names: a word that merely contains MR, FW or QP names no vehicle type.
    QTest::newRow("bare vehicle word") << "[MR]2.0.0" << -1 << 0;
    // Holds the full text of a known model with extra letters at both ends; a plain substring
    // search would wrongly accept it.
    QTest::newRow("model inside other text") << "[XN9 QP GNCX]2.0.0" << -1 << 0;
    QTest::newRow("other case") << "[n9 qp gnc]2.0.0" << -1 << 0;
    QTest::newRow("vehicle word after the brackets") << "[UNKNOWN GNC]MR.FW" << -1 << 0;
    QTest::newRow("empty") << "" << -1 << 0;
}

void TestGNCVerInfo::firmwareTable()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    KV_FETCH_VEHICLE(vehicle);
    QCOMPARE(GNCVerInfoPageForm::firmwareTypeFromName(text), code);
    Page p;
    QJsonObject obj { { "Version", text }, { "BuildTime", "2024-01-01 00:00:00" } };
    // The second argument false makes this a checking pass: the candidate text and its vehicle
    // type are set without being applied as the current version.
    p.page->loadVersionInfo(obj, false, true);
    QCOMPARE(p.page->planeTypeFromFileName(), vehicle);
    // The rows with code -1 are left out, because the cast would turn -1 into 255 and ask about a
    // different code.
    if (code >= 0) QCOMPARE(GNCVerInfoPageForm::vehicleTypeOfCode(quint8(code)), vehicle);
}

// Start-up takes codes 80 to 82 as MR, FW and QP; this page names no model and no vehicle for them.
void TestGNCVerInfo::codesWithoutModel()
{
    for (quint8 code : { 80, 81, 82 }) {
        QCOMPARE(GNCVerInfoPageForm::firmwareTypeName(code), QStringLiteral("UNKNOWN GNC"));
        QCOMPARE(GNCVerInfoPageForm::vehicleTypeOfCode(code), PROTOCOL_NONE);
    }
}

void TestGNCVerInfo::versionReply_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("QK2 LX FW 3.1.0") << versionBytes(15, 3, 1, 0) << "[QK2 LX FW GNC]3.1.0" << true
                                     << versionBytes(15, 3, 1, 0);
    QTest::newRow("N7 MR 2.15.5") << versionBytes(9, 2, 15, 5) << "[N7 MR GNC]2.15.5" << true
                                  << versionBytes(9, 2, 15, 5);
    QTest::newRow("code 80") << versionBytes(80, 1, 2, 3) << "[UNKNOWN GNC]1.2.3" << true << versionBytes(80, 1, 2, 3);
    // A reply that does not parse is shown but never taken as the controller's version.
    QTest::newRow("result code") << QByteArray(1, 5) << "[UNKNOWN GNC]0.0.0" << false << versionBytes(1, 1, 1, 1);
    // Three bytes are one short of a version, so the reply is treated like a result code and the
    // earlier version stays stored.
    QTest::newRow("three bytes") << QByteArray(3, 7) << "[UNKNOWN GNC]0.0.0" << false << versionBytes(1, 1, 1, 1);
}

void TestGNCVerInfo::versionReply()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, stored);
    // A version other than zero is stored beforehand. A refused reply shows 0.0.0, so if zeros
    // were the start value, a page that wrongly stored them would go unnoticed.
    const tVer before { 1, 1, 1, 1 };
    ZuKeldroInstance::instance()->setGNCVer(&before);
    Page p;
    QSignalSpy synced(p.page.get(), &GNCVerInfoPageForm::sigSynGNCFirmwareVerType);
    p.inject({ record(0xE2, data) });
    QCOMPARE(p.page->currentVersionText(), text);
    QCOMPARE(p.page->candidateVersionText(), text);
    QCOMPARE(p.child<QLineEdit>("lineEdit_GNCVerNo")->text(), text);
    auto* dot = p.child<ZuTwinkleLabel>("label_GetVerNoRxDataIcon");
    QCOMPARE(dot->currentColor(), ok ? QColor(Qt::green) : QColor(Qt::red));
    // The signal goes together with the stored version and the synced flag: a reply that parses
    // changes all three, a refused one none of them.
    QCOMPARE(synced.count(), ok ? 1 : 0);
    const tVer* ver = ZuKeldroInstance::instance()->getGNCVer();
    // Compares the stored version as raw memory, so code, major, minor and patch are checked at
    // once.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(ver), 4), stored);
    QCOMPARE(p.page->versionSynced(), ok);
}

// The signal marks a change of version, not the arrival of a reply: the first reply emits, an
// identical one does not, and a new major number does. Clearing the synced state makes the next
// reply emit even though its numbers are the same.
void TestGNCVerInfo::versionSignal()
{
    Page p;
    QSignalSpy synced(p.page.get(), &GNCVerInfoPageForm::sigSynGNCFirmwareVerType);
    p.inject({ record(0xE2, versionBytes(9, 2, 15, 5)) });
    p.inject({ record(0xE2, versionBytes(9, 2, 15, 5)) });
    QCOMPARE(synced.count(), 1);
    p.inject({ record(0xE2, versionBytes(9, 3, 15, 5)) });
    QCOMPARE(synced.count(), 2);
    // After a link loss the same version counts as new: the program asks and adapts again.
    p.page->clearVersionSynced();
    QVERIFY(!p.page->versionSynced());
    p.inject({ record(0xE2, versionBytes(9, 3, 15, 5)) });
    QCOMPARE(synced.count(), 3);
    QCOMPARE(p.page->gncVer().major, quint8(3));
}

void TestGNCVerInfo::buildTimeReply_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    // The year is little-endian: e8 07 is 0x07E8, 2024. One byte each follows for month 5, day
    // 0x14 = 20, hour 9, minute 7 and second 0x1e = 30.
    QTest::newRow("seven bytes") << QByteArray::fromHex("e807051409071e") << "2024-05-20 09:07:30" << true;
    QTest::newRow("result code") << QByteArray(1, 3) << "0000-00-00 00:00:00" << false;
    QTest::newRow("six bytes") << QByteArray::fromHex("e80705140907") << "0000-00-00 00:00:00" << false;
}

void TestGNCVerInfo::buildTimeReply()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    Page p;
    p.inject({ record(0xE3, data) });
    QCOMPARE(p.page->currentBuildTimeText(), text);
    QCOMPARE(p.page->candidateBuildTimeText(), text);
    QCOMPARE(p.child<QLineEdit>("lineEdit_GNCVerBuildTime")->text(), text);
    QCOMPARE(p.child<ZuTwinkleLabel>("label_GetGNCBuildTimeRxDataIcon")->currentColor(),
        ok ? QColor(Qt::green) : QColor(Qt::red));
}

void TestGNCVerInfo::otherPackages()
{
    Page p;
    QSignalSpy synced(p.page.get(), &GNCVerInfoPageForm::sigSynGNCFirmwareVerType);
    // A package without a version reply must leave the text empty; it must not produce the
    // unknown-model text that a refused reply gives.
    p.inject({});
    p.inject({ record(0xFC, QByteArray::fromHex("200501")) });
    QVERIFY(p.page->currentVersionText().isEmpty());
    QCOMPARE(synced.count(), 0);
    // A package with a bad checksum is not taken.
    const QByteArray good = package(*p.looper.protocol(), { record(0xE2, versionBytes(9, 1, 0, 0)) });
    // The bytes are those of a valid package; the false flag alone makes the page drop it.
    p.page->handleMessage(reinterpret_cast<const tdu1*>(good.constData()), good.size(), false);
    QCOMPARE(synced.count(), 0);
    // Several replies in one package are all handled.
    p.inject({ record(0xE3, QByteArray::fromHex("e807051409071e")), record(0xE2, versionBytes(9, 1, 0, 0)) });
    QCOMPARE(p.page->currentVersionText(), QStringLiteral("[N7 MR GNC]1.0.0"));
    QCOMPARE(p.page->currentBuildTimeText(), QStringLiteral("2024-05-20 09:07:30"));
}

// Walks one download batch through both steps, version then build time. The handler hears of a
// step just when the matching reply parses, and the loop is not running, so each accepted request
// stays in the ring and adds one to the pending count.
void TestGNCVerInfo::batchSteps()
{
    Page p;
    StepRecorder handler;
    p.page->setTaskHandler(&handler);
    QCOMPARE(p.page->taskStepCount(true), 2);
    QCOMPARE(p.page->taskStepCount(false), 2);

    p.page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
    // The manual request buttons are locked for the length of the batch, and come back with the
    // manual mode below.
    QVERIFY(!p.child<ZuIconButton>("btn_GetVerNoDownload")->isEnabled());
    QVERIFY(!p.child<ZuIconButton>("btn_GetVerBuildTime")->isEnabled());

    // An upload step is refused although the upload count is also 2, and step 2 is refused as it
    // equals the count. The pending count of 0 shows that neither refusal queued a request.
    QVERIFY(!p.page->startTaskStep(false, 0));
    QVERIFY(!p.page->startTaskStep(true, 2));
    QCOMPARE(p.looper.pendingRequests(), 0);

    QVERIFY(p.page->startTaskStep(true, 0));
    QCOMPARE(p.looper.pendingRequests(), 1);
    QCOMPARE(p.page->expectedReply(), uchar(0xE2));
    QVERIFY(p.page->isWaiting());
    // Another reply does not end the version step (nor the wait for it).
    p.inject({ record(0xE3, QByteArray::fromHex("e807051409071e")) });
    p.inject({ record(0xD1, QByteArray(1, 0)) });
    QCOMPARE(handler.succeeded.size(), 0);
    QVERIFY(p.page->isWaiting());
    // A refused version reply ends the wait but reports no success: the step times out.
    p.inject({ record(0xE2, QByteArray(1, 5)) });
    QCOMPARE(handler.succeeded.size(), 0);
    QVERIFY(!p.page->isWaiting());
    // The refused reply left the step at 0, so the same step can be started again.
    QVERIFY(p.page->startTaskStep(true, 0));
    p.inject({ record(0xE2, versionBytes(9, 2, 0, 0)) });
    QCOMPARE(handler.succeeded, QList<bool> { true });
    // Success moves the step from 0 to 1, the build time.
    QCOMPARE(p.page->taskStep(), 1);
    // A second reply to the same request reports nothing more.
    p.inject({ record(0xE2, versionBytes(9, 2, 0, 0)) });
    QCOMPARE(handler.succeeded.size(), 1);

    QVERIFY(p.page->startTaskStep(true, 1));
    QCOMPARE(p.looper.pendingRequests(), 3); // two version requests, then the build time
    p.inject({ record(0xE3, QByteArray::fromHex("e807051409071e")) });
    QCOMPARE(handler.succeeded, (QList<bool> { true, true }));
    QCOMPARE(handler.failed.size(), 0);

    p.page->setTaskMode(DOWNUP_TASK_MANUAL);
    QVERIFY(p.child<ZuIconButton>("btn_GetVerNoDownload")->isEnabled());
    QVERIFY(p.child<ZuIconButton>("btn_GetVerBuildTime")->isEnabled());
    // Leaving the batch puts the step back to 0, so a later batch begins with the version again.
    QCOMPARE(p.page->taskStep(), 0);
    // Outside a batch a reply reports nothing.
    p.page->requestVersion();
    p.inject({ record(0xE2, versionBytes(9, 2, 0, 0)) });
    QCOMPARE(handler.succeeded.size(), 2);
}

// The question comes on the fourth click of one quick run. Clicks at 3000, 3100, 3200 and 3300 ask
// once. With 5000 as the fourth time the run has lapsed, and nothing is asked.
void TestGNCVerInfo::restoreClicks_data()
{
    QTest::addColumn<QList<qint64>>("clicks"); // ms after the page was built
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("sent");
    const QList<qint64> four { 3000, 3100, 3200, 3300 };
    QTest::newRow("three quick clicks") << QList<qint64> { 3000, 3100, 3200 } << "yes" << 0 << false;
    QTest::newRow("four quick clicks, yes") << four << "yes" << 1 << true;
    QTest::newRow("four quick clicks, no") << four << "no" << 1 << false;
    QTest::newRow("four quick clicks, closed") << four << "close" << 1 << false;
    // The fourth click asks and starts the count afresh, so the fifth and sixth do not bring a
    // second question.
    QTest::newRow("six quick clicks") << QList<qint64> { 3000, 3100, 3200, 3300, 3400, 3500 } << "no" << 1 << false;
    QTest::newRow("fourth click after the window") << QList<qint64> { 3000, 3100, 3200, 5000 } << "yes" << 0 << false;
    // Six clicks in all, but the pause from 3200 to 6000 ends the first run, so neither run
    // reaches four.
    QTest::newRow("three, a pause, three")
        << QList<qint64> { 3000, 3100, 3200, 6000, 6100, 6200 } << "yes" << 0 << false;
    // The second run reaches its own fourth click at 6300 and asks once, although it is the
    // seventh click overall.
    QTest::newRow("three, a pause, four")
        << QList<qint64> { 3000, 3100, 3200, 6000, 6100, 6200, 6300 } << "yes" << 1 << true;
}

void TestGNCVerInfo::restoreClicks()
{
    QFETCH(QList<qint64>, clicks);
    QFETCH(QString, answer);
    QFETCH(int, questions);
    QFETCH(bool, sent);
    Page p;
    qint64 now = 0;
    const qint64 built = QDateTime::currentMSecsSinceEpoch();
    // Replaces the page's clock, so the gaps between clicks are exactly those of the row, however
    // slowly the test runs. It returns epoch milliseconds counted from built, and must be set
    // before the first click.
    p.page->setClock([&] { return now; });
    int asked = 0;
    // Stands in for the user whenever the page opens its question, and counts how often that
    // happens. Without an installed answer the box would wait for a real click.
    ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
        ++asked;
        if (answer == QLatin1String("close"))
            ZuCustomMessageBox::closeAnswer()(box);
        else
            ZuCustomMessageBox::clickAnswer(
                answer == QLatin1String("yes") ? QDialogButtonBox::Yes : QDialogButtonBox::No)(box);
    });
    for (qint64 t : clicks) {
        now = built + t;
        QTest::mouseClick(p.child<QPushButton>("btn_RestoreCtrlPara"), Qt::LeftButton);
    }
    QCOMPARE(asked, questions);
    QCOMPARE(p.looper.pendingRequests(), sent ? 1 : 0);
    // The reply timer runs just when the command was sent. The pointer is tested first, so a page
    // without a timer counts as one that is not waiting.
    QCOMPARE(p.page->restoreTimer() != nullptr && p.page->restoreTimer()->isActive(), sent);
    if (sent) QCOMPARE(p.page->expectedReply(), uchar(0xD1));
}

void TestGNCVerInfo::restoreReply()
{
    Page p;
    auto* dot = p.child<ZuTwinkleLabel>("label_RestoreCtrlParaRxDataIcon");
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Yes));
    // Starts well after the page was built, as the first click times in restoreClicks_data() do.
    qint64 now = QDateTime::currentMSecsSinceEpoch() + 10000;
    p.page->setClock([&] { return now; });
    auto fourClicks = [&] {
        for (int i = 0; i < 4; ++i) {
            now += 100;
            QTest::mouseClick(p.child<QPushButton>("btn_RestoreCtrlPara"), Qt::LeftButton);
        }
        // Moves the clock on by 3 s after the run, so the clicks of the next round cannot be
        // counted together with these.
        now += 3000;
    };
    // Success, a refusal, and no reply at all.
    fourClicks();
    QVERIFY(p.page->restoreTimer()->isActive());
    p.inject({ record(0xD1, QByteArray(1, 0)) });
    QVERIFY(!p.page->restoreTimer()->isActive());
    QCOMPARE(dot->currentColor(), QColor(Qt::green));
    // The dot must stop flashing before the next round starts, so that each round begins from a
    // still dot.
    KV_TRY_VERIFY(!dot->isFlashing());

    fourClicks();
    // A data byte other than 0 is a refusal: 0 turned the dot green above, 2 turns it red.
    p.inject({ record(0xD1, QByteArray(1, 2)) });
    QCOMPARE(dot->currentColor(), QColor(Qt::red));
    KV_TRY_VERIFY(!dot->isFlashing());

    fourClicks();
    QVERIFY(p.page->restoreTimer()->isActive());
    // Nothing is injected, so here the timer can stop just by running out; this part takes real
    // time, not that of the replaced clock.
    KV_TRY_VERIFY(!p.page->restoreTimer()->isActive());
    QCOMPARE(dot->currentColor(), QColor(Qt::red));
    // Running out of time turns the dot red but does not end the wait for the reply.
    QVERIFY(p.page->isWaiting());
    // One restore command for each of the three rounds.
    QCOMPARE(p.looper.pendingRequests(), 3);
}

void TestGNCVerInfo::versionObject_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("realLoad");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QByteArray>("version"); // the page's copy afterwards
    QTest::addColumn<int>("emitted");

    // The page's own copy starts with code 0xFF, while init() sets the shared instance to zeros.
    // The two baselines differ, so the checks can tell which of them was changed.
    const QByteArray before = versionBytes(0xFF, 0, 0, 0);
    QTest::newRow("empty strings") << QByteArray(R"({"Version":"","BuildTime":""})") << true << false << QString() << 0
                                   << false << before << 0;
    QTest::newRow("no version") << QByteArray(R"({"BuildTime":"x"})") << true << false << QString() << 0 << false
                                << before << 0;
    QTest::newRow("version not a text") << QByteArray(R"({"Version":5,"BuildTime":"x"})") << true << false << QString()
                                        << 0 << false << before << 0;
    // A missing build time fails the import after the version was read: candidate and vehicle type
    // are set, but nothing is applied.
    QTest::newRow("no build time") << QByteArray(R"({"Version":"[N9 QP GNC]2.16.1"})") << true << false
                                   << "[N9 QP GNC]2.16.1" << 3 << false << before << 0;
    // The checking pass accepts the object and fills the candidate, but leaves the shown texts and
    // the version copy as they were.
    QTest::newRow("checking pass") << QByteArray(R"({"Version":"[N9 QP GNC]2.16.1","BuildTime":"b"})") << false << true
                                   << "[N9 QP GNC]2.16.1" << 3 << false << before << 0;
    QTest::newRow("applying pass") << QByteArray(R"({"Version":"[N7 MR GNC]2.15.5","BuildTime":"b"})") << true << true
                                   << "[N7 MR GNC]2.15.5" << 1 << true << versionBytes(9, 2, 15, 5) << 1;
    // Reading stops at the first field that is not a number: 2 is kept, x is not, and the 5 behind
    // it is not taken either, giving 2.0.0. The texts are applied, but no signal is sent for an
    // incomplete version.
    QTest::newRow("a field not a number") << QByteArray(R"({"Version":"[N7 MR GNC]2.x.5","BuildTime":"b"})") << true
                                          << true << "[N7 MR GNC]2.x.5" << 1 << true << versionBytes(9, 2, 0, 0) << 0;
    // An unknown model with three good numbers still counts as a complete version, so the signal
    // is sent, with 0xFF as the code.
    QTest::newRow("unknown model") << QByteArray(R"({"Version":"[ABC]1.2.3","BuildTime":"b"})") << true << true
                                   << "[ABC]1.2.3" << 0 << true << versionBytes(0xFF, 1, 2, 3) << 1;
    // Without any number even the known model's code is not copied: the page keeps 0xFF, although
    // the vehicle type is found.
    QTest::newRow("no numbers") << QByteArray(R"({"Version":"[N7 MR GNC]","BuildTime":"b"})") << true << true
                                << "[N7 MR GNC]" << 1 << true << before << 0;
    // The two numbers given are kept and the patch stays 0, but the version is incomplete and not
    // announced.
    QTest::newRow("two numbers") << QByteArray(R"({"Version":"[N7 MR GNC]2.15","BuildTime":"b"})") << true << true
                                 << "[N7 MR GNC]2.15" << 1 << true << versionBytes(9, 2, 15, 0) << 0;
}

void TestGNCVerInfo::versionObject()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, realLoad);
    QFETCH(bool, result);
    QFETCH(QString, candidate);
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(bool, applied);
    QFETCH(QByteArray, version);
    QFETCH(int, emitted);
    Page p;
    QSignalSpy synced(p.page.get(), &GNCVerInfoPageForm::sigSynGNCFirmwareVerType);
    const QJsonObject obj = QJsonDocument::fromJson(json).object();
    QCOMPARE(p.page->loadVersionInfo(obj, realLoad, true), result);
    QCOMPARE(p.page->candidateVersionText(), candidate);
    QCOMPARE(p.page->planeTypeFromFileName(), vehicle);
    QCOMPARE(p.page->currentVersionText(), applied ? candidate : QString());
    QCOMPARE(p.child<QLineEdit>("lineEdit_GNCVerNo")->text(), applied ? candidate : QString());
    QCOMPARE(p.page->currentBuildTimeText(), applied ? QStringLiteral("b") : QString());
    const tVer copy = p.page->gncVer();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&copy), 4), version);
    QCOMPARE(synced.count(), emitted);
    const tVer* stored = ZuKeldroInstance::instance()->getGNCVer();
    // The shared version changes together with the signal. In rows such as "two numbers" the
    // page's copy has changed while the instance still holds the zeros from init().
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(stored), 4), emitted ? version : versionBytes(0, 0, 0, 0));
}

// The exported object must be readable by the import. Before any reply the export succeeds with
// two empty strings, and the import refuses exactly that object, so an empty export cannot replace
// a version.
void TestGNCVerInfo::exportVersionObject()
{
    Page p;
    QJsonObject empty;
    QVERIFY(p.page->saveParaToFile(empty));
    QCOMPARE(empty.value(QStringLiteral("Version")), QJsonValue(QString()));
    QCOMPARE(empty.value(QStringLiteral("BuildTime")), QJsonValue(QString()));
    QVERIFY(!p.page->loadVersionInfo(empty, true, true));

    // One package with both replies fills both texts.
    p.inject({ record(0xE2, versionBytes(42, 2, 19, 0)), record(0xE3, QByteArray::fromHex("e807051409071e")) });
    QJsonObject obj;
    QVERIFY(p.page->saveParaToFile(obj));
    QCOMPARE(obj.value(QStringLiteral("Version")).toString(), QStringLiteral("[N9 FW GNC]2.19.0"));
    QCOMPARE(obj.value(QStringLiteral("BuildTime")).toString(), QStringLiteral("2024-05-20 09:07:30"));

    // Read back by another page: the same version, vehicle type and texts.
    Page other;
    QVERIFY(other.page->loadVersionInfo(obj, true, true));
    QCOMPARE(other.page->planeTypeFromFileName(), PROTOCOL_FCS_FW);
    QCOMPARE(other.page->currentVersionText(), obj.value(QStringLiteral("Version")).toString());
    QCOMPARE(other.page->gncVer().firmwareType, quint8(42));
}

void TestGNCVerInfo::unnamedCodeFile_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("linkLost");
    QTest::addColumn<QByteArray>("stored");
    // The text has lost the code, so it can be recovered just from the controller's reply: same
    // version and still synced gives 44 back.
    QTest::newRow("own file") << "[UNKNOWN GNC]2.19.0" << false << versionBytes(44, 2, 19, 0);
    // 2.18.0 does not match the controller's 2.19.0, so the file is taken as an unknown model,
    // 0xFF.
    QTest::newRow("another version") << "[UNKNOWN GNC]2.18.0" << false << versionBytes(0xFF, 2, 18, 0);
    QTest::newRow("link lost since") << "[UNKNOWN GNC]2.19.0" << true << versionBytes(0xFF, 2, 19, 0);
}

// The controller's code has no model name: applying its own file keeps the code, any other
// file of the unknown model names none.
void TestGNCVerInfo::unnamedCodeFile()
{
    QFETCH(QString, version);
    QFETCH(bool, linkLost);
    QFETCH(QByteArray, stored);
    Page p;
    p.inject({ record(0xE2, versionBytes(44, 2, 19, 0)) });
    QCOMPARE(p.page->currentVersionText(), QStringLiteral("[UNKNOWN GNC]2.19.0"));
    // Once the synced state is cleared the earlier reply no longer vouches for the code, even
    // though the text matches exactly.
    if (linkLost) p.page->clearVersionSynced();
    QJsonObject obj;
    obj.insert(QStringLiteral("Version"), version);
    obj.insert(QStringLiteral("BuildTime"), QStringLiteral("b"));
    QVERIFY(p.page->loadVersionInfo(obj, true, true));
    const tVer* ver = ZuKeldroInstance::instance()->getGNCVer();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(ver), 4), stored);
}

void TestGNCVerInfo::helpTip()
{
    for (const char* language : { "zh_CN", "en_US" }) {
        // Set before the page is built and the tip opened, because the name of the help resource
        // ends with the language.
        ZuKeldroInstance::instance()->setLanguage(QLatin1String(language));
        Page p;
        // A child widget reports itself visible just when its parents are shown too, so the checks
        // on the tip need the page on screen.
        p.page->show();
        auto* button = p.child<QPushButton>("btnExInParaMsgTip");
        QTest::mouseClick(button, Qt::LeftButton);
        ZuMsgTipForm* tip = p.page->helpTip()->tip();
        QVERIFY(tip);
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->height(), 200);
        // The tip's right edge lies 520 pixels to the right of the button's left edge, whatever
        // the tip's width.
        QCOMPARE(tip->x(), button->x() + 520 - tip->width());
        QVERIFY(p.page->helpTip()->resourceName().endsWith(QStringLiteral("info_paraimport_%1.html").arg(language)));
        // The same button closes the tip again.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!tip->isVisible());
    }
}

// Runs the page over a real UDP loop with the simulated controller. Replies arrive through the
// running looper here, so results are waited for and not checked at once as with Page.
void TestGNCVerInfo::againstSimulator()
{
    gncsim::Config c = simtest::config(gncsim::Transport::Udp, PROTOCOL_FCS_FW);
    c.firmwareCode = 42;
    c.major = 2;
    c.minor = 19;
    c.patch = 3;
    gncsim::Simulator sim(c);
    QVERIFY(sim.start());
    ZUUdpCtrlCfg cfg;
    cfg.host = QStringLiteral("127.0.0.1");
    // Taken from the simulator after start(), so the loop sends to the port it actually serves.
    cfg.hostPort = sim.udpPort();
    cfg.localPort = c.peerPort;
    MsgLooper looper;
    looper.initLooper(nullptr, PROTOCOL_FCS_FW, COMM_DEVICE_UDP, &cfg, 0, nullptr, 100);
    GNCVerInfoPageForm page(nullptr, &looper);
    // The page is registered before the loop starts, so no reply can come in while nobody listens.
    looper.addMsgHandler(&page);
    // The direct connection runs the lambda in whichever thread emits the signal, hence the
    // atomic. It holds -1 until the link reports, then 1 for opened or 0 for failed.
    std::atomic<int> opened { -1 };
    connect(
        &looper, &MsgLooper::openPlaneComm, &looper, [&](bool, bool ok) { opened = ok ? 1 : 0; }, Qt::DirectConnection);
    looper.startLooper(true);
    // Waits for either outcome and compares afterwards, so a link that fails to open shows at once
    // and not as a timeout.
    KV_TRY_VERIFY(opened.load() >= 0);
    QCOMPARE(opened.load(), 1);

    QSignalSpy synced(&page, &GNCVerInfoPageForm::sigSynGNCFirmwareVerType);
    page.onGetVersionType();
    KV_TRY_COMPARE(synced.count(), 1);
    QCOMPARE(page.currentVersionText(), QStringLiteral("[N9 FW GNC]2.19.3"));
    QCOMPARE(ZuKeldroInstance::instance()->getGNCVer()->firmwareType, quint8(42));
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btn_GetVerBuildTime")), Qt::LeftButton);
    KV_TRY_COMPARE(page.currentBuildTimeText(), QStringLiteral("2024-05-20 10:30:00"));

    // Restore defaults: a changed structure is back at its default after the confirmed command.
    const std::string key = "Taluno.keldro.adjctrl.FWVelDCtrlPara";
    QByteArray changed = sim.block(key);
    QVERIFY(!changed.isEmpty());
    // XOR with a value other than zero changes every byte, so the block differs from what it was
    // whatever it held, and keeps its size.
    for (char& b : changed)
        b = char(b ^ 0x11);
    QVERIFY(sim.setBlock(key, changed));
    // Makes sure the block really is off its default; otherwise the final comparison would pass
    // without any restore.
    QVERIFY(sim.block(key) != sim.defaultBlock(key));
    auto* dot = page.findChild<ZuTwinkleLabel*>(QStringLiteral("label_RestoreCtrlParaRxDataIcon"));
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::No));
    auto* restore = page.findChild<QPushButton*>(QStringLiteral("btn_RestoreCtrlPara"));
    qint64 now = QDateTime::currentMSecsSinceEpoch() + 10000;
    page.setClock([&] { return now; });
    for (int i = 0; i < 4; ++i) {
        now += 100;
        QTest::mouseClick(restore, Qt::LeftButton);
    }
    // That nothing is sent cannot be waited for as an event, so the loop gets a fixed time in
    // which a wrongly sent command would arrive.
    QTest::qWait(300);
    QCOMPARE(sim.counters().requests[0xD1], quint64(0)); // declined: nothing sent
    QCOMPARE(sim.block(key), changed);

    // Separates the second run of clicks from the declined one, so that it takes four new clicks
    // to ask again.
    now += 3000;
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Yes));
    for (int i = 0; i < 4; ++i) {
        now += 100;
        QTest::mouseClick(restore, Qt::LeftButton);
    }
    KV_TRY_COMPARE(sim.counters().requests[0xD1], quint64(1));
    // The timer stops on a reply but also when time runs out; the green dot on the next line shows
    // that it was the reply.
    KV_TRY_VERIFY(!page.restoreTimer()->isActive());
    QCOMPARE(dot->currentColor(), QColor(Qt::green));
    QCOMPARE(sim.block(key), sim.defaultBlock(key));

    // The order matters: the page is taken off the looper, the loop is stopped and its thread
    // waited for, and just then is the protocol deleted, since the running loop uses it. The
    // simulator stops last.
    looper.removeMsgHandler(&page);
    looper.stopLooper();
    QVERIFY(looper.wait(5000));
    delete looper.protocol();
    sim.stop();
}

KV_TEST(TestGNCVerInfo)
#include "tst_gncverinfo.moc"
