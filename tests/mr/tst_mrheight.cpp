// The height page: its one gain on the wire and in the box, the packages it takes, its charts
// with the deferred Set of the height chart, and its layout.
#include "datachartitem.h"
#include "kvtest.h"
#include "mrpages.h"
#include "paraconformancesuite.h"
#include "telemetrychartpanel.h"
#include "ui_mrheightform.h"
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

// KPVelAcc, MaxDownAcc, MaxUpAcc, KPAccThr, KIAccThr, MinThr, MaxThr, ThrLowPassedFilterLimit.
const QByteArray kBlock = floats({ 1.25f, 2.5f, 3.75f, 0.35f, 0.05f, 10.f, 90.f, 0.8f });

QByteArray withGain(float gain)
{
    // Works on a copy, so the shared block stays as it is. Byte 12 is the fourth float, 3 × 4,
    // which is KPAccThr. Replacing four bytes with four keeps the length at 32.
    QByteArray b = kBlock;
    b.replace(12, 4, reinterpret_cast<const char*>(&gain), 4);
    return b;
}

// The type number picks the vehicle: the chart rows use 1 for MR and 3 for QP. The harness owns
// the page, and it must be declared first because the page pointer is taken from it during
// initialisation.
struct Page {
    explicit Page(int type = 1)
        : h(paratest::pageHarness<MRHeightForm>(protocolTypeOf(type).value()))
        , page(qobject_cast<MRHeightForm*>(h->page.get()))
    {
        // Clears the shared registry for the same vehicle type the page was built for. Without
        // this, a block stored by an earlier test would still be there when uploadNeedsOwnFill
        // checks an empty start.
        ZuKeldroInstance::instance()->paraManage.resetParas(protocolTypeOf(type).value());
    }
    QDoubleSpinBox* box() const { return page->form()->spinBox_HeightRespValue; }
    QByteArray registry() const { return stored(*h, 0); }
    std::unique_ptr<Harness> h;
    MRHeightForm* page;
};

// Builds a telemetry record by raw offsets: each pair is a position inside the block and a 16-bit
// value, and the throttle is a single byte. Offsets are not range-checked, so callers must keep
// them inside the record.
DispatchedTelemetryData record(
    int kind, int blockOffset, std::initializer_list<std::pair<int, qint16>> values, int throttleAt, uchar throttle)
{
    DispatchedTelemetryData d {};
    d.updateKind = kind;
    auto* bytes = reinterpret_cast<uchar*>(&d);
    // memcpy avoids misaligned writes: with the block at 339, an even offset such as 62 lands on
    // the odd byte 401.
    for (const auto& v : values)
        std::memcpy(bytes + blockOffset + v.first, &v.second, 2);
    bytes[blockOffset + throttleAt] = throttle;
    return d;
}

// The label text a chart panel is expected to show: three figures in red, green and blue, in the
// order of the arguments. They are passed as text, so the number of decimals is checked too.
QString row(const char* a, const char* b, const char* c)
{
    return QStringLiteral("[<FONT COLOR=\"#FF0000\">%1</FONT>, <FONT COLOR=\"#00FF00\">%2</FONT>, <FONT "
                          "COLOR=\"#0055FF\">%3</FONT>]")
        .arg(QLatin1String(a), QLatin1String(b), QLatin1String(c));
}

} // namespace

class tst_MRHeight : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvInitWidgetResources();
        // Message boxes are answered with Ok, otherwise a refused upload would leave the run
        // waiting at a modal box.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    // Over-range entries collect in the shared instance and downloadedValues compares the full
    // list, so it is emptied before each test and data row.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // Only packages of more than one record reach the queue: a telemetry-only package does
    // not, a reply riding with the telemetry does; a package cut short counts what it holds.
    void packagesTaken_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("taken");
        const quint8 telemetry[4] = { 0, 0, 0, 0 };
        const QByteArray reply = downloadReply(PROTOCOL_FCS_MR, 28, kBlock);
        // One record alone: nothing in it can answer a request, so it is not queued even while a
        // download is waiting.
        QTest::newRow("telemetry only") << gncsupport::package(gncsupport::record(9, telemetry, 4)) << 0 << false;
        QTest::newRow("telemetry and reply") << packageWith(reply) << 0 << true;
        // Takes the reply's full length off the end, which leaves the telemetry record by itself.
        // The bytes are still in the buffer, so the page must count records by the length it is
        // given.
        QTest::newRow("reply cut off") << packageWith(reply) << reply.size() << false;
    }
    void packagesTaken()
    {
        QFETCH(QByteArray, package);
        QFETCH(int, cut);
        QFETCH(bool, taken);
        Page p;
        p.h->kit->startDownload(0);
        // Counts what the page hands on to its queue, so the filter is tested apart from what the
        // kit later makes of the reply.
        QSignalSpy queued(p.page, &ZuParaPage::readyReadGNCMsg);
        // The cut is applied to the length argument only; the package itself is passed whole.
        p.page->handleMessage(reinterpret_cast<const tdu1*>(package.constData()), package.size() - cut, true);
        QCOMPARE(queued.size(), taken ? 1 : 0);
    }

    // A download shows KPAccThr × 10; beyond the box it shows clamped, is named once and is
    // stored as it came.
    void downloadedValues_data()
    {
        QTest::addColumn<float>("wire");
        QTest::addColumn<double>("shown");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QStringList>("texts");
        // 0.35 × 10 = 3.5 fits the box, so nothing is named.
        QTest::newRow("0.35") << 0.35f << 3.5 << 0.35f << QStringList();
        // 120 × 10 = 1200 exceeds 999.9. The box stops at its limit, but the registry must keep
        // 120 and not the 99.99 that the box would convert back to.
        QTest::newRow("120") << 120.f << 999.9 << 120.f
                             << QStringList { "MsgMRHeightForm \u25B8 GpbHeightContrl:LabHeightResp" };
    }
    void downloadedValues()
    {
        QFETCH(float, wire);
        QFETCH(double, shown);
        QFETCH(float, stored);
        QFETCH(QStringList, texts);
        Page p;
        p.h->download(0, { withGain(wire) });
        QCOMPARE(p.box()->value(), shown);
        // An exact float comparison, valid because the received bytes are stored and no value
        // passes through the box.
        QCOMPARE(floatAt(p.registry(), 12), stored);
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), texts);
        QCOMPARE(
            p.page->findChild<QLabel*>(QStringLiteral("label_HeightRespRange"))->text(), QStringLiteral("0~999.9"));
    }

    // Typing 4.2 sends 0.42 at byte 12 with the other 28 bytes as the registry holds them.
    void uploadSendsEditAndKeepsTheRest()
    {
        Page p;
        p.h->download(0, { kBlock });
        // The box shows ten times the wire value, so 4.2 goes out as 0.42.
        p.box()->setValue(4.2);
        const QList<QByteArray> sent = p.h->upload(0);
        QCOMPARE(sent.size(), 1);
        // Comparing the whole block proves both halves of the rule: the edit is in place and none
        // of the other seven floats has moved.
        QCOMPARE(sent[0], withGain(0.42f));
        // After the upload the registry holds the new gain, so a later restore from it goes to
        // 0.42 and not to the downloaded 0.35.
        QCOMPARE(p.registry(), withGain(0.42f));
    }

    // A 31-byte reply fails, flashes red and keeps the page waiting: the next 32-byte reply is
    // applied.
    void shortReplyKeepsWaiting()
    {
        Page p;
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.page->on_btn_HeightContrlDownload_clicked();
        // One byte short of the 32 the structure needs, which is enough for the reply to be
        // rejected.
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 28, kBlock.left(31)));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), false);
        // The failure has already been reported, yet the kit stays in the download state. That is
        // what lets the complete reply below be applied without a second request.
        QCOMPARE(p.h->kit->state(), PARA_TRANS_DOWNLOAD);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 28, kBlock));
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        // last() now reads the newer signal: the same download that reported a failure ends with a
        // success.
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(p.box()->value(), 3.5);
    }

    // Upload before any fill: the box, nothing sent. A structure another page wrote into the
    // registry is not this page's fill either; after its own download the upload goes out.
    void uploadNeedsOwnFill()
    {
        Page p;
        BoxCatcher boxes;
        p.page->on_btn_HeightContrlUpload_clicked();
        QVERIFY(p.h->sent.isEmpty());
        // Writes under the page's own key but past its kit. The registry then holds a full block
        // while the page has not been filled, so testing the registry alone would wrongly allow
        // the upload.
        ZuKeldroInstance::instance()->paraManage.setParaData(
            p.h->kit->registryKey(0), reinterpret_cast<const uchar*>(kBlock.constData()), kBlock.size());
        p.page->on_btn_HeightContrlUpload_clicked();
        QVERIFY(p.h->sent.isEmpty());
        // One box for each of the two attempts; the second shows that the foreign block changed
        // nothing.
        QCOMPARE(boxes.texts, QStringList({ "MsgMustSyncDataFirst", "MsgMustSyncDataFirst" }));
        p.h->download(0, { kBlock });
        QCOMPARE(p.h->upload(0).value(0), kBlock);
    }

    // A refusal restores the box from the registry and shows the page's refusal text.
    void refusedUpload()
    {
        Page p;
        p.h->download(0, { kBlock });
        // Set up after the download, so the text collected below can only come from the upload.
        BoxCatcher boxes;
        p.box()->setValue(8.0);
        p.page->on_btn_HeightContrlUpload_clicked();
        // A single refusal ends this transfer, and the kit is idle right after it.
        p.h->reply(uploadAck(PROTOCOL_FCS_MR, 28, 1));
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(boxes.texts, QStringList { "MsgUploadingMROLCParaFailed" });
        QCOMPARE(p.registry(), kBlock);
        // The typed 8.0 is gone: the registry still holds 0.35, which shows as 3.5.
        QCOMPARE(p.box()->value(), 3.5);
    }

    // The charts: which records move them and what they read (MR bytes 62, 31, 78, 87; QP 66,
    // 31, 84, 98).
    void charts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("moves");
        // Each vehicle follows one record kind, MR kind 0 and QP kind 4. The crossed rows feed the
        // other kind and expect the charts to stay still.
        QTest::newRow("MR kind 0") << 1 << 0 << true;
        QTest::newRow("MR kind 4") << 1 << 4 << false;
        QTest::newRow("QP kind 4") << 3 << 4 << true;
        QTest::newRow("QP kind 0") << 3 << 0 << false;
    }
    void charts()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(bool, moves);
        Page p(type);
        p.page->show();
        const bool qp = type == 3;
        // The block's place follows the kind, not the vehicle. In the crossed rows the values
        // therefore sit where that kind keeps its block, and the page has to ignore them because
        // of the kind.
        const int block = kind == 4 ? 8 : 339;
        // The expected figures follow from the scales: 25 in tenths is 2.5, −120 and −100 in
        // hundredths are −1.20 and −1.00, and throttle 101 is halved and shown as 50 without its
        // fraction.
        DispatchedTelemetryData d
            = record(kind, block, { { qp ? 66 : 62, 25 }, { 31, -120 }, { qp ? 84 : 78, -100 } }, qp ? 98 : 87, 101);
        p.page->onDispatchTelemetry(d);
        // Comparing the match with the flag covers both outcomes: a moving row must show exactly
        // this text and a still row must not.
        QCOMPARE(p.page->heightPanel()->vectorLabel()->text() == row("2.5", "-1.20", "-1.00"), moves);
        QCOMPARE(p.page->velThrPanel()->vectorLabel()->text() == row("-1.00", "-1.20", "50"), moves);
        QCOMPARE(p.page->heightPanel()->chart()->sampleCount(1) > 0, moves);
        QCOMPARE(p.page->velThrPanel()->chart()->sampleCount(3) > 0, moves);
        // A still row keeps the zero text. This is stricter than the check above, which would also
        // pass on a partly updated label.
        if (!moves) QCOMPARE(p.page->heightPanel()->vectorLabel()->text(), row("0.0", "0.00", "0.00"));
    }

    // Set on the velocity-throttle chart takes the typed bounds at once; on the height chart it
    // stores the span only, which the chart takes when its box is ticked and cleared.
    void deferredHeightSet()
    {
        Page p;
        TelemetryChartPanel* height = p.page->heightPanel();
        TelemetryChartPanel* velThr = p.page->velThrPanel();
        // The initial bounds are 5 and −5, a span of 10.
        QCOMPARE(height->span(), 10.0);
        QCOMPARE(velThr->span(), 10.0);
        for (TelemetryChartPanel* panel : { height, velThr }) {
            // 8 − (−4) = 12, which differs from the initial 10, so a chart that took the new span
            // can be told from one that did not.
            panel->maxEdit()->setText(QStringLiteral("8"));
            panel->minEdit()->setText(QStringLiteral("-4"));
            QTest::mouseClick(panel->setButton(), Qt::LeftButton);
            // Both panels store the span on the click. They differ in whether the chart's own
            // range follows, which is checked next.
            QCOMPARE(panel->span(), 12.0);
        }
        QCOMPARE(velThr->chart()->range(), 12.0);
        QCOMPARE(height->chart()->range(), 10.0);
        // The box has to go through both changes. The range is read after clearing, when the chart
        // is expected to have taken the stored 12.
        height->checkBox()->setChecked(true);
        height->checkBox()->setChecked(false);
        QCOMPARE(height->chart()->range(), 12.0);
    }

    // The layout: object name to class, sizes, initial texts and captions.
    void layout_data()
    {
        layouttest::addLayoutColumns();
        // Qt's marker for an unlimited size; a row that uses it as the maximum says that the
        // widget may grow in that direction.
        const int U = QWIDGETSIZE_MAX;
        QTest::newRow("page") << "MRHeightForm"
                              << "MRHeightForm" << QSize(0, 0) << QSize(U, U) << "";
        QTest::newRow("stack") << "stackedWidget"
                               << "QStackedWidget" << QSize(310, 0) << QSize(310, U) << "";
        QTest::newRow("group") << "group_HeightContrl"
                               << "ZuGroupBox" << QSize(290, 170) << QSize(290, U) << "GpbHeightContrl";
        QTest::newRow("help") << "btnHeightMsg"
                              << "QPushButton" << QSize(0, 25) << QSize(25, 25) << "";
        QTest::newRow("caption") << "LabHeightResp"
                                 << "QLabel" << QSize(91, 25) << QSize(150, 25) << "LabHeightResp";
        QTest::newRow("box") << "spinBox_HeightRespValue"
                             << "ZUDboubleSpinBox" << QSize(71, 25) << QSize(71, 25) << "";
        QTest::newRow("range") << "label_HeightRespRange"
                               << "QLabel" << QSize(60, 25) << QSize(60, 25) << "0~999.9";
        QTest::newRow("dot") << "label_HeightContrlDataIcon"
                             << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << "";
        for (const char* b : { "btn_HeightContrlDownload", "btn_HeightContrlUpload" })
            QTest::newRow(b) << b << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        QTest::newRow("separator") << "label"
                                   << "QLabel" << QSize(0, 2) << QSize(U, 2) << "";
        QTest::newRow("separator 2") << "label_2"
                                     << "QLabel" << QSize(0, 2) << QSize(U, 2) << "";
        // The two charts share one naming scheme, so HeightAngle and VelThr each give a set
        // button, two bounds, an auto box and two labels. Widgets with individual names follow
        // after the loop.
        for (const char* stem : { "HeightAngle", "VelThr" }) {
            const QString s = QLatin1String(stem);
            QTest::newRow(qPrintable(s + "/set")) << "pushButton_" + s + "_Set"
                                                  << "ZuPushbutton" << QSize(50, 25) << QSize(50, 25) << "BtnSet";
            QTest::newRow(qPrintable(s + "/max")) << "lineEdit_" + s + "MaxSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(U, U) << "5";
            QTest::newRow(qPrintable(s + "/min")) << "lineEdit_" + s + "MinSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(U, U) << "-5";
            QTest::newRow(qPrintable(s + "/auto"))
                << "checkBox_" + s << "QCheckBox" << QSize(0, 0) << QSize(U, U) << "CbxAuto";
            QTest::newRow(qPrintable(s + "/maxvalue")) << "label_" + s + "MaxValue"
                                                       << "QLabel" << QSize(0, 0) << QSize(U, U) << "0";
            QTest::newRow(qPrintable(s + "/maxcaption")) << "label_" + s + "OscRangeMax"
                                                         << "QLabel" << QSize(0, 0) << QSize(U, U) << "LabMax";
        }
        QTest::newRow("diff legend") << "label_DiffHeight"
                                     << "QLabel" << QSize(113, 0) << QSize(110, U) << "LabDiffHeight";
        // This spelling is the key the form itself sets, and it must match letter for letter. A
        // new page still shows it because retranslate has not been called yet.
        QTest::newRow("target legend") << "label_TargetVelocity"
                                       << "QLabel" << QSize(113, 0) << QSize(110, U) << "LabTargetVeloctiy";
        QTest::newRow("target legend 2") << "label_TargetVelocity2"
                                         << "QLabel" << QSize(113, 0) << QSize(110, U) << "LabTargetVelocity";
        QTest::newRow("throttle legend") << "label_Throttle"
                                         << "QLabel" << QSize(113, 0) << QSize(110, U) << "LabThrottle";
        QTest::newRow("height chart") << "widget_HeightInfoOscillogram"
                                      << "QWidget" << QSize(0, 110) << QSize(U, 150) << "";
    }
    void layout()
    {
        // Built anew for each row, so the check sees the page in its initial state, with the
        // form's own texts.
        Page p;
        KV_CHECK_LAYOUT_ROW(p.page);
    }

    // Window title, the target legend's two keys (the form's, then the page's), tab chain, the stack's page,
    // the help tip and the slots reached by name.
    void formContract()
    {
        Page p;
        QCOMPARE(p.page->windowTitle(), QStringLiteral("MsgMRHeightForm"));
        QCOMPARE(p.page->form()->label_TargetVelocity->text(), QStringLiteral("LabTargetVeloctiy"));
        // The order matters: the form's key can be read only before this call, because
        // retranslating replaces it with the page's key.
        p.page->retranslate();
        QCOMPARE(p.page->form()->label_TargetVelocity->text(), QStringLiteral("LabTargetVelocity"));
        QCOMPARE(p.page->form()->stackedWidget->currentIndex(), 0);
        const QStringList chain { "checkBox_HeightAngle", "lineEdit_HeightAngleMaxSet", "lineEdit_HeightAngleMinSet",
            "checkBox_VelThr", "lineEdit_VelThrMaxSet", "lineEdit_VelThrMinSet" };
        // The expected list is the chain shifted by one: six names give five successors.
        QCOMPARE(tabSuccessors(p.page, chain), chain.mid(1));
        QTest::mouseClick(p.page->form()->btn_HeightContrlDownload, Qt::LeftButton);
        QCOMPARE(p.h->last().id, 28);
        p.page->show();
        QTest::mouseClick(p.page->form()->btnHeightMsg, Qt::LeftButton);
        QVERIFY(p.page->helpTip().tip() && p.page->helpTip().tip()->isVisible());
        // Limits the height of the tip, so a help picture that grows past 230 pixels is noticed
        // here.
        QVERIFY(p.page->helpTip().tip()->height() <= 230);
        QVERIFY(p.page->helpTip().resourceName().startsWith(QStringLiteral(":/resources/mr_height_")));
        QVERIFY(QFile::exists(p.page->helpTip().resourceName()));
        // The signatures are matched as text at run time, so a renamed slot would go unnoticed by
        // the compiler. The parameter types are part of the match.
        KV_VERIFY_SLOTS(p.page,
            { "on_pushButton_HeightAngle_Set_clicked()", "on_pushButton_VelThr_Set_clicked()",
                "oncheckBoxHeightAngleClick(int)", "oncheckBoxVelThrClick(int)",
                "on_btn_HeightContrlUpload_clicked()" });
    }
};

KV_TEST(tst_MRHeight)
#include "tst_mrheight.moc"
