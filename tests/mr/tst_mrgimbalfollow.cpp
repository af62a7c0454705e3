// The gimbal-follow page: the two sensitivities in hundredths in integer boxes (received bytes
// kept when nobody edits them), the speed limit, the timed transfer, the charts and the layout.
#include "datachartitem.h"
#include "kvtest.h"
#include "mrpages.h"
#include "paraconformancesuite.h"
#include "telemetrychartpanel.h"
#include "ui_zumrgimbalfollowform.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zuresources.h"
#include "zuspinbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace paratest;
using namespace mrtest;

namespace {

// KP1, KP2, KI, VelLimit, LosTh0, LosTh1, AngRateTh, then TargetVelCal and RemoteMode.
QByteArray track(float kp1, float kp2 = 0.5f, float limit = 8.f)
{
    // Seven floats take 28 bytes and the two single bytes bring the block to 30: KP1 at 0–3, KP2
    // at 4–7, the limit at 12–15. The fields no test varies still hold distinct non-zero values,
    // so one that is lost or swapped shows up when whole blocks are compared.
    QByteArray b = floats({ kp1, kp2, 0.07f, limit, 1.5f, 2.5f, 3.5f });
    b.append(char(1)).append(char(2));
    return b;
}

// The harness owns the page and the raw pointer only borrows it. The members must stay in this
// order: they are initialised as declared, and the page pointer is read out of the harness.
struct Page {
    explicit Page(const QString& kvconfig = QString())
        : h(paratest::pageHarness<ZuMRGimbalFollowForm>(PROTOCOL_FCS_MR, kvconfig))
        , page(qobject_cast<ZuMRGimbalFollowForm*>(h->page.get()))
    {
        // The instance is shared by the whole process, so a structure stored by an earlier test
        // would otherwise count as this page's data. needsData depends on starting without one.
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_MR);
    }
    QSpinBox* kp1() const { return page->form()->spinBox_MRGTCKP1Value; }
    QSpinBox* kp2() const { return page->form()->spinBox_MRGTCKP2Value; }
    // The bytes held for the kit's first structure. Tests compare these rather than the boxes,
    // because a box shows a rounded or clamped value.
    QByteArray registry() const { return stored(*h, 0); }
    std::unique_ptr<Harness> h;
    ZuMRGimbalFollowForm* page;
};

} // namespace

class tst_MRGimbalFollow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvInitWidgetResources();
        // Answers message boxes with Ok, so that a modal box does not halt an unattended run.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    // Qt Test calls this before each data row too. The list of over-range fields lives in the
    // shared instance, and downloadedValues compares it whole, so leftovers from the previous row
    // would fail the next.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // A download shows the gains × 100 rounded half away from zero; every gain keeps its
    // received bytes, one beyond the box shows the limit and is named once;
    // a gain that is not a number is taken as it came, its box saying so and the field named.
    void downloadedValues_data()
    {
        QTest::addColumn<float>("wire");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("shown");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QStringList>("texts");
        // The expected entry reads form, arrow, group, colon, caption. Rows that stay within 0 to
        // 100 expect an empty list instead.
        const QStringList named { "MsgMRGimbalFollowForm \u25B8 GpbFollowMePara:LabPosSensitive" };
        QTest::newRow("0.35") << 0.35f << true << 35 << 0.35f << QStringList();
        // 0.125 × 100 = 12.5 shows as 13. Reading the gain back from the box would give 0.13,
        // which is why the received bytes have to be kept.
        QTest::newRow("0.125 keeps its bytes") << 0.125f << true << 13 << 0.125f << QStringList();
        // 150 is past the box's limit of 100, so the box shows 100 while the registry keeps 1.5.
        QTest::newRow("1.5") << 1.5f << true << 100 << 1.5f << named;
        QTest::newRow("1e10") << 1e10f << true << 100 << 1e10f << named;
        QTest::newRow("-3") << -3.f << true << 0 << -3.f << named;
        // The box holds 0 here, which is also a valid gain, so the value alone cannot tell the two
        // apart. The test therefore asks the box whether it is showing that there is no number.
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << true << 0
                             << std::numeric_limits<float>::quiet_NaN()
                             << QStringList {
                                    "MsgMRGimbalFollowForm \u25B8 GpbFollowMePara:LitNotANumberEntry LabPosSensitive"
                                };
    }
    void downloadedValues()
    {
        QFETCH(float, wire);
        QFETCH(bool, taken);
        QFETCH(int, shown);
        QFETCH(float, stored);
        QFETCH(QStringList, texts);
        Page p;
        // Request and reply are separate calls here, so the state can be checked after exactly one
        // reply. Idle means this reply was accepted; a rejected one leaves the kit downloading, as
        // shortReplyAskedAgain shows.
        p.h->kit->startDownload(0);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 455, track(wire)));
        QCOMPARE(p.h->kit->state() == PARA_TRANS_IDLE, taken);
        QCOMPARE(p.kp1()->value(), shown);
        // A cross-cast: the accessor returns a plain QSpinBox, while the no-number display is a
        // separate base of the real box. A box without that base would give a null pointer here.
        QCOMPARE(dynamic_cast<ZuNoNumberShowing*>(p.kp1())->showsNoNumber(), std::isnan(stored));
        // Compares the four raw bytes of KP1 instead of floats, because NaN never equals itself
        // and a float comparison would fail that row.
        if (taken) QCOMPARE(p.registry().left(4), track(wire).left(4));
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), texts);
    }

    // Typing 40 sends 0.40 in bytes 0–3, KP2 and the limit from their boxes, bytes 8–11 and
    // 16–29 as last read; an untouched 0.125 goes back as 0.125.
    void uploadSendsEditAndKeepsTheRest()
    {
        Page p;
        p.h->download(0, { track(0.125f) });
        // With no edit the block must return bit for bit. A gain rebuilt from the box's 13 would
        // go out as 0.13 and fail. value(0) yields an empty array if nothing was sent, so the
        // comparison fails instead of reading past the list.
        QCOMPARE(p.h->upload(0).value(0), track(0.125f));
        p.kp1()->setValue(40);
        const QByteArray sent = p.h->upload(0).value(0);
        // 40 / 100 = 0.40 replaces KP1 alone. The comparison covers all 30 bytes, so it also
        // catches a change to any neighbouring field.
        QCOMPARE(sent, track(0.40f));
    }

    // VelSensitive configured 0 to 500 (box units): a downloaded 3.2 shows 320 unchanged while
    // PosSensitive keeps its default 0 to 100.
    void rangeInBoxUnits()
    {
        // Declared before the page and so destroyed after it: the directory and the configuration
        // file in it last as long as the page does.
        QTemporaryDir dir;
        const QString kv = writeRangeConfig(dir.path(), QStringLiteral("MRGimbalFollowForm"), QString(),
            QStringLiteral("VelSensitive"), QStringLiteral("500"), QStringLiteral("0"), QStringLiteral("1"));
        // An empty path is also the default argument of Page, so a failed write would quietly
        // build a page with default ranges. Stopping here makes the cause plain.
        QVERIFY(!kv.isEmpty());
        Page p(kv);
        QCOMPARE(p.kp2()->maximum(), 500);
        QCOMPARE(p.kp1()->maximum(), 100);
        QCOMPARE(p.page->findChild<QLabel*>(QStringLiteral("label_MRGTCKP2Range"))->text(), QStringLiteral("0~500"));
        // 3.2 × 100 = 320 lies inside the configured 500, but would be clamped and named under the
        // default limit of 100.
        p.h->download(0, { track(0.5f, 3.2f) });
        QCOMPARE(p.kp2()->value(), 320);
        // Byte 4 is where KP2 starts. The exact comparison holds because the received bytes are
        // stored, not 320 divided back.
        QCOMPARE(floatAt(p.registry(), 4), 3.2f);
        QVERIFY(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty());
    }

    // A 28-byte reply is a failure and 455 is asked again; four failures end the transfer.
    void shortReplyAskedAgain()
    {
        Page p;
        // The spy counts finished transfers, not failed attempts. The signal's third argument,
        // read below with at(2), tells whether the transfer succeeded.
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.h->kit->startDownload(0);
        QCOMPARE(p.h->timer->lastMs, 1000);
        // Cutting to 28 bytes removes just the two trailing single bytes. All seven floats are
        // intact, so the reply can only be rejected for its length.
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 455, track(0.35f).left(28)));
        QCOMPARE(p.h->sent.size(), 2);
        QCOMPARE(p.h->last().id, 455);
        QCOMPARE(p.h->kit->state(), PARA_TRANS_DOWNLOAD);
        // Three more short replies make four failures in all. The first three each cause a new
        // request and the fourth does not, which gives 1 + 3 = 4 messages sent.
        for (int i = 0; i < 3; ++i)
            p.h->reply(downloadReply(PROTOCOL_FCS_MR, 455, track(0.35f).left(28)));
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(p.h->sent.size(), 4);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), false);
        // A failed transfer must release the buttons as well, or the user could not try again.
        QVERIFY(p.page->form()->btn_MRGTCUpload->isEnabled());
    }

    // Refused four times: the restored values resent each time, no box, red, the registry as
    // read.
    void refusedFourTimes()
    {
        Page p;
        p.h->download(0, { track(0.35f) });
        // Created after the download, so the list holds only boxes raised by the upload. It has to
        // stay empty to the end.
        BoxCatcher boxes;
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.kp1()->setValue(60);
        p.page->on_btn_MRGTCUpload_clicked();
        QCOMPARE(p.h->last().bytes, track(0.60f));
        // The last argument of 1 marks the acknowledgement as a refusal. The first refusal already
        // puts the registry's values back, so the resends carry 0.35 and not the typed 0.60.
        for (int i = 0; i < 4; ++i)
            p.h->reply(uploadAck(PROTOCOL_FCS_MR, 455, 1));
        QCOMPARE(p.h->sent.size(), 1 + 4); // the download, the upload and three resends
        QCOMPARE(p.h->last().bytes, track(0.35f));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), false);
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(p.registry(), track(0.35f));
        QCOMPARE(p.kp1()->value(), 35);
    }

    // Nothing goes up before a download; an exported structure imports again unchanged; an
    // import without the structure fails.
    void needsData()
    {
        Page p;
        BoxCatcher boxes;
        p.page->on_btn_MRGTCUpload_clicked();
        // The check for data comes before sending: the user gets the box and the wire stays
        // silent.
        QCOMPARE(p.h->sent.size(), 0);
        QCOMPARE(boxes.texts, QStringList { "MsgMustSyncDataFirst" });
        p.h->download(0, { track(0.125f) });
        QJsonObject saved;
        QVERIFY(p.page->saveParaToFile(saved));
        // The import has to succeed with the flag either way. The registry is compared after both
        // calls, so neither may round 0.125 to the box's 0.13.
        QVERIFY2(p.page->loadParaFromFile(saved, false), qPrintable(p.page->importMessage()));
        QVERIFY(p.page->loadParaFromFile(saved, true));
        QCOMPARE(p.registry(), track(0.125f));
        // An empty object stands for a file without this structure. Both flag values must refuse
        // it, and the message has to name the structure.
        QJsonObject json;
        QVERIFY(!p.page->loadParaFromFile(json, false));
        QVERIFY(!p.page->loadParaFromFile(json, true));
        QVERIFY(p.page->importMessage().contains(QLatin1String("MsgMRTrackPara")));
    }

    // The location page's charts on the MR block.
    void charts()
    {
        Page p;
        p.page->show();
        // Zero-initialised, so fields the test does not write read as 0 and not as stack garbage.
        DispatchedTelemetryData d {};
        d.updateKind = 0;
        // The MR block is addressed by byte offset from the start of the record. A change to the
        // record's layout moves these fields without any compile error.
        auto* block = reinterpret_cast<uchar*>(&d) + 339;
        const qint16 target = 150, current = 120;
        // Copied with memcpy because 339 + 74 = 413 is an odd offset, where writing through a
        // qint16 pointer could be misaligned.
        std::memcpy(block + 74, &target, 2);
        std::memcpy(block + 27, &current, 2);
        p.page->onDispatchTelemetry(d);
        // Both values travel in hundredths: 150 shows as 1.50 and 120 as 1.20. The first figure is
        // target minus current, 0.3, printed with one decimal.
        QCOMPARE(p.page->northPanel()->vectorLabel()->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">0.3</FONT>, <FONT COLOR=\"#00FF00\">1.50</FONT>, <FONT "
                           "COLOR=\"#0055FF\">1.20</FONT>]"));
        // The east values were left at 0, yet the record must still add exactly one sample to that
        // chart.
        QCOMPARE(p.page->eastPanel()->chart()->sampleCount(1), 1);
    }

    // The layout: object name to class, sizes, initial texts and captions.
    void layout_data()
    {
        layouttest::addLayoutColumns();
        // Qt's value for no maximum size. After the object name, the columns of a row are class,
        // minimum size, maximum size and text.
        const int U = QWIDGETSIZE_MAX;
        QTest::newRow("page") << "ZuMRGimbalFollowForm"
                              << "ZuMRGimbalFollowForm" << QSize(0, 0) << QSize(U, U) << "";
        QTest::newRow("stack") << "stackedWidget"
                               << "QStackedWidget" << QSize(310, 0) << QSize(310, U) << "";
        QTest::newRow("stack page") << "page_LocationContrl"
                                    << "QWidget" << QSize(0, 0) << QSize(U, U) << "";
        QTest::newRow("group") << "group_MRGTC"
                               << "ZuGroupBox" << QSize(290, 220) << QSize(290, U) << "GpbFollowMePara";
        QTest::newRow("help") << "btnMsgDescTip"
                              << "QPushButton" << QSize(25, 25) << QSize(25, 25) << "";
        QTest::newRow("kp1 caption") << "label_MRGTCKP1"
                                     << "QLabel" << QSize(90, 25) << QSize(120, 25) << "LabPosSensitive";
        QTest::newRow("kp2 caption") << "label_MRGTCKP2"
                                     << "QLabel" << QSize(90, 25) << QSize(120, 25) << "LabVelSensitive";
        QTest::newRow("limit caption") << "label_MRGTCLimit"
                                       << "QLabel" << QSize(90, 25) << QSize(120, 25) << "LabMaxSpeed";
        for (const char* b : { "spinBox_MRGTCKP1Value", "spinBox_MRGTCKP2Value" })
            QTest::newRow(b) << b << "ZUSpinBox" << QSize(70, 25) << QSize(80, 25) << "";
        QTest::newRow("limit") << "spinBox_MRGTCLimitValue"
                               << "ZUDboubleSpinBox" << QSize(70, 25) << QSize(80, 25) << "";
        QTest::newRow("kp1 range") << "label_MRGTCKP1Range"
                                   << "QLabel" << QSize(60, 25) << QSize(60, 25) << "0~100";
        QTest::newRow("limit range") << "label_MRGTCLimitRange"
                                     << "QLabel" << QSize(60, 25) << QSize(60, 25) << "0~99.99";
        QTest::newRow("dot") << "label_MRGTCDataIcon"
                             << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << "";
        for (const char* b : { "btn_MRGTCDownload", "btn_MRGTCUpload" })
            QTest::newRow(b) << b << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        QTest::newRow("north chart") << "widgt_NLineErrVInfoOscillogram"
                                     << "QWidget" << QSize(110, 110) << QSize(U, 150) << "";
        QTest::newRow("east row") << "widget_centorBtn"
                                  << "QWidget" << QSize(0, 25) << QSize(U, 50) << "";
        // Object names are built from the stem: NErrVel gives pushButton_NErrVel_Set and
        // lineEdit_NErrVelMaxSet. The stem also prefixes the row name, which keeps the rows of the
        // two charts apart.
        for (const char* stem : { "NErrVel", "EErrVel" }) {
            const QString s = QLatin1String(stem);
            QTest::newRow(qPrintable(s + "/set")) << "pushButton_" + s + "_Set"
                                                  << "ZuPushbutton" << QSize(50, 25) << QSize(50, 25) << "BtnSet";
            QTest::newRow(qPrintable(s + "/max")) << "lineEdit_" + s + "MaxSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(U, U) << "10";
            QTest::newRow(qPrintable(s + "/min")) << "lineEdit_" + s + "MinSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(U, U) << "-10";
        }
        QTest::newRow("east error") << "label_EastBoundError"
                                    << "QLabel" << QSize(113, 0) << QSize(100, U) << "LabEastBoundError";
    }
    void layout()
    {
        // A fresh page for every row, so sizes and texts are checked as first built, before a
        // download or a click could change them.
        Page p;
        KV_CHECK_LAYOUT_ROW(p.page);
    }

    // Window title, tab chain, the stack's page, the help tip and the slots reached by name.
    void formContract()
    {
        Page p;
        QCOMPARE(p.page->windowTitle(), QStringLiteral("WndMRGimbalFollowForm"));
        QCOMPARE(p.page->form()->stackedWidget->currentIndex(), 0);
        const QStringList chain { "checkBox_NErrVel", "lineEdit_NErrVelMaxSet", "lineEdit_NErrVelMinSet",
            "pushButton_NErrVel_Set", "checkBox_EErrVel", "lineEdit_EErrVelMaxSet", "lineEdit_EErrVelMinSet",
            "pushButton_EErrVel_Set" };
        // Eight names have seven successors, so the expected list is the chain without its first
        // entry.
        QCOMPARE(tabSuccessors(p.page, chain), chain.mid(1));
        p.page->show();
        QTest::mouseClick(p.page->form()->btnMsgDescTip, Qt::LeftButton);
        // The pointer is tested first, so a tip that was not created fails the check instead of
        // being dereferenced.
        QVERIFY(p.page->helpTip().tip() && p.page->helpTip().tip()->isVisible());
        // Only the start of the name is fixed here. The next check makes sure that the complete
        // name exists among the compiled-in resources.
        QVERIFY(p.page->helpTip().resourceName().startsWith(QStringLiteral(":/resources/mr_gimbalfollowme_track_")));
        QVERIFY(QFile::exists(p.page->helpTip().resourceName()));
        // A real click, not a slot call: it proves that the button is connected as well as that it
        // asks for 455.
        QTest::mouseClick(p.page->form()->btn_MRGTCDownload, Qt::LeftButton);
        QCOMPARE(p.h->last().id, 455);
        // These slots are looked up by their text signature at run time. Renaming one or changing
        // its parameters still compiles, and this check is what notices it.
        KV_VERIFY_SLOTS(p.page,
            { "on_pushButton_NErrVel_Set_clicked()", "oncheckBoxNErrVelClick(int)",
                "on_pushButton_EErrVel_Set_clicked()", "oncheckBoxEErrVelClick(int)", "on_btn_MRGTCUpload_clicked()" });
    }
};

KV_TEST(tst_MRGimbalFollow)
#include "tst_mrgimbalfollow.moc"
