// The basic flight-profile page: chains per vehicle type, reply routing, retries, the two-field
// fall-off box, negated and scaled fields, hidden rows that still travel, language changes,
// batch steps, the parameter file and the help tips.
#include "basicfeatureform.h"
#include "kvtest.h"
#include "logtail.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "testpages.h"
#include "zukeldroinstance.h"
#include "zulabels.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

// Each test builds its own page this way, so widgets and transfer state never pass from one test
// to the next. What does carry over is the ZuKeldroInstance singleton, which init() and cleanup()
// partly reset.
std::unique_ptr<Harness> featureHarness(PROTOCOL_TYPE type, const QString& kv = QString())
{
    return makeHarness(basicFeaturePage, kitOf<BasicFeatureForm>, type, kv);
}

// The cast is unchecked, so h must come from featureHarness(); with a harness around another page
// the returned pointer would be invalid. The harness keeps ownership of the page.
BasicFeatureForm* form(Harness& h)
{
    return static_cast<BasicFeatureForm*>(h.page.get());
}

// Yields null when no descendant has both this object name and the type T. Most callers use the
// result at once and so rely on the name being right.
template <class T> T* child(Harness& h, const char* name)
{
    return h.page->findChild<T*>(QLatin1String(name));
}

// Zeroed bytes of every structure of the page.
QList<QByteArray> zeros(const Harness& h)
{
    // Position in the list equals position in desc().structs. Tests depend on this when they patch
    // one structure by the index that structureOf(), aerocraft(), modeConfig() or homePoint()
    // returns.
    QList<QByteArray> out;
    for (const ZuParaStruct& s : h.kit->desc().structs)
        out << QByteArray(s.size, '\0');
    return out;
}

// Overwrites four bytes in the host's byte order and leaves the length alone, provided offset + 4
// stays inside the array. Past the end the array would grow and no longer have its structure's
// length.
void putFloat(QByteArray& b, int offset, float v)
{
    b.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
}

// The width written comes from T, so callers name it. putInt<quint16>(b, 4, 1250) touches bytes 4
// and 5; a bare literal would deduce int and also overwrite the field at 6.
template <class T> void putInt(QByteArray& b, int offset, T v)
{
    b.replace(offset, int(sizeof v), reinterpret_cast<const char*>(&v), int(sizeof v));
}

// Taking h.sent.size() before an action and passing it as from gives the requests of that action
// alone. If nothing was sent since, the list is empty.
QList<int> sentIds(const Harness& h, int from = 0)
{
    QList<int> ids;
    for (int i = from; i < h.sent.size(); ++i)
        ids << parseRequest(h.sent[i]).id;
    return ids;
}

// The version is kept in the shared instance, not in the harness, so it outlives the test until
// cleanup() overwrites it.
void setVersion(quint8 major, quint8 minor, quint8 patch)
{
    const tVer v { 41, major, minor, patch };
    ZuKeldroInstance::instance()->setGNCVer(&v);
}

// Setting the index from code does not emit activated, which Qt keeps for user picks, so it is
// emitted by hand. The index goes first, so that a slot reading the box already sees the new
// choice.
void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// A Qt message handler is a plain function and cannot capture a local list, so the target is
// reached through this pointer. Null means that nothing is recorded.
QStringList* g_warnings = nullptr;
QtMessageHandler g_previous = nullptr;

// Qt prints a connectSlotsByName warning when an on_object_signal slot finds no matching object.
// Those texts are collected, and every message still goes on to the previous handler, so the test
// log loses nothing.
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_warnings && message.contains(QLatin1String("connectSlotsByName"))) g_warnings->append(message);
    g_previous(type, context, message);
}

// Fixed wing and quad-plane share one group, and any type other than the multirotor ends up there.
int basicGroup(PROTOCOL_TYPE type)
{
    return type == PROTOCOL_FCS_MR ? BasicFeatureForm::MrBasicGroup : BasicFeatureForm::FwQpBasicGroup;
}

} // namespace

// Qt Test runs each test slot once per row of the slot with the same name plus _data, with init()
// before and cleanup() after each row. A typical test answers a download with prepared bytes,
// checks or edits the widgets, then uploads and inspects the bytes sent.
class tst_BasicFeature : public QObject {
    Q_OBJECT

private slots:
    // Nobody is there to click, so boxes are answered with Ok for the whole run. A test that cares
    // about a box puts a BoxCatcher in its own scope.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // The over-range record sits in the shared instance, so entries left by one row would
    // otherwise reach the next.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }
    void cleanup()
    {
        // Runs after failed tests too, so a firmware version set by yawRowByFirmware() cannot
        // influence the page another test builds.
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }

    // Row source that several _data slots call. As its own name ends in _data, Qt Test does not
    // run it as a test.
    void vehicles_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }

    // Every slot named after a form object finds it, on every vehicle type.
    void slotsMatchTheFormsObjects_data() { vehicles_data(); }
    void slotsMatchTheFormsObjects()
    {
        KV_FETCH_VEHICLE(type);
        QStringList warnings;
        // The recorder has to be in place before the page is built, because the slots are
        // connected by name during construction.
        g_warnings = &warnings;
        g_previous = qInstallMessageHandler(recordWarnings);
        {
            auto h = featureHarness(type);
            QCOMPARE(h->kit->missingWidgets(), QStringList());
        }
        // The inner block has already destroyed the harness here, so messages from both building
        // and tearing down the page were recorded. Clearing the pointer afterwards matters because
        // it refers to a local list.
        qInstallMessageHandler(g_previous);
        g_warnings = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The aerocraft structure by vehicle type and length; a structure the vehicle type does
    // not have is refused.
    void applyByVehicleAndLength_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("len");
        QTest::addColumn<bool>("taken");
        QTest::newRow("MR 2") << 1 << 2 << true;
        QTest::newRow("MR 32") << 1 << 32 << false;
        QTest::newRow("FW 32") << 2 << 32 << true;
        QTest::newRow("FW 34") << 2 << 34 << false;
        QTest::newRow("QP 34") << 3 << 34 << true;
        QTest::newRow("QP 2") << 3 << 2 << false;
    }
    void applyByVehicleAndLength()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, len);
        QFETCH(bool, taken);
        auto h = featureHarness(type);
        // The content is all zeros in every row, so type and length alone decide: 2 bytes fit the
        // multirotor, 32 the fixed wing and 34 the quad-plane. 32 bytes are refused on the
        // multirotor although the fixed wing takes them.
        const QByteArray bytes(len, '\0');
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        QCOMPARE(form(*h)->applyAerocraftPara(data, len, true), taken);
        const QByteArray gui(48, '\0');
        // The expected result is itself a comparison: 48 bytes are taken on fixed wing and
        // quad-plane and refused on the multirotor. The airline structure below is the exact
        // reverse.
        QCOMPARE(form(*h)->applyFWGuiCtrlPara(reinterpret_cast<const uchar*>(gui.constData()), 48, false),
            type != PROTOCOL_FCS_MR);
        const QByteArray airline(20, '\0');
        QCOMPARE(form(*h)->applyMRAirlineCtrlPara(reinterpret_cast<const uchar*>(airline.constData()), 20, false),
            type == PROTOCOL_FCS_MR);
    }

    // One press walks the chain, each request after the reply to the one before; the
    // home-point chain starts with the vehicle's mode configuration.
    void chainOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("basic");
        // Both chains of a vehicle open with the same id, 4, 161 or 131. A reply to that id
        // therefore cannot be assigned to a chain by its number alone; see
        // repliesByRequestInFlight().
        QTest::addColumn<QList<int>>("home");
        QTest::newRow("MR") << 1 << QList<int> { 4, 19, 28, 20, 0, 465 } << QList<int> { 4, 246 };
        QTest::newRow("FW") << 2 << QList<int> { 161, 32, 50, 51, 52 } << QList<int> { 161, 246 };
        QTest::newRow("QP") << 3 << QList<int> { 131, 128, 50, 51, 52, 20 } << QList<int> { 131, 246 };
    }
    void chainOrder()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QList<int>, basic);
        QFETCH(QList<int>, home);
        auto h = featureHarness(type);
        QCOMPARE(form(*h)->vehicleTypeBuilt(), type);
        h->download(basicGroup(type), zeros(*h));
        QCOMPARE(sentIds(*h), basic);
        QCOMPARE(h->timer->lastMs, 1000);
        // Marks where the home-point requests begin, so the ids of the basic chain stay out of the
        // second comparison.
        const int before = h->sent.size();
        h->download(BasicFeatureForm::HomePointGroup, zeros(*h));
        QCOMPARE(sentIds(*h, before), home);
        // Uploads walk the same chains.
        const int uploads = h->sent.size();
        // The upload works here because the download above filled the structures first;
        // uploadNeedsDownload() covers the opposite case.
        QVERIFY(!h->upload(basicGroup(type)).isEmpty());
        QCOMPARE(sentIds(*h, uploads), basic);
    }

    // A reply is taken only for the id in flight: a same-size reply of another id changes
    // nothing; id 4 goes to the chain that asked for it.
    void repliesByRequestInFlight()
    {
        auto h = featureHarness(PROTOCOL_FCS_MR);
        // Started without the harness's automatic answers, so the test can choose which reply
        // arrives while a given id is in flight.
        h->kit->startDownload(BasicFeatureForm::MrBasicGroup);
        QByteArray mode(18, '\0');
        // Byte 1 of the mode configuration is what the land-mode box shows, hence the index 1
        // expected from it at the end of this half.
        mode[1] = 1;
        h->reply(downloadReply(PROTOCOL_FCS_MR, 4, mode));
        QCOMPARE(h->kit->currentId(), 19);
        // 33 is a marker: had either stray reply been taken as the answer to 19, it would appear
        // in the attitude box. Id 20 comes later in this chain and 18 is not in it at all, so both
        // kinds of mismatch are tried.
        QByteArray other(28, '\0');
        putFloat(other, 16, 33.f);
        h->reply(downloadReply(PROTOCOL_FCS_MR, 20, other));
        h->reply(downloadReply(PROTOCOL_FCS_MR, 18, other));
        QCOMPARE(h->kit->currentId(), 19);
        // Two requests, 4 and 19: the stray replies neither moved the chain on nor caused 19 to be
        // sent again.
        QCOMPARE(h->sent.size(), 2);
        QCOMPARE(child<QDoubleSpinBox>(*h, "spinBox_MaxAttitudeValue")->value(), 0.0);
        QCOMPARE(child<QComboBox>(*h, "cmb_MRALPLandModeValue")->currentIndex(), 1);

        // The same reply to id 4 now arrives while the home-point chain waits. The next id must be
        // 246 rather than 19, and the basic group must stay idle.
        auto home = featureHarness(PROTOCOL_FCS_MR);
        home->kit->startDownload(BasicFeatureForm::HomePointGroup);
        home->reply(downloadReply(PROTOCOL_FCS_MR, 4, mode));
        QCOMPARE(home->kit->currentId(), 246);
        QCOMPARE(home->kit->state(BasicFeatureForm::MrBasicGroup), PARA_TRANS_IDLE);
    }

    // Wrong lengths, refusals and silence share one counter: a step goes out four times, then
    // the chain ends and the buttons come back.
    void fourAttempts_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("wrong length") << "length";
        QTest::newRow("silence") << "silence";
        QTest::newRow("refused") << "refused";
    }
    void fourAttempts()
    {
        QFETCH(QString, failure);
        auto h = featureHarness(PROTOCOL_FCS_FW);
        auto* down = child<QPushButton>(*h, "btn_FWBPDownload");
        auto* up = child<QPushButton>(*h, "btn_HPTDefParaUpload");
        // A refusal can answer only an upload, and an upload needs structures that were read
        // before, so this row downloads the chain first. Both chains of the fixed wing open with
        // 161, which lets all rows expect the same id.
        if (failure == QLatin1String("refused")) {
            h->download(BasicFeatureForm::HomePointGroup, zeros(*h));
            h->kit->startUpload(BasicFeatureForm::HomePointGroup);
        } else {
            h->kit->startDownload(BasicFeatureForm::FwQpBasicGroup);
        }
        // The transfer has already sent its first request, so stepping back by one counts it. In
        // the refused row two downloads and one upload request give a size of 3, and counting
        // starts at index 2.
        const int before = h->sent.size() - 1;
        // The two buttons belong to different groups and directions: one running transfer locks
        // them all, not just its own.
        QVERIFY(!down->isEnabled());
        QVERIFY(!up->isEnabled());
        // The first three failures each bring a resend and the fourth ends the chain. Four
        // failures therefore leave exactly four requests, the original included.
        for (int i = 0; i < 4; ++i) {
            if (failure == QLatin1String("length"))
                h->reply(downloadReply(PROTOCOL_FCS_FW, 161, QByteArray(17, '\0')));
            else if (failure == QLatin1String("refused"))
                h->reply(uploadAck(PROTOCOL_FCS_FW, 161, 1));
            else
                h->kit->onTimeout();
        }
        QCOMPARE(sentIds(*h, before), QList<int>({ 161, 161, 161, 161 }));
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QVERIFY(down->isEnabled());
        QVERIFY(up->isEnabled());
    }

    // A transfer the controller never answers ends without a box, as the page always ended it,
    // yet told: its dot flashes red and one log line names it; a typed value it carried stays one
    // not uploaded yet.
    void unansweredTransferTold_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QString>("dot");
        const int basic = BasicFeatureForm::FwQpBasicGroup;
        const int home = BasicFeatureForm::HomePointGroup;
        QTest::newRow("QP basic upload") << 3 << basic << true << "label_RxDataIcon";
        QTest::newRow("FW basic download") << 2 << basic << false << "label_RxDataIcon";
        QTest::newRow("MR home point upload") << 1 << home << true << "label_HPTDefParaRxDataIcon";
    }
    void unansweredTransferTold()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, group);
        QFETCH(bool, upload);
        QFETCH(QString, dot);
        auto h = featureHarness(vehicle);
        // Index of the last structure in the chain. The transfer dies on its first step, so the
        // value typed there is never confirmed and must still count as unsent. A download types
        // nothing, hence -1.
        const int typed = upload ? h->kit->desc().groups[size_t(group)].chain.back() : -1;
        auto* result = child<ZuTwinkleLabel>(*h, qPrintable(dot));
        if (upload) {
            h->download(group, zeros(*h));
            // The read's green flash is over before the upload goes out.
            KV_TRY_VERIFY(!result->isFlashing());
            // The first field of the chosen structure has to be a spin box, or there would be
            // nothing to step with a key.
            auto* box = qobject_cast<QAbstractSpinBox*>(h->kit->fieldWidget(typed, 0));
            QVERIFY(box);
            box->setFocus();
            // A key press changes the value the way a user does. The check after it makes sure the
            // edit was registered, as the final holdsUnsent() would otherwise prove nothing.
            QTest::keyClick(box, Qt::Key_Up);
            QVERIFY(h->kit->holdsUnsent(typed));
            h->kit->startUpload(group);
        } else {
            h->kit->startDownload(group);
        }
        QCOMPARE(h->kit->state(), upload ? PARA_TRANS_UPLOAD : PARA_TRANS_DOWNLOAD);
        // Both recorders start after the transfer has begun, so they hold only what giving up
        // produces.
        BoxCatcher boxes;
        const LogTail log;
        for (int i = 0; i < 4; ++i)
            h->kit->onTimeout();
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(result->isFlashing());
        QCOMPARE(result->currentColor(), QColor(Qt::red));
        QCOMPARE(log.text().count(QStringLiteral(": given up")), 1);
        if (upload) QVERIFY(h->kit->holdsUnsent(typed));
    }

    // The FW fall-off box: the last two entries both land with mode 2, the mode configuration's
    // LandMode says net or parachute; the other entries leave LandMode alone.
    void fallOffModeWritesTwoStructures()
    {
        auto h = featureHarness(PROTOCOL_FCS_FW);
        BasicFeatureForm* page = form(*h);
        QList<QByteArray> bytes = zeros(*h);
        // Mode 2 is shared by entries 2 and 3, and LandMode tells them apart: 2 with LandMode 1
        // shows entry 3, while entry 2 goes out as 2 with LandMode 0.
        bytes[page->aerocraft()][31] = 2;
        bytes[page->modeConfig()][1] = 1;
        h->download(BasicFeatureForm::FwQpBasicGroup, bytes);
        auto* box = child<QComboBox>(*h, "cmb_FallOffModeValue");
        QCOMPARE(box->currentIndex(), 3);
        QCOMPARE(box->currentText(), h->kit->text("LitDynPrcht"));
        choose(box, 2);
        QList<QByteArray> sent = h->upload(BasicFeatureForm::FwQpBasicGroup);
        QCOMPARE(int(sent[page->aerocraft()].at(31)), 2);
        QCOMPARE(int(sent[page->modeConfig()].at(1)), 0);
        // Passing through entry 3 first sets LandMode to 1. Going straight to entry 1 would leave
        // the 0 of the last upload, and the check could not tell an untouched byte from a cleared
        // one.
        choose(box, 3);
        choose(box, 1);
        sent = h->upload(BasicFeatureForm::FwQpBasicGroup);
        QCOMPARE(int(sent[page->aerocraft()].at(31)), 1);
        QCOMPARE(int(sent[page->modeConfig()].at(1)), 1);
        // A language change keeps the choice.
        choose(box, 3);
        // The byte in the aerocraft structure is 2 for both of the last entries, so restoring the
        // choice from it alone could land on entry 2.
        page->retranslate();
        QCOMPARE(box->currentIndex(), 3);
    }

    // On the quad-plane the parachute row is hidden, yet its crash-protection byte travels.
    void hiddenCrashProtectionTravels()
    {
        auto h = featureHarness(PROTOCOL_FCS_QP);
        BasicFeatureForm* page = form(*h);
        QList<QByteArray> bytes = zeros(*h);
        // Values other than zero, since a byte lost on the way would probably come back as 0 and
        // pass unnoticed in a zeroed structure.
        bytes[page->aerocraft()][33] = 2;
        bytes[page->aerocraft()][32] = 7;
        h->download(BasicFeatureForm::FwQpBasicGroup, bytes);
        auto* box = child<QComboBox>(*h, "cmb_UseParachuteValue");
        // The page is never shown in this test, so isVisible() would be false for every widget.
        // isHidden() reports whether the row itself was hidden.
        QVERIFY(box->isHidden());
        QCOMPARE(box->currentIndex(), 2);
        const QList<QByteArray> sent = h->upload(BasicFeatureForm::FwQpBasicGroup);
        QCOMPARE(int(sent[page->aerocraft()].at(33)), 2);
        QCOMPARE(int(sent[page->aerocraft()].at(32)), 7);
    }

    // Descent speeds travel negative and show positive.
    void descentSpeedsNegated_data()
    {
        QTest::addColumn<QString>("structure");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("box");
        QTest::newRow("manual") << "MRHeightVVelCtrlPara" << 20 << "spinBox_DecSpeedValue";
        QTest::newRow("route") << "MRAirlineCtrlPara" << 0 << "spinBox_DecSpeedRouteValue";
    }
    void descentSpeedsNegated()
    {
        QFETCH(QString, structure);
        QFETCH(int, offset);
        QFETCH(QString, box);
        auto h = featureHarness(PROTOCOL_FCS_MR);
        // The row names the structure as text; its index is looked up on the built page because
        // positions depend on the vehicle's description.
        const int s = form(*h)->structureOf(structure.toLatin1().constData());
        QList<QByteArray> bytes = zeros(*h);
        // -2.5 arrives and shows as 2.5; 3 is then typed and leaves as -3. Both directions are
        // needed, as a sign dropped only on reading would turn the speed round on the next upload.
        putFloat(bytes[s], offset, -2.5f);
        h->download(BasicFeatureForm::MrBasicGroup, bytes);
        auto* spin = child<QDoubleSpinBox>(*h, box.toLatin1().constData());
        QCOMPARE(spin->value(), 2.5);
        spin->setValue(3);
        const QList<QByteArray> sent = h->upload(BasicFeatureForm::MrBasicGroup);
        QCOMPARE(floatAt(sent[s], offset), -3.0f);
    }

    // Home-point defaults show whole metres and metres per second; a plain upload keeps every
    // byte, also of a value shown at the box's limit; the multirotor sends the flag byte as the
    // controller reported it, the fixed wing its two bits.
    void homePointDefaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("flagsAfterEdit");
        QTest::newRow("MR") << 1 << 0x06;
        QTest::newRow("FW") << 2 << 0x07;
    }
    void homePointDefaults()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, flagsAfterEdit);
        auto h = featureHarness(type);
        paratest::LogTail log;
        const int home = form(*h)->homePoint();
        QList<QByteArray> bytes = zeros(*h);
        // 30500 shows as 30 and 1250 as 12, the fraction being dropped, while 150 is held at the
        // radius box's limit of 100. All three boxes thus show less than the structure contains.
        putInt<qint32>(bytes[home], 0, 30500);
        putInt<quint16>(bytes[home], 4, 1250);
        putInt<quint16>(bytes[home], 6, 150);
        bytes[home][8] = 0x06;
        h->download(BasicFeatureForm::HomePointGroup, bytes);
        QCOMPARE(child<QSpinBox>(*h, "spinBox_HPTRelHeightValue")->value(), 30);
        QCOMPARE(child<QSpinBox>(*h, "spinBox_HPTSpeedValue")->value(), 12);
        QCOMPARE(child<QSpinBox>(*h, "spinBox_HPTRadiusValue")->value(), 100);
        QList<QByteArray> sent = h->upload(BasicFeatureForm::HomePointGroup);
        // Rebuilding the bytes from the boxes would give 30000, 1200 and 100. Equality shows that
        // a field nobody edited goes out as it was received.
        QCOMPARE(sent[home], bytes[home]);
        QCOMPARE(child<QComboBox>(*h, "cmb_HPTHeightProtectValue")->isHidden(), type == PROTOCOL_FCS_MR);
        // The flag byte came in as 0x06. Choosing item 1 sets the lowest bit on the fixed wing,
        // giving 0x07; on the multirotor, where the box is hidden, the byte stays 0x06.
        child<QComboBox>(*h, "cmb_HPTHeightProtectValue")->setCurrentIndex(1);
        child<QSpinBox>(*h, "spinBox_HPTSpeedValue")->setValue(15);
        sent = h->upload(BasicFeatureForm::HomePointGroup);
        QCOMPARE(int(sent[home].at(8)), flagsAfterEdit);
        // Puts the low byte first: 220 + 5 * 256 = 1500, that is 15 as typed times 100. The quint8
        // casts matter, since 220 in a signed char would be negative and spoil the sum.
        QCOMPARE(int(quint8(sent[home].at(4))) | int(quint8(sent[home].at(5))) << 8, 1500);
        // The log names the structure, not another vehicle type's or page's.
        const QString lines = log.text();
        QVERIFY2(
            lines.contains(QLatin1String("Successful to download Home Point Default parameter[0x")), qPrintable(lines));
        QVERIFY2(
            lines.contains(QLatin1String("Successful to upload Home Point Default parameter 0x")), qPrintable(lines));
        for (const char* wrong : { "FW parameter", "Advanced Para", "Caver" })
            QVERIFY2(!lines.contains(QLatin1String(wrong)), wrong);
    }

    // The home-point mode the user picks enables the three boxes; a downloaded mode does not.
    void homePointModeEnablesBoxes()
    {
        auto h = featureHarness(PROTOCOL_FCS_MR);
        auto* mode = child<QComboBox>(*h, "cmb_HomePointModeValue");
        auto* height = child<QSpinBox>(*h, "spinBox_HPTRelHeightValue");
        // Goes through choose() because the boxes react to the user's pick; a bare
        // setCurrentIndex() would look like the downloaded mode tested below.
        choose(mode, 0);
        QVERIFY(!height->isEnabled());
        QList<QByteArray> bytes = zeros(*h);
        bytes[form(*h)->modeConfig()][0] = 2;
        // The pick is an edit not uploaded: the download replaces it once asked.
        BoxCatcher replace(QDialogButtonBox::Yes);
        h->download(BasicFeatureForm::HomePointGroup, bytes);
        // One question for the whole download, not one for each structure in the chain.
        QCOMPARE(replace.texts.size(), 1);
        QCOMPARE(mode->currentIndex(), 2);
        QVERIFY(!height->isEnabled());
        choose(mode, 1);
        QVERIFY(height->isEnabled());
    }

    // The yaw row shows from firmware 2.13.0 on; below it the byte still goes out.
    void yawRowByFirmware_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("shown");
        QTest::newRow("2.12.9") << 12 << false;
        QTest::newRow("2.13.0") << 13 << true;
    }
    void yawRowByFirmware()
    {
        QFETCH(int, minor);
        QFETCH(bool, shown);
        auto h = featureHarness(PROTOCOL_FCS_MR);
        // isVisible() below is true only when all ancestors are shown as well, so the page has to
        // be on screen first.
        h->page->show();
        // The older version carries the higher patch number, 9 against 0, so a comparison that
        // weighed the patch before the minor number would fail.
        setVersion(2, quint8(minor), minor == 12 ? 9 : 0);
        // The page was built before the version was set, so it is told to evaluate the version
        // again.
        form(*h)->updateGNCVerType();
        QCOMPARE(child<QComboBox>(*h, "cmb_MRALPYawRCValue")->isVisible(), shown);
        QCOMPARE(child<QLabel>(*h, "label_MRALPYawRC")->isVisible(), shown);
        const int airline = form(*h)->structureOf("MRAirlineCtrlPara");
        QList<QByteArray> bytes = zeros(*h);
        bytes[airline][8] = 1;
        h->download(BasicFeatureForm::MrBasicGroup, bytes);
        // Checked in both rows: with 2.12.9 the box is hidden and the 1 must still come back out.
        QCOMPARE(int(h->upload(BasicFeatureForm::MrBasicGroup).value(airline).at(8)), 1);
    }

    // A language change after a download keeps every choice.
    void languageChangeKeepsChoices_data() { vehicles_data(); }
    void languageChangeKeepsChoices()
    {
        KV_FETCH_VEHICLE(type);
        auto h = featureHarness(type);
        QList<QByteArray> bytes = zeros(*h);
        // Puts every combo field on its last item. A box that fell back to its first entry or to
        // none during the language change would then differ, which all-zero structures could not
        // show. valueOfItem() turns the item's position into the value stored in the structure.
        for (int s = 0; s < bytes.size(); ++s)
            for (const ZuParaField& f : h->kit->desc().structs[size_t(s)].fields)
                if (f.kind == ZuFieldKind::Combo)
                    f.storeIn(reinterpret_cast<uchar*>(bytes[s].data()), f.valueOfItem(int(f.items.size()) - 1));
        h->download(basicGroup(type), bytes);
        h->download(BasicFeatureForm::HomePointGroup, bytes);
        // The same widget pointers serve before and after the change, so the two lists match by
        // position.
        QList<QComboBox*> boxes = h->page->findChildren<QComboBox*>();
        QList<int> before;
        for (QComboBox* b : boxes)
            before << b->currentIndex();
        form(*h)->retranslate();
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(boxes[i]->currentIndex() == before[i], qPrintable(boxes[i]->objectName()));
    }

    // As the window grows, every shown field stays beside its caption at its own width.
    void fieldsBesideLabels_data() { vehicles_data(); }
    void fieldsBesideLabels()
    {
        KV_FETCH_VEHICLE(type);
        auto h = featureHarness(type);
        QWidget* page = h->page.get();
        // gap runs from the end of the caption's text to the left edge of the field, in page
        // pixels: a caption at 20 with text 100 wide and a field at 130 give 10.
        struct Place {
            QString name;
            int gap;
            int width;
        };
        auto measure = [&](const QSize& size) {
            page->resize(size);
            page->show();
            // Until the layouts settle: nested layouts take a pass each.
            QList<QRect> last;
            // Each pass compares all widget rectangles with those of the pass before and stops
            // once nothing moved. Fifty passes are the ceiling, so a layout that never settles
            // cannot hang the test.
            for (int i = 0; i < 50; ++i) {
                QCoreApplication::processEvents();
                QList<QRect> now;
                for (const QWidget* w : page->findChildren<QWidget*>())
                    now << w->geometry();
                if (now == last) break;
                last = now;
            }
            QList<Place> places;
            for (const ZuParaStruct& st : h->kit->desc().structs)
                for (const ZuParaField& f : st.fields) {
                    if (!f.box || !f.caption) continue;
                    auto* box = page->findChild<QWidget*>(QLatin1String(f.box));
                    auto* caption = page->findChild<QWidget*>(QLatin1String(f.caption));
                    // Rows hidden for this vehicle type have no meaningful position. Visibility
                    // does not depend on the window size, so both measurements should list the
                    // same fields in the same order.
                    if (!box || !caption || !box->isVisible() || !caption->isVisible()) continue;
                    // Field and caption may have different parents, so both are mapped to page
                    // coordinates before they are compared.
                    const QRect b(box->mapTo(page, QPoint(0, 0)), box->size());
                    const QRect c(caption->mapTo(page, QPoint(0, 0)), caption->size());
                    // The caption's text, not its cell: a left-aligned label ends where its text does.
                    const int textEnd = c.left()
                        + caption->fontMetrics().horizontalAdvance(
                            qobject_cast<QLabel*>(caption) ? qobject_cast<QLabel*>(caption)->text() : QString());
                    places << Place { QLatin1String(f.box), b.left() - textEnd, b.width() };
                }
            return places;
        };
        const QList<Place> small = measure(QSize(780, 520));
        // Without a minimum, a page that showed no fields would give two empty lists and pass.
        QVERIFY(small.size() >= 5);
        // The page's room in a window maximised to 1600 x 1000.
        const QList<Place> large = measure(QSize(1300, 850));
        QCOMPARE(large.size(), small.size());
        QStringList moved;
        // Only growth counts, with 4 px to spare: a gap of 10 may become 14, while 15 is reported.
        // Collecting all offenders lets one run name every field that drifted.
        for (int i = 0; i < small.size(); ++i)
            if (large[i].gap > small[i].gap + 4 || large[i].width > small[i].width + 4)
                moved << QStringLiteral("%1: %2 px from its caption, %3 px wide (%4 and %5 at 780 x 520)")
                             .arg(large[i].name)
                             .arg(large[i].gap)
                             .arg(large[i].width)
                             .arg(small[i].gap)
                             .arg(small[i].width);
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("; "))));
        QVERIFY(saveScreenshot(page, QStringLiteral("basicfeature-1300x850-%1.png").arg(protocolTypeCode(type))));
    }

    // The over-range and import panels name the page as its entry does, in both languages.
    void pageNamedAsItsEntry_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Chinese") << "zh_CN";
    }
    void pageNamedAsItsEntry()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        // Installed just for the two lookups and removed before the checks, because a failed check
        // leaves the function and the translator is a local object.
        QCoreApplication::installTranslator(&translator);
        const QString entry = QCoreApplication::translate("BasicCfgPageForm", "BtnBasicFeature");
        const QString title = QCoreApplication::translate("BasicFeatureForm", "MsgBasicFeatureForm");
        QCoreApplication::removeTranslator(&translator);
        // translate() returns the key itself when it finds no translation, so an untranslated
        // entry is caught here before the titles are compared.
        QVERIFY(entry != QLatin1String("BtnBasicFeature"));
        QCOMPARE(title, entry);
    }

    // Two batch steps on every vehicle type, the basic chain first; step 2 does not exist.
    void batchSteps_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("firstId");
        // With no vehicle type the step still reports that it started, yet sends nothing; -1
        // stands for that in the check.
        QTest::newRow("none") << 0 << -1;
        QTest::newRow("MR") << 1 << 4;
        QTest::newRow("FW") << 2 << 161;
        QTest::newRow("QP") << 3 << 131;
    }
    void batchSteps()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, firstId);
        auto h = featureHarness(type);
        QCOMPARE(form(*h)->taskStepCount(true), 2);
        QCOMPARE(form(*h)->taskStepCount(false), 2);
        // Tried before the valid step, so a request wrongly sent for it would show up in the ids
        // compared below.
        QVERIFY(!form(*h)->startTaskStep(true, 2));
        // No reply is given, so the chain stays at its first request and a single id is expected.
        QVERIFY(form(*h)->startTaskStep(true, 0));
        if (firstId < 0)
            QVERIFY(h->sent.isEmpty());
        else
            QCOMPARE(sentIds(*h), QList<int>({ firstId }));
    }

    // Uploads before the structures were read are refused with nothing sent.
    void uploadNeedsDownload_data() { vehicles_data(); }
    void uploadNeedsDownload()
    {
        KV_FETCH_VEHICLE(type);
        auto h = featureHarness(type);
        // The structures are held in the shared instance, where downloads of earlier tests may
        // have left them. Without the reset the uploads could go out and the test would depend on
        // run order.
        ZuKeldroInstance::instance()->paraManage.resetParas(type);
        h->kit->startUpload(basicGroup(type));
        h->kit->startUpload(BasicFeatureForm::HomePointGroup);
        QVERIFY(h->sent.isEmpty());
    }

    // The file: the quad-plane writes neither the fixed-wing loops nor its attitude limit, and
    // reads the loops back from the fixed-wing part; a file without the home-point defaults
    // fails.
    void parameterFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("MR") << 1
                            << QStringList { "BasicProfileFlight", "VVel", "OLCPara", "MRLocationVelAttr",
                                   "GNCModeConfigure", "MrAirlineCtrl", "HomePointDefaultParameter" }
                            << QStringList { "FWAirSpeed" };
        QTest::newRow("FW") << 2
                            << QStringList { "BasicProfileFlight", "HomePointDefaultParameter", "FWAirSpeed",
                                   "FWHeight", "FWGuiCtrl", "GNCModeConfigure" }
                            << QStringList { "MRLocationVelAttr" };
        QTest::newRow("QP") << 3
                            << QStringList { "BasicProfileFlight", "GNCModeConfigure", "HomePointDefaultParameter" }
                            << QStringList { "FWAirSpeed", "FWHeight", "FWGuiCtrl", "MRLocationVelAttr" };
    }
    void parameterFile()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QStringList, written);
        QFETCH(QStringList, absent);
        auto h = featureHarness(type);
        // Both chains are read first so that saving has structures to write.
        h->download(basicGroup(type), zeros(*h));
        h->download(BasicFeatureForm::HomePointGroup, zeros(*h));
        QJsonObject json;
        QVERIFY(form(*h)->saveParaToFile(json));
        for (const QString& name : written)
            QVERIFY2(json.contains(name), qPrintable(name));
        for (const QString& name : absent)
            QVERIFY2(!json.contains(name), qPrintable(name));
        // Works on a copy, because the complete object is loaded again further down.
        QJsonObject noHome = json;
        noHome.remove(QStringLiteral("HomePointDefaultParameter"));
        QVERIFY(!form(*h)->loadParaFromFile(noHome, false));
        QVERIFY(form(*h)->importMessage().contains(h->kit->text("MsgHomePointDefaultPara")));
        // Reads as an implication: on fixed wing and quad-plane the message must not mention the
        // multirotor's velocity section, while on the multirotor either outcome passes.
        QVERIFY(
            !form(*h)->importMessage().contains(h->kit->text("MsgMRLocationHVelAttCtrl")) || type == PROTOCOL_FCS_MR);
        // The quad-plane cannot read back its own file: it does not write FWAirSpeed but asks for
        // it on loading. The other two types load what they saved and leave no message.
        if (type == PROTOCOL_FCS_QP) {
            QVERIFY(!form(*h)->loadParaFromFile(json, false));
            QVERIFY(form(*h)->importMessage().contains(h->kit->text("MsgFWAirSpeed")));
        } else {
            QVERIFY(form(*h)->loadParaFromFile(json, true));
            QVERIFY(form(*h)->importMessage().isEmpty());
        }
    }

    // Each help button opens its page in either language.
    void helpTips_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("language");
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            for (const char* lang : { "en_US", "zh_CN" })
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(protocolTypeCode(type)).arg(QLatin1String(lang))))
                    << protocolTypeCode(type) << QString::fromLatin1(lang);
    }
    void helpTips()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QString, language);
        // The language belongs to the shared instance, so the old one is kept and put back at the
        // end. It is set before the harness is built, so that the page starts in it.
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        ZuKeldroInstance::instance()->setLanguage(language);
        auto h = featureHarness(type);
        BasicFeatureForm* page = form(*h);
        page->show();
        for (ZuHelpTip* tip : { &page->basicTip(), &page->fwQpBasicTip(), &page->homePointTip() }) {
            QVERIFY2(QFile::exists(tip->resourceName()), qPrintable(tip->resourceName()));
            // Looks for the vehicle's suffix in the name, because a file that merely exists could
            // be the help page of another type.
            QVERIFY(tip->resourceName().contains(ZUPrivateWidget::vehicleTypeSuffix(type)));
        }
        auto* button = page->findChild<QAbstractButton*>(QStringLiteral("btnHPDParaTip"));
        QVERIFY(button);
        button->click();
        // tip() is tested for null before its visibility is read. The same button works as a
        // toggle, so the second click has to close the tip again.
        QVERIFY(page->homePointTip().tip() && page->homePointTip().tip()->isVisible());
        button->click();
        QVERIFY(!page->homePointTip().tip()->isVisible());
        ZuKeldroInstance::instance()->setLanguage(before);
    }
};

// The class has Q_OBJECT but is declared in a source file, so its generated meta-object code has
// to be included below; leaving that out would break the link.
KV_TEST(tst_BasicFeature)
#include "tst_basicfeature.moc"
