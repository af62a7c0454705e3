// The taxi take-off page: the seven shown members over the registry's bytes, the download that
// waits on after a wrong size, the acknowledgements, the three charts and the form.
#include "fwpages.h"
#include "kvtest.h"
#include "layoutrows.h"
#include "logtail.h"
#include "paraconformancesuite.h"
#include "telemetrychartpanel.h"
#include "ui_zutaxiingtakeoffform.h"
#include "zulabels.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTranslator>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

// Tests the take-off page without a container or simulator: a harness holds the page, hands it
// replies and keeps the requests it sends. Most tests build a Page, feed it a 36-byte block or a
// telemetry record, and read the boxes, labels, registry or sent bytes. The parameter registry and
// the list of over-range texts belong to a process-wide instance, so the first is reset with each
// Page and the second before each test. The caption test builds its harness directly, because it
// covers the landing page as well.
const QString kTakeOffKey = QString::fromLatin1(zucat::kKeyPrefix) + QStringLiteral("FWTakeOffCtrlPara");

// Nine floats: YokeToLineErrLimit 7.5, TaxiPitch 2, PullCAS 18, ClimbHeight 30, ClimbPitch 8,
// KP_L 1.25, SteeringAngleLimit 35, KPRudder 0.8, Wheelbase 1.1.
QByteArray takeOff(float taxiPitch = 2.f)
{
    // Each float takes four bytes, 36 in all. YokeToLineErrLimit at bytes 0-3 and KPRudder at
    // 28-31 have no box on the page; the seven others do.
    const float v[9] = { 7.5f, taxiPitch, 18.f, 30.f, 8.f, 1.25f, 35.f, 0.8f, 1.1f };
    return QByteArray(reinterpret_cast<const char*>(v), sizeof v);
}

// Keeps the outcome of each step as a word and ignores the other arguments. Comparing the whole
// list also catches a report that is missing or comes twice.
class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64, bool, bool succeeded) override
    {
        reports << (succeeded ? QStringLiteral("ok") : QStringLiteral("failed"));
    }
    QStringList reports;
};

struct Page {
    // Members are initialised in the order they are declared, and each of these reads the one
    // before: page comes out of h, and ui out of page. Reordering the declarations would read a
    // pointer that is not set yet. The static_cast holds because the harness was made for this
    // very class.
    Page()
        : h(pageHarness<ZuTaxiingTakeOffForm>(PROTOCOL_FCS_FW))
        , page(static_cast<ZuTaxiingTakeOffForm*>(h->page.get()))
        , ui(page->form())
    {
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_FW);
    }
    // Owns the page; the two raw pointers below are valid only as long as it lives.
    std::unique_ptr<Harness> h;
    ZuTaxiingTakeOffForm* page;
    Ui::ZuTaxiingTakeOffForm* ui;
};

// Fills the same fields whatever the kind, so a test can show that the kind alone decides whether
// the page takes the record in.
DispatchedTelemetryData record(int kind, quint8 rudder)
{
    DispatchedTelemetryData d {};
    d.updateKind = kind;
    // Copies bytes instead of writing through a qint16 pointer, since offset 33 below is odd.
    auto put = [&d](int at, qint16 v) { std::memcpy(d.fw.hfRecord + at, &v, 2); };
    put(62, 125); // lateral offset 12.5
    put(64, -250); // lateral offset velocity -2.50
    put(66, 55); // target turn rate 5.5
    put(33, -15); // current turn rate -1.5
    put(54, 42); // target roll 4.2
    d.fw.hfRecord[80] = rudder;
    return d;
}

} // namespace

class tst_FWTaxiTakeOff : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // Qt Test calls this before each test function and each data row. The list outlives a page,
    // and clampsTaxiPitch compares all of it, so a text left by an earlier row would make that
    // test fail.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // TaxiPitch -2 under the default range: 0 in the box and one over-range text; the page copy,
    // the registry and the upload keep -2.
    void clampsTaxiPitch()
    {
        Page p;
        p.h->download(0, { takeOff(-2.f) });
        // The box starts at 0, so -2 is pulled up to 0.
        QCOMPARE(p.ui->spinBox_TaxiPitchValue->value(), 0.0);
        // Shown clamped; the page copy, the registry and the upload keep what came.
        QCOMPARE(p.h->kit->pageCopy(0), takeOff(-2.f));
        QByteArray stored(36, '\0');
        QVERIFY(ZuKeldroInstance::instance()->paraManage.copyParaData(
            kTakeOffKey, reinterpret_cast<uchar*>(stored.data()), 36));
        QCOMPARE(stored, takeOff(-2.f));
        // An upload that sent nothing gives an empty array through value(0), which fails the
        // comparison. Writing the shown 0 back would alter the controller's value though nobody
        // had edited it.
        QCOMPARE(p.h->upload(0).value(0), takeOff(-2.f));
        // Compares the whole list, so a second text for the same value would fail too.
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(),
            QStringList { QStringLiteral("MsgTaxiingTakeOffForm \u25B8 GpbLateralOffsetCtrlPara:LabTaxiPitch") });
    }

    // Only the taxi pitch edited: the upload carries the registry's bytes 0-3 and 28-31.
    void uploadKeepsCarriedMembers()
    {
        Page p;
        p.h->download(0, { takeOff() });
        p.ui->spinBox_TaxiPitchValue->setValue(3.5);
        const QByteArray sent = p.h->upload(0).value(0);
        QCOMPARE(sent.size(), 36);
        // 3.5 has an exact float form, so the double from the box arrives without rounding and can
        // be compared exactly.
        QCOMPARE(floatAt(sent, 4), 3.5f);
        QCOMPARE(sent.left(4), takeOff().left(4));
        QCOMPARE(sent.mid(28, 4), takeOff().mid(28, 4));
        // Bytes 8-27 are five members that have boxes but were not edited, from PullCAS to
        // SteeringAngleLimit; they too must go out as they came.
        QCOMPARE(sent.mid(8, 20), takeOff().mid(8, 20));
    }

    // A 20-byte reply logs the failure and flashes red; the page waits on, and a later 36-byte
    // reply is applied without a new request.
    void wrongSizeThenRight()
    {
        Page p;
        LogTail log;
        p.ui->btn_ParaDownload->click();
        QCOMPARE(p.h->sent.size(), 1);
        // Twenty bytes are the first five floats, a reply with the right id and the wrong length.
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 54, takeOff().left(20)));
        QCOMPARE(p.h->kit->state(), PARA_TRANS_DOWNLOAD);
        QCOMPARE(p.ui->label_RxDataIcon->currentColor(), QColor(Qt::red));
        QVERIFY(log.text().contains(QStringLiteral("Failed to download Taxiing TakeOff parameter[Manual]")));
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 54, takeOff()));
        // Still the one request from the click: the right reply was taken because the page had
        // stayed in its download state.
        QCOMPARE(p.h->sent.size(), 1);
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(p.ui->spinBox_PullCASValue->value(), 18.0);
        // 1.1f widened to double is about 1.10000002, further from 1.1 than QCOMPARE allows for
        // doubles. The match rests on the box rounding to its decimals.
        QCOMPARE(p.ui->spinBox_WheelBaseValue->value(), 1.1);
        QVERIFY(log.text().contains(QStringLiteral("Download Taxiing TakeOff parameter[Manual]")));
    }

    // Acknowledgements in a batch: accepted, refused, and one that does not parse (a failure).
    void acknowledgements_data()
    {
        QTest::addColumn<int>("kind"); // 0 accepted, 1 refused, 2 unusable
        QTest::addColumn<QString>("report");
        QTest::newRow("accepted") << 0 << "ok";
        QTest::newRow("refused") << 1 << "failed";
        QTest::newRow("unusable") << 2 << "failed";
    }
    void acknowledgements()
    {
        QFETCH(int, kind);
        QFETCH(QString, report);
        Page p;
        p.h->download(0, { takeOff() });
        Owner owner;
        DownUpTaskProxy proxy(&owner);
        // The handler and the mode are in place before the step begins, so that its outcome is
        // reported to the owner and not handled as a manual upload.
        p.page->setTaskHandler(&proxy);
        p.page->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        proxy.beginStep();
        BoxCatcher boxes;
        QVERIFY(p.page->startTaskStep(false, 0));
        QCOMPARE(p.h->last().id, 54);
        // The status is 0, the same as in the accepted row, so the foreign vehicle type is the one
        // thing that can turn this into a failure.
        if (kind == 2) {
            p.h->reply(uploadAck(PROTOCOL_FCS_QP, 54, 0)); // another vehicle type's
        } else {
            // The row's kind doubles as the status byte: 0 is reported as ok, 1 as failed.
            p.h->reply(uploadAck(PROTOCOL_FCS_FW, 54, quint8(kind)));
        }
        QCOMPARE(owner.reports, QStringList { report });
        // Within a batch even a failure raises no message box; the owner's report is the only
        // notice checked here.
        QVERIFY(boxes.texts.isEmpty());
        // The proxy and the owner are declared after the page and so are destroyed before it.
        // Clearing the handler keeps the page from holding a pointer to a dead proxy.
        p.page->setTaskHandler(nullptr);
        p.page->setTaskMode(DOWNUP_TASK_MANUAL);
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
    }

    // The rudder is the byte less 100, shown as a whole number.
    void rudder_data()
    {
        // The byte is unsigned: 255 less 100 is 155, where a signed reading would take it as -1
        // and show -101.
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("centre") << 100 << "0";
        QTest::newRow("zero") << 0 << "-100";
        QTest::newRow("full") << 255 << "155";
    }
    void rudder()
    {
        QFETCH(int, raw);
        QFETCH(QString, shown);
        Page p;
        p.page->show(); // readouts are set on screen
        DispatchedTelemetryData d = record(8, quint8(raw));
        p.page->onDispatchTelemetry(d);
        // Target, current and rudder in that order, each in its own colour: the raw 55 and -15
        // become 5.5 and -1.5, in tenths.
        QCOMPARE(p.ui->label_TurnRateRUDVecValue->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">5.5</FONT>, <FONT COLOR=\"#00FF00\">-1.5</FONT>, "
                           "<FONT COLOR=\"#AA55FF\">%1</FONT>]")
                .arg(shown));
        // The velocity counts in hundredths, so -250 reads -2.50 with two decimals, while the
        // offset's 125 is in tenths and reads 12.5.
        QCOMPARE(p.ui->label_LineErrVecValue->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">12.5</FONT>, <FONT COLOR=\"#00FF00\">-2.50</FONT>, "
                           "<FONT COLOR=\"#AA55FF\">5.5</FONT>]"));
        QCOMPARE(p.ui->label_TurnRateRollVecValue->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">5.5</FONT>, <FONT COLOR=\"#00FF00\">-1.5</FONT>, "
                           "<FONT COLOR=\"#AA55FF\">4.2</FONT>]"));
    }

    // Records of any other kind change no readout.
    void otherKindsIgnored_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : { 0, 4, 9, 10 })
            QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }
    void otherKindsIgnored()
    {
        QFETCH(int, kind);
        Page p;
        // Read before the record arrives, so the test does not depend on what an untouched readout
        // says.
        const QString before = p.ui->label_LineErrVecValue->text();
        DispatchedTelemetryData d = record(kind, 150);
        p.page->onDispatchTelemetry(d);
        QCOMPARE(p.ui->label_LineErrVecValue->text(), before);
        QCOMPARE(p.ui->label_TurnRateRUDMaxValue->text(), QStringLiteral("0"));
    }

    // Each chart's check box disables its edits and its Set button.
    void chartBoxes_data()
    {
        // The enum travels as an int, which needs no metatype declaration, and is cast back in the
        // test.
        QTest::addColumn<int>("chart");
        QTest::newRow("line error") << int(ZuTaxiingTakeOffForm::LineErr);
        QTest::newRow("roll") << int(ZuTaxiingTakeOffForm::TurnRateRoll);
        QTest::newRow("rudder") << int(ZuTaxiingTakeOffForm::TurnRateRud);
    }
    void chartBoxes()
    {
        QFETCH(int, chart);
        Page p;
        TelemetryChartPanel* c = p.page->chart(ZuTaxiingTakeOffForm::Chart(chart));
        QVERIFY(c);
        QVERIFY(c->missing().isEmpty());
        // Kept to show at the end that switching the box on and off again leaves the chart's span
        // where it was.
        const double span = c->span();
        c->checkBox()->setChecked(true);
        QVERIFY(!c->maxEdit()->isEnabled());
        QVERIFY(!c->minEdit()->isEnabled());
        QVERIFY(!c->setButton()->isEnabled());
        c->checkBox()->setChecked(false);
        QVERIFY(c->setButton()->isEnabled());
        QCOMPARE(c->span(), span);
    }

    void layout_data()
    {
        layouttest::addLayoutColumns();
        // Qt's default maximum widget size, meaning that no upper limit is set.
        const QSize none(16777215, 16777215);
        QTest::newRow("group") << "groupBox_LineErrCtrlPara"
                               << "ZuGroupBox" << QSize(0, 0) << none << "GpbLateralOffsetCtrlPara";
        // Each stem makes two rows, one for the box and one for the range label: WheelBase gives
        // spinBox_WheelBaseValue and label_WheelBaseRange. Equal minimum and maximum sizes mean
        // that the box is fixed at 60 by 25.
        for (const char* stem :
            { "SteerAngleLimit", "WheelBase", "TaxiPitch", "PullCAS", "ClimbPitch", "ClimbHeight", "LineKP" }) {
            QTest::newRow(stem) << QStringLiteral("spinBox_%1Value").arg(QLatin1String(stem)) << "ZUDboubleSpinBox"
                                << QSize(60, 25) << QSize(60, 25) << QString();
            QTest::newRow(qPrintable(QStringLiteral("%1 range").arg(QLatin1String(stem))))
                << QStringLiteral("label_%1Range").arg(QLatin1String(stem)) << "QLabel" << QSize(62, 25) << none
                << "0~99.99";
        }
        // With no translator installed the label shows its text key, so the row expects LabDeg and
        // not a degree sign.
        QTest::newRow("degrees") << "label_TaxiPitchUnit"
                                 << "QLabel" << QSize(25, 25) << QSize(25, 25) << "LabDeg";
        QTest::newRow("metres") << "label_WheelBaseUnit"
                                << "QLabel" << QSize(25, 25) << QSize(25, 25) << "m";
        QTest::newRow("dot") << "label_RxDataIcon"
                             << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << QString();
        QTest::newRow("download") << "btn_ParaDownload"
                                  << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << QString();
        // The bound edits hold "-100" in full.
        QTest::newRow("rudder max") << "lineEdit_TurnRateRUDMaxSet"
                                    << "QLineEdit" << QSize(42, 25) << QSize(60, 30) << "100";
        QTest::newRow("roll min") << "lineEdit_TurnRateRollMinSet"
                                  << "QLineEdit" << QSize(42, 25) << QSize(60, 30) << "-50";
        QTest::newRow("line set") << "pushButton_LineErr_Set"
                                  << "ZuPushbutton" << QSize(50, 25) << QSize(50, 30) << "BtnSet";
    }
    void layout()
    {
        Page p;
        KV_CHECK_LAYOUT_ROW(p.page);
    }

    // In Chinese the captions of both taxi pages stand on one line at the width the page has in
    // a 1000 px window: a caption without spaces must not break inside its words.
    void chineseCaptionsOnOneLine_data()
    {
        // Chooses the page class, so that one test body serves both pages.
        QTest::addColumn<bool>("landing");
        QTest::addColumn<QString>("label");
        for (const char* stem :
            { "SteerAngleLimit", "WheelBase", "TaxiPitch", "PullCAS", "ClimbPitch", "ClimbHeight", "LineKP" })
            QTest::addRow("take-off %s", stem) << false << QStringLiteral("label_%1").arg(QLatin1String(stem));
        for (const char* stem : { "LandVel", "SlopeToDropHeightTh", "RelAltimeterSignalTh" })
            QTest::addRow("landing %s", stem) << true << QStringLiteral("label_%1").arg(QLatin1String(stem));
    }
    void chineseCaptionsOnOneLine()
    {
        QFETCH(bool, landing);
        QFETCH(QString, label);
        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm")));
        // installTranslator takes no ownership; the translator is a local and has to live until it
        // is removed below.
        QCoreApplication::installTranslator(&chinese);
        auto h = landing ? pageHarness<ZuTaxiingLandingForm>(PROTOCOL_FCS_FW)
                         : pageHarness<ZuTaxiingTakeOffForm>(PROTOCOL_FCS_FW);
        static_cast<ZuParaPage*>(h->page.get())->retranslate();
        h->page->resize(760, 560);
        h->page->show();
        // Lets the pending layout work run; before that the label may not have its final width.
        QCoreApplication::processEvents();
        auto* caption = h->page->findChild<QLabel*>(label);
        QVERIFY(caption);
        const QString text = caption->text();
        // The width the text needs on a single line, whatever wrapping the label would do; the
        // space is taken without the label's frame and margins.
        const int needed = caption->fontMetrics().horizontalAdvance(text);
        const int width = caption->contentsRect().width();
        // Hiding the page and removing the translator come before the checks, because a failing
        // QVERIFY2 returns from the function at once and would skip them.
        h->page->hide();
        QCoreApplication::removeTranslator(&chinese);
        // A text equal to the object name or starting with Lab, such as LabTaxiPitch, is an
        // untranslated key. Without this check the width of the key would be measured and could
        // pass for a caption that has no translation.
        QVERIFY2(text != label && !text.startsWith(QLatin1String("Lab")), qPrintable(text));
        QVERIFY2(
            needed <= width, qPrintable(QStringLiteral("%1: %2 px wide, needs %3").arg(text).arg(width).arg(needed)));
    }

    // The help tip: toggled by its button, hidden by a language change.
    void helpTip()
    {
        Page p;
        p.page->show();
        p.ui->btnDescMsgTip->click();
        QVERIFY(p.page->helpTip().tip()->isVisible());
        QCOMPARE(p.page->helpTip().tip()->height(), 200);
        p.page->retranslate();
        QVERIFY(!p.page->helpTip().tip()->isVisible());
        // The expected name is built from the instance's current language, so the test holds
        // whichever language is set.
        QCOMPARE(p.page->helpTip().resourceName(),
            QStringLiteral(":/resources/fw_taxiingtakeoff_%1.html").arg(ZuKeldroInstance::instance()->getLanguage()));
    }
};

KV_TEST(tst_FWTaxiTakeOff)
#include "tst_fwtaxitakeoff.moc"
