// The energy and power protection page: layouts and chains per vehicle type, the channel-3 rows,
// closed thresholds, delays in seconds, the file, batch steps and the single transfers; then the
// page against the simulated controller over UDP.
#include "advancedpages.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "ui_energypowerform.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>

using namespace paratest;

namespace {

using E = EnergyPowerForm;
using Rig = SimRig<EnergyPowerForm>;

// The page on a vehicle type with firmware code and minor version (2.minor.0).
std::unique_ptr<Harness> energy(
    PROTOCOL_TYPE type, quint8 code = 41, quint8 minor = 12, const QString& kvconfig = QString())
{
    // The page is built first, then the version goes into the shared ZuKeldroInstance, then
    // updateGNCVerType() makes the page read it. Without that last call the channel-3 rows would
    // still follow whatever version was known when the page was built. The version stays in the
    // singleton after the harness is gone.
    auto h = pageHarness<EnergyPowerForm>(type, kvconfig);
    const tVer v { code, 2, minor, 0 };
    ZuKeldroInstance::instance()->setGNCVer(&v);
    static_cast<E*>(h->page.get())->updateGNCVerType();
    return h;
}

Ui::EnergyPowerForm* ui(const Harness& h)
{
    return static_cast<E*>(h.page.get())->form();
}

QByteArray f32(float v)
{
    return advtest::floatBytes(v);
}

// Low byte first, the order of the controller's 16-bit fields: 3000 is 0x0BB8 and becomes B8 0B.
QByteArray u16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}

// Gives -1 for a block too short to hold the field, including the empty array of a structure that
// was not sent, so a comparison fails instead of reading past the end. The uchar casts matter: in
// 1234 (D2 04) a signed D2 would extend its sign and spoil the result.
int u16At(const QByteArray& b, int offset)
{
    return b.size() < offset + 2 ? -1 : (uchar(b[offset]) | (uchar(b[offset + 1]) << 8));
}

// Controller blocks inside the page's ranges, by the page's structure index.
QList<QByteArray> seeds()
{
    // One empty entry per index first, so that the assignments below can address structures by
    // their enum value. Ch3Qp has to stay the highest index used here.
    QList<QByteArray> b;
    for (int s = 0; s <= E::Ch3Qp; ++s)
        b << QByteArray();
    b[E::PowerMr] = f32(30) + f32(20) + f32(22.5f) + f32(21.5f) + f32(5.5f) + u16(3000) + u16(1500);
    b[E::PowerFwQp] = b[E::PowerMr];
    b[E::Flameout] = QByteArray(1, char(1)) + u16(800);
    // Byte 0 is the on/off switch that rapidLanding() flips; the landing speed follows as a float,
    // then twelve nonzero bytes fill the block up to 17.
    b[E::RapidLand] = QByteArray(1, char(1)) + f32(2.5f) + QByteArray(12, char(7));
    b[E::LowPower3Mr] = f32(10) + f32(19.5f) + u16(2000);
    b[E::LowPower3Qp] = b[E::LowPower3Mr];
    b[E::Transition] = QByteArray(1, char(1)) + u16(30);
    // Three float thresholds, then three u16 delays, 18 bytes. The multirotor and quad-plane
    // structures have the same layout, so one seed serves both.
    b[E::Ch3Mr] = f32(11) + f32(10.5f) + f32(10) + u16(100) + u16(200) + u16(300);
    b[E::Ch3Qp] = b[E::Ch3Mr];
    return b;
}

QString kvconfigIn(QTemporaryDir& dir)
{
    return assembledKvConfig(dir.path());
}

} // namespace

// Replies are fed in by the harness and time-outs are fired by calling onTimeout(), so nothing
// here waits for real time or a network. State in ZuKeldroInstance is shared by all tests of the
// process, which is why init() and cleanupTestCase() reset parts of it.
class tst_EnergyPower : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // Qt Test calls init() before every data row too, so closedThreshold() can expect an
    // over-range list of size 0 whatever earlier rows left in the singleton.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }
    void cleanupTestCase()
    {
        // The version set by energy() outlives its page; zeros keep it from reaching whatever runs
        // next in the same process.
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }

    // The layout, the level III and transition rows and the batch steps follow the vehicle type.
    void layoutByVehicle_data()
    {
        // "index" is the page of the stacked widget. Fixed wing and quad-plane share page 1, so
        // the level III and transition columns are what tells them apart. The steps grow with the
        // groups: the power chain alone, then flameout, then transition.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("levelIII");
        QTest::addColumn<bool>("transition");
        QTest::addColumn<int>("steps");
        QTest::newRow("MR") << 1 << 0 << false << false << 1;
        QTest::newRow("FW") << 2 << 1 << false << false << 2;
        QTest::newRow("QP") << 3 << 1 << true << true << 3;
    }
    void layoutByVehicle()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, index);
        QFETCH(bool, levelIII);
        QFETCH(bool, transition);
        QFETCH(int, steps);
        auto h = energy(type);
        Ui::EnergyPowerForm* f = ui(*h);
        QCOMPARE(f->stackedWidget->currentIndex(), index);
        // isHidden() reports the widget's own hidden flag. isVisible() would be false for
        // everything here as long as the page itself has not been shown.
        QCOMPARE(!f->labFwProtectIII->isHidden(), levelIII);
        QCOMPARE(!f->spinBox_FwPowerIIIValue->isHidden(), levelIII);
        QCOMPARE(!f->label_FwDelayTimeIIIRange->isHidden(), levelIII);
        QCOMPARE(!f->groupBox_TransProtInfoCtrlPara->isHidden(), transition);
        auto* page = static_cast<E*>(h->page.get());
        QCOMPARE(page->taskStepCount(true), steps);
        QCOMPARE(page->taskStepCount(false), steps);
    }

    // The chain of each vehicle type and firmware, in order, with one report at its end; the
    // flameout and transition transfers start no timer.
    void chainOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QList<int>>("ids");
        // Id 3845 is the channel-3 step and comes last. It needs minor version 12 and a model code
        // other than 44, so the next two rows each break one of these conditions and end at 7. A
        // fixed wing goes without it even on 2.12.
        QTest::newRow("MR channel 3") << 1 << 41 << 12 << QList<int> { 241, 6, 7, 3845 };
        QTest::newRow("MR code 44") << 1 << 44 << 12 << QList<int> { 241, 6, 7 };
        QTest::newRow("MR 2.11") << 1 << 41 << 11 << QList<int> { 241, 6, 7 };
        QTest::newRow("FW channel 3") << 2 << 42 << 12 << QList<int> { 241 };
        QTest::newRow("QP channel 3") << 3 << 25 << 12 << QList<int> { 241, 6, 3845 };
        QTest::newRow("QP 2.11") << 3 << 43 << 11 << QList<int> { 241, 6 };
    }
    void chainOrder()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        QFETCH(int, minor);
        QFETCH(QList<int>, ids);
        auto h = energy(type, quint8(code), quint8(minor));
        // Fixed wing and quad-plane run the same group; what differs between them is the chain
        // inside it.
        const int group = type == PROTOCOL_FCS_MR ? E::GroupMrPower : E::GroupFwQpPower;
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->download(group, seeds());
        QList<int> sentIds;
        // qAsConst keeps the range-for from detaching, that is deep-copying, the shared list.
        for (const QByteArray& r : qAsConst(h->sent))
            sentIds << parseRequest(r).id;
        QCOMPARE(sentIds, ids);
        // One signal for the whole chain, not one per structure; its third argument is the success
        // flag.
        QCOMPARE(ended.count(), 1);
        QVERIFY(ended.first().at(2).toBool());
        QVERIFY(h->timer->starts >= ids.size());
        const QList<QByteArray> up = h->upload(group);
        QList<int> uploaded;
        // The upload's requests are the last ids.size() entries of the log. With four ids the
        // download leaves 4 requests, the upload makes it 8, and the loop reads 4 to 7.
        for (int i = h->sent.size() - ids.size(); i < h->sent.size(); ++i)
            uploaded << parseRequest(h->sent[i]).id;
        QCOMPARE(uploaded, ids);
        QVERIFY(!up.isEmpty());
        // The multirotor layout has no flameout group, so its rows end here.
        if (type == PROTOCOL_FCS_MR) return;
        const int starts = h->timer->starts;
        // Cleared by hand because the chain before may have left it set; after the flameout
        // download, a true value or a higher start count could come only from that transfer.
        h->timer->active = false;
        h->download(E::GroupFlameout, seeds());
        QCOMPARE(parseRequest(h->sent.last()).id, 35);
        QCOMPARE(h->timer->starts, starts);
        QVERIFY(!h->timer->active);
    }

    // Channel-3 rows by version, model code and vehicle type; on a fixed wing they show
    // disabled beside the text that the vehicle type has no channel 3.
    void channel3Rows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        // Five rows per vehicle type: one on minor version 11, where the rows are hidden, and four
        // on minor version 12, where code 44 alone hides them.
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            const char* v = type == PROTOCOL_FCS_MR ? "MR" : type == PROTOCOL_FCS_FW ? "FW" : "QP";
            QTest::newRow(qPrintable(QStringLiteral("%1 2.11.9").arg(QLatin1String(v))))
                << protocolTypeCode(type) << 41 << 11 << false << (type != PROTOCOL_FCS_FW);
            for (int code : { 44, 42, 48, 25 }) {
                const bool on = code != 44;
                QTest::newRow(qPrintable(QStringLiteral("%1 2.12.0 code %2").arg(QLatin1String(v)).arg(code)))
                    << protocolTypeCode(type) << code << 12 << on << (type != PROTOCOL_FCS_FW);
            }
        }
    }
    void channel3Rows()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        QFETCH(int, minor);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        auto h = energy(type, quint8(code), quint8(minor));
        Ui::EnergyPowerForm* f = ui(*h);
        QList<QWidget*> rows;
        if (type == PROTOCOL_FCS_MR)
            rows = { f->LabSysVolt3, f->Rbn_SysVolt3OpenI, f->spinBox_SysVol3IPPValue, f->label_SysVol3IIPPUnit,
                f->spinBox_SysVol3IIIPPValue, f->Rbn_SysVolt3CloseIII };
        else
            rows = { f->LabFwSysVolt3, f->Rbn_FwSysVolt3OpenI, f->spinBox_FwSysVol3IPPValue,
                f->label_FwSysVol3IIPPRange, f->Rbn_FwSysVolt3CloseII };
        // The enabled state is checked on hidden rows as well: "MR 2.11.9" expects rows that are
        // hidden yet enabled, "FW 2.11.9" rows that are hidden and disabled.
        for (QWidget* w : rows) {
            QCOMPARE(!w->isHidden(), shown);
            QCOMPARE(w->isEnabled(), enabled);
        }
        // On the shared layout the level III box belongs to the quad-plane and the text to the
        // fixed wing, and both still need the channel-3 condition to hold.
        if (type != PROTOCOL_FCS_MR) {
            QCOMPARE(!f->spinBox_FwSysVol3IIIValue->isHidden(), shown && type == PROTOCOL_FCS_QP);
            QCOMPARE(!f->label_FwCh3Unsupported->isHidden(), shown && type == PROTOCOL_FCS_FW);
        }
        // With the extra rows shown the grid is packed tighter, 3 instead of 6, and it must go
        // back to 6 when they are hidden.
        QCOMPARE(f->gridLayout_ProtectI->verticalSpacing(), shown ? 3 : 6);
    }

    // A closed level: -1 is kept whatever the box's minimum, selects Close and is uploaded as
    // -1; Close stores -1, Open the box's value; the checking pass of an import leaves the
    // pair alone.
    void closedThreshold_data()
    {
        // Without a configuration the box's minimum is 0 and -1 lies below its range; with it the
        // minimum is -1. The marker for "closed" has to survive both, neither clamped to 0 nor
        // taken for an ordinary value.
        QTest::addColumn<bool>("configured");
        QTest::newRow("box minimum 0") << false;
        QTest::newRow("box minimum -1") << true;
    }
    void closedThreshold()
    {
        QFETCH(bool, configured);
        QTemporaryDir dir;
        // dir is declared before the harness and so destroyed after it, which keeps the
        // configuration on disk for as long as the page exists.
        auto h = energy(PROTOCOL_FCS_FW, 42, 12, configured ? kvconfigIn(dir) : QString());
        Ui::EnergyPowerForm* f = ui(*h);
        QCOMPARE(f->spinBox_FwSysVolIIPPValue->minimum(), configured ? -1.0 : 0.0);
        QList<QByteArray> b = seeds();
        // Offset 12 is voltage threshold II. Four bytes replace four, so the fields behind it keep
        // their offsets.
        b[E::PowerFwQp].replace(12, 4, f32(-1));
        h->download(E::GroupFwQpPower, b);
        QVERIFY(f->Rbn_FwSysVoltCloseII->isChecked());
        QVERIFY(!f->spinBox_FwSysVolIIPPValue->isEnabled());
        // Even where the minimum is 0, a closed level must not be listed as an out-of-range value.
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->size(), 0);
        // click() emits clicked() as a user's press does; setChecked() would emit only toggled().
        f->Rbn_FwPowerCloseI->click();
        QVERIFY(!f->spinBox_FwPowerIPPValue->isEnabled());
        QByteArray up = h->upload(E::GroupFwQpPower).value(E::PowerFwQp);
        QCOMPARE(advtest::floatAt(up, 12), -1.0f);
        QCOMPARE(advtest::floatAt(up, 0), -1.0f);
        f->Rbn_FwPowerOpenI->click();
        // The box kept the downloaded 30 while the level was closed, so opening it brings that
        // threshold back. The page copy changes at the press, without an upload.
        QCOMPARE(advtest::floatAt(h->kit->pageCopy(E::PowerFwQp), 0), 30.0f);
        // The checking pass selects nothing.
        QJsonObject json;
        QVERIFY(h->kit->saveToJson(json));
        QJsonObject o = json.value(QStringLiteral("PowerProtection")).toObject();
        // The exporter may write the threshold as a string or as a number. The replacement keeps
        // the kind found, so the import meets a different value and not a different type.
        const QJsonValue closed
            = o.value(QStringLiteral("PowerI")).isString() ? QJsonValue(QStringLiteral("-1")) : QJsonValue(-1);
        // toObject() returned a copy, so the edited object has to be put back into json on the
        // next line.
        o[QStringLiteral("PowerI")] = closed;
        json[QStringLiteral("PowerProtection")] = o;
        auto* page = static_cast<E*>(h->page.get());
        // False is the checking pass, true the applying one. The same file goes through both: Open
        // must still be selected after the first and Close after the second, when the registry
        // block holds -1 too.
        page->loadParaFromFile(json, false);
        QVERIFY(f->Rbn_FwPowerOpenI->isChecked());
        page->loadParaFromFile(json, true);
        QVERIFY(f->Rbn_FwPowerCloseI->isChecked());
        QCOMPARE(advtest::floatAt(advtest::registryBlockOf(h->kit->registryKey(E::PowerFwQp)), 0), -1.0f);
    }

    // Seconds typed become milliseconds rounded to the nearest; the box stops where the u16
    // field does; a downloaded value inside the range keeps its milliseconds.
    void delaysInSeconds_data()
    {
        // The result must lie between "low" and "high". They differ only for 1.2345 s, which is
        // 1234.5 ms: a half that binary floating point may put on either side. 65.535 s is the
        // largest u16, 65535 ms.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("0.29 s") << 0.29 << 290 << 290;
        QTest::newRow("1.5 s") << 1.5 << 1500 << 1500;
        QTest::newRow("1.2345 s") << 1.2345 << 1234 << 1235;
        QTest::newRow("65.535 s") << 65.535 << 65535 << 65535;
        QTest::newRow("above the field") << 70.0 << 65535 << 65535;
    }
    void delaysInSeconds()
    {
        QFETCH(double, seconds);
        QFETCH(int, low);
        QFETCH(int, high);
        QTemporaryDir dir;
        // This configuration allows 100 s, more than a u16 of milliseconds can hold, so the page
        // has to lower the maximum to 65.535 itself. Precision 4 lets the box keep 1.2345 instead
        // of rounding it when the value is set.
        const QString kv = dir.path() + QStringLiteral("/kvconfig.xml");
        QFile file(kv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<kvconfig><EnergyPowerForm><PowerProtection>"
                   "<DelayTimeI MAX=\"100\" MIN=\"0\" Precision=\"4\" SingleStep=\"0.1\"/>"
                   "</PowerProtection></EnergyPowerForm></kvconfig>");
        // Closing flushes the text to disk before the page is built from it.
        file.close();
        auto h = energy(PROTOCOL_FCS_MR, 41, 12, kv);
        Ui::EnergyPowerForm* f = ui(*h);
        QList<QByteArray> b = seeds();
        b[E::PowerMr].replace(20, 2, u16(1234));
        h->download(E::GroupMrPower, b);
        QCOMPARE(u16At(h->kit->pageCopy(E::PowerMr), 20), 1234);
        QCOMPARE(f->spinBox_DelayTimeIPPValue->maximum(), 65.535);
        // setValue() clamps to the maximum, so 70.0 becomes 65.535 and is uploaded as 65535
        // instead of wrapping around in 16 bits.
        f->spinBox_DelayTimeIPPValue->setValue(seconds);
        const int ms = u16At(h->upload(E::GroupMrPower).value(E::PowerMr), 20);
        QVERIFY2(ms >= low && ms <= high, qPrintable(QString::number(ms)));
    }

    // No upload of what was never downloaded: the box and nothing sent; a downloaded chain may.
    void uploadPermission()
    {
        paratest::BoxCatcher boxes;
        auto h = energy(PROTOCOL_FCS_MR);
        ui(*h)->btn_PPUpload->click();
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(boxes.texts.size(), 1);
        h->download(E::GroupMrPower, seeds());
        const int before = h->sent.size();
        QVERIFY(!h->upload(E::GroupMrPower).isEmpty());
        // Four requests: with energy()'s default code 41 and version 2.12 the multirotor chain
        // includes the channel-3 step.
        QCOMPARE(h->sent.size() - before, 4);
    }

    // The file: a fixed wing writes the power and flameout objects only (no channel 3); a
    // quad-plane file without the flameout object fails, names it and paints its group.
    void parameterFile()
    {
        {
            // This harness lives in its own block so that it is gone before the quad-plane one
            // sets up the same singleton with another vehicle type.
            auto h = energy(PROTOCOL_FCS_FW, 42, 12);
            h->download(E::GroupFwQpPower, seeds());
            QJsonObject json;
            QVERIFY(static_cast<E*>(h->page.get())->saveParaToFile(json));
            // QJsonObject returns its keys sorted, so the expected list is alphabetical and says
            // nothing about the order of writing. The flameout object is written although only the
            // power chain was downloaded.
            QCOMPARE(json.keys(), (QStringList { QStringLiteral("FlameoutInfo"), QStringLiteral("PowerProtection") }));
        }
        auto h = energy(PROTOCOL_FCS_QP, 43, 12);
        h->download(E::GroupFwQpPower, seeds());
        h->download(E::GroupFlameout, seeds());
        h->download(E::GroupTransition, seeds());
        auto* page = static_cast<E*>(h->page.get());
        QJsonObject json;
        page->saveParaToFile(json);
        QVERIFY(json.contains(QStringLiteral("VoltageCh3Protection")));
        json.remove(QStringLiteral("FlameoutInfo"));
        // Forgets the results of an earlier import, so that the message and the colour below come
        // from this file alone.
        page->clearImportState();
        QVERIFY(!page->loadParaFromFile(json, false));
        QVERIFY(page->importMessage().contains(h->kit->text("MsgFlameoutInfo")));
        QVERIFY(!page->loadParaFromFile(json, true));
        page->markImportMissing();
        auto colour = [](QWidget* w) { return w->palette().color(w->backgroundRole()); };
        QCOMPARE(colour(ui(*h)->groupBox_FwFOPCtrlPara), QColor(255, 140, 80, 200));
        // The page fails as a whole, but only a group that lacks its object is painted; the power
        // group was complete in the file.
        QVERIFY(colour(ui(*h)->group_FwPP) != QColor(255, 140, 80, 200));
    }

    // Batch steps: step 1 of a fixed wing is the flameout download; a step past the count is
    // refused and sends nothing.
    void batchSteps()
    {
        auto h = energy(PROTOCOL_FCS_FW);
        auto* page = static_cast<E*>(h->page.get());
        advtest::StepCounter counter;
        page->setTaskHandler(&counter);
        page->setTaskMode(DownUpTaskMode(1));
        QVERIFY(page->startTaskStep(true, 1));
        QCOMPARE(parseRequest(h->sent.last()).id, 35);
        const int before = h->sent.size();
        // A fixed wing has two steps, 0 and 1, so 3 lies past the end.
        QVERIFY(!page->startTaskStep(true, 3));
        QCOMPARE(h->sent.size(), before);
        page->setTaskMode(DownUpTaskMode(0));
    }

    // The chain lock: while the low-power chain runs the flameout and transition buttons are
    // disabled; a give-up in manual mode shows the box and enables the buttons again.
    void chainLockAndGiveUp()
    {
        paratest::BoxCatcher boxes;
        auto h = energy(PROTOCOL_FCS_QP);
        Ui::EnergyPowerForm* f = ui(*h);
        f->btn_FwPPDownload->click();
        QVERIFY(!f->btn_FOPInfoDownload->isEnabled());
        QVERIFY(!f->btn_TpicParamUpload->isEnabled());
        // The press sends the first request, three time-outs send it again and the fourth gives
        // up, hence four requests and not five.
        for (int i = 0; i < 4; ++i)
            h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(f->btn_FwPPDownload->isEnabled());
        QVERIFY(f->btn_FOPInfoDownload->isEnabled());
        // In a batch the give-up shows nothing and reports nothing (the batch's step timer ends it).
        auto* page = static_cast<E*>(h->page.get());
        advtest::StepCounter counter;
        page->setTaskHandler(&counter);
        page->setTaskMode(DownUpTaskMode(1));
        QVERIFY(page->startTaskStep(true, 0));
        for (int i = 0; i < 4; ++i)
            h->kit->onTimeout();
        // Still the one box from the manual run above.
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(counter.ok + counter.failed, 0);
        page->setTaskMode(DownUpTaskMode(0));
        page->setTaskHandler(nullptr);
    }

    // setProtocol twice (as the container does) keeps one pair group per row and one request per
    // press.
    void setProtocolTwice()
    {
        auto h = energy(PROTOCOL_FCS_QP);
        auto* page = static_cast<E*>(h->page.get());
        // Counted before the second call: groups created again, or connections made twice, would
        // show up as a higher count here or as two requests for one press below.
        const int groups = page->findChildren<QButtonGroup*>().size();
        page->setProtocol(protocolOf(PROTOCOL_FCS_QP));
        QCOMPARE(page->findChildren<QButtonGroup*>().size(), groups);
        QCOMPARE(ui(*h)->stackedWidget->currentIndex(), 1);
        ui(*h)->btn_FOPInfoDownload->click();
        QCOMPARE(h->sent.size(), 1);
        ui(*h)->Rbn_FwSysVoltCloseI->click();
        QCOMPARE(advtest::floatAt(h->kit->pageCopy(E::PowerFwQp), 8), -1.0f);
    }

    // Rapid landing: its speed is edited only while it is on, after a download as after a click.
    void rapidLanding_data()
    {
        QTest::addColumn<int>("enable");
        QTest::addColumn<bool>("open");
        QTest::newRow("off") << 0 << false;
        QTest::newRow("on") << 1 << true;
    }
    void rapidLanding()
    {
        QFETCH(int, enable);
        QFETCH(bool, open);
        auto h = energy(PROTOCOL_FCS_MR);
        Ui::EnergyPowerForm* f = ui(*h);
        QList<QByteArray> b = seeds();
        b[E::RapidLand][0] = char(enable);
        h->download(E::GroupMrPower, b);
        QCOMPARE(f->Rbn_AccLandOpen->isChecked(), open);
        QCOMPARE(f->spinBox_LandSpeedValue->isEnabled(), open);
        (open ? f->Rbn_AccLandClose : f->Rbn_AccLandOpen)->click();
        // The press reverses the downloaded state. In the "on" row Close is pressed, the speed box
        // must become disabled and byte 0 of the page copy must go from 1 to 0, all without an
        // upload.
        QCOMPARE(f->spinBox_LandSpeedValue->isEnabled(), !open);
        QCOMPARE(int(uchar(h->kit->pageCopy(E::RapidLand)[0])), open ? 0 : 1);
    }

    // In English every on/off pair of the page says On and Off, as the other pages do.
    void englishOnOff_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        for (const char* level : { "I", "II", "III" }) {
            QTest::addRow("power %s on", level) << QStringLiteral("Rbn_PowerOpen%1").arg(QLatin1String(level)) << "On";
            QTest::addRow("power %s off", level)
                << QStringLiteral("Rbn_PowerClose%1").arg(QLatin1String(level)) << "Off";
        }
        QTest::newRow("rapid landing on") << "Rbn_AccLandOpen"
                                          << "On";
        QTest::newRow("rapid landing off") << "Rbn_AccLandClose"
                                           << "Off";
        QTest::newRow("FW voltage I on") << "Rbn_FwSysVoltOpenI"
                                         << "On";
        QTest::newRow("FW voltage I off") << "Rbn_FwSysVoltCloseI"
                                          << "Off";
    }
    void englishOnOff()
    {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        auto h = energy(PROTOCOL_FCS_QP);
        // The page has to write its texts again while the translator is installed, so the removal
        // comes after this call.
        static_cast<E*>(h->page.get())->retranslate();
        auto* radio = h->page->findChild<QAbstractButton*>(button);
        // Removed ahead of the checks, because a failing QVERIFY returns at once and English
        // should not reach the next test.
        QCoreApplication::removeTranslator(&english);
        QVERIFY(radio);
        QCOMPARE(radio->text(), shown);
    }

    // Retranslation keeps the combos' choices and writes the rapid-landing captions.
    void retranslateKeepsChoices()
    {
        auto h = energy(PROTOCOL_FCS_QP);
        h->download(E::GroupFlameout, seeds());
        // Index 1 is chosen on purpose: a combo that is cleared and filled again falls back to 0,
        // so a lost choice would go unnoticed with 0.
        QCOMPARE(ui(*h)->cmb_FwFOPEnableModeValue->currentIndex(), 1);
        static_cast<E*>(h->page.get())->retranslate();
        QCOMPARE(ui(*h)->cmb_FwFOPEnableModeValue->currentIndex(), 1);
        QCOMPARE(ui(*h)->labelAccLand->text(), h->kit->text("LabFOPRPM"));
    }
};

// The page against the simulated controller over UDP.
class tst_EnergyPowerSim : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of a configuration inside m_dir, made once and used by every Rig; the directory has to
    // last as long as the test object.
    QString m_kv;

private slots:
    void initTestCase()
    {
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        m_kv = assembledKvConfig(m_dir.path());
        // A failure in initTestCase() makes Qt Test skip the test functions, so none runs without
        // the configured ranges.
        QVERIFY(!m_kv.isEmpty());
    }

    // Download, edit, upload and download back each group; a closed level reaches the
    // controller as -1.0f and comes back closed.
    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::newRow("MR 2.12.0 code 41") << 1 << 41;
        QTest::newRow("FW") << 2 << 42;
        QTest::newRow("QP") << 3 << 43;
    }
    void roundTrip()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        Rig b(type, m_kv, quint8(code), 2, 12, 0);
        QVERIFY(b.started);
        E& page = *b.page;
        Ui::EnergyPowerForm* f = page.form();
        const bool mr = type == PROTOCOL_FCS_MR;
        const int group = mr ? E::GroupMrPower : E::GroupFwQpPower;
        const char* down = mr ? "btn_PPDownload" : "btn_FwPPDownload";
        const char* up = mr ? "btn_PPUpload" : "btn_FwPPUpload";
        // Empties the command log, so that the check at the end covers everything this test does
        // from here on.
        b.sim->clearRecorded();
        QVERIFY(clickAndWait(&page, page.kit(), down, group));
        QDoubleSpinBox* power = mr ? f->spinBox_PowerIIPPValue : f->spinBox_FwPowerIIPPValue;
        // Counted from the minimum, so that the value follows the range set by the configuration.
        power->setValue(power->minimum() + 7);
        (mr ? f->Rbn_SysVoltCloseI : f->Rbn_FwSysVoltCloseI)->click();
        QVERIFY(clickAndWait(&page, page.kit(), up, group));
        const QByteArray stored = b.sim->block(std::string(zucat::kKeyPrefix) + "PowerProtectionCtrlPara");
        QCOMPARE(advtest::floatAt(stored, 8), -1.0f);
        // QCOMPARE allows doubles a relative difference of only about 1e-12, so the value must
        // pass through the 32-bit float unchanged. A whole number does, 0.1 would not.
        QCOMPARE(double(advtest::floatAt(stored, 4)), power->value());
        (mr ? f->Rbn_SysVoltOpenI : f->Rbn_FwSysVoltOpenI)->click();
        {
            // The read replaces the choice not uploaded once the user agrees.
            const paratest::BoxCatcher replace(QDialogButtonBox::Yes);
            QVERIFY(clickAndWait(&page, page.kit(), down, group));
        }
        // The level was set to Open on the page after the upload, so finding Close selected shows
        // that the controller's value was read and not that the old choice remained.
        QVERIFY((mr ? f->Rbn_SysVoltCloseI : f->Rbn_FwSysVoltCloseI)->isChecked());
        const int structure = mr ? E::PowerMr : E::PowerFwQp;
        QCOMPARE(page.kit()->pageCopy(structure), stored);
        if (!mr) {
            QVERIFY(clickAndWait(&page, page.kit(), "btn_FOPInfoDownload", E::GroupFlameout));
            f->spinBox_FwFOPRPMThValue->setValue(f->spinBox_FwFOPRPMThValue->value() + 10);
            QVERIFY(clickAndWait(&page, page.kit(), "btn_FOPInfoUpload", E::GroupFlameout));
            QCOMPARE(b.sim->block(std::string(zucat::kKeyPrefix) + "FWEngineStopProtectPara"),
                page.kit()->pageCopy(E::Flameout));
        }
        if (type == PROTOCOL_FCS_QP) {
            QVERIFY(clickAndWait(&page, page.kit(), "btn_TpicParamDownload", E::GroupTransition));
            f->spinBox_TimeOutValue->setValue(f->spinBox_TimeOutValue->value() + 1);
            QVERIFY(clickAndWait(&page, page.kit(), "btn_TpicParamUpload", E::GroupTransition));
            QCOMPARE(b.sim->block(std::string(zucat::kKeyPrefix) + "QPTakeOffCtrlParaEx"),
                page.kit()->pageCopy(E::Transition));
        }
        // Protection pages send no actuator, parachute or camera command.
        // Export, an edit, then the file back: the page shows and may upload what the file holds.
        QJsonObject json;
        QVERIFY(page.saveParaToFile(json));
        // Makes the page differ from the exported values; otherwise the comparison after the
        // import would hold even if nothing had been loaded.
        power->setValue(power->value() + 1);
        page.clearImportState();
        QVERIFY(page.loadParaFromFile(json, false));
        QVERIFY(page.loadParaFromFile(json, true));
        QCOMPARE(page.kit()->pageCopy(structure), stored);
        QVERIFY((mr ? f->Rbn_SysVoltCloseI : f->Rbn_FwSysVoltCloseI)->isChecked());
        // A batch download of every step of the page reports each step once, successfully.
        advtest::StepCounter counter;
        page.setTaskHandler(&counter);
        page.setTaskMode(DownUpTaskMode(1));
        const int steps = page.taskStepCount(true);
        for (int step = 0; step < steps; ++step) {
            // The count before the step lets the wait below end on this step's own report, success
            // or failure, so the next step starts only when the previous one is over.
            const int reports = counter.ok + counter.failed;
            QVERIFY(page.startTaskStep(true, step));
            KV_TRY_VERIFY(counter.ok + counter.failed > reports);
        }
        QCOMPARE(counter.ok, steps);
        page.setTaskMode(DownUpTaskMode(0));
        // counter is a local declared after the rig and destroyed before it, so the page must not
        // keep its address.
        page.setTaskHandler(nullptr);
        // Downloads, uploads, the import and the batch all lie between the clearing and this line,
        // and none of them may leave an entry.
        QCOMPARE(b.sim->recorded().size(), 0);
    }

    // One dropped reply is sent again after the time-out; one refused upload is uploaded again
    // with the registry's values and then accepted.
    void droppedReplyAndRefusedUpload_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void droppedReplyAndRefusedUpload()
    {
        KV_FETCH_VEHICLE(type);
        // Codes 41, 42 and 43; none is 44, so channel 3 stays available where the vehicle type has
        // it.
        Rig b(type, m_kv, quint8(40 + protocolTypeCode(type)), 2, 12, 0);
        QVERIFY(b.started);
        E& page = *b.page;
        const bool mr = type == PROTOCOL_FCS_MR;
        const int group = mr ? E::GroupMrPower : E::GroupFwQpPower;
        gncsim::Faults faults;
        // Drops one reply to id 241, the first step of the chain for every vehicle type.
        faults.dropDownloadReplies.insert(241, 1);
        b.sim->setFaults(faults);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(clickAndWait(&page, page.kit(), mr ? "btn_PPDownload" : "btn_FwPPDownload", group, 5000));
        // The request goes out again after about a second, so a faster success would mean that no
        // reply was lost. 900 ms leaves room for timer tolerance, and the 5000 ms above for the
        // repeat.
        QVERIFY(clock.elapsed() >= 900);
        // A fresh object, so that the refusal below is the only fault active.
        faults = gncsim::Faults();
        faults.refuseNextUploads.insert(241, 1);
        b.sim->setFaults(faults);
        const int before = b.sim->uploadHistory(241).size();
        // Taken before the edit: the registry still holds the downloaded block, while the page's
        // value moves one up. The two now differ, which shows whose values are sent after the
        // refusal.
        const QByteArray held = advtest::registryBlockOf(page.kit()->registryKey(mr ? E::PowerMr : E::PowerFwQp));
        QDoubleSpinBox* power = mr ? page.form()->spinBox_PowerIPPValue : page.form()->spinBox_FwPowerIPPValue;
        power->setValue(power->value() + 1);
        // Refused: the registry's values go again, and the chain ends as failed.
        QVERIFY(!clickAndWait(&page, page.kit(), mr ? "btn_PPUpload" : "btn_FwPPUpload", group, 5000));
        const QList<QByteArray> history = b.sim->uploadHistory(241);
        // One entry more, although the upload was sent twice: the refused one is not in the
        // history, the accepted repeat is. The page copy falls back to the same block, so the
        // user's edit is gone.
        QCOMPARE(history.size(), before + 1);
        QCOMPARE(history.last(), held);
        QCOMPARE(page.kit()->pageCopy(mr ? E::PowerMr : E::PowerFwQp), held);
        if (mr) return;
        // A single transfer refused: the box, no resend.
        paratest::BoxCatcher boxes;
        // This catcher is created after the chain part, so it counts only the boxes of the
        // flameout transfers.
        QVERIFY(clickAndWait(&page, page.kit(), "btn_FOPInfoDownload", E::GroupFlameout));
        faults = gncsim::Faults();
        faults.refuseNextUploads.insert(35, 1);
        b.sim->setFaults(faults);
        QVERIFY(!clickAndWait(&page, page.kit(), "btn_FOPInfoUpload", E::GroupFlameout));
        QCOMPARE(boxes.texts.size(), 1);
    }

    // A picture of the page per vehicle type, after a download.
    void screenshots_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("mr") << 1;
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void screenshots()
    {
        KV_FETCH_VEHICLE(type);
        Rig b(type, m_kv, quint8(40 + protocolTypeCode(type)), 2, 12, 0);
        QVERIFY(b.started);
        E& page = *b.page;
        QVERIFY(clickAndWait(&page, page.kit(), type == PROTOCOL_FCS_MR ? "btn_PPDownload" : "btn_FwPPDownload",
            type == PROTOCOL_FCS_MR ? E::GroupMrPower : E::GroupFwQpPower));
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        page.retranslate();
        // The data tag gives each vehicle type its own picture, for example energypower_fw.png.
        // The result is kept and checked only after the translator has been removed.
        const bool saved = saveScreenshot(
            shown(&page), QStringLiteral("energypower_%1.png").arg(QLatin1String(QTest::currentDataTag())));
        QCoreApplication::removeTranslator(&english);
        QVERIFY(saved);
    }
};

// The .moc include below has to follow both classes, because the generated code needs their full
// definitions.
KV_TEST(tst_EnergyPower)
KV_TEST(tst_EnergyPowerSim)
#include "tst_energypower.moc"
