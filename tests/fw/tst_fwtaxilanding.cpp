// The taxi landing page: the chain of 56 and 61 with its timer, retries and flashes, the
// landing block's 8- and 24-byte forms over the registry's entry, the import, the chart and
// the form.
#include "datachartitem.h"
#include "fwpages.h"
#include "kvtest.h"
#include "layoutrows.h"
#include "logtail.h"
#include "paraconformancesuite.h"
#include "telemetrychartpanel.h"
#include "ui_zutaxiinglandingform.h"
#include "zulabels.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

const QString kLandingKey = QString::fromLatin1(zucat::kKeyPrefix) + QStringLiteral("FWLandingCtrlPara");
const QString kLandingExKey = QString::fromLatin1(zucat::kKeyPrefix) + QStringLiteral("FWLandingCtrlParaEx");

QByteArray withFloat(QByteArray b, int offset, float v)
{
    return b.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
}

// DropVel 2.5 and the carried members off zero.
QByteArray landing()
{
    // Bytes 4 to 23 become 0x44 to 0x57, all different, so a shifted, swapped or dropped byte is
    // seen in a comparison. The first four bytes are then overwritten by the float.
    QByteArray b(24, '\0');
    for (int i = 4; i < 24; ++i)
        b[i] = char(0x40 + i);
    return withFloat(b, 0, 2.5f);
}

// Slope threshold 12.75, altimeter threshold 40.
QByteArray landingEx(float slope = 12.75f, quint16 altimeter = 40)
{
    // The block is six bytes without padding: the slope as a float in bytes 0 to 3 and the
    // altimeter threshold as a 16-bit integer in bytes 4 and 5.
    QByteArray b(6, '\0');
    b = withFloat(b, 0, slope);
    return b.replace(4, 2, reinterpret_cast<const char*>(&altimeter), 2);
}

// The result has the requested size in any case and starts as zeros, so bytes that copyParaData
// does not write read as zero.
QByteArray registryBytes(const QString& key, int size)
{
    QByteArray b(size, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(key, reinterpret_cast<uchar*>(b.data()), size);
    return b;
}

bool setRegistry(const QString& key, const QByteArray& b)
{
    return ZuKeldroInstance::instance()->paraManage.setParaData(
        key, reinterpret_cast<const uchar*>(b.constData()), b.size());
}

// Keeps one word per report in order of arrival. An empty list therefore means that no report
// came, which the unanswered test relies on.
class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64, bool, bool succeeded) override
    {
        reports << (succeeded ? QStringLiteral("ok") : QStringLiteral("failed"));
    }
    QStringList reports;
};

// The controller's version as the registry's converters see it (the file layout).
struct GncVersion {
    explicit GncVersion(const tVer& v) { ZuKeldroInstance::instance()->setGNCVer(&v); }
    ~GncVersion()
    {
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
};

// A fresh taxi landing page in a harness that records requests in sent and takes replies by hand,
// so no controller or network is involved.
struct Page {
    // version: the firmware the kit sees (empty: none known yet).
    explicit Page(std::optional<tVer> version = tVer { 41, 2, 18, 13 })
        : h(makeHarness(fwtest::makeTaxiLanding, kitOf<ZuTaxiingLandingForm>, PROTOCOL_FCS_FW))
        , page(static_cast<ZuTaxiingLandingForm*>(h->page.get()))
        , ui(page->form())
    {
        // The registry is shared by all tests in the process. Resetting it here gives each page
        // the FW entries whatever the test before it stored or removed.
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_FW);
        // An empty optional becomes the unknown type, which is how the tests model a controller
        // whose version has not arrived.
        h->kit->setVersion(version.value_or(tVer { zuversion::kUnknownType, 0, 0, 0 }));
    }
    ZuTwinkleLabel* dot() const { return ui->label_LandRxDataIcon; }
    // True only when both buttons are enabled. Its negation therefore holds as soon as one of them
    // is disabled.
    bool buttonsEnabled() const { return ui->btn_LPDownload->isEnabled() && ui->btn_LPUpload->isEnabled(); }
    // Runs the whole chain without the button. The first block must have the length the kit's
    // version calls for, 24 bytes from 2.18.13 and 8 before; otherwise 56 is asked again and the
    // reply for 61 meets the wrong step.
    void downloadBoth(const QByteArray& first = landing())
    {
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_FW, 56, first));
        h->reply(downloadReply(PROTOCOL_FCS_FW, 61, landingEx()));
    }
    // Declared first because members are initialised in this order and the two pointers below are
    // taken from it. They are borrowed and valid only as long as the harness lives.
    std::unique_ptr<Harness> h;
    ZuTaxiingLandingForm* page;
    Ui::ZuTaxiingLandingForm* ui;
};

// A batch of the given mode around the page, reporting to owner.
struct Batch {
    // The proxy gets the address of owner, which is declared before it. beginStep is called once,
    // so one Batch covers one step.
    Batch(Page& p, DownUpTaskMode mode)
        : proxy(&owner)
        , page(p.page)
    {
        page->setTaskHandler(&proxy);
        page->setTaskMode(mode);
        proxy.beginStep();
    }
    // Detaches the page before proxy and owner are destroyed, so it keeps no dangling handler. The
    // page must outlive the Batch, hence tests declare the Page first.
    ~Batch()
    {
        page->setTaskHandler(nullptr);
        page->setTaskMode(DOWNUP_TASK_MANUAL);
    }
    Owner owner;
    DownUpTaskProxy proxy;
    ZuTaxiingLandingForm* page;
};

// The same three raw values are written into both the FW and the QP record. Only updateKind then
// tells the page which record counts, so a page that ignored the kind would be caught.
DispatchedTelemetryData record(int kind, qint16 diff, qint16 down, qint16 pitch)
{
    DispatchedTelemetryData d {};
    d.updateKind = kind;
    for (quint8* block : { d.fw.hfRecord, d.qp.hfRecord }) {
        std::memcpy(block + 60, &diff, 2);
        std::memcpy(block + 31, &down, 2);
        std::memcpy(block + 52, &pitch, 2);
    }
    return d;
}

} // namespace

class tst_FWTaxiLanding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // Runs before every test row, since the list of out-of-range values lives in the shared
    // instance and would carry over.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // The landing length follows the version the kit sees: 8 bytes before 2.18.13 and while no
    // version is known, 24 from 2.18.13 on.
    void landingLength_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("full");
        QTest::newRow("unknown") << int(zuversion::kUnknownType) << 0 << 0 << false;
        QTest::newRow("2.18.12") << 41 << 18 << 12 << false;
        QTest::newRow("2.18.13") << 41 << 18 << 13 << true;
        // A patch of 0 with a higher minor still counts as newer. Comparing the patch alone with
        // 13 would wrongly give the short length here.
        QTest::newRow("2.19.0") << 41 << 19 << 0 << true;
    }
    void landingLength()
    {
        QFETCH(int, type);
        QFETCH(int, minor);
        QFETCH(int, patch);
        Page p(tVer { quint8(type), 2, quint8(minor), quint8(patch) });
        QTEST(p.page->isFullLength(), "full");
    }

    // No version known: a 24-byte reply to 56 fails, is asked again at once, four times in all
    // with a red flash each; then the chain stops and the buttons return.
    void fullReplyRefusedWhileVersionUnknown()
    {
        Page p(std::nullopt);
        LogTail log;
        p.ui->btn_LPDownload->click();
        QVERIFY(!p.buttonsEnabled());
        // The request for the next attempt is sent while the refused reply is being handled, with
        // no timer tick. So each round begins with exactly as many requests as its own number.
        for (int attempt = 1; attempt <= 4; ++attempt) {
            QCOMPARE(p.h->sent.size(), attempt);
            QCOMPARE(p.h->last().id, 56);
            // The flash of the round before must be over first, or the check after the reply would
            // pass on the old flash.
            KV_TRY_VERIFY(!p.dot()->isFlashing());
            p.h->reply(downloadReply(PROTOCOL_FCS_FW, 56, landing()));
            QVERIFY(p.dot()->isFlashing());
            QCOMPARE(p.dot()->currentColor(), QColor(Qt::red));
        }
        // The first request and three retries; the fourth refusal sends nothing more.
        QCOMPARE(p.h->sent.size(), 4);
        QVERIFY(p.buttonsEnabled());
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(log.text().count(QStringLiteral("Failed to download Taxiing Landing parameter[0x38]")), 4);
        // Refused bytes must not make the entry valid, or the page could treat it as downloaded
        // data.
        QVERIFY(!ZuKeldroInstance::instance()->paraManage.isParaValid(kLandingKey));
    }

    // 2.18.13: 56 then 61 at once, one green flash at the end, the success lines for both.
    void chainedDownload()
    {
        Page p;
        // Waits for any flash still running from the page's creation, so that the check between
        // the two replies really shows that the first one causes none.
        KV_TRY_VERIFY(!p.dot()->isFlashing());
        LogTail log;
        p.ui->btn_LPDownload->click();
        QCOMPARE(p.h->last().id, 56);
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 56, landing()));
        // The request for 61 leaves within the handling of the reply to 56, without waiting for
        // the timer.
        QCOMPARE(p.h->last().id, 61);
        QVERIFY(!p.dot()->isFlashing());
        QVERIFY(!p.buttonsEnabled());
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 61, landingEx()));
        QVERIFY(p.dot()->isFlashing());
        QCOMPARE(p.dot()->currentColor(), QColor(Qt::green));
        QVERIFY(p.buttonsEnabled());
        // Two requests in all, one per block, so neither was repeated.
        QCOMPARE(p.h->sent.size(), 2);
        QCOMPARE(p.ui->spinBox_LandVelValue->value(), 2.5);
        QCOMPARE(p.ui->spinBox_SlopeToDropHeightThValue->value(), 12.75);
        QCOMPARE(p.ui->spinBox_RelAltimeterSignalThValue->value(), 40);
        QCOMPARE(registryBytes(kLandingKey, 24), landing());
        QCOMPARE(registryBytes(kLandingExKey, 6), landingEx());
        const QString text = log.text();
        const int first = text.indexOf(QStringLiteral("Successful to download Taxiing Landing parameter[0x38]"));
        // indexOf gives -1 for a missing line, and any position is greater than that. The order
        // check below needs this one to mean anything. 0x38 is 56 and 0x3d is 61.
        QVERIFY(first >= 0);
        QVERIFY(text.indexOf(QStringLiteral("Successful to download Taxiing Landing parameter[0x3d]")) > first);
        QVERIFY(text.contains(QStringLiteral("Download Fw Taxiing Landing parameter[Manual]")));
    }

    // 2.18.12: the 8-byte reply lands in registry bytes 0-7 (the rest as the registry held it)
    // and is a success; the upload carries 8 bytes. On 2.18.13 the 24-byte upload waits for a
    // 24-byte download.
    void shortForm()
    {
        Page p(tVer { 41, 2, 18, 12 });
        // Bytes 0x90 to 0xa7 stand in the registry beforehand and occur nowhere in the reply, so
        // each byte after the store shows where it came from.
        QByteArray entry(24, '\0');
        for (int i = 0; i < 24; ++i)
            entry[i] = char(0x90 + i);
        QVERIFY(setRegistry(kLandingKey, entry));
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        const QByteArray shortReply = withFloat(QByteArray::fromHex("0000000011223344"), 0, 3.25f);
        p.downloadBoth(shortReply);
        // The third argument of transferEnded is the success flag; last() takes the end of the
        // chain just run.
        QCOMPARE(ended.last().at(2).toBool(), true);
        // Bytes 0 to 7 come from the reply and bytes 8 to 23 from the earlier entry. A store that
        // cleared the tail would fail here.
        QCOMPARE(registryBytes(kLandingKey, 24), shortReply + entry.mid(8));
        QCOMPARE(p.ui->spinBox_LandVelValue->value(), 3.25);

        p.ui->spinBox_LandVelValue->setValue(4.5);
        const QList<QByteArray> sent = p.h->upload(0);
        // The upload is 8 bytes long again: the edited float, then the four downloaded bytes that
        // have no box and are carried through.
        QCOMPARE(sent.value(0), withFloat(shortReply, 0, 4.5f));
        QCOMPARE(sent.value(1), landingEx());

        // The version changes while the page holds only the 8-byte download. A 24-byte upload
        // would now send 16 bytes that never came from the controller, so the page shows the box
        // and sends nothing.
        p.h->kit->setVersion(tVer { 41, 2, 18, 13 });
        BoxCatcher boxes;
        const int before = p.h->sent.size();
        p.ui->btn_LPUpload->click();
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgMustSyncDataFirst") });
        QCOMPARE(p.h->sent.size(), before);
        p.downloadBoth(landing());
        QCOMPARE(p.h->upload(0).value(0), landing());
    }

    // A store the registry refuses (its entry is not there) is a failed download.
    void refusedStoreFails()
    {
        Page p(tVer { 41, 2, 18, 12 });
        // Must come after the Page, whose constructor loads the FW entries. With the MR set the
        // landing entry is not there and the store is refused.
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_MR);
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        {
            Batch run(p, DOWNUP_TASK_DOWNLOAD_ALL);
            QVERIFY(p.page->startTaskStep(true, 0));
            // The replies have the right 8 bytes for 2.18.12, so only the store can fail. Such a
            // failure uses up the same four attempts as a refused reply, and one report follows.
            for (int i = 0; i < 4; ++i)
                p.h->reply(downloadReply(PROTOCOL_FCS_FW, 56, QByteArray(8, '\x01')));
            QCOMPARE(run.owner.reports, QStringList { QStringLiteral("failed") });
        }
        // The FW entries are put back for the code that follows, after the Batch has been
        // detached.
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_FW);
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(p.ui->spinBox_LandVelValue->value(), 0.0);
    }

    // Unanswered: requests at 0, 1, 2 and 3 s; at 4 s the chain ends without a box, the
    // buttons enabled (manual) or left disabled (batch, no report).
    void unanswered_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("manual") << false;
        QTest::newRow("batch") << true;
    }
    void unanswered()
    {
        QFETCH(bool, batch);
        Page p;
        BoxCatcher boxes;
        // Held by pointer so that the manual row has no batch at all. It is declared after the
        // Page and so destroyed before it.
        std::unique_ptr<Batch> run;
        if (batch) run = std::make_unique<Batch>(p, DOWNUP_TASK_DOWNLOAD_ALL);
        if (batch)
            QVERIFY(p.page->startTaskStep(true, 0));
        else
            p.ui->btn_LPDownload->click();
        for (int tick = 1; tick <= 3; ++tick) {
            QCOMPARE(p.h->timer->lastMs, 1000);
            // The harness timer only records the interval, and the test raises each timeout
            // itself. The three seconds pass without waiting, and the Nth timeout leaves N + 1
            // requests.
            p.h->kit->onTimeout();
            QCOMPARE(p.h->sent.size(), tick + 1);
            QCOMPARE(p.h->last().id, 56);
        }
        // The fourth timeout gives up instead of asking a fifth time, and the chain goes back to
        // its first step.
        p.h->kit->onTimeout();
        QCOMPARE(p.h->sent.size(), 4);
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(p.h->kit->chainPosition(), 0);
        QCOMPARE(p.buttonsEnabled(), !batch);
        QVERIFY(boxes.texts.isEmpty());
        // Silence gives the batch no report from the page, unlike a refusal, which is reported as
        // failed.
        if (run) QCOMPARE(run->owner.reports, QStringList());
    }

    // Refusals of 61: each one puts the registry's values back and sends again; the fourth
    // ends red. A refusal followed by an accepted resend also ends red, as a batch failure.
    void refusals_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("batch");
        QTest::newRow("four, manual") << 4 << false;
        QTest::newRow("four, batch") << 4 << true;
        QTest::newRow("one then accepted, batch") << 1 << true;
    }
    void refusals()
    {
        QFETCH(int, refusals);
        QFETCH(bool, batch);
        Page p;
        // An upload needs downloaded data first, or the page only shows a box. The download also
        // puts 12.75 and 40 into the registry, the values each refusal must bring back.
        p.downloadBoth();
        LogTail log;
        BoxCatcher boxes;
        std::unique_ptr<Batch> run;
        // Created after the download, so its reports concern the upload alone.
        if (batch) run = std::make_unique<Batch>(p, DOWNUP_TASK_UPLOAD_ALL);
        p.ui->spinBox_SlopeToDropHeightThValue->setValue(20.5);
        p.ui->spinBox_RelAltimeterSignalThValue->setValue(77);
        if (batch)
            QVERIFY(p.page->startTaskStep(false, 0));
        else
            p.ui->btn_LPUpload->click();
        // Code 0 accepts the block and lets the chain go on to 61; code 1, used below, refuses it.
        p.h->reply(uploadAck(PROTOCOL_FCS_FW, 56, 0));
        QCOMPARE(p.h->last().id, 61);
        QCOMPARE(floatAt(p.h->last().bytes, 0), 20.5f);
        for (int i = 0; i < refusals; ++i) {
            KV_TRY_VERIFY(!p.dot()->isFlashing());
            p.h->reply(uploadAck(PROTOCOL_FCS_FW, 61, 1));
            // The typed 20.5 and 77 are gone after the first refusal, since the boxes are refilled
            // from the registry.
            QCOMPARE(p.ui->spinBox_SlopeToDropHeightThValue->value(), 12.75);
            QCOMPARE(p.ui->spinBox_RelAltimeterSignalThValue->value(), 40);
            QVERIFY(p.dot()->isFlashing());
            QCOMPARE(p.dot()->currentColor(), QColor(Qt::red));
        }
        if (refusals < 4) {
            // The resend is built from the restored values, so it carries 12.75 and 40 and not the
            // edit.
            QCOMPARE(p.h->last().bytes, landingEx());
            KV_TRY_VERIFY(!p.dot()->isFlashing());
            // Even though this resend is accepted, what the controller took are the old values.
            // The chain therefore still ends red and reports a failure.
            p.h->reply(uploadAck(PROTOCOL_FCS_FW, 61, 0));
        }
        // Two download requests, the uploads of 56 and 61, and up to three resends: 7 requests for
        // four refusals, 5 for one.
        QCOMPARE(p.h->sent.size(), 2 + 2 + qMin(refusals, 3));
        QCOMPARE(log.text().count(QStringLiteral("Failed to upload Taxiing Landing parameter 0x3d")), refusals);
        QCOMPARE(p.dot()->currentColor(), QColor(Qt::red));
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        // A timer left running would send another request after the chain has ended.
        QVERIFY(!p.h->timer->isActive());
        QCOMPARE(p.buttonsEnabled(), !batch);
        if (run) QCOMPARE(run->owner.reports, QStringList { QStringLiteral("failed") });
        QVERIFY(boxes.texts.isEmpty());
        // The registry still holds the downloaded block, so a refused edit never reaches it.
        QCOMPARE(registryBytes(kLandingExKey, 6), landingEx());
    }

    // An acknowledgement that does not parse ends the chain as a failure, buttons enabled.
    void unusableAcknowledgement()
    {
        Page p;
        p.downloadBoth();
        // Created after the download, so the single signal counted below belongs to the upload.
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.ui->btn_LPUpload->click();
        QVERIFY(!p.buttonsEnabled());
        // The acknowledgement of another vehicle type.
        p.h->reply(uploadAck(PROTOCOL_FCS_QP, 56, 0));
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), false);
        QVERIFY(p.buttonsEnabled());
        // Two download requests and one upload request. Unlike a refusal, an acknowledgement that
        // cannot be read is not followed by a resend.
        QCOMPARE(p.h->sent.size(), 3);
    }

    // A 6-byte reply while the chain waits for 56 is refused for its length.
    void sixBytesAtStepOne()
    {
        Page p;
        p.ui->btn_LPDownload->click();
        KV_TRY_VERIFY(!p.dot()->isFlashing());
        // The reply has the right id, 56, but carries the six bytes of the other block, so only
        // the length check can turn it away.
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 56, landingEx()));
        // The chain stays at its first step and counts one retry. Moving on would take 61 while 56
        // was never stored.
        QCOMPARE(p.h->kit->chainPosition(), 0);
        QCOMPARE(p.h->kit->retries(), 1);
        QCOMPARE(p.h->last().id, 56);
        QCOMPARE(p.h->sent.size(), 2);
        QCOMPARE(p.dot()->currentColor(), QColor(Qt::red));
    }

    // One batch step each way; step 1 starts nothing.
    void batchSteps()
    {
        Page p;
        // Both blocks travel in one step, so the batch sees a single task in each direction and
        // gets a single report.
        QCOMPARE(p.page->taskStepCount(true), 1);
        QCOMPARE(p.page->taskStepCount(false), 1);
        Batch run(p, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(!p.ui->btn_LPDownload->isEnabled());
        // Steps count from 0, so 1 is past the end. It returns false and, as the next check shows,
        // sends no request.
        QVERIFY(!p.page->startTaskStep(true, 1));
        QVERIFY(p.h->sent.isEmpty());
        QVERIFY(p.page->startTaskStep(true, 0));
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 56, landing()));
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 61, landingEx()));
        QCOMPARE(run.owner.reports, QStringList { QStringLiteral("ok") });
        // The end of the chain does not enable the buttons in batch mode; the page leaves that
        // until the mode goes back to manual.
        QVERIFY(!p.ui->btn_LPDownload->isEnabled());
    }

    // Imports: both objects applied; "Landing" missing names MsgLanding; "ExternalLanding"
    // missing names MsgExternalLanding; the result is false when either is missing.
    void import_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("both") << QString() << true << QString();
        QTest::newRow("no Landing") << "Landing" << false << "  MsgLanding;";
        QTest::newRow("no ExternalLanding") << "ExternalLanding" << false << "  MsgExternalLanding;";
    }
    void import()
    {
        QFETCH(QString, drop);
        // The converters need a version before the page saves or loads a file. The Page sets only
        // the kit's version, so this has to be set as well.
        GncVersion fileLayout(tVer { 41, 2, 19, 0 });
        Page p;
        p.downloadBoth();
        QJsonObject json;
        // The page's own output is the template for the import, so the test changes just one
        // member or drops one object.
        QVERIFY(p.page->saveParaToFile(json));
        QJsonObject landingObject = json.value(QStringLiteral("Landing")).toObject();
        QVERIFY(landingObject.contains(QStringLiteral("DropVel")));
        // Values are kept as text in the file, hence the string and not a number.
        landingObject.insert(QStringLiteral("DropVel"), QStringLiteral("3.5"));
        json.insert(QStringLiteral("Landing"), landingObject);
        QVERIFY(json.contains(QStringLiteral("ExternalLanding")));
        json.remove(drop);
        p.page->clearImportState();
        // The first pass, with false, only checks. It already returns false for a missing object
        // but must leave the box at 2.5.
        QCOMPARE(p.page->loadParaFromFile(json, false), drop.isEmpty());
        QCOMPARE(p.ui->spinBox_LandVelValue->value(), 2.5);
        QTEST(p.page->loadParaFromFile(json, true), "ok");
        QTEST(p.page->importMessage(), "message");
        // The two objects are applied independently. Without ExternalLanding the result is false,
        // yet the landing velocity still becomes 3.5.
        QCOMPARE(p.ui->spinBox_LandVelValue->value(), drop == QLatin1String("Landing") ? 2.5 : 3.5);
        p.page->markImportMissing();
        // The group box is painted only if something was missing; after a complete import the
        // colour must not be the warning colour.
        const QColor painted
            = p.ui->groupBox_LandCtrlPara->palette().color(p.ui->groupBox_LandCtrlPara->backgroundRole());
        QCOMPARE(painted == QColor(255, 140, 80, 200), !drop.isEmpty());
    }

    // An imported slope of 150: the checking pass reports it and changes nothing; the applying
    // pass shows 99.99 and stores 150.
    void importClampsSlope()
    {
        GncVersion fileLayout(tVer { 41, 2, 19, 0 });
        Page p;
        p.downloadBoth();
        QJsonObject json;
        QVERIFY(p.page->saveParaToFile(json));
        QJsonObject ex = json.value(QStringLiteral("ExternalLanding")).toObject();
        ex.insert(QStringLiteral("SlopeToDropHeightThreshold"), QStringLiteral("150"));
        json.insert(QStringLiteral("ExternalLanding"), ex);
        // Emptied just before the checking pass, so an entry found afterwards was put there by
        // that pass.
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        p.page->loadParaFromFile(json, false);
        QVERIFY(!ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty());
        QCOMPARE(p.ui->spinBox_SlopeToDropHeightThValue->value(), 12.75);
        // A value out of range is not a failed import: the pass returns true while the box stops
        // at its maximum.
        QVERIFY(p.page->loadParaFromFile(json, true));
        QCOMPARE(p.ui->spinBox_SlopeToDropHeightThValue->value(), 99.99);
        // Shown clamped, kept as the file holds it.
        QCOMPARE(floatAt(registryBytes(kLandingExKey, 6), 0), 150.f);
    }

    // Kind 8 records move the chart and the readout; kind 4 records change nothing.
    void telemetry()
    {
        Page p;
        p.page->show(); // readouts are set on screen
        const QString initial = p.ui->label_HeightVelVecValue->text();
        // Nonzero values at the same offsets as in the FW record, so unchanged labels prove that
        // the kind was checked and not that there was nothing to show.
        DispatchedTelemetryData qp = record(4, 1, 2, 3);
        p.page->onDispatchTelemetry(qp);
        QCOMPARE(p.ui->label_HeightVelVecValue->text(), initial);
        QCOMPARE(p.ui->label_HeightAngleMaxValue->text(), QStringLiteral("0"));
        DispatchedTelemetryData fw = record(8, 123, -125, 34);
        p.page->onDispatchTelemetry(fw);
        // The raw integers are scaled one by one: 123 / 10 = 12.3, -125 / 100 = -1.25 and 34 / 10
        // = 3.4.
        QCOMPARE(p.ui->label_HeightVelVecValue->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">12.3</FONT>, <FONT COLOR=\"#00FF00\">-1.25</FONT>, "
                           "<FONT COLOR=\"#AA55FF\">3.4</FONT>]"));
        // Maximum and minimum run over all three curves after scaling. On raw values the minimum
        // would be -125 instead of -1.25.
        QCOMPARE(p.ui->label_HeightAngleMaxValue->text(), QStringLiteral("12.3"));
        QCOMPARE(p.ui->label_HeightAngleMinValue->text(), QStringLiteral("-1.25"));
    }

    // The check box disables the range edits and Set; Set stores the typed span.
    void chartControls()
    {
        Page p;
        p.ui->checkBox_HeightAngle->setChecked(true);
        QVERIFY(!p.ui->lineEdit_HeightAngleMaxSet->isEnabled());
        QVERIFY(!p.ui->lineEdit_HeightAngleMinSet->isEnabled());
        QVERIFY(!p.ui->pushButton_HeightAngle_Set->isEnabled());
        // Must be cleared before the click below, since click() does nothing on a disabled button.
        p.ui->checkBox_HeightAngle->setChecked(false);
        QVERIFY(p.ui->pushButton_HeightAngle_Set->isEnabled());
        // The default range is 25 to -25, a span of 50. After Set it is 10 - (-10) = 20.
        QCOMPARE(p.page->chartPanel()->span(), 50.0);
        p.ui->lineEdit_HeightAngleMaxSet->setText(QStringLiteral("10"));
        p.ui->lineEdit_HeightAngleMinSet->setText(QStringLiteral("-10"));
        p.ui->pushButton_HeightAngle_Set->click();
        QCOMPARE(p.page->chartPanel()->span(), 20.0);
    }

    // The group rows, the range labels at their defaults and the help tip's toggle.
    void layout_data()
    {
        layouttest::addLayoutColumns();
        // 16777215 is Qt's largest widget size, which a widget reports when no maximum has been
        // set.
        const QSize none(16777215, 16777215);
        QTest::newRow("group") << "groupBox_LandCtrlPara"
                               << "ZuGroupBox" << QSize(0, 0) << none << "GpbLandCtrlPara";
        QTest::newRow("velocity") << "spinBox_LandVelValue"
                                  << "ZUDboubleSpinBox" << QSize(60, 25) << QSize(60, 25) << QString();
        QTest::newRow("slope") << "spinBox_SlopeToDropHeightThValue"
                               << "ZUDboubleSpinBox" << QSize(60, 25) << QSize(60, 25) << QString();
        QTest::newRow("altimeter") << "spinBox_RelAltimeterSignalThValue"
                                   << "ZUSpinBox" << QSize(60, 25) << QSize(60, 25) << QString();
        QTest::newRow("velocity range") << "label_LandVelRange"
                                        << "QLabel" << QSize(60, 25) << none << "0~99.99";
        QTest::newRow("slope range") << "label_SlopeToDropHeightThRange"
                                     << "QLabel" << QSize(60, 25) << none << "0~99.99";
        QTest::newRow("altimeter range") << "label_RelAltimeterSignalThRange"
                                         << "QLabel" << QSize(60, 25) << none << "0~100";
        QTest::newRow("unit") << "label_LandVelUnit"
                              << "QLabel" << QSize(25, 25) << QSize(25, 25) << "m/s";
        QTest::newRow("dot") << "label_LandRxDataIcon"
                             << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << QString();
        QTest::newRow("download") << "btn_LPDownload"
                                  << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << QString();
        QTest::newRow("upload") << "btn_LPUpload"
                                << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << QString();
        QTest::newRow("set") << "pushButton_HeightAngle_Set"
                             << "ZuPushbutton" << QSize(50, 25) << QSize(50, 30) << "BtnSet";
        // These two texts are the chart's default limits and must agree with the span of 50 that
        // chartControls expects.
        QTest::newRow("max edit") << "lineEdit_HeightAngleMaxSet"
                                  << "QLineEdit" << QSize(0, 25) << QSize(60, 30) << "25";
        QTest::newRow("min edit") << "lineEdit_HeightAngleMinSet"
                                  << "QLineEdit" << QSize(0, 25) << QSize(60, 30) << "-25";
    }
    void layout()
    {
        Page p;
        KV_CHECK_LAYOUT_ROW(p.page);
    }

    void helpTipToggles()
    {
        Page p;
        p.page->show();
        p.ui->btnDescMsgTip->click();
        QVERIFY(p.page->helpTip().tip());
        QVERIFY(p.page->helpTip().tip()->isVisible());
        QCOMPARE(p.page->helpTip().tip()->height(), 200);
        // The second click hides the tip but does not delete it, so tip() can still be used in the
        // checks that follow.
        p.ui->btnDescMsgTip->click();
        QVERIFY(!p.page->helpTip().tip()->isVisible());
        // The language is part of the resource name, so the expected name is built from the
        // current one and not fixed.
        QCOMPARE(p.page->helpTip().resourceName(),
            QStringLiteral(":/resources/fw_taxiingland_%1.html").arg(ZuKeldroInstance::instance()->getLanguage()));
    }
};

KV_TEST(tst_FWTaxiLanding)
#include "tst_fwtaxilanding.moc"
