// The motor layout page: frame buttons and the stored layout type, the thrust-curve version
// gate, the ESC command policy on a recording sender, and transfers against the simulator.
#include "assigncontrolform.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "ui_zuenginelayoutsettingform.h"
#include "zuenginelayoutsettingform.h"
#include "zuframetypes.h"
#include "zuprivatepushbutton.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>

using namespace paratest;

namespace {

enum { SAlloc = 0, SThrust = 1, GButtons = 0, GEsc = 3 };

QByteArray allocBytes(quint8 type, float tilt, float yaw, quint16 plusMax, quint16 plusMin, quint16 plusStop)
{
    QByteArray b(15, '\0');
    b[0] = char(type);
    b.replace(1, 4, QByteArray(reinterpret_cast<const char*>(&tilt), 4));
    b.replace(5, 4, QByteArray(reinterpret_cast<const char*>(&yaw), 4));
    for (auto [at, v] : { std::pair<int, quint16> { 9, plusMax }, { 11, plusMin }, { 13, plusStop } }) {
        b[at] = char(v & 0xFF);
        b[at + 1] = char(v >> 8);
    }
    return b;
}

QByteArray thrustBytes(quint8 enable, float k)
{
    QByteArray b(13, '\0');
    b[0] = char(enable);
    b.replace(1, 4, QByteArray(reinterpret_cast<const char*>(&k), 4));
    for (int i = 5; i < 13; ++i)
        b[i] = char(0x30 + i);
    return b;
}

quint16 u16(const QByteArray& b, int at)
{
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

float f32(const QByteArray& b, int at)
{
    float v = 0;
    std::memcpy(&v, b.constData() + at, sizeof v);
    return v;
}

void setVersion(quint8 major, quint8 minor, quint8 patch)
{
    const tVer v { 41, major, minor, patch };
    ZuKeldroInstance::instance()->setGNCVer(&v);
}

ZuEngineLayoutSettingForm* pageOf(Harness& h)
{
    return static_cast<ZuEngineLayoutSettingForm*>(h.page.get());
}

// The page on a recording sender, firmware as given, the injected clock at now.
std::unique_ptr<Harness> layoutHarness(qint64* now, quint8 major = 2, quint8 minor = 12, quint8 patch = 0)
{
    setVersion(major, minor, patch);
    auto h = makeHarness(
        [](const QString& kv, PROTOCOL_TYPE type) {
            auto* page = makePage<ZuEngineLayoutSettingForm>(kv, type);
            page->updateGNCVerType();
            return static_cast<QWidget*>(page);
        },
        kitOf<ZuEngineLayoutSettingForm>, PROTOCOL_FCS_MR);
    pageOf(*h)->setClock([now] { return *now; });
    return h;
}

// Downloads both structures through the page's buttons group.
void downloadBoth(Harness& h, const QByteArray& alloc, const QByteArray& thrust = thrustBytes(0, 0.35f))
{
    h.download(GButtons, { alloc, thrust });
}

// Every reason has its name: a switch without a default, so that a new reason without one warns.
const char* reasonName(ZuEngineLayoutSettingForm::ReleaseReason why)
{
    using Form = ZuEngineLayoutSettingForm;
    switch (why) {
    case Form::ReleaseCancel:
        return "cancel";
    case Form::ReleaseBatch:
        return "batch";
    case Form::ReleaseLinkLost:
        return "link lost";
    case Form::ReleaseNoStandbyReport:
        return "no standby report";
    case Form::ReleaseTimeOut:
        return "time-out";
    case Form::ReleaseClose:
        return "close";
    case Form::ReleaseLeftStandby:
        return "left standby";
    case Form::ReleaseAgain:
        return "again";
    case Form::ReleaseRepeat:
        return "repeat";
    case Form::ReleaseStepFailed:
        return "step failed";
    }
    return "unknown";
}

QString abandoned(ZuEngineLayoutSettingForm::ReleaseReason why)
{
    return QStringLiteral("abandoned: %1").arg(QLatin1String(reasonName(why)));
}

class Results : public QObject {
public:
    explicit Results(ZuEngineLayoutSettingForm* page)
    {
        connect(page, &ZuEngineLayoutSettingForm::sigSendEscResult, this,
            [this](bool ok, ESCAdjustType type) { list << QStringLiteral("%1:%2").arg(ok).arg(int(type)); });
        connect(page, &ZuEngineLayoutSettingForm::sigEscReleased, this,
            [this](bool ok) { list << QStringLiteral("released:%1").arg(ok); });
        connect(page, &ZuEngineLayoutSettingForm::sigEscAbandoned, this,
            [this](int why) { list << abandoned(ZuEngineLayoutSettingForm::ReleaseReason(why)); });
    }
    QStringList list;
};

struct Reports : IDownUpTaskHandler {
    void onTaskStepSucceeded(bool) override { ++count; }
    void onTaskStepFailed(bool) override { ++count; }
    bool startDownloadAll() override { return true; }
    bool startUploadAll() override { return true; }
    int count = 0;
};

const QByteArray kDownloaded = allocBytes(1, 1.0f, 1.0f, 1940, 1100, 920);

// The controller takes the calibration upload sent last: its acknowledgement, then the record
// read back after it holding what was sent (only both confirm a step or a release).
void escUploadTaken(Harness& h)
{
    QByteArray sent;
    for (const QByteArray& q : h.sent)
        if (parseRequest(q).record == ZUFcsProtocolBase::CtrlParaId && parseRequest(q).id == 23)
            sent = parseRequest(q).bytes;
    h.reply(uploadAck(PROTOCOL_FCS_MR, 23, 0));
    QCOMPARE(h.last().record, quint8(ZUFcsProtocolBase::CtrlParaDownloadId));
    h.reply(downloadReply(PROTOCOL_FCS_MR, 23, sent));
}

// The maximum-throttle step sent (and confirmed) on downloaded bytes, the controller waiting.
std::unique_ptr<Harness> maxThrottleSent(qint64* now, bool acknowledged, quint8 minor = 12)
{
    auto h = layoutHarness(now, 2, minor);
    ZuEngineLayoutSettingForm* page = pageOf(*h);
    downloadBoth(*h, kDownloaded);
    page->setFcsState(1);
    if (!page->sendEscMaxThrottle()) return nullptr;
    if (acknowledged) escUploadTaken(*h);
    return h;
}

} // namespace

class TestEngineLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareRegistry(PROTOCOL_FCS_MR); }

    // Each frame button sets the layout type it stands for, emits it, shows its tab and is the
    // only one drawn selected.
    void frameButtons_data()
    {
        QTest::addColumn<int>("code");
        for (int i = 0; i < zuframe::kCount; ++i)
            QTest::newRow(zuframe::frameTypes()[i].name) << int(zuframe::frameTypes()[i].code);
    }
    void frameButtons()
    {
        QFETCH(int, code);
        qint64 now = 0;
        auto h = layoutHarness(&now);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        // Nothing read yet: no engine type and no layout shown, a retranslation included.
        page->retranslate();
        QCOMPARE(page->ui()->cmb_EngineType->currentIndex(), -1);
        QCOMPARE(page->selectedLayoutCode(), 0);
        for (int i = 0; i < zuframe::kCount; ++i)
            QVERIFY(page->layoutButton(zuframe::frameTypes()[i].code)->form().widget->styleSheet().isEmpty());
        QSignalSpy emitted(page, &ZuEngineLayoutSettingForm::sigUpdateFlightLayoutType);
        ZuPrivateSelectePrefPushButton* b = page->layoutButton(code);
        QVERIFY(b);
        QVERIFY(!h->kit->holdsUnsent(SAlloc));
        emit b->sigbtnClicked(code, true);
        // The click is the user's edit of the layout type.
        QVERIFY(h->kit->holdsUnsent(SAlloc));
        const int type = zuframe::layoutTypeFromCode(code);
        QCOMPARE(emitted.size(), 1);
        QCOMPARE(emitted.first().first().toInt(), type);
        QCOMPARE(int(quint8(h->kit->pageCopy(SAlloc)[0])), type);
        QCOMPARE(page->ui()->tabWidgetLayout->currentIndex(), zuframe::tabOf(code));
        for (int i = 0; i < zuframe::kCount; ++i) {
            const int other = zuframe::frameTypes()[i].code;
            // The selected picture is drawn framed.
            QCOMPARE(!page->layoutButton(other)->form().widget->styleSheet().isEmpty(), other == code);
            QVERIFY(page->layoutButton(other)->pictureStyle().contains(zuframe::pictureOf(other, false)));
        }
    }

    // A received type shows its button; types outside the table show FLYTI4 and travel unchanged.
    void receivedType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("tab");
        QTest::newRow("0") << 0 << 0x100 << 0;
        QTest::newRow("3 FLYTV6") << 3 << 0x200 << 1;
        QTest::newRow("19 FLYTIX8") << 19 << 0x307 << 2;
        QTest::newRow("20") << 20 << 0x100 << 0;
        QTest::newRow("255") << 255 << 0x100 << 0;
    }
    void receivedType()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(int, tab);
        qint64 now = 1000;
        auto h = layoutHarness(&now);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        page->ui()->tabWidgetLayout->setCurrentIndex(1 - qMin(tab, 1));
        QSignalSpy emitted(page, &ZuEngineLayoutSettingForm::sigUpdateFlightLayoutType);
        downloadBoth(*h, allocBytes(quint8(type), 1, 1, 1940, 1100, 920));
        QCOMPARE(page->selectedLayoutCode(), code);
        QCOMPARE(page->ui()->tabWidgetLayout->currentIndex(), tab);
        QVERIFY(!emitted.isEmpty());
        QCOMPARE(emitted.last().first().toInt(), type);
        page->setFcsState(1);
        const QList<QByteArray> up = h->upload(GButtons);
        QCOMPARE(up.size(), 2);
        QCOMPARE(int(quint8(up[SAlloc][0])), type);
    }

    // A value beyond its box is listed as the container's page, the tab, a colon and the box's
    // caption.
    void overRangeEntries_data()
    {
        QTest::addColumn<QByteArray>("alloc");
        QTest::addColumn<QStringList>("entries");
        const QString page = QStringLiteral("MsgInstallationGuideForm:");
        QTest::newRow("none") << allocBytes(1, 1, 1, 1940, 1100, 920) << QStringList();
        QTest::newRow("tilt") << allocBytes(1, 150, 1, 1940, 1100, 920) << QStringList { page + "LabTiltCoeff" };
        QTest::newRow("all three") << allocBytes(1, 150, -1, 1940, 3000, 920)
                                   << QStringList { page + "LabTiltCoeff", page + "LabYawCoeff", page + "LabMinESC" };
    }
    void overRangeEntries()
    {
        QFETCH(QByteArray, alloc);
        qint64 now = 1000;
        auto h = layoutHarness(&now);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        downloadBoth(*h, alloc);
        QTEST(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), "entries");
    }

    // The thrust curve from 2.12.0 on, the version compared as a whole.
    void versionGate_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<QList<int>>("requested");
        QTest::addColumn<int>("steps");
        QTest::newRow("2.11") << 2 << 11 << 0 << QList<int> { 23 } << 1;
        QTest::newRow("2.12") << 2 << 12 << 0 << QList<int> { 23, 5 } << 2;
        QTest::newRow("3.0") << 3 << 0 << 0 << QList<int> { 23, 5 } << 2;
        QTest::newRow("3.0.1") << 3 << 0 << 1 << QList<int> { 23, 5 } << 2;
    }
    void versionGate()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(QList<int>, requested);
        QFETCH(int, steps);
        qint64 now = 0;
        auto h = layoutHarness(&now, quint8(major), quint8(minor), quint8(patch));
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        downloadBoth(*h, kDownloaded, thrustBytes(1, 0.5f));
        QList<int> ids;
        for (const QByteArray& r : h->sent)
            ids << parseRequest(r).id;
        QCOMPARE(ids, requested);
        QCOMPARE(page->taskStepCount(true), steps);
        QCOMPARE(page->taskStepCount(false), steps);
        QCOMPARE(page->ui()->cmb_EngineType->isEnabled(), steps == 2);
        QCOMPARE(page->ui()->cmb_EngineType->currentIndex(), steps == 2 ? 1 : 0);
    }

    // Ordinary uploads: both structures must be filled, standby must be fresh, and the common
    // engine type sends PlusMax 1940 and the stop pulse 920.
    void ordinaryUpload_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("box");
        QTest::newRow("nothing downloaded") << false << 1 << 0 << "MsgMustSyncDataFirst";
        QTest::newRow("no standby") << true << 3 << 0 << "MsgMustOnWaitMode";
        QTest::newRow("standby 2999 ms old") << true << 1 << 2999 << "";
        QTest::newRow("standby 3000 ms old") << true << 1 << 3000 << "MsgMustOnWaitMode";
    }
    void ordinaryUpload()
    {
        QFETCH(bool, download);
        QFETCH(int, mode);
        QFETCH(int, age);
        QFETCH(QString, box);
        qint64 now = 10000;
        auto h = layoutHarness(&now);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        if (download) downloadBoth(*h, allocBytes(2, 0.125f, 2.0f, 1500, 1100, 1940), thrustBytes(0, 0.35f));
        page->setFcsState(quint8(mode));
        now += age;
        h->sent.clear();
        BoxCatcher boxes;
        h->kit->startUpload(GButtons);
        if (!box.isEmpty()) {
            QCOMPARE(h->sent.size(), 0);
            QCOMPARE(boxes.texts.size(), 1);
            QCOMPARE(boxes.texts.first(), QCoreApplication::translate("ZuEngineLayoutSettingForm", box.toLatin1()));
            return;
        }
        QCOMPARE(h->sent.size(), 1);
        const QByteArray sent = h->last().bytes;
        // Untouched gains keep their received bytes; the pulses are the ordinary ones.
        QCOMPARE(f32(sent, 1), 0.125f);
        QCOMPARE(u16(sent, 9), quint16(1940));
        QCOMPARE(u16(sent, 13), quint16(920));
        QCOMPARE(sent.left(1), QByteArray(1, '\x02'));
    }

    // With the customized engine type, or a type no item shows, the pulses go back as they came
    // (only the common type sends its own two).
    void pulsesKeptBesideTheCommonType_data()
    {
        QTest::addColumn<int>("enable");
        QTest::newRow("customized") << 1;
        QTest::newRow("no item") << 0x1e;
    }
    void pulsesKeptBesideTheCommonType()
    {
        QFETCH(int, enable);
        qint64 now = 10000;
        auto h = layoutHarness(&now);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        page->updateGNCVerType();
        const QByteArray alloc = allocBytes(2, 0.125f, 2.0f, 7710, 1100, 2600);
        const QByteArray thrust = thrustBytes(quint8(enable), 0.35f);
        downloadBoth(*h, alloc, thrust);
        page->setFcsState(1);
        const QList<QByteArray> up = h->upload(GButtons);
        QCOMPARE(up.size(), 2);
        QCOMPARE(up[SAlloc], alloc);
        QCOMPARE(up[SThrust], thrust);
    }

    // ESC commands send the registry's bytes with only the stop pulse replaced; refusals send
    // nothing and answer (false, type).
    void escRefusals_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::newRow("no valid record") << false << false << 1 << "MsgMustSyncDataFirst";
        QTest::newRow("batch") << true << true << 1 << "MsgESCBusy";
        QTest::newRow("not waiting") << true << false << 3 << "MsgMustOnWaitMode";
    }
    void escRefusals()
    {
        QFETCH(bool, download);
        QFETCH(bool, batch);
        QFETCH(int, mode);
        QFETCH(QString, box);
        qint64 now = 5000;
        auto h = layoutHarness(&now);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        if (download)
            downloadBoth(*h, kDownloaded);
        else
            ZuKeldroInstance::instance()->paraManage.setParaValid(h->kit->registryKey(SAlloc), false);
        page->setFcsState(quint8(mode));
        Reports reports;
        if (batch) {
            page->setTaskHandler(&reports);
            page->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        }
        h->sent.clear();
        Results results(page);
        BoxCatcher boxes;
        QVERIFY(!page->sendEscMaxThrottle());
        QCOMPARE(h->sent.size(), 0);
        QCOMPARE(results.list, QStringList { QStringLiteral("0:0") });
        QCOMPARE(boxes.texts, QStringList { QCoreApplication::translate("ZuEngineLayoutSettingForm", box.toLatin1()) });
        QVERIFY(!page->escOutputLive());
        QCOMPARE(reports.count, 0);
    }

    // A calibration: each step sends the downloaded bytes with its stop pulse (a frame chosen
    // but not uploaded stays out), the acknowledgement and the record read after it answer the
    // step and store what was sent, and the next ordinary upload sends 920 again.
    void escCalibration()
    {
        qint64 now = 5000;
        auto h = layoutHarness(&now);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        downloadBoth(*h, kDownloaded);
        page->setFcsState(1);
        emit page->layoutButton(0x200)->sigbtnClicked(0x200, true);
        Results results(page);
        h->sent.clear();
        const struct {
            bool (ZuEngineLayoutSettingForm::*send)();
            quint16 pulse;
        } steps[] = { { &ZuEngineLayoutSettingForm::sendEscMaxThrottle, 1940 },
            { &ZuEngineLayoutSettingForm::sendEscPowerOn, 1100 }, { &ZuEngineLayoutSettingForm::sendEscStop, 920 } };
        for (const auto& step : steps) {
            QVERIFY((page->*step.send)());
            QVERIFY(page->escCommandPending());
            QVERIFY(!page->ui()->btn_ModelSelectUpload->isEnabled());
            QByteArray expected = kDownloaded;
            expected[13] = char(step.pulse & 0xFF);
            expected[14] = char(step.pulse >> 8);
            QCOMPARE(h->last().bytes, expected);
            escUploadTaken(*h);
            QVERIFY(!page->escCommandPending());
            QVERIFY(page->ui()->btn_ModelSelectUpload->isEnabled());
        }
        QCOMPARE(results.list, (QStringList { "1:0", "1:1", "1:2" }));
        QVERIFY(!page->escOutputLive());
        // The three steps, each with the read of its record.
        QCOMPARE(h->sent.size(), 6);
        // The registry holds the last value sent; an ordinary upload after a 1940 step sends 920.
        QVERIFY(page->sendEscMaxThrottle());
        escUploadTaken(*h);
        QCOMPARE(u16(registryBytes(h->kit), 13), quint16(1940));
        page->setFcsState(1);
        h->sent.clear();
        h->kit->startUpload(1);
        QCOMPARE(u16(h->last().bytes, 13), quint16(920));
    }

    // Received values the boxes cannot hold (above and below their ranges, a float between their
    // steps, a layout type outside the table) go back as they came: each upload differs from
    // the received block only in its pulse bytes.
    void pulsesOnlyChangeThePulses_data()
    {
        QTest::addColumn<int>("upload");
        QTest::addColumn<QList<int>>("changed");
        QTest::addColumn<quint16>("plusMax");
        QTest::addColumn<quint16>("plusStop");
        QTest::newRow("max throttle") << 0 << QList<int> { 13, 14 } << quint16(1700) << quint16(1940);
        QTest::newRow("stop after max throttle") << 1 << QList<int> { 13, 14 } << quint16(1700) << quint16(920);
        QTest::newRow("stop at link loss") << 2 << QList<int> { 13, 14 } << quint16(1700) << quint16(920);
        QTest::newRow("ordinary upload") << 3 << QList<int> { 9, 10, 13, 14 } << quint16(1940) << quint16(920);
    }
    void pulsesOnlyChangeThePulses()
    {
        QFETCH(int, upload);
        QFETCH(QList<int>, changed);
        QFETCH(quint16, plusMax);
        QFETCH(quint16, plusStop);
        qint64 now = 5000;
        auto h = layoutHarness(&now);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        const QByteArray received = allocBytes(25, 150.0f, -0.333333f, 1700, 3000, 1100);
        downloadBoth(*h, received);
        QCOMPARE(page->ui()->spinBox_MinESCValue->value(), 2500);
        page->setFcsState(1);
        h->sent.clear();
        switch (upload) {
        case 0:
            QVERIFY(page->sendEscMaxThrottle());
            break;
        case 1:
        case 2:
            QVERIFY(page->sendEscMaxThrottle());
            escUploadTaken(*h);
            h->sent.clear();
            if (upload == 1)
                QVERIFY(page->sendEscStop());
            else
                page->onLinkLost();
            break;
        default:
            h->kit->startUpload(GButtons);
        }
        QVERIFY(!h->sent.isEmpty());
        const QByteArray sent = parseRequest(h->sent.first()).bytes;
        QCOMPARE(sent.size(), received.size());
        QList<int> differ;
        for (int i = 0; i < sent.size(); ++i)
            if (sent[i] != received[i]) differ << i;
        QCOMPARE(differ, changed);
        QCOMPARE(u16(sent, 9), plusMax);
        QCOMPARE(u16(sent, 13), plusStop);
        // What the controller accepted is what the registry holds.
        if (upload != 3)
            escUploadTaken(*h);
        else
            h->reply(uploadAck(PROTOCOL_FCS_MR, 23, 0));
        QCOMPARE(registryBytes(h->kit), sent);
    }

    // Every exit from a live calibration sends the release (stop pulse 920, no standby check).
    void escRelease_data()
    {
        QTest::addColumn<int>("exit");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("time-out") << 0 << QStringList { "0:0", "released:1" };
        QTest::newRow("batch start") << 1
                                     << QStringList { abandoned(ZuEngineLayoutSettingForm::ReleaseBatch),
                                            "released:1" };
        QTest::newRow("link lost") << 2
                                   << QStringList { abandoned(ZuEngineLayoutSettingForm::ReleaseLinkLost),
                                          "released:1" };
        QTest::newRow("no standby report for 3 s")
            << 3 << QStringList { abandoned(ZuEngineLayoutSettingForm::ReleaseNoStandbyReport), "released:1" };
        QTest::newRow("close") << 4 << QStringList { abandoned(ZuEngineLayoutSettingForm::ReleaseClose), "released:1" };
        QTest::newRow("the controller leaves standby")
            << 5 << QStringList { abandoned(ZuEngineLayoutSettingForm::ReleaseLeftStandby), "released:1" };
    }
    void escRelease()
    {
        QFETCH(int, exit);
        QFETCH(QStringList, results);
        qint64 now = 5000;
        auto h = maxThrottleSent(&now, exit != 0);
        QVERIFY(h);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        Results r(page);
        Reports reports;
        h->sent.clear();
        switch (exit) {
        case 0:
            h->kit->onTimeout(GEsc);
            break;
        case 1:
            page->setTaskHandler(&reports);
            page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
            break;
        case 2:
            page->onLinkLost();
            break;
        case 3:
            // Reports of no mode at all keep nothing fresh; only standby counts.
            now += 2999;
            page->checkTelemetryLapse();
            QCOMPARE(h->sent.size(), 0);
            now += 1;
            page->checkTelemetryLapse();
            break;
        case 4:
            QVERIFY(page->releaseEsc(ZuEngineLayoutSettingForm::ReleaseClose));
            break;
        default:
            now += 500;
            page->setFcsState(3);
        }
        QCOMPARE(h->sent.size(), 1);
        QCOMPARE(u16(h->last().bytes, 13), quint16(920));
        QCOMPARE(h->last().bytes.left(13), kDownloaded.left(13));
        // While the release waits a batch step of the record fails at once.
        if (exit == 1) QVERIFY(!page->startTaskStep(true, 0));
        escUploadTaken(*h);
        QCOMPARE(r.list, results);
        QCOMPARE(reports.count, 0);
        QVERIFY(!page->escOutputLive());
        QVERIFY(!page->releaseEsc());
    }

    // A step asked for once the last standby report is 3000 ms old, before the page's own check
    // has run: the stop pulse goes out before the box says the controller is not waiting.
    void staleStandbyReleasesBeforeBox()
    {
        qint64 now = 5000;
        auto h = maxThrottleSent(&now, true);
        QVERIFY(h);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        QVERIFY(page->escOutputLive());
        Results r(page);
        h->sent.clear();
        now += 3000;
        QStringList texts;
        int sentAtBox = -1;
        bool pendingAtBox = false;
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            texts << box.textLabel()->text();
            sentAtBox = int(h->sent.size());
            pendingAtBox = page->releasePending();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
        const auto answerOk = qScopeGuard(
            [] { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); });
        QVERIFY(!page->sendEscPowerOn());
        QCOMPARE(texts, QStringList { QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgMustOnWaitMode") });
        QCOMPARE(sentAtBox, 1);
        QVERIFY(pendingAtBox);
        QCOMPARE(u16(h->last().bytes, 13), quint16(920));
        QCOMPARE(r.list,
            QStringList({ abandoned(ZuEngineLayoutSettingForm::ReleaseNoStandbyReport), QStringLiteral("0:1") }));
        escUploadTaken(*h);
        QVERIFY(!page->escOutputLive());
        QVERIFY(!page->releaseOwed());
    }

    // A release refused or unanswered tells the user to remove the ESC power.
    void releaseFails_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("refused") << true;
        QTest::newRow("unanswered") << false;
    }
    void releaseFails()
    {
        QFETCH(bool, refused);
        qint64 now = 5000;
        auto h = maxThrottleSent(&now, true);
        QVERIFY(h);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        Results r(page);
        BoxCatcher boxes;
        QVERIFY(page->releaseEsc());
        if (refused)
            h->reply(uploadAck(PROTOCOL_FCS_MR, 23, 1));
        else
            h->kit->onTimeout(GEsc);
        QCOMPARE(r.list, QStringList { "released:0" });
        QVERIFY(boxes.texts.contains(QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgESCReleaseFailed")));
    }

    // The controller leaving standby with a step in flight: the stop pulse goes out before the
    // step is answered as failed; a release refused or unanswered is sent again at each standby
    // report (one at a time), and closing sends it too, until one is confirmed.
    void leavingStandby_data()
    {
        QTest::addColumn<bool>("stepAcknowledged");
        QTest::addColumn<int>("firstRelease"); // 0 confirmed, 1 refused, 2 unanswered
        QTest::newRow("max throttle confirmed, release confirmed") << true << 0;
        QTest::newRow("max throttle in flight, release confirmed") << false << 0;
        QTest::newRow("release refused") << true << 1;
        QTest::newRow("release unanswered") << true << 2;
    }
    void leavingStandby()
    {
        QFETCH(bool, stepAcknowledged);
        QFETCH(int, firstRelease);
        qint64 now = 5000;
        auto h = maxThrottleSent(&now, stepAcknowledged);
        QVERIFY(h);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        Results r(page);
        QList<int> sentWhenAnswered;
        connect(page, &ZuEngineLayoutSettingForm::sigSendEscResult, &r, [&] { sentWhenAnswered << h->sent.size(); });
        BoxCatcher boxes;
        h->sent.clear();
        now += 100;
        page->setFcsState(1);
        QCOMPARE(h->sent.size(), 0);
        now += 100;
        page->setFcsState(3);
        QCOMPARE(h->sent.size(), 1);
        QCOMPARE(u16(h->last().bytes, 13), quint16(920));
        QCOMPARE(h->last().bytes.left(13), kDownloaded.left(13));
        QVERIFY(!page->escOutputLive());
        QCOMPARE(r.list.first(), abandoned(ZuEngineLayoutSettingForm::ReleaseLeftStandby));
        if (!stepAcknowledged) {
            QCOMPARE(r.list.at(1), QStringLiteral("0:0"));
            QCOMPARE(sentWhenAnswered, QList<int> { 1 });
        }
        // Further reports of other modes send nothing more.
        now += 100;
        page->setFcsState(3);
        QCOMPARE(h->sent.size(), 1);
        // The step's own acknowledgement comes first and is not the release's.
        if (!stepAcknowledged) {
            h->reply(uploadAck(PROTOCOL_FCS_MR, 23, 0));
            QVERIFY(page->releasePending());
        }
        if (firstRelease == 1)
            h->reply(uploadAck(PROTOCOL_FCS_MR, 23, 1));
        else if (firstRelease == 2)
            h->kit->onTimeout(GEsc);
        else
            escUploadTaken(*h);
        QCOMPARE(r.list.last(), QStringLiteral("released:%1").arg(firstRelease == 0));
        QCOMPARE(page->releaseOwed(), firstRelease != 0);
        QCOMPARE(boxes.texts.count(QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgESCReleaseFailed")),
            firstRelease != 0 ? 1 : 0);
        // Standby comes back four seconds later.
        const int before = h->sent.size();
        now += 4000;
        page->setFcsState(1);
        QCOMPARE(h->sent.size(), before + (firstRelease != 0 ? 1 : 0));
        if (firstRelease == 0) return;
        QCOMPARE(u16(h->last().bytes, 13), quint16(920));
        // Refused again (its box): each standby report sends it again, and a repeat that fails
        // adds no box.
        const QString failed = QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgESCReleaseFailed");
        h->reply(uploadAck(PROTOCOL_FCS_MR, 23, 1));
        QCOMPARE(boxes.texts.count(failed), 2);
        now += 100;
        page->setFcsState(1);
        QCOMPARE(h->sent.size(), before + 2);
        QCOMPARE(u16(h->last().bytes, 13), quint16(920));
        // While it waits for its answer nothing more goes out.
        now += 100;
        page->setFcsState(3);
        page->setFcsState(1);
        QCOMPARE(h->sent.size(), before + 2);
        h->kit->onTimeout(GEsc);
        QVERIFY(page->releaseOwed());
        QCOMPARE(boxes.texts.count(failed), 2);
        // Closing sends the owed release too.
        QVERIFY(page->releaseEsc(ZuEngineLayoutSettingForm::ReleaseClose));
        QCOMPARE(h->sent.size(), before + 3);
        escUploadTaken(*h);
        QVERIFY(!page->releaseOwed());
        QCOMPARE(r.list.last(), QStringLiteral("released:1"));
        now += 100;
        page->setFcsState(3);
        page->setFcsState(1);
        QVERIFY(!page->releaseEsc(ZuEngineLayoutSettingForm::ReleaseClose));
        QCOMPARE(h->sent.size(), before + 4);
    }

    // A release started while an earlier upload of the record is unanswered: the next
    // acknowledgement answers that upload (the records carry no more than the id), so it neither
    // confirms nor fails the release; only the one after it does. A release whose own answer
    // never comes stays owed and goes out again when standby returns. (An ordinary upload of
    // the record with the thrust curve goes on with the curve.)
    void earlierAckDoesNotConfirmRelease_data()
    {
        // 0 max throttle, 1 power-on, 2 ordinary upload, 3 the same of the record alone (2.11)
        QTest::addColumn<int>("inFlight");
        QTest::addColumn<int>("exit"); // 0 leaving standby, 1 link lost, 2 cancel
        QTest::addColumn<int>("earlierResult");
        QTest::addColumn<int>("ownAnswer"); // 0 confirmed, 1 refused, 2 none
        QTest::newRow("max throttle, leaving standby, confirmed") << 0 << 0 << 0 << 0;
        QTest::newRow("max throttle refused, link lost, confirmed") << 0 << 1 << 1 << 0;
        QTest::newRow("power-on, leaving standby, refused") << 1 << 0 << 0 << 1;
        QTest::newRow("power-on, cancel, unanswered") << 1 << 2 << 0 << 2;
        QTest::newRow("ordinary upload, leaving standby, confirmed") << 2 << 0 << 0 << 0;
        QTest::newRow("ordinary upload, link lost, unanswered") << 2 << 1 << 0 << 2;
        QTest::newRow("record alone, leaving standby, confirmed") << 3 << 0 << 0 << 0;
        QTest::newRow("record alone, link lost, unanswered") << 3 << 1 << 0 << 2;
    }
    void earlierAckDoesNotConfirmRelease()
    {
        QFETCH(int, inFlight);
        QFETCH(int, exit);
        QFETCH(int, earlierResult);
        QFETCH(int, ownAnswer);
        qint64 now = 5000;
        auto h = maxThrottleSent(&now, inFlight != 0, inFlight == 3 ? 11 : 12);
        QVERIFY(h);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        BoxCatcher boxes;
        now += 100;
        page->setFcsState(1);
        if (inFlight == 1) QVERIFY(page->sendEscPowerOn());
        if (inFlight >= 2) h->kit->startUpload(GButtons);
        Results r(page);
        h->sent.clear();
        const auto recordSent = [&h] {
            return std::count_if(
                h->sent.begin(), h->sent.end(), [](const QByteArray& q) { return parseRequest(q).id == 23; });
        };
        now += 100;
        if (exit == 0)
            page->setFcsState(3);
        else if (exit == 1)
            page->onLinkLost();
        else
            QVERIFY(page->releaseEsc());
        QCOMPARE(h->sent.size(), 1);
        QCOMPARE(u16(h->last().bytes, 13), quint16(920));
        QVERIFY(page->releasePending());
        // The earlier upload's answer: the release still waits for its own.
        h->reply(uploadAck(PROTOCOL_FCS_MR, 23, quint8(earlierResult)));
        QVERIFY(page->releasePending());
        QVERIFY(!r.list.filter(QStringLiteral("released:")).size());
        QVERIFY(!page->releaseOwed());
        QVERIFY(!page->releaseEsc(ZuEngineLayoutSettingForm::ReleaseClose));
        QCOMPARE(recordSent(), 1);
        if (ownAnswer == 2)
            h->kit->onTimeout(GEsc);
        else if (ownAnswer == 0)
            escUploadTaken(*h);
        else
            h->reply(uploadAck(PROTOCOL_FCS_MR, 23, quint8(ownAnswer)));
        QVERIFY(!page->releasePending());
        QCOMPARE(r.list.last(), QStringLiteral("released:%1").arg(ownAnswer == 0));
        QCOMPARE(r.list.filter(QStringLiteral("released:")).size(), 1);
        QCOMPARE(page->releaseOwed(), ownAnswer != 0);
        QCOMPARE(boxes.texts.count(QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgESCReleaseFailed")),
            ownAnswer != 0 ? 1 : 0);
        if (ownAnswer == 0) return;
        // Owed: standby coming back sends it again, and its own answer confirms it.
        now += 4000;
        page->setFcsState(1);
        QCOMPARE(recordSent(), 2);
        QCOMPARE(u16(h->last().bytes, 13), quint16(920));
        escUploadTaken(*h);
        QCOMPARE(r.list.last(), QStringLiteral("released:1"));
        QVERIFY(!page->releaseOwed());
    }

    // Two releases unanswered, two boxes stacked, and a third confirmed while they are up: each
    // failure is told when it happens, the confirmation is the last word, and it closes the
    // boxes that say no release was confirmed (also one a confirmed end step answers).
    void releaseConfirmedUnderBoxes_data()
    {
        QTest::addColumn<bool>("byEndStep");
        QTest::newRow("third release confirmed") << false;
        QTest::newRow("end step confirmed") << true;
    }
    void releaseConfirmedUnderBoxes()
    {
        QFETCH(bool, byEndStep);
        qint64 now = 5000;
        auto h = maxThrottleSent(&now, true);
        QVERIFY(h);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        Results r(page);
        const QString failed = QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgESCReleaseFailed");
        // What the page had said when each box showed, and whether each was still up after the
        // confirmation.
        QStringList saidAtBox;
        QList<bool> upAfterConfirmation;
        QList<QPointer<ZuCustomMessageBox>> boxes;
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            saidAtBox << (box.textLabel()->text() == failed ? r.list.last() : box.textLabel()->text());
            boxes << &box;
            if (boxes.size() == 1) {
                // Standby returns: the owed release goes out and is not answered either.
                now += 4000;
                page->setFcsState(1);
                h->kit->onTimeout(GEsc);
            } else if (boxes.size() == 2) {
                now += 100;
                if (byEndStep) {
                    // (Standby reported 100 ms ago; a report now would send the owed release.)
                    page->sendEscStop();
                } else {
                    // Out of standby and back: the third release.
                    page->setFcsState(3);
                    now += 4000;
                    page->setFcsState(1);
                }
                escUploadTaken(*h);
                for (const QPointer<ZuCustomMessageBox>& b : boxes)
                    upAfterConfirmation << (b && b->isVisible());
            }
            if (box.isVisible()) ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
        const auto restore = qScopeGuard(
            [] { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); });
        now += 100;
        page->setFcsState(3);
        h->kit->onTimeout(GEsc);
        QCOMPARE(r.list.last(), byEndStep ? QStringLiteral("1:2") : QStringLiteral("released:1"));
        QCOMPARE(saidAtBox, (QStringList { "released:0", "released:0" }));
        QCOMPARE(upAfterConfirmation, (QList<bool> { false, false }));
        QVERIFY(!page->releaseOwed());
        QVERIFY(!page->escOutputLive());
    }

    // A step accepted while the record read after it holds another value (the acceptance was an
    // earlier upload's): the step answers as failed after the upload box, and the registry keeps
    // what the controller holds.
    void escStepNotReadBack_data()
    {
        QTest::addColumn<int>("step"); // an ESCAdjustType
        QTest::addColumn<quint16>("held");
        QTest::newRow("maximum throttle") << int(ESC_ADJUST_MAX_THROTTLE) << quint16(920);
        QTest::newRow("power-on") << int(ESC_ADJUST_POWER_ON) << quint16(1940);
        QTest::newRow("end") << int(ESC_ADJUST_END) << quint16(1940);
    }
    void escStepNotReadBack()
    {
        QFETCH(int, step);
        QFETCH(quint16, held);
        qint64 now = 5000;
        auto h = maxThrottleSent(&now, step != ESC_ADJUST_MAX_THROTTLE);
        QVERIFY(h);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        Results r(page);
        BoxCatcher boxes;
        if (step == ESC_ADJUST_POWER_ON) QVERIFY(page->sendEscPowerOn());
        if (step == ESC_ADJUST_END) QVERIFY(page->sendEscStop());
        h->reply(uploadAck(PROTOCOL_FCS_MR, 23, 0));
        QCOMPARE(h->last().record, quint8(ZUFcsProtocolBase::CtrlParaDownloadId));
        QVERIFY(page->escCommandPending());
        QByteArray record = kDownloaded;
        record[13] = char(held & 0xFF);
        record[14] = char(held >> 8);
        h->reply(downloadReply(PROTOCOL_FCS_MR, 23, record));
        QCOMPARE(r.list, QStringList { QStringLiteral("0:%1").arg(step) });
        QCOMPARE(boxes.texts,
            QStringList {
                QCoreApplication::translate("ZuEngineLayoutSettingForm", "MSgUploadingMRCtllAllocationParaFailed") });
        QCOMPARE(u16(registryBytes(h->kit), 13), held);
        QVERIFY(!page->escCommandPending());
    }

    // A refused command sends the stop pulse, then shows the box and answers (false, type).
    void escCommandRefused()
    {
        qint64 now = 5000;
        auto h = layoutHarness(&now);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        downloadBoth(*h, kDownloaded);
        page->setFcsState(1);
        Results r(page);
        BoxCatcher boxes;
        QVERIFY(page->sendEscMaxThrottle());
        h->reply(uploadAck(PROTOCOL_FCS_MR, 23, 1));
        QCOMPARE(r.list, QStringList { "0:0" });
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(u16(registryBytes(h->kit), 13), quint16(920));
        QVERIFY(page->releasePending());
        QCOMPARE(u16(h->last().bytes, 13), quint16(920));
    }

    // Export and import carry both structures; the checking pass changes nothing.
    void exportImport()
    {
        qint64 now = 0;
        auto h = layoutHarness(&now);
        ZuEngineLayoutSettingForm* page = pageOf(*h);
        const QByteArray alloc = allocBytes(6, 0.5f, 1.5f, 1940, 1200, 920);
        downloadBoth(*h, alloc, thrustBytes(1, 0.42f));
        QJsonObject json;
        QVERIFY(page->saveParaToFile(json));
        QVERIFY(json.contains(QLatin1String("MRControlAllocation")));
        QVERIFY(json.contains(QLatin1String("MRThrustCurvePara")));
        downloadBoth(*h, allocBytes(1, 1, 1, 1940, 1100, 920), thrustBytes(0, 0.1f));
        QVERIFY(page->loadParaFromFile(json, false));
        QCOMPARE(int(quint8(h->kit->pageCopy(SAlloc)[0])), 1);
        QVERIFY(page->loadParaFromFile(json, true));
        QCOMPARE(h->kit->pageCopy(SAlloc), alloc);
        QCOMPARE(f32(h->kit->pageCopy(SThrust), 1), 0.42f);
        QCOMPARE(page->selectedLayoutCode(), 0x304);
        json.remove(QLatin1String("MRThrustCurvePara"));
        page->clearImportState();
        QVERIFY(!page->loadParaFromFile(json, false));
        QVERIFY(!page->importMessage().isEmpty());
    }

    // Against the simulator over UDP: download, edit, upload and read back (with and without
    // the thrust curve).
    void simulatorRoundTrip_data()
    {
        QTest::addColumn<int>("minor");
        QTest::newRow("2.12") << 12;
        QTest::newRow("2.11") << 11;
    }
    void simulatorRoundTrip()
    {
        QFETCH(int, minor);
        QTemporaryDir dir;
        Bench bench(PROTOCOL_FCS_MR, 41, 2, quint8(minor), 0);
        QVERIFY(bench.started);
        auto page = std::make_unique<ZuEngineLayoutSettingForm>(nullptr, &bench.looper, assembledKvConfig(dir.path()));
        page->setProtocol(bench.looper.fcsProtocol());
        page->updateGNCVerType();
        bench.add(page.get());
        QVERIFY(clickAndWait(page.get(), page->kit(), "btn_ModelSelectDownload", GButtons));
        QCOMPARE(page->kit()->pageCopy(SAlloc), kDownloaded);
        QCOMPARE(page->ui()->spinBox_MinESCValue->value(), 1100);
        page->ui()->spinBox_TiltCoeffValue->setValue(2.5);
        page->ui()->spinBox_MinESCValue->setValue(1150);
        emit page->layoutButton(0x302)->sigbtnClicked(0x302, true);
        if (minor == 12) {
            page->ui()->cmb_EngineType->setCurrentIndex(1);
            page->onUpdateThrtCurveFactor(true, 0.6f);
        }
        page->setFcsState(1);
        QVERIFY(clickAndWait(page.get(), page->kit(), "btn_ModelSelectUpload", GButtons));
        const QList<QByteArray> history = bench.sim->uploadHistory(23);
        QCOMPARE(history.size(), 1);
        QCOMPARE(bench.sim->uploadHistory(5).size(), minor == 12 ? 1 : 0);
        QVERIFY(clickAndWait(page.get(), page->kit(), "btn_ModelSelectDownload", GButtons));
        const QByteArray back = page->kit()->pageCopy(SAlloc);
        QCOMPARE(int(quint8(back[0])), 8);
        QCOMPARE(f32(back, 1), 2.5f);
        QCOMPARE(u16(back, 11), quint16(1150));
        QCOMPARE(u16(back, 13), quint16(920));
        if (minor == 12) {
            const QByteArray curve = page->kit()->pageCopy(SThrust);
            QCOMPARE(int(curve[0]), 1);
            QCOMPARE(f32(curve, 1), 0.6f);
        }
        page->resize(804, 562);
        page->show();
        for (int tab = 0; tab < 3; ++tab) {
            page->ui()->tabWidgetLayout->setCurrentIndex(tab);
            QTest::qWait(30);
            QVERIFY(saveScreenshot(page.get(), QStringLiteral("enginelayout_%1_tab%2.png").arg(minor).arg(tab)));
        }
    }

private:
    static QByteArray registryBytes(ZuParaPageKit* kit)
    {
        QByteArray b(15, '\0');
        ZuKeldroInstance::instance()->paraManage.copyParaData(
            kit->registryKey(SAlloc), reinterpret_cast<uchar*>(b.data()), 15);
        return b;
    }
};

KV_TEST(TestEngineLayout)
#include "tst_enginelayout.moc"
