// The location page: the timed chain 450 then 20, its refusals and failed replies, its two
// fields on the wire, the velocity charts and the layout.
#include "datachartitem.h"
#include "kvtest.h"
#include "mrpages.h"
#include "paraconformancesuite.h"
#include "telemetrychartpanel.h"
#include "ui_mrlocationform.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zuresources.h"
#include "zuspinbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <cstring>

using namespace paratest;
using namespace mrtest;

namespace {

// MRLocationHVelAttCtrlPara: KP, KI, KIOpenLimit, KILimit, Limit, KD, FF.
const QByteArray kPosition = floats({ 2.5f, 0.1f, 3.f, 4.f, 5.f, 0.2f, 0.3f });
// MRHorVelCtrlParaEx: AccLimit and eight bytes the page carries through.
const QByteArray kMobility = floats({ 4.5f, 1.25f, -7.f });

// Fixture for one location page: it builds the page in a harness that records the requests and
// lets a test answer them by hand, so no controller is involved. Type 1 is MR and type 3 is QP, as
// the rows of charts_data() show.
struct Page {
    explicit Page(int type = 1)
        : h(paratest::pageHarness<MRLocationForm>(protocolTypeOf(type).value()))
        , page(qobject_cast<MRLocationForm*>(h->page.get()))
    {
        // The parameter registry belongs to the process-wide instance and outlives a Page, so it
        // is cleared here; otherwise bytes stored by an earlier test would still be there for this
        // one.
        ZuKeldroInstance::instance()->paraManage.resetParas(protocolTypeOf(type).value());
    }
    QDoubleSpinBox* box(const char* name) const { return page->findChild<QDoubleSpinBox*>(QLatin1String(name)); }
    QPushButton* button(const char* name) const { return page->findChild<QPushButton*>(QLatin1String(name)); }
    QByteArray registry(int s) const { return stored(*h, s); }
    // Runs a whole download to its end. The replies must come in this order, since the kit takes
    // only the reply it is waiting for; afterwards both structures count as read and an upload is
    // allowed.
    void download()
    {
        h->kit->startDownload(0);
        h->reply(downloadReply(h->vehicleType, 450, kMobility));
        h->reply(downloadReply(h->vehicleType, 20, kPosition));
    }
    // Declared before page because members are initialised in declaration order and the
    // initialiser of page reads h->page. The harness owns the form; page is a typed view of it.
    std::unique_ptr<Harness> h;
    MRLocationForm* page;
};

} // namespace

// The tests build a new Page in the test body, play the controller by handing replies to the
// harness, and check up to three places: the requests sent, the bytes in the registry and the
// widgets.
class tst_MRLocation : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test. Message boxes are answered with Ok automatically, because
    // a modal box waiting for a click would stall the run.
    void initTestCase()
    {
        kvInitWidgetResources();
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    // QtTest calls this before every test function and data row. The over-range list is
    // process-wide, so without clearing it the entry made by overRange() would upset the isEmpty()
    // checks in partialObjectCompletesTheHeldCopy().
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // 450 (12 bytes) then 20 (28 bytes): both boxes filled, one green end, timed at 1000 ms.
    void chainDownload()
    {
        Page p;
        // The spy has to exist before the click, as it records only emissions made after its
        // construction. Argument 2 of transferEnded is the success flag read below.
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.button("btn_LocationContrlDownload")->click();
        QCOMPARE(p.h->last().id, 450);
        QCOMPARE(p.h->timer->lastMs, 1000);
        QVERIFY(!p.button("btn_LocationContrlUpload")->isEnabled());
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 450, kMobility));
        // The first reply completes its structure and fills its box at once, but the transfer ends
        // only when the last structure of the chain has arrived.
        QCOMPARE(ended.size(), 0);
        QCOMPARE(p.box("spinBox_MobilityValue")->value(), 4.5);
        QCOMPARE(p.h->last().id, 20);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 20, kPosition));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(p.box("spinBox_PositionValue")->value(), 2.5);
        QVERIFY(p.button("btn_LocationContrlUpload")->isEnabled());
    }

    // A 28-byte reply carrying 20 while 450 is awaited is not taken (450 is asked again when
    // the timer runs out); a 28-byte reply of 450 fails by its length and 450 is asked again.
    void wrongSizeWhileAwaiting450()
    {
        Page p;
        p.h->kit->startDownload(0);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 20, kPosition));
        // Still one request: the stray reply neither advances the chain nor triggers a repeat, so
        // the expiry called by hand next is what causes the second request.
        QCOMPARE(p.h->sent.size(), 1);
        p.h->kit->onTimeout(0); // the reply of 20 was not the one awaited: 450 again
        QCOMPARE(p.h->sent.size(), 2);
        QCOMPARE(p.h->last().id, 450);
        // Right id, wrong length: kPosition has seven floats, 28 bytes, where 450 needs 12. This
        // repeat comes directly from the reply, without an expiry, and takes the count from 2 to
        // 3.
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 450, kPosition));
        QCOMPARE(p.h->sent.size(), 3);
        QCOMPARE(p.h->last().id, 450);
        QCOMPARE(p.h->kit->state(), PARA_TRANS_DOWNLOAD);
        QCOMPARE(p.box("spinBox_MobilityValue")->value(), 0.0);
    }

    // Upload: 450 first with the mobility edit, then 20 with the position edit, every other
    // byte as the registry holds it. With only 450 read the upload is forbidden.
    void chainUpload()
    {
        {
            Page p;
            p.h->kit->startDownload(0);
            p.h->reply(downloadReply(PROTOCOL_FCS_MR, 450, kMobility));
            // The request for 20 is left unanswered. Three expiries repeat it and the fourth gives
            // up, so the page is idle with 450 filled and 20 not.
            for (int i = 0; i < 4; ++i)
                p.h->kit->onTimeout(0);
            QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
            const int before = p.h->sent.size();
            BoxCatcher boxes;
            p.h->kit->startUpload(0);
            QCOMPARE(p.h->sent.size(), before);
            QCOMPARE(boxes.texts, QStringList { "MsgMustSyncDataFirst" });
        }
        Page p;
        p.download();
        p.box("spinBox_PositionValue")->setValue(1.5);
        p.box("spinBox_MobilityValue")->setValue(6.25);
        const int before = p.h->sent.size();
        const QList<QByteArray> sent = p.h->upload(0);
        QCOMPARE(parseRequest(p.h->sent[before]).id, 450);
        QCOMPARE(sent[MRLocationForm::HorVelEx], floats({ 6.25f, 1.25f, -7.f }));
        QByteArray position = kPosition;
        const float kp = 1.5f;
        // KP is the first float of the block, so bytes 0 to 3 are replaced and the 24 bytes after
        // them must go out as they were downloaded.
        position.replace(0, 4, reinterpret_cast<const char*>(&kp), 4);
        QCOMPARE(sent[MRLocationForm::LocationHVelAtt], position);
    }

    // Both structures written into the registry by another page are not this page's fill: the
    // upload stays forbidden until the page has read them itself.
    void sharedStructuresNeedOwnFill()
    {
        Page p;
        for (int s : { int(MRLocationForm::LocationHVelAtt), int(MRLocationForm::HorVelEx) }) {
            const QByteArray& bytes = s == MRLocationForm::HorVelEx ? kMobility : kPosition;
            // Writes under the page's own registry keys but past its kit, so the data is present
            // although the page has not read it.
            ZuKeldroInstance::instance()->paraManage.setParaData(
                p.h->kit->registryKey(s), reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        }
        BoxCatcher boxes;
        p.h->kit->startUpload(0);
        QVERIFY(p.h->sent.isEmpty());
        QCOMPARE(boxes.texts, QStringList { "MsgMustSyncDataFirst" });
        p.download();
        QCOMPARE(p.h->upload(0).size(), 2);
    }

    // 450 refused once, then accepted: the restored values go again, the chain still ends red
    // with a batch failure, and 20 is never sent.
    void refusedOnceThenAccepted()
    {
        Page p;
        p.download();
        StepCounter counter;
        p.page->setTaskHandler(&counter);
        p.page->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.box("spinBox_MobilityValue")->setValue(9);
        const int before = p.h->sent.size();
        QVERIFY(p.page->startTaskStep(false, 0));
        p.h->reply(uploadAck(PROTOCOL_FCS_MR, 450, 1));
        // Two new requests: the edited upload and the automatic resend. The resend carries the
        // downloaded 4.5, and the box has dropped the edit of 9 as well.
        QCOMPARE(p.h->sent.size(), before + 2);
        QCOMPARE(p.h->last().bytes, kMobility);
        QCOMPARE(p.box("spinBox_MobilityValue")->value(), 4.5);
        p.h->reply(uploadAck(PROTOCOL_FCS_MR, 450, 0));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(counter.failed, 1);
        QCOMPARE(counter.ok, 0);
        // Every request since the start of the upload is a 450: the refusal stops the chain before
        // its second structure.
        for (int i = before; i < p.h->sent.size(); ++i)
            QCOMPARE(parseRequest(p.h->sent[i]).id, 450);
        // Set back while the handler still exists: counter was declared after the page and is
        // destroyed before it.
        p.page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // Beyond the default range: shown as the box limit, stored as it came, listed under the
    // mobility caption.
    void overRange()
    {
        Page p;
        p.h->kit->startDownload(0);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 450, floats({ 120.f, 1.25f, -7.f })));
        QCOMPARE(p.box("spinBox_MobilityValue")->value(), 99.99);
        QCOMPARE(floatAt(p.registry(MRLocationForm::HorVelEx), 0), 120.f);
        // The entry is put together from the window title, the group caption and the field
        // caption, each appearing as its text key.
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(),
            QStringList { "MsgMRLocationForm \u25B8 GpbLocationContrl:LabMobility" });
        QCOMPARE(p.page->findChild<QLabel*>(QStringLiteral("label_MobilityRange"))->text(), QStringLiteral("0~99.99"));
    }

    // The import fails when either structure is missing; the checking pass changes nothing.
    void importNeedsBothStructures_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("MRLocationVelAttr") << "MRLocationVelAttr";
        QTest::newRow("MRHorVelocityAttitudeEx") << "MRHorVelocityAttitudeEx";
    }
    void importNeedsBothStructures()
    {
        QFETCH(QString, missing);
        Page p;
        p.download();
        QJsonObject json;
        QVERIFY(p.page->saveParaToFile(json));
        QVERIFY(json.contains(missing));
        json.remove(missing);
        // The second argument separates the passes: false only checks, true applies. Both refuse,
        // and as the other structure is still in the file, the unchanged registry shows that it is
        // not applied on its own either.
        QVERIFY(!p.page->loadParaFromFile(json, false));
        QVERIFY(!p.page->loadParaFromFile(json, true));
        QCOMPARE(p.registry(MRLocationForm::LocationHVelAtt), kPosition);
        QCOMPARE(p.registry(MRLocationForm::HorVelEx), kMobility);
    }

    // The file object of 450 carries AccLimit alone: a file exported after a download imports
    // again with no note in either pass, and AccLimit completes the held copy.
    void partialObjectCompletesTheHeldCopy()
    {
        Page p;
        p.download();
        QJsonObject json;
        QVERIFY(p.page->saveParaToFile(json));
        // toObject() returns a copy, so the edited object has to be put back under its key.
        QJsonObject mobility = json.value(QStringLiteral("MRHorVelocityAttitudeEx")).toObject();
        mobility[QStringLiteral("AccLimit")] = QStringLiteral("7.5");
        json[QStringLiteral("MRHorVelocityAttitudeEx")] = mobility;
        QVERIFY(p.page->loadParaFromFile(json, false));
        QVERIFY2(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty(),
            qPrintable(ZuKeldroInstance::instance()->getOverRangedParaInfo()->join(QLatin1Char('|'))));
        QCOMPARE(p.registry(MRLocationForm::HorVelEx), kMobility);
        QVERIFY(p.page->loadParaFromFile(json, true));
        QVERIFY(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty());
        // 1.25 and -7 are not in the file; they come from the copy held since the download.
        QCOMPARE(p.registry(MRLocationForm::HorVelEx), floats({ 7.5f, 1.25f, -7.f }));
        QCOMPARE(p.box("spinBox_MobilityValue")->value(), 7.5);
    }

    // Error = target − current on the raw integers, × 0.01: 0.3 on MR (one decimal), 0.30 on
    // QP; MR on kind 0 (bytes 74/76, 27/29), QP on kind 4 (80/82, 27/29); nothing else moves.
    void charts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("north"); // empty: not plotted
        // From the raw values set in charts(): 150 - 120 = 30, times 0.01, is 0.3. Target 1.50 and
        // current 1.20 have two decimals on both vehicles.
        QTest::newRow("MR kind 0") << 1 << 0 << "0.3,1.50,1.20";
        QTest::newRow("MR kind 4") << 1 << 4 << "";
        QTest::newRow("QP kind 4") << 3 << 4 << "0.30,1.50,1.20";
        QTest::newRow("QP kind 0") << 3 << 0 << "";
    }
    void charts()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(QString, north);
        Page p(type);
        p.page->show();
        const bool qp = type == 3;
        DispatchedTelemetryData d {};
        d.updateKind = kind;
        // The data block's place in the record depends on the kind: byte 8 for kind 4, byte 339
        // for kind 0.
        auto* block = reinterpret_cast<uchar*>(&d) + (kind == 4 ? 8 : 339);
        // Offsets such as 27 are odd, so the value is copied bytewise instead of being written
        // through a qint16 pointer.
        auto put = [block](int offset, qint16 v) { std::memcpy(block + offset, &v, 2); };
        // North gets target 150 and current 120, east target -50 and current 20. The targets lie 6
        // bytes further on for QP than for MR; the currents are at the same offsets.
        put(qp ? 80 : 74, 150);
        put(27, 120);
        put(qp ? 82 : 76, -50);
        put(29, 20);
        p.page->onDispatchTelemetry(d);
        auto row = [](const QString& a, const QString& b, const QString& c) {
            return QStringLiteral("[<FONT COLOR=\"#FF0000\">%1</FONT>, <FONT COLOR=\"#00FF00\">%2</FONT>, <FONT "
                                  "COLOR=\"#0055FF\">%3</FONT>]")
                .arg(a, b, c);
        };
        // The values were written for these rows too, so zeros in the readout and an empty chart
        // mean that the record was ignored because of its kind, not that it was blank.
        if (north.isEmpty()) {
            QCOMPARE(p.page->northPanel()->vectorLabel()->text(), row("0.00", "0.00", "0.00"));
            QCOMPARE(p.page->northPanel()->chart()->sampleCount(1), 0);
            return;
        }
        const QStringList v = north.split(QLatin1Char(','));
        QCOMPARE(p.page->northPanel()->vectorLabel()->text(), row(v[0], v[1], v[2]));
        QCOMPARE(p.page->eastPanel()->vectorLabel()->text(),
            row(qp ? QStringLiteral("-0.70") : QStringLiteral("-0.7"), "-0.50", "0.20"));
        QCOMPARE(p.page->northPanel()->chart()->sampleCount(1), 1);
        QCOMPARE(p.page->northPanel()->span(), 20.0);
    }

    // The layout: object name to class, sizes, initial texts and captions.
    void layout_data()
    {
        // The columns are object name, class, minimum size, maximum size and text. QWIDGETSIZE_MAX
        // is Qt's default maximum, so U means no upper limit; equal minimum and maximum make a
        // fixed size, as with the group's 290 by 220.
        layouttest::addLayoutColumns();
        const int U = QWIDGETSIZE_MAX;
        QTest::newRow("page") << "MRLocationForm"
                              << "MRLocationForm" << QSize(0, 0) << QSize(U, U) << "";
        QTest::newRow("stack") << "stackedWidget"
                               << "QStackedWidget" << QSize(310, 0) << QSize(310, U) << "";
        QTest::newRow("stack page") << "page_LocationContrl"
                                    << "QWidget" << QSize(0, 0) << QSize(U, U) << "";
        QTest::newRow("group") << "group_LocationContrl"
                               << "ZuGroupBox" << QSize(290, 220) << QSize(290, 220) << "GpbLocationContrl";
        QTest::newRow("help") << "btnGpbLocationContrl"
                              << "QPushButton" << QSize(25, 25) << QSize(25, 25) << "";
        QTest::newRow("mobility caption") << "LabMobility"
                                          << "QLabel" << QSize(91, 25) << QSize(120, 25) << "LabMobility";
        QTest::newRow("position caption") << "label_Position"
                                          << "QLabel" << QSize(91, 25) << QSize(120, 25) << "LabPosition";
        for (const char* b : { "spinBox_MobilityValue", "spinBox_PositionValue" })
            QTest::newRow(b) << b << "ZUDboubleSpinBox" << QSize(71, 25) << QSize(71, 25) << "";
        for (const char* r : { "label_MobilityRange", "label_PositionRange" })
            QTest::newRow(r) << r << "QLabel" << QSize(60, 25) << QSize(60, 25) << "0~99.99";
        QTest::newRow("dot") << "label_LocationContrlDataIcon"
                             << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << "";
        for (const char* b : { "btn_LocationContrlDownload", "btn_LocationContrlUpload" })
            QTest::newRow(b) << b << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        QTest::newRow("separator") << "label"
                                   << "QLabel" << QSize(0, 2) << QSize(U, 2) << "";
        QTest::newRow("north row") << "widget_btnTop"
                                   << "QWidget" << QSize(0, 25) << QSize(U, 50) << "";
        QTest::newRow("east row") << "widget_centorBtn"
                                  << "QWidget" << QSize(0, 25) << QSize(U, 50) << "";
        QTest::newRow("north chart") << "widgt_NLineErrVInfoOscillogram"
                                     << "QWidget" << QSize(110, 110) << QSize(U, 150) << "";
        QTest::newRow("east chart") << "widget_ELineErrVInfoOscillogram"
                                    << "QWidget" << QSize(0, 110) << QSize(U, 150) << "";
        // Both charts have the same controls, whose object names differ only in the stem: NErrVel
        // gives pushButton_NErrVel_Set and lineEdit_NErrVelMaxSet. The initial limits 10 and -10
        // are where the span of 20 checked in charts() comes from.
        for (const char* stem : { "NErrVel", "EErrVel" }) {
            const QString s = QLatin1String(stem);
            QTest::newRow(qPrintable(s + "/set")) << "pushButton_" + s + "_Set"
                                                  << "ZuPushbutton" << QSize(50, 25) << QSize(50, 25) << "BtnSet";
            QTest::newRow(qPrintable(s + "/max")) << "lineEdit_" + s + "MaxSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(U, U) << "10";
            QTest::newRow(qPrintable(s + "/min")) << "lineEdit_" + s + "MinSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(U, U) << "-10";
            QTest::newRow(qPrintable(s + "/auto"))
                << "checkBox_" + s << "QCheckBox" << QSize(0, 25) << QSize(U, U) << "CbxAuto";
            QTest::newRow(qPrintable(s + "/maxvalue")) << "label_" + s + "MaxValue"
                                                       << "QLabel" << QSize(40, 0) << QSize(U, U) << "0";
        }
        QTest::newRow("north error") << "label_NorthBoundError"
                                     << "QLabel" << QSize(113, 0) << QSize(100, U) << "LabNorthBoundError";
        QTest::newRow("north target") << "label_TargetNorthBoundVel"
                                      << "QLabel" << QSize(0, 0) << QSize(113, U) << "LabTargetNorthBoundVelocity";
        QTest::newRow("east current") << "label_CurrentEastBoundVel"
                                      << "QLabel" << QSize(113, 0) << QSize(100, U) << "LabCurrentEastBoundVelocity";
        QTest::newRow("north readout") << "label_NorthBoundErrVelVecValue"
                                       << "QLabel" << QSize(0, 0) << QSize(U, U)
                                       << "[<FONT COLOR=\"#FF0000\">0.00</FONT>, <FONT COLOR=\"#00FF00\">0.00</FONT>, "
                                          "<FONT COLOR=\"#0055FF\">0.00</FONT>]";
    }
    void layout()
    {
        Page p;
        KV_CHECK_LAYOUT_ROW(p.page);
    }

    // Window title, tab chain, the stack's page, the help tip and the slots reached by name.
    void formContract()
    {
        Page p;
        QCOMPARE(p.page->windowTitle(), QStringLiteral("MsgMRLocationForm"));
        QCOMPARE(p.page->form()->stackedWidget->currentIndex(), 0);
        const QStringList chain { "checkBox_NErrVel", "lineEdit_NErrVelMaxSet", "lineEdit_NErrVelMinSet",
            "pushButton_NErrVel_Set", "checkBox_EErrVel", "lineEdit_EErrVelMaxSet", "lineEdit_EErrVelMinSet",
            "pushButton_EErrVel_Set" };
        // Eight names have seven successors inside the chain, so the expected list is the chain
        // without its first entry; where the focus goes after the last button is left open.
        QCOMPARE(tabSuccessors(p.page, chain), chain.mid(1));
        p.page->show();
        QTest::mouseClick(p.page->form()->btnGpbLocationContrl, Qt::LeftButton);
        QVERIFY(p.page->helpTip().tip() && p.page->helpTip().tip()->isVisible());
        QVERIFY(p.page->helpTip().resourceName().startsWith(QStringLiteral(":/resources/mr_location_")));
        QVERIFY(QFile::exists(p.page->helpTip().resourceName()));
        // The new maximum is applied through the Set button. With the minimum still at -10 the
        // span becomes 4 - (-10) = 14.
        p.page->form()->lineEdit_EErrVelMaxSet->setText(QStringLiteral("4"));
        QTest::mouseClick(p.page->form()->pushButton_EErrVel_Set, Qt::LeftButton);
        QCOMPARE(p.page->eastPanel()->span(), 14.0);
        QTest::mouseClick(p.page->form()->btn_LocationContrlDownload, Qt::LeftButton);
        QCOMPARE(p.h->last().id, 450);
        // Slots reached by name are found at run time from their signature text, so a renamed or
        // removed one would still compile. This checks that the listed signatures exist.
        KV_VERIFY_SLOTS(p.page,
            { "on_pushButton_NErrVel_Set_clicked()", "oncheckBoxNErrVelClick(int)",
                "on_pushButton_EErrVel_Set_clicked()", "oncheckBoxEErrVelClick(int)",
                "on_btn_LocationContrlUpload_clicked()" });
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// as done below.
KV_TEST(tst_MRLocation)
#include "tst_mrlocation.moc"
