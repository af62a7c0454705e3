// The airspeed page: its form, requests, clamping, reply checks, batch steps and chart.
#include "datachartitem.h"
#include "formcontract.h"
#include "fwpages.h"
#include "kvtest.h"
#include "layoutrows.h"
#include "telemetrychartpanel.h"
#include "ui_fwairspeedform.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zuspinbox.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

// Lays the four floats out as the 16-byte block: KP at 0, KI at 4, the upper limit at 8 and the
// lower at 12. They are copied in the host's byte order. Only KP and KI have boxes on the page, so
// the last eight bytes serve to show that unshown data survives.
QByteArray airspeedBytes(float kp, float ki, float maxLimit, float minLimit)
{
    QByteArray b(16, '\0');
    const float v[4] = { kp, ki, maxLimit, minLimit };
    std::memcpy(b.data(), v, 16);
    return b;
}

// The numbers are the ones used in the data rows: 2 for the FW vehicle and 3 for QP. A fresh
// harness is made on each call, so page state does not pass from one test to the next, while the
// registry singleton is shared.
std::unique_ptr<Harness> airspeed(int type)
{
    return pageHarness<FWAirSpeedForm>(protocolTypeOf(type).value());
}

// The cast is unchecked, so it holds only for a harness that airspeed() made. The harness owns the
// page; the returned pointer must not be used after it is gone.
FWAirSpeedForm* pageOf(Harness& h)
{
    return static_cast<FWAirSpeedForm*>(h.page.get());
}

} // namespace

class tst_FWAirSpeed : public QObject {
    Q_OBJECT

private slots:
    // Message boxes would otherwise wait for a user. The answer is set once for the whole class
    // and presses Ok.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // The list of out-of-range values belongs to the singleton and outlives a page.
    // clampAndKeptBytes expects exactly one entry, so entries left by an earlier test would break
    // its count.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // Object name, class, size limits and initial text of the form's widgets.
    void layout_data()
    {
        // A row gives the object name, the class name, the smallest size, the largest size and the
        // text. QWIDGETSIZE_MAX is Qt's default maximum, so it stands for a side with no upper
        // limit.
        layouttest::addLayoutColumns();
        const int open = QWIDGETSIZE_MAX;
        QTest::newRow("page") << "FWAirSpeedForm"
                              << "FWAirSpeedForm" << QSize(0, 0) << QSize(open, open) << "";
        QTest::newRow("group") << "groupBox_AirSpeedPara"
                               << "ZuGroupBox" << QSize(0, 0) << QSize(open, open) << "GpbAirSpeedPara";
        QTest::newRow("kp caption") << "label_KpAirSpeed"
                                    << "QLabel" << QSize(0, 25) << QSize(open, 25) << "LabThrResCoeff";
        QTest::newRow("kp box") << "spinBox_KpAirSpeedValue"
                                << "ZUDboubleSpinBox" << QSize(80, 25) << QSize(80, 25) << "";
        QTest::newRow("ki caption") << "label_KIAirSpeed"
                                    << "QLabel" << QSize(0, 25) << QSize(open, 25) << "LabSSError";
        QTest::newRow("ki box") << "spinBox_KIAirSpeedValue"
                                << "ZUDboubleSpinBox" << QSize(80, 25) << QSize(80, 25) << "";
        QTest::newRow("help") << "btnDescMsgTip"
                              << "QPushButton" << QSize(25, 25) << QSize(25, 25) << "";
        QTest::newRow("dot") << "label_AirSpeedRxDataIcon"
                             << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << "";
        QTest::newRow("download") << "btn_AirSpeedParaDownload"
                                  << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        QTest::newRow("upload") << "btn_AirSpeedParaUpload"
                                << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        QTest::newRow("auto") << "cbxAir"
                              << "QCheckBox" << QSize(0, 25) << QSize(open, 30) << "CbxAuto";
        QTest::newRow("max edit") << "lineEdit_AirMaxSet"
                                  << "QLineEdit" << QSize(40, 25) << QSize(60, 30) << "40";
        QTest::newRow("min edit") << "lineEdit_AirMinSet"
                                  << "QLineEdit" << QSize(40, 25) << QSize(60, 30) << "0";
        QTest::newRow("set") << "btnAirSet"
                             << "ZuPushbutton" << QSize(45, 25) << QSize(50, 30) << "BtnSet";
        QTest::newRow("max value") << "label_AirMaxValue"
                                   << "QLabel" << QSize(0, 25) << QSize(open, 30) << "0";
        // The readout is rich text with one colour per value. The first two carry two decimals and
        // the third is a whole number, the same form that telemetry() expects once a record has
        // arrived.
        QTest::newRow("vector") << "label_AirSpeedThrVecValue"
                                << "QLabel" << QSize(80, 25) << QSize(80, 25)
                                << "[<FONT size=\"6pt\" COLOR=\"#FF0000\">0.00</FONT>, <FONT size=\"6pt\" "
                                   "COLOR=\"#00FF00\">0.00</FONT>, <FONT size=\"6pt\" COLOR=\"#0055FF\">0</FONT>]";
        QTest::newRow("target") << "label_TargetAirspeed"
                                << "QLabel" << QSize(0, 25) << QSize(open, open) << "LabTargetAirSpeed";
        QTest::newRow("throttle") << "label_Throttle"
                                  << "QLabel" << QSize(0, 25) << QSize(open, open) << "LabThrottle";
    }
    void layout()
    {
        FWAirSpeedForm page(nullptr, nullptr, QStringLiteral("no-such-kvconfig.xml"));
        KV_CHECK_LAYOUT_ROW(&page);
    }

    // Titles, hidden unit labels, tab order and the slots reached by name.
    void formContract()
    {
        FWAirSpeedForm page(nullptr, nullptr, QStringLiteral("no-such-kvconfig.xml"));
        QCOMPARE(page.windowTitle(), QStringLiteral("MsgFWAirSpeedForm"));
        QCOMPARE(page.form()->groupBox_AirSpeedPara->title(), QStringLiteral("GpbAirSpeedPara"));
        // isHidden() is used because the page is not shown here. A child of an unshown page is not
        // visible in any case, while isHidden() is true for a child only when it was hidden
        // explicitly.
        QVERIFY(page.form()->label_KpAirSpeedUnit->isHidden());
        QVERIFY(page.form()->label_KIAirSpeedUnit->isHidden());
        const QStringList order { "btn_AirSpeedParaDownload", "btn_AirSpeedParaUpload", "spinBox_KpAirSpeedValue",
            "spinBox_KIAirSpeedValue", "cbxAir", "lineEdit_AirMaxSet", "lineEdit_AirMinSet", "btnAirSet" };
        QCOMPARE(formtest::focusOrder(&page, order, 200), order);
        // These slots are looked up by their text signature at run time. Renaming one still
        // compiles, so this check is what notices that a button or a telemetry connection has lost
        // its target.
        KV_VERIFY_SLOTS(&page,
            { "on_btn_AirSpeedParaDownload_clicked()", "on_btn_AirSpeedParaUpload_clicked()", "on_btnAirSet_clicked()",
                "oncheckBoxAirClick(int)", "onDispatchTelemetry(DispatchedTelemetryData&)" });
        // The range labels keep their texts over a retranslation.
        auto h = airspeed(2);
        QLabel* rangeLabel = pageOf(*h)->form()->label_KpAirSpeedRange;
        QCOMPARE(rangeLabel->text(), QStringLiteral("0~99.99"));
        pageOf(*h)->retranslate();
        QCOMPARE(rangeLabel->text(), QStringLiteral("0~99.99"));
    }

    // The help tip: a page per language, 250 high, placed from the help button.
    void helpTip_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("zh_CN") << "zh_CN";
        QTest::newRow("en_US") << "en_US";
    }
    void helpTip()
    {
        QFETCH(QString, language);
        // The language is set before the harness is built, so the page is constructed with it and
        // picks the matching help resource.
        ZuKeldroInstance::instance()->setLanguage(language);
        auto h = airspeed(2);
        FWAirSpeedForm* page = pageOf(*h);
        page->show();
        // Placed from where the button lies once the shown page is laid out.
        QCoreApplication::processEvents();
        QCOMPARE(page->helpTip().resourceName(), QStringLiteral(":/resources/fw_airspeed_%1.html").arg(language));
        QVERIFY(QFile::exists(page->helpTip().resourceName()));
        page->form()->btnDescMsgTip->click();
        QVERIFY(page->helpTip().tip() && page->helpTip().tip()->isVisible());
        QCOMPARE(page->helpTip().tip()->height(), 250);
        const QPoint at = page->form()->btnDescMsgTip->pos();
        // The tip's right edge lies 500 to the right of the button's left edge, whatever the tip's
        // width. With the button at x 40 and a tip 520 wide, the tip starts at 40 + 500 - 520 =
        // 20.
        QCOMPARE(page->helpTip().tip()->x(), at.x() + 500 - page->helpTip().tip()->width());
        // The same button closes the tip, so a second click must hide it.
        page->form()->btnDescMsgTip->click();
        QVERIFY(page->helpTip().tip()->isHidden());
        // The language is held by the singleton, so it is put back for the tests that follow.
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("zh_CN"));
    }

    void requests_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("request");
        // The requests differ in the third byte only, which follows the vehicle. The last byte,
        // 0x32, is 50, the id that shortReplyFails answers.
        QTest::newRow("fw") << 2 << QByteArray::fromHex("fd021032");
        QTest::newRow("qp") << 3 << QByteArray::fromHex("fd023032");
    }
    void requests()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, request);
        auto h = airspeed(type);
        h->kit->startDownload(0);
        QCOMPARE(h->sent.size(), 1);
        QCOMPARE(h->sent.last(), request);
    }

    // KP 120.5 is shown as 99.99 and listed; it is stored and goes back as received, with the
    // unshown bytes.
    void clampAndKeptBytes()
    {
        // KP is above the box's limit of 99.99 while KI at 0.5 is within range, so exactly one
        // entry may appear in the list. The limits 31.25 and -7.5 have no spin box and must come
        // back from the kept bytes.
        auto h = airspeed(2);
        const QByteArray received = airspeedBytes(120.5f, 0.5f, 31.25f, -7.5f);
        h->download(0, { received });
        QCOMPARE(pageOf(*h)->form()->spinBox_KpAirSpeedValue->value(), 99.99);
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->size(), 1);
        QVERIFY(
            ZuKeldroInstance::instance()->getOverRangedParaInfo()->first().endsWith(QLatin1String("LabThrResCoeff")));
        int size = 0;
        const uchar* stored = ZuKeldroInstance::instance()->paraManage.getParaData(h->kit->registryKey(0), size);
        // The registry must hold 120.5 and not the 99.99 on screen. Storing the clamped number
        // would change the controller's setting on the next upload although nobody edited it.
        QCOMPARE(size, 16);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(stored), 16), received);
        const QList<QByteArray> up = h->upload(0);
        QCOMPARE(up.size(), 1);
        QCOMPARE(up[0], received);
    }

    // A reply one byte short ends the download red and idle, the values unchanged.
    void shortReplyFails()
    {
        auto h = airspeed(3);
        // A good reply comes first, so there are known values to keep. The wait of two flash
        // periods lets its flash end; otherwise the dot could still be flashing from the success
        // when the failure is checked.
        h->download(0, { airspeedBytes(1.5f, 2.5f, 0, 0) });
        QTest::qWait(2 * ZuTwinkleLabel::kFlashMs);
        // The spy is made after the good download, so the single signal it counts belongs to the
        // short reply.
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startDownload(0);
        // All four values are 9 and differ from what is on screen, so a reply applied in part
        // would show as a KP of 9 where 1.5 is expected.
        h->reply(downloadReply(PROTOCOL_FCS_QP, 50, airspeedBytes(9, 9, 9, 9).left(15)));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(int(h->kit->state()), int(PARA_TRANS_IDLE));
        auto* dot = h->page->findChild<ZuTwinkleLabel*>(QStringLiteral("label_AirSpeedRxDataIcon"));
        QVERIFY(dot->isFlashing());
        QCOMPARE(dot->currentColor(), QColor(Qt::red));
        QCOMPARE(pageOf(*h)->form()->spinBox_KpAirSpeedValue->value(), 1.5);
    }

    // The structure is shared with another page: registry bytes this page never filled itself
    // (KP, KI 0 on screen) are not sent.
    void sharedStructureNeedsOwnFill()
    {
        auto h = airspeed(2);
        const QByteArray other = airspeedBytes(3.5f, 1.25f, 20, 5);
        // Writes the registry directly, as another page using the same structure would, and so
        // bypasses this page's own download. The page still shows zeros, and sending from that
        // state could overwrite the real values.
        ZuKeldroInstance::instance()->paraManage.setParaData(
            h->kit->registryKey(0), reinterpret_cast<const uchar*>(other.constData()), other.size());
        BoxCatcher boxes;
        h->kit->startUpload(0);
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgMustSyncDataFirst") });
        // Once the page has received the block itself, the same upload is allowed. value(0) gives
        // an empty array when nothing was sent, so that case fails the comparison instead of
        // reading past the list.
        h->download(0, { other });
        QCOMPARE(h->upload(0).value(0), other);
    }

    // A second batch step runs again.
    void secondBatchStepRunsAgain()
    {
        auto h = airspeed(2);
        h->kit->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        // The flag selects the direction, true for download. This page has a single structure and
        // so a single step, number 0.
        QCOMPARE(h->kit->taskStepCount(true), 1);
        QVERIFY(h->kit->startTaskStep(true, 0));
        // No reply arrives between the two starts. The step must still send its request again,
        // byte for byte the same, and not be refused because a download is open.
        QVERIFY(h->kit->startTaskStep(true, 0));
        QCOMPARE(h->sent.size(), 2);
        QCOMPARE(h->sent[0], h->sent[1]);
    }

    // The chart values of each vehicle, in their colours; other kinds change nothing.
    void telemetry_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("plotted");
        // Kind 8 is plotted for the FW vehicle and kind 4 for QP. The other rows, including each
        // vehicle given the other's kind, must leave readout and chart alone.
        QTest::newRow("fw base") << 2 << 8 << true;
        QTest::newRow("fw ext 9") << 2 << 9 << false;
        QTest::newRow("fw ext 10") << 2 << 10 << false;
        QTest::newRow("fw ext 11") << 2 << 11 << false;
        QTest::newRow("fw qp kind") << 2 << 4 << false;
        QTest::newRow("qp base") << 3 << 4 << true;
        QTest::newRow("qp fw kind") << 3 << 8 << false;
    }
    void telemetry()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(bool, plotted);
        auto h = airspeed(type);
        FWAirSpeedForm* page = pageOf(*h);
        page->show(); // the chart keeps as many samples as its width holds
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QString before = page->form()->label_AirSpeedThrVecValue->text();
        DispatchedTelemetryData d;
        d.updateKind = kind;
        // memcpy is used because a value may start at an odd offset, such as 35, where writing
        // through a quint16 pointer would be misaligned.
        auto put16 = [](quint8* block, int at, quint16 v) { std::memcpy(block + at, &v, 2); };
        auto* fw = d.fw.hfRecord;
        auto* qp = d.qp.hfRecord;
        // Both vehicles' blocks get the same values whatever the row's type. A page that ignored
        // the kind would therefore find plausible data and plot it, which the unplotted rows would
        // catch.
        put16(fw, 72, 2550);
        put16(fw, 35, 2400);
        fw[81] = 171;
        put16(qp, 78, 2550);
        put16(qp, 35, 2400);
        qp[94] = 171;
        page->onDispatchTelemetry(d);
        const QString shown = page->form()->label_AirSpeedThrVecValue->text();
        if (!plotted) {
            QCOMPARE(shown, before);
            QCOMPARE(page->chartPanel()->chart()->sampleCount(1), 0);
            return;
        }
        // The two 16-bit values are hundredths: 2550 gives 25.50 and 2400 gives 24.00. The
        // throttle byte counts halves, so 171 / 2 gives 85 with the remainder dropped.
        QCOMPARE(shown,
            QStringLiteral("[<FONT size=\"6pt\" COLOR=\"#FF0000\">25.50</FONT>, <FONT size=\"6pt\" "
                           "COLOR=\"#00FF00\">24.00</FONT>, <FONT size=\"6pt\" COLOR=\"#0055FF\">85</FONT>]"));
        QCOMPARE(page->chartPanel()->chart()->sampleCount(3), 1);
        // The throttle byte is halved by integer division, also in the chart's extremes.
        QCOMPARE(page->chartPanel()->maxValueLabel()->text(), QStringLiteral("85"));
    }

    // The auto box disables the two edits only; Set applies the typed range while it is ticked.
    void autoBoxAndSet()
    {
        auto h = airspeed(2);
        FWAirSpeedForm* page = pageOf(*h);
        Ui::FWAirSpeedForm* ui = page->form();
        ui->cbxAir->setChecked(true);
        QVERIFY(!ui->lineEdit_AirMaxSet->isEnabled());
        QVERIFY(!ui->lineEdit_AirMinSet->isEnabled());
        // The Set button stays usable while the box is ticked. This differs from the yaw chart of
        // the attitude page, where ticking the box disables Set as well.
        QVERIFY(ui->btnAirSet->isEnabled());
        // setText() works on a disabled edit, so the test can change the range that a user could
        // not type at this moment.
        ui->lineEdit_AirMaxSet->setText(QStringLiteral("30"));
        ui->lineEdit_AirMinSet->setText(QStringLiteral("10"));
        ui->btnAirSet->click();
        // The span is maximum minus minimum, 30 - 10 = 20. The form starts with 40 and 0, a span
        // of 40, so 20 shows that the new texts were read.
        QCOMPARE(page->chartPanel()->span(), 20.0);
        QCOMPARE(page->chartPanel()->chart()->range(), 20.0);
    }
};

KV_TEST(tst_FWAirSpeed)
#include "tst_fwairspeed.moc"
