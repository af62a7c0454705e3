// The attitude page: the timed chain of 250, 48 and 39, the double-loop scaling, the loop-mode
// and feed-forward buttons, the rate-limit group, the import, the batch steps, the charts and
// the form.
#include "datachartitem.h"
#include "formcontract.h"
#include "fwpages.h"
#include "kvtest.h"
#include "layoutrows.h"
#include "logtail.h"
#include "paraconformancesuite.h"
#include "telemetrychartpanel.h"
#include "ui_fwattitudeform.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zulogger.h"
#include "zuspinbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace paratest;

namespace {

// The block is taken by value, so the caller's array stays as it was and calls can be nested. The
// offset moves on by four for each float: two values at offset 56 fill bytes 56 to 63. The block
// must already be long enough for them.
QByteArray floatsAt(QByteArray b, int offset, std::initializer_list<float> values)
{
    for (float v : values) {
        b.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
        offset += 4;
    }
    return b;
}

// Copies the two bytes out, so the offset need not be aligned. The result is signed, which the
// cut-off row with -60 depends on.
qint16 i16At(const QByteArray& b, int offset)
{
    qint16 v = 0;
    std::memcpy(&v, b.constData() + offset, 2);
    return v;
}

// Overwrites two bytes in a copy and keeps the length, so the fields behind the offset do not
// move.
QByteArray withI16(QByteArray b, int offset, qint16 v)
{
    return b.replace(offset, 2, reinterpret_cast<const char*>(&v), 2);
}

// MRMode 3, FWMode 0, FWAttRateFF 0xF4 (feed-forward off, other bits set), the rest 7 to 14.
QByteArray innerLoop(quint8 fwMode = 0, quint8 feedForward = 0xF4)
{
    QByteArray b = QByteArray::fromHex("0300000702080909090909");
    // Byte 1 is the loop mode and byte 2 holds the feed-forward bits: bit 0 for pitch and bit 1
    // for roll. The default 0xF4 has both clear and some higher bits set, so a page that rebuilt
    // the byte from its two button pairs alone would be noticed.
    b[1] = char(fwMode);
    b[2] = char(feedForward);
    return b;
}

// Pitch KP 2.5, KD 0.75; roll KP 3.25, KD 0.5; the kept members off zero.
QByteArray attCtrl()
{
    // Two channels of 24 bytes each, pitch from 0 and roll from 24, with KP first and KD four
    // bytes later. The remaining floats have no box in these tests and are non-zero, so losing
    // them would change the upload.
    QByteArray b(48, '\0');
    b = floatsAt(b, 0, { 2.5f, 0.75f, 0.1f, 5.f, 1.5f, 0.5f });
    return floatsAt(b, 24, { 3.25f, 0.5f, 0.2f, 6.f, 1.6f, 0.4f });
}

// Per channel: KP_AttToRate, RateLimit, KP, KD, KI, ILimit, CutoffFreq, KMax, KMin.
QByteArray rateTwl()
{
    // Two channels of 32 bytes, pitch from 0 and roll from 32. Within a channel KP is at 8, KD at
    // 12, the two 16-bit members at 20 and 22, and the last two floats at 24 and 28. The offsets
    // in the double-loop tests come from this: roll KP is at 32 + 8 = 40 and the roll cut-off at
    // 32 + 22 = 54.
    QByteArray b(64, '\0');
    b = floatsAt(b, 0, { 1.5f, 60.f, 2.3f, 0.012f, 0.05f });
    b = withI16(b, 20, 300);
    b = withI16(b, 22, 40);
    // This run crosses the channel border. The first two floats, 1.2 and 0.8, end the pitch
    // channel at 24 to 31, and the other five begin the roll channel at 32 to 51.
    b = floatsAt(b, 24, { 1.2f, 0.8f, 1.7f, 70.f, 3.1f, 0.025f, 0.06f });
    b = withI16(b, 52, 310);
    b = withI16(b, 54, 35);
    return floatsAt(b, 56, { 1.3f, 0.7f });
}

QByteArray rateLimit()
{
    // Only the first eight bytes are limits, pitch then roll. The other twelve hold a non-zero
    // filler, so a tail that was cleared or cut off shows up when blocks are compared.
    QByteArray b(20, '\x11');
    return floatsAt(b, 0, { 45.5f, 60.25f });
}

// The order must match the form's structure indexes, because the tests pick entries with them, for
// instance b[FWAttitudeForm::RateTwl] or the result of structOf(id).
QList<QByteArray> blocks()
{
    return { innerLoop(), attCtrl(), rateTwl(), rateLimit() };
}

// An attitude page in its harness, with shortcuts to the form and its widgets. The harness is the
// owner; page and ui point into it. Members are initialised in the order they are declared, so h
// has to stay ahead of page, and page ahead of ui.
struct Page {
    explicit Page(int type = 2)
        : h(pageHarness<FWAttitudeForm>(protocolTypeOf(type).value()))
        , page(static_cast<FWAttitudeForm*>(h->page.get()))
        , ui(page->form())
    {
        // The registry is a singleton that outlives the page. Resetting this vehicle's parameters
        // gives each Page a start without the blocks an earlier one stored.
        ZuKeldroInstance::instance()->paraManage.resetParas(protocolTypeOf(type).value());
    }
    QByteArray registry(int s) const { return stored(*h, s); }
    // Fills both transfer groups from one list: the chain of three structures and the separate
    // rate limits. Tests that upload call it first, so the page holds received bytes to send.
    void downloadAll(const QList<QByteArray>& b = blocks())
    {
        h->download(FWAttitudeForm::Atr, b);
        h->download(FWAttitudeForm::Tarl, b);
    }
    // Feeds the three replies in the order the chain asks for them, without looking at the
    // requests. The order matters, since a reply is expected only once the one before it has moved
    // the chain on.
    void answerChain(const QList<QByteArray>& b)
    {
        for (int id : { 250, 48, 39 })
            h->reply(downloadReply(h->vehicleType, id, b[h->structOf(id)]));
    }
    // Finds an indicator by its object name and gives null when there is none of that name and
    // class, so the text must match the form exactly.
    ZuTwinkleLabel* dot(const char* name) const { return page->findChild<ZuTwinkleLabel*>(QLatin1String(name)); }
    std::unique_ptr<Harness> h;
    FWAttitudeForm* page;
    Ui::FWAttitudeForm* ui;
};

// Fills the blocks of both vehicles with the same angles and rates, so that only the kind decides
// whether a page may plot. Angles and rates are in tenths, 105 for 10.5. The control surface bytes
// are centred on 100: 110 is shown as 10 and 95 as -5. They differ between the vehicles, so
// reading the wrong block changes the readout.
DispatchedTelemetryData telemetryRecord(int kind)
{
    DispatchedTelemetryData d {};
    d.updateKind = kind;
    // Most of these offsets are odd, so the value is copied bytewise instead of being written
    // through a qint16 pointer.
    auto put = [](quint8* block, int at, qint16 v) { std::memcpy(block + at, &v, 2); };
    for (quint8* block : { d.fw.hfRecord, d.qp.hfRecord }) {
        put(block, 3, 105); // pitch 10.5
        put(block, 5, -52); // roll -5.2
        put(block, 7, 1800); // yaw 180.0
        put(block, 9, 31); // rate X 3.1
        put(block, 11, -42); // rate Y -4.2
        put(block, 13, 7); // rate Z 0.7
        put(block, 52, 120); // target pitch 12.0
        put(block, 54, -60); // target roll -6.0
        put(block, 56, 1750); // target yaw 175.0
        put(block, 58, 25); // target roll rate 2.5 (QP)
        put(block, 60, -35); // target pitch rate -3.5 (QP)
    }
    d.fw.hfRecord[78] = 110; // aileron
    d.fw.hfRecord[79] = 95; // elevator
    d.fw.hfRecord[80] = 100; // rudder
    d.qp.hfRecord[91] = 120;
    d.qp.hfRecord[92] = 80;
    d.qp.hfRecord[93] = 101;
    return d;
}

// Builds the exact rich text of a chart's readout from pairs of colour and number. The numbers
// come as finished strings, so the tests also pin the count of decimals and the sign.
QString readout(std::initializer_list<std::pair<const char*, QString>> parts)
{
    QStringList out;
    for (const auto& p : parts)
        out << QStringLiteral("<FONT size=\"6pt\" COLOR=\"%1\">%2</FONT>").arg(QLatin1String(p.first), p.second);
    return QLatin1Char('[') + out.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

class tst_FWAttitude : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // The singleton keeps the list of out-of-range values between tests, and doubleLoopScaling
    // expects it to be empty for values within range.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // 250, 48 and 39 in this order, each timed at 1000 ms with both ATR buttons disabled; one
    // green flash when the chain is complete.
    void chainOrder()
    {
        Page p;
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.page->on_btn_ATRDownload_clicked();
        // The harness's timer records the interval it was given, so the time-out can be checked
        // without waiting for it.
        QCOMPARE(p.h->timer->lastMs, 1000);
        QVERIFY(!p.ui->btn_ATRDownload->isEnabled() && !p.ui->btn_ATRUpload->isEnabled());
        QList<int> ids;
        // The loop answers whatever was requested last until the chain goes idle. The guard stops
        // it after five rounds, so a chain that repeated a request would fail the id comparison
        // instead of looping forever. Inside, no end signal may have been sent yet: the group
        // reports once, after its last structure.
        for (int guard = 0; guard < 5 && p.h->kit->state() == PARA_TRANS_DOWNLOAD; ++guard) {
            ids << p.h->last().id;
            QCOMPARE(ended.size(), 0);
            p.h->reply(downloadReply(PROTOCOL_FCS_FW, p.h->last().id, blocks()[p.h->structOf(p.h->last().id)]));
        }
        QCOMPARE(ids, QList<int>({ 250, 48, 39 }));
        QCOMPARE(p.h->sent.first(), QByteArray::fromHex("fd0210fa"));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), true);
        QVERIFY(p.dot("label_AttCtrlSurfParaRxDataIcon")->isFlashing());
        QCOMPARE(p.dot("label_AttCtrlSurfParaRxDataIcon")->currentColor(), QColor(Qt::green));
        QVERIFY(p.ui->btn_ATRDownload->isEnabled() && p.ui->btn_ATRUpload->isEnabled());
        // 3.25 is the roll KP at offset 24 of the second block, so the middle reply reached its
        // boxes. The registry check does the same for the third.
        QCOMPARE(p.ui->spinBox_KpRollChannelValue->value(), 3.25);
        QCOMPARE(p.registry(FWAttitudeForm::RateTwl), rateTwl());
    }

    // A silent controller: the first request goes out four times, then the chain stops without
    // a message, the buttons enabled again.
    void silentController()
    {
        Page p(3);
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        BoxCatcher boxes;
        p.page->on_btn_ATRDownload_clicked();
        // The time-out is raised by hand. The first three resend the request, which makes four in
        // all, and the fourth gives up without sending.
        for (int i = 0; i < 4; ++i)
            p.h->kit->onTimeout(FWAttitudeForm::Atr);
        QCOMPARE(p.h->sent.size(), 4);
        for (const QByteArray& r : p.h->sent)
            QCOMPARE(parseRequest(r).id, 250);
        QCOMPARE(p.h->kit->state(FWAttitudeForm::Atr), PARA_TRANS_IDLE);
        QVERIFY(p.ui->btn_ATRDownload->isEnabled() && p.ui->btn_ATRUpload->isEnabled());
        QVERIFY(boxes.texts.isEmpty());
        // Giving up after time-outs emits no end signal. This differs from a reply that arrives
        // but cannot be used, which ends the chain with a failure signal.
        QCOMPARE(ended.size(), 0);
    }

    // An acknowledgement of another vehicle type ends the chain as a failure, the buttons
    // enabled; an abandon after time-outs in a batch leaves them to the batch (disabled).
    void unusableAckAndAbandonInBatch()
    {
        Page p;
        // The page must have received its blocks before it can upload them, so both groups are
        // filled first. The spy comes afterwards and counts only the upload's end.
        p.downloadAll();
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.page->on_btn_ATRUpload_clicked();
        QCOMPARE(p.h->last().id, 250);
        // The status 0 means accepted, but the acknowledgement carries the QP type while the page
        // is FW. The type alone must make it unusable.
        p.h->reply(uploadAck(PROTOCOL_FCS_QP, 250, 0));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(p.h->kit->state(FWAttitudeForm::Atr), PARA_TRANS_IDLE);
        QVERIFY(p.ui->btn_ATRDownload->isEnabled() && p.ui->btn_ATRUpload->isEnabled());

        StepCounter counter;
        p.page->setTaskHandler(&counter);
        // Batch mode takes over the buttons. When the chain stops they stay disabled, so the user
        // cannot start a transfer between two steps, and returning to manual mode at the end
        // enables them again.
        p.page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(p.page->startTaskStep(true, 0));
        for (int i = 0; i < 4; ++i)
            p.h->kit->onTimeout(FWAttitudeForm::Atr);
        QCOMPARE(p.h->kit->state(FWAttitudeForm::Atr), PARA_TRANS_IDLE);
        QVERIFY(!p.ui->btn_ATRDownload->isEnabled());
        QCOMPARE(counter.ok + counter.failed, 0); // the batch's own step time-out reports
        p.page->setTaskMode(DOWNUP_TASK_MANUAL);
        QVERIFY(p.ui->btn_ATRDownload->isEnabled());
    }

    // A 48-byte reply to 250 fails its size test: the failure line names 0xfa and 250 goes
    // out again; the fourth failure ends the chain red.
    void wrongSizeAtFirstStep()
    {
        Page p;
        LogTail log;
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.page->on_btn_ATRDownload_clicked();
        // The reply has the right id but the 48 bytes of another structure, whereas structure 250
        // has 11. Only the length can give it away.
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 250, attCtrl()));
        QVERIFY2(log.text().contains(QLatin1String("Failed to download FW Attitude control parameter[0xfa]")),
            qPrintable(log.text()));
        // A bad reply triggers the next attempt at once, without a time-out. The loop below brings
        // three more: failures one to three each cause another request, the fourth ends the chain,
        // so the total stays at four.
        QCOMPARE(p.h->sent.size(), 2);
        QCOMPARE(p.h->last().id, 250);
        for (int i = 0; i < 3; ++i)
            p.h->reply(downloadReply(PROTOCOL_FCS_FW, 250, attCtrl()));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(p.dot("label_AttCtrlSurfParaRxDataIcon")->currentColor(), QColor(Qt::red));
        QCOMPARE(p.h->sent.size(), 4);
    }

    // Double-loop values: the box shows the scaled value rounded; every value keeps its bytes
    // (also in the next upload), one out of range shows the limit and is listed, a NaN refuses
    // the structure.
    void doubleLoopScaling_data()
    {
        // The wire and stored columns are doubles for both field types; isFloat tells the test
        // whether to write four bytes or two. Shown is the whole number in the box, and listed
        // says whether the value must be reported as out of range.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("isFloat");
        QTest::addColumn<double>("wire");
        QTest::addColumn<int>("shown");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("listed");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The KP box counts tenths: 1.23 / 0.1 = 12.3, shown as 12. The stored value must stay
        // 1.23 and not become the 1.2 that the box stands for.
        QTest::newRow("KP 1.23") << "spinBox_DLCPitchKPValue" << 8 << true << 1.23 << 12 << 1.23 << false;
        // The KD box counts thousandths: 0.0126 / 0.001 = 12.6, shown as 13. Cutting off the
        // fraction would give 12, so this row tells rounding from truncation.
        QTest::newRow("KD 0.0126") << "spinBox_DLCPitchKdValue" << 12 << true << 0.0126 << 13 << 0.0126 << false;
        // The cut-off runs backwards: the box shows 50 minus the stored value, 50 - 45 = 5, so a
        // higher number on screen means a lower cut-off.
        QTest::newRow("cut-off 45") << "spinBox_DLCPitchTarAngRLimitHZValue" << 22 << false << 45.0 << 5 << 45.0
                                    << false;
        // 15 / 0.1 = 150 is beyond the box's limit of 100. The box stops there while the stored
        // value stays 15.
        QTest::newRow("roll KP 15") << "spinBox_DLCRollKPValue" << 40 << true << 15.0 << 100 << 15.0 << true;
        // Scaled by a thousandth this is 1e13, more than an int can hold. The row expects the
        // upper limit, so the range has to be applied before the number becomes an int.
        QTest::newRow("roll KD 1e10") << "spinBox_DLCRollKdValue" << 44 << true << 1e10 << 100 << 1e10 << true;
        // 50 - (-60) = 110, again above 100. The reversed scale turns a value that is too low into
        // one beyond the upper end of the box.
        QTest::newRow("roll cut-off -60")
            << "spinBox_DLCRollTarAngRLimitHZValue" << 54 << false << -60.0 << 100 << -60.0 << true;
        // For this row the test compares whole blocks and returns early, so the number in the
        // stored column is not used.
        QTest::newRow("KP NaN") << "spinBox_DLCPitchKPValue" << 8 << true << nan << 0 << 0.0 << true;
    }
    void doubleLoopScaling()
    {
        QFETCH(QString, box);
        QFETCH(int, offset);
        QFETCH(bool, isFloat);
        QFETCH(double, wire);
        QFETCH(int, shown);
        QFETCH(double, stored);
        QFETCH(bool, listed);
        Page p;
        QList<QByteArray> b = blocks();
        // Only the tested field is replaced in an otherwise valid block. A single entry in the
        // list can then come from no other value.
        b[FWAttitudeForm::RateTwl]
            = isFloat ? floatsAt(b[2], offset, { float(wire) }) : withI16(b[2], offset, qint16(wire));
        p.h->download(FWAttitudeForm::Atr, b);
        QCOMPARE(p.page->findChild<QSpinBox*>(box)->value(), shown);
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty(), !listed);
        const QByteArray registry = p.registry(FWAttitudeForm::RateTwl);
        // NaN is unequal even to itself, so comparing the numbers would fail on a correct result.
        // The blocks are compared byte for byte instead.
        if (std::isnan(wire)) {
            // Taken as it came; the box says it holds no number and the upload sends it back.
            QCOMPARE(registry, b[FWAttitudeForm::RateTwl]);
            // The box is found as a QSpinBox, and the cast crosses to the other base class that
            // its own class has. A box without that base would give null.
            QVERIFY(dynamic_cast<ZuNoNumberShowing*>(p.page->findChild<QSpinBox*>(box))->showsNoNumber());
            QCOMPARE(p.h->upload(FWAttitudeForm::Atr).value(FWAttitudeForm::RateTwl), registry);
            return;
        }
        // A double such as 1.23 changes when it is narrowed to float. The expected number takes
        // the same way through float, so the comparison can be exact.
        QCOMPARE(isFloat ? double(floatAt(registry, offset)) : double(i16At(registry, offset)),
            isFloat ? double(float(stored)) : stored);
        // An upload without edits sends what is stored: what came, also beyond the boxes.
        const QList<QByteArray> up = p.h->upload(FWAttitudeForm::Atr);
        // The first comparison ties the upload to the registry and the second ties it to what was
        // received. Together they rule out a value that was rounded on arrival and then sent
        // consistently.
        QCOMPARE(up.value(FWAttitudeForm::RateTwl), registry);
        QCOMPARE(up.value(FWAttitudeForm::RateTwl), b[FWAttitudeForm::RateTwl]);
    }

    // Edits of the double-loop boxes: KP n × 0.1, KD n × 0.001, cut-off 50 − n; the kept bytes
    // travel as received.
    void doubleLoopEdits()
    {
        Page p(3);
        p.h->download(FWAttitudeForm::Atr, blocks());
        // By the scales of the boxes, 47 becomes 4.7 at offset 40, 33 becomes 0.033 at offset 12,
        // and 8 becomes 50 - 8 = 42 at offset 54. Both channels and all three scales are touched
        // in one upload.
        p.ui->spinBox_DLCRollKPValue->setValue(47);
        p.ui->spinBox_DLCPitchKdValue->setValue(33);
        p.ui->spinBox_DLCRollTarAngRLimitHZValue->setValue(8);
        const QByteArray sent = p.h->upload(FWAttitudeForm::Atr).value(FWAttitudeForm::RateTwl);
        QCOMPARE(floatAt(sent, 40), 4.7f);
        QCOMPARE(floatAt(sent, 12), 0.033f);
        QCOMPARE(i16At(sent, 54), qint16(42));
        // The expected block is the received one with just these three fields changed. Comparing
        // all 64 bytes shows that an edit does not make the page rewrite the other boxes' values
        // in rounded form.
        QByteArray expected = floatsAt(floatsAt(rateTwl(), 40, { 4.7f }), 12, { 0.033f });
        QCOMPARE(sent, withI16(expected, 54, 42));
    }

    // FWMode 2 has no button: the buttons stay, the value stays in the bytes and goes up again.
    // FWMode 1 shows the double-loop page. A feed-forward button changes only its own bit.
    void loopModeAndFeedForward()
    {
        Page p;
        // Mode 1 is loaded first, so the double-loop button is checked when mode 2 arrives. If
        // mode 2 fell back to a default, the page would visibly switch to the single loop.
        p.h->download(FWAttitudeForm::Atr, { innerLoop(1, 0xF4), attCtrl(), rateTwl(), rateLimit() });
        QVERIFY(p.ui->Rbn_ATRCMDoubleLoop->isChecked());
        QCOMPARE(p.ui->stackedWidgetATR->currentWidget(), p.ui->pageDoubleLoop);
        // The stack changes its size with the page, 280 high for the double loop and 220 for the
        // single loop. The layout around it depends on that.
        QCOMPARE(p.ui->stackedWidgetATR->size(), QSize(290, 280));
        p.h->download(FWAttitudeForm::Atr, { innerLoop(2, 0xF4), attCtrl(), rateTwl(), rateLimit() });
        QVERIFY(p.ui->Rbn_ATRCMDoubleLoop->isChecked());
        QCOMPARE(p.ui->stackedWidgetATR->currentWidget(), p.ui->pageDoubleLoop);
        QCOMPARE(p.h->upload(FWAttitudeForm::Atr).value(FWAttitudeForm::InnerLoop), innerLoop(2, 0xF4));
        p.ui->Rbn_ILCRollFFOpen->click();
        QVERIFY(p.ui->Rbn_ILCPitchFFClose->isChecked()); // the pairs are independent
        // 0xF4 with bit 1 set is 0xF6. The mode byte is still 2, so a click on feed-forward does
        // not write the checked loop button back.
        QCOMPARE(p.h->upload(FWAttitudeForm::Atr).value(FWAttitudeForm::InnerLoop), innerLoop(2, 0xF6));
        p.ui->Rbn_ILCPitchFFOpen->click();
        p.ui->Rbn_ILCRollFFClose->click();
        // Clicking a loop button does replace the unknown mode: byte 1 goes from 2 to 0. With
        // pitch on and roll off again, the feed-forward byte is 0xF4 plus bit 0, which is 0xF5,
        // its upper bits untouched.
        p.ui->Rbn_ATRCMSingleLoop->click();
        QCOMPARE(p.ui->stackedWidgetATR->currentWidget(), p.ui->pageSingleLoop);
        QCOMPARE(p.ui->stackedWidgetATR->size(), QSize(290, 220));
        QCOMPARE(p.h->upload(FWAttitudeForm::Atr).value(FWAttitudeForm::InnerLoop), innerLoop(0, 0xF5));
    }

    // A declined import (the checking pass only) moves no button and leaves the upload bytes as
    // downloaded.
    void declinedImportMovesNothing()
    {
        QJsonObject file;
        {
            // The source page lives in its own block and is gone before the receiving page is
            // made, so both do not work on the same registry entries at once. Its mode and both
            // feed-forward bits differ from the default block, so anything taken over would be
            // seen.
            Page source;
            source.downloadAll({ innerLoop(1, 0x03), attCtrl(), rateTwl(), rateLimit() });
            QVERIFY(source.page->saveParaToFile(file));
        }
        Page p;
        p.downloadAll();
        // With false as second argument the file is only checked; true applies it. The check
        // returns true because the file is complete, which says nothing about values having been
        // taken.
        QVERIFY(p.page->loadParaFromFile(file, false));
        QVERIFY(p.ui->Rbn_ATRCMSingleLoop->isChecked());
        QVERIFY(p.ui->Rbn_ILCPitchFFClose->isChecked() && p.ui->Rbn_ILCRollFFClose->isChecked());
        QCOMPARE(p.ui->stackedWidgetATR->currentWidget(), p.ui->pageSingleLoop);
        // The upload is compared as well as the buttons. A checking pass that changed only the
        // kept bytes would leave the screen right and still send the file's values.
        QCOMPARE(p.h->upload(FWAttitudeForm::Atr).value(FWAttitudeForm::InnerLoop), innerLoop());
        // The applying pass takes the file's loop mode and bits.
        QVERIFY(p.page->loadParaFromFile(file, true));
        QVERIFY(p.ui->Rbn_ATRCMDoubleLoop->isChecked());
        QCOMPARE(p.h->upload(FWAttitudeForm::Atr).value(FWAttitudeForm::InnerLoop), innerLoop(1, 0x03));
    }

    // An import without the rate limits: false, only the rate-limit name in the message, only
    // its group painted orange.
    void importWithoutRateLimit()
    {
        QJsonObject file;
        Page p;
        p.downloadAll();
        QVERIFY(p.page->saveParaToFile(file));
        // The file has one key per structure. Changing one of these names would make files saved
        // earlier look incomplete.
        for (const char* key : { "InnerLoopConfig", "FWAttitude", "FWAttRateTWLCtrl", "TargetAttitudeRateLimit" })
            QVERIFY2(file.contains(QLatin1String(key)), key);
        file.remove(QStringLiteral("TargetAttitudeRateLimit"));
        // Clears what the page remembers of imports, so the message below can hold only what this
        // load adds.
        p.page->clearImportState();
        QVERIFY(!p.page->loadParaFromFile(file, true));
        QCOMPARE(p.page->importMessage(), QStringLiteral("  MsgTargetAttitudeRateLimit;"));
        // Painting is a separate step from loading: the load notes which groups lacked data, and
        // this call marks them.
        p.page->markImportMissing();
        const QColor orange(255, 140, 80, 200);
        auto colour = [](QWidget* w) { return w->palette().color(w->backgroundRole()); };
        QCOMPARE(colour(p.ui->groupBox_TARLPara), orange);
        QVERIFY(colour(p.ui->groupBox_AttitudeControlSurfacePara) != orange);
        // Without two ATR structures each names the group's title once.
        file.remove(QStringLiteral("FWAttitude"));
        file.remove(QStringLiteral("FWAttRateTWLCtrl"));
        QVERIFY(!p.page->loadParaFromFile(file, false));
        // The message gets one entry per missing structure, not per group. Both removed structures
        // belong to the attitude group, so its title is there twice.
        QCOMPARE(p.page->importMessage().count(QLatin1String("  MsgFWAttitude;")), 2);
    }

    // Two batch steps: the chain reports once after its third structure (counter 1), the rate
    // limits then (counter 2); a third step does not exist; a step started again runs again.
    void batchSteps()
    {
        Page p;
        StepCounter counter;
        p.page->setTaskHandler(&counter);
        p.page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        // The number of steps follows the transfer groups and not the four structures: the chain
        // of three is one step and the rate limits are the other.
        QCOMPARE(p.page->taskStepCount(true), 2);
        QCOMPARE(p.page->taskStepCount(false), 2);
        QVERIFY(p.page->startTaskStep(true, 0));
        p.answerChain(blocks());
        // Three replies, one success. Counting each structure would move the batch on while the
        // chain was still running.
        QCOMPARE(counter.ok, 1);
        QCOMPARE(p.page->taskStep(), 1);
        QVERIFY(p.page->startTaskStep(true, 1));
        // The id 173 is 0xad, the last byte of the request that rateLimitGroup checks.
        QCOMPARE(p.h->last().id, 173);
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 173, rateLimit()));
        QCOMPARE(counter.ok, 2);
        QCOMPARE(p.page->taskStep(), 2);
        const int sent = p.h->sent.size();
        // An unknown step is refused by the return value and sends nothing, so the batch can tell
        // that this page has no more work.
        QVERIFY(!p.page->startTaskStep(true, 2));
        QCOMPARE(p.h->sent.size(), sent);
        // Step 1 was already finished. Starting it again must send a new request, even though the
        // page's step counter stands at 2.
        QVERIFY(p.page->startTaskStep(true, 1));
        QCOMPARE(p.h->sent.size(), sent + 1);
        QCOMPARE(counter.failed, 0);
        p.page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // A refused chain upload resends the stored values; even when they are accepted the chain
    // ends there, red, with a batch failure.
    void refusedChainUpload()
    {
        Page p;
        p.downloadAll();
        // Waits until the green flash of the downloads is over, so the red checked at the end can
        // only come from the upload.
        QTest::qWait(2 * ZuTwinkleLabel::kFlashMs);
        StepCounter counter;
        p.page->setTaskHandler(&counter);
        p.page->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        // The box now differs from the stored 2.5. The two numbers make it possible to tell which
        // version of the structure each request carries.
        p.ui->spinBox_KpPitchChannelValue->setValue(7.5);
        QVERIFY(p.page->startTaskStep(false, 0));
        p.h->reply(uploadAck(PROTOCOL_FCS_FW, 250, 0));
        QCOMPARE(p.h->last().id, 48);
        QCOMPARE(floatAt(p.h->last().bytes, 0), 7.5f);
        // Any status but 0 used in these tests is a refusal. The page then drops the edit, shows
        // the stored 2.5 and sends the block with that value, so screen and controller agree
        // again.
        p.h->reply(uploadAck(PROTOCOL_FCS_FW, 48, 1));
        QCOMPARE(p.ui->spinBox_KpPitchChannelValue->value(), 2.5); // the stored value again
        QCOMPARE(p.h->last().id, 48);
        QCOMPARE(floatAt(p.h->last().bytes, 0), 2.5f);
        const int sent = p.h->sent.size();
        // The resend is accepted, yet 39 must not follow. The controller took back the old values
        // and not the edited ones, so the step counts as one failure and no success.
        p.h->reply(uploadAck(PROTOCOL_FCS_FW, 48, 0));
        QCOMPARE(p.h->sent.size(), sent); // the chain ends here
        QCOMPARE(p.h->kit->state(FWAttitudeForm::Atr), PARA_TRANS_IDLE);
        QCOMPARE(counter.ok, 0);
        QCOMPARE(counter.failed, 1);
        QCOMPARE(p.dot("label_AttCtrlSurfParaRxDataIcon")->currentColor(), QColor(Qt::red));
        p.page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // The rate limits: a 19-byte reply fails red with its line, the boxes unchanged; a refused
    // upload shows the page's box and the stored values; an accepted one stores what was sent.
    void rateLimitGroup()
    {
        Page p;
        p.downloadAll();
        QCOMPARE(p.ui->spinBox_TARLRollRLValue->value(), 60.25);
        // The downloads above left a green flash. It has to end before the failed reply is tested,
        // or the dot's colour would say nothing about that reply.
        QTest::qWait(2 * ZuTwinkleLabel::kFlashMs);
        LogTail log;
        p.page->on_btn_TARLDownload_clicked();
        QCOMPARE(p.h->sent.last(), QByteArray::fromHex("fd0210ad"));
        // One byte less than the 20 the structure has. The rate limits are not retried like the
        // chain: a single bad reply ends the transfer.
        p.h->reply(downloadReply(PROTOCOL_FCS_FW, 173, rateLimit().left(19)));
        QVERIFY2(log.text().contains(QLatin1String("Failed to download Target Attitude Rate Limit parameter[Manual]")),
            qPrintable(log.text()));
        QCOMPARE(p.dot("label_TARLRxDataIcon")->currentColor(), QColor(Qt::red));
        QCOMPARE(p.h->kit->state(FWAttitudeForm::Tarl), PARA_TRANS_IDLE);
        QCOMPARE(p.ui->spinBox_TARLPitchRLValue->value(), 45.5);
        // This edit is meant to be lost. The refused upload below has to bring back 45.5, the
        // value last received.
        p.ui->spinBox_TARLPitchRLValue->setValue(30);
        {
            BoxCatcher boxes;
            p.page->on_btn_TARLUpload_clicked();
            // Status 2 is refused just as status 1 is in the chain test. The catcher lives only
            // inside this block and collects the texts of boxes shown there.
            p.h->reply(uploadAck(PROTOCOL_FCS_FW, 173, 2));
            QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgUploadTARLParaFailed") });
        }
        QCOMPARE(p.ui->spinBox_TARLPitchRLValue->value(), 45.5);
        p.ui->spinBox_TARLRollRLValue->setValue(20);
        QVERIFY(log.text().contains(QLatin1String("Upload  Target Attitude Rate Limit  parameter in FW Attitude")));
        const QByteArray sent = p.h->upload(FWAttitudeForm::Tarl).value(FWAttitudeForm::RateLimit);
        // Only bytes 4 to 7 change. The pitch limit is back at 45.5 after the refusal, and the
        // twelve filler bytes are sent as they came.
        QCOMPARE(sent, floatsAt(rateLimit(), 4, { 20.f }));
        QCOMPARE(p.registry(FWAttitudeForm::RateLimit), sent);
        p.h->download(FWAttitudeForm::Tarl, blocks());
        QVERIFY(
            log.text().contains(QLatin1String("Successful to download Target Attitude Rate Limit parameter[Manual]")));
    }

    // Each chart's readout and samples per vehicle: FW attitude charts and QP charts with all
    // their values; the FW rate charts without the target, their target legends hidden; records
    // of another kind change nothing.
    void charts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("text"); // empty: not plotted
        // The colours identify the values: red for the target, green for the measured value, blue
        // for the rate on the attitude charts and violet for the control surface.
        const char* r = "#FF0000";
        const char* g = "#00FF00";
        const char* b = "#0055FF";
        const char* v = "#AA55FF";
        // From the record: target roll -60 gives -6.0, roll -52 gives -5.2, rate 31 gives 3.1, and
        // the aileron byte 110 - 100 gives 10.
        QTest::newRow("fw roll") << 2 << 8 << int(FWAttitudeForm::Roll)
                                 << readout({ { r, "-6.0" }, { g, "-5.2" }, { b, "3.1" }, { v, "10" } });
        QTest::newRow("fw pitch") << 2 << 8 << int(FWAttitudeForm::Pitch)
                                  << readout({ { r, "12.0" }, { g, "10.5" }, { b, "-4.2" }, { v, "-5" } });
        QTest::newRow("fw yaw") << 2 << 8 << int(FWAttitudeForm::Yaw)
                                << readout({ { r, "175.0" }, { g, "180.0" }, { b, "0.7" }, { v, "0" } });
        // Two values only, since the FW rate charts have no target. The same chart for QP, further
        // down, begins with the red -3.5 taken from offset 60.
        QTest::newRow("fw pitch rate") << 2 << 8 << int(FWAttitudeForm::PitchRate)
                                       << readout({ { g, "-4.2" }, { v, "-5" } });
        QTest::newRow("fw roll rate") << 2 << 8 << int(FWAttitudeForm::RollRate)
                                      << readout({ { g, "3.1" }, { v, "10" } });
        QTest::newRow("qp roll") << 3 << 4 << int(FWAttitudeForm::Roll)
                                 << readout({ { r, "-6.0" }, { g, "-5.2" }, { b, "3.1" }, { v, "20" } });
        QTest::newRow("qp yaw") << 3 << 4 << int(FWAttitudeForm::Yaw)
                                << readout({ { r, "175.0" }, { g, "180.0" }, { b, "0.7" }, { v, "1" } });
        QTest::newRow("qp pitch rate") << 3 << 4 << int(FWAttitudeForm::PitchRate)
                                       << readout({ { r, "-3.5" }, { g, "-4.2" }, { v, "-20" } });
        QTest::newRow("qp roll rate") << 3 << 4 << int(FWAttitudeForm::RollRate)
                                      << readout({ { r, "2.5" }, { g, "3.1" }, { v, "20" } });
        // The record holds valid data for both vehicles, so only its kind can keep these three
        // rows from being plotted.
        QTest::newRow("fw takes no qp kind") << 2 << 4 << int(FWAttitudeForm::Pitch) << "";
        QTest::newRow("qp takes no fw kind") << 3 << 8 << int(FWAttitudeForm::RollRate) << "";
        QTest::newRow("fw extension kind") << 2 << 9 << int(FWAttitudeForm::Roll) << "";
    }
    void charts()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(int, chart);
        QFETCH(QString, text);
        Page p(type);
        p.page->show();
        // A chart keeps as many samples as its width holds: the rate charts are drawn on their page.
        if (chart >= FWAttitudeForm::PitchRate) p.ui->btnAngCurve->click();
        QVERIFY(QTest::qWaitForWindowExposed(p.page));
        TelemetryChartPanel* panel = p.page->chart(FWAttitudeForm::Chart(chart));
        const QString before = panel->vectorLabel()->text();
        DispatchedTelemetryData d = telemetryRecord(kind);
        p.page->onDispatchTelemetry(d);
        if (text.isEmpty()) {
            QCOMPARE(panel->vectorLabel()->text(), before);
            QCOMPARE(panel->chart()->sampleCount(2), 0);
            return;
        }
        QCOMPARE(panel->vectorLabel()->text(), text);
        // Depends on the order of the Chart enum, in which the two rate charts follow the attitude
        // charts. A chart inserted elsewhere would change what this comparison selects.
        const bool fwRate = type == 2 && chart >= FWAttitudeForm::PitchRate;
        // Series 1 is the target and series 2 the measured value. For the FW rate charts the
        // target series has to stay empty, not be filled with zeros that would draw a line.
        QCOMPARE(panel->chart()->sampleCount(1), fwRate ? 0 : 1);
        QCOMPARE(panel->chart()->sampleCount(2), 1);
        QLabel* target = chart == FWAttitudeForm::PitchRate ? p.ui->label_AARPitchRTargetPitchR
            : chart == FWAttitudeForm::RollRate             ? p.ui->label_AARRollRTargetRollR
                                                            : nullptr;
        // The legend goes with the data: the target's label is hidden for FW and kept for QP. On
        // the attitude charts there is no such label to check, so the pointer is null.
        if (target) QCOMPARE(target->isHidden(), type == 2);
    }

    // Before any record: zeros, four values on the attitude charts and three on the rate charts;
    // a ticked box disables the chart's edits and its Set; clearing it applies the edits.
    void chartControls()
    {
        Page p(2);
        QCOMPARE(p.ui->label_RollAttitudeVecValue->text(),
            readout({ { "#FF0000", "0.0" }, { "#00FF00", "0.0" }, { "#0055FF", "0.0" }, { "#AA55FF", "0" } }));
        // The rate readout starts with three values on the FW page too. The red one disappears
        // with the first record, as the two-value rows of charts_data() show.
        QCOMPARE(p.ui->label_AARPitchRVecValue->text(),
            readout({ { "#FF0000", "0.0" }, { "#00FF00", "0.0" }, { "#AA55FF", "0" } }));
        TelemetryChartPanel* yaw = p.page->chart(FWAttitudeForm::Yaw);
        // The yaw edits start with 360 and -20, so the span is 360 - (-20) = 380.
        QCOMPARE(yaw->span(), 380.0);
        p.ui->cbxAttAngleZ->setChecked(true);
        QVERIFY(!p.ui->lineEdit_AttAngleZMaxSet->isEnabled() && !p.ui->lineEdit_AttAngleZMinSet->isEnabled());
        QVERIFY(!p.ui->btnAttAngleZSet->isEnabled());
        // The text is changed while the edit is disabled. Unticking the box makes the edits usable
        // again but does not read them; the span stays at 380 until Set is pressed.
        p.ui->lineEdit_AttAngleZMaxSet->setText(QStringLiteral("90"));
        p.ui->cbxAttAngleZ->setChecked(false);
        QVERIFY(p.ui->btnAttAngleZSet->isEnabled());
        QCOMPARE(yaw->span(), 380.0); // the stored span until Set
        p.ui->btnAttCurve->click();
        p.ui->btnAttAngleZSet->click();
        // The new maximum with the unchanged minimum gives 90 - (-20) = 110. The panel and its
        // chart must both have taken it.
        QCOMPARE(yaw->span(), 110.0);
        QCOMPARE(yaw->chart()->range(), 110.0);
        p.ui->btnAngCurve->click();
        QCOMPARE(p.ui->stackedWidgetWave->currentIndex(), 1);
        // The selected tab is marked by a colour in its style sheet. The two checks together
        // require that the mark moves and is not simply added to the second tab.
        QVERIFY(p.ui->btnAngCurve->styleSheet().contains(QLatin1String("rgb(22,148,241)")));
        QVERIFY(!p.ui->btnAttCurve->styleSheet().contains(QLatin1String("rgb(22,148,241)")));
        p.ui->btnAttCurve->click();
        QCOMPARE(p.ui->stackedWidgetWave->currentIndex(), 0);
    }

    // The form: object name to class, size limits and initial text.
    void layout_data()
    {
        layouttest::addLayoutColumns();
        const int U = QWIDGETSIZE_MAX;
        QTest::newRow("page") << "FWAttitudeForm"
                              << "FWAttitudeForm" << QSize(0, 0) << QSize(U, U) << "";
        QTest::newRow("atr group") << "groupBox_AttitudeControlSurfacePara"
                                   << "ZuGroupBox" << QSize(0, 0) << QSize(300, U) << "GpbAttitudeToRud";
        QTest::newRow("tarl group") << "groupBox_TARLPara"
                                    << "ZuGroupBox" << QSize(0, 0) << QSize(300, U) << "GpbAttRateLimitPara";
        QTest::newRow("mode caption") << "label_ATRCtrlMode"
                                      << "QLabel" << QSize(100, 25) << QSize(U, 25) << "LabCtrlMode";
        QTest::newRow("single") << "Rbn_ATRCMSingleLoop"
                                << "ZuRadioButton" << QSize(50, 0) << QSize(U, U) << "RbnSingleLoop";
        QTest::newRow("double") << "Rbn_ATRCMDoubleLoop"
                                << "ZuRadioButton" << QSize(50, 0) << QSize(U, U) << "RbnDoubleLoop";
        QTest::newRow("atr stack") << "stackedWidgetATR"
                                   << "QStackedWidget" << QSize(290, 220) << QSize(290, 220) << "";
        // The object name doubles as the row name, so a failure names the box directly. These
        // boxes take decimals and show the stored value itself.
        for (const char* box :
            { "spinBox_KpPitchChannelValue", "spinBox_KdPitchChannelValue", "spinBox_KpRollChannelValue",
                "spinBox_KdRollChannelValue", "spinBox_TARLPitchRLValue", "spinBox_TARLRollRLValue" })
            QTest::newRow(box) << box << "ZUDboubleSpinBox" << QSize(80, 25) << QSize(80, 25) << "";
        // The double-loop boxes are whole-number boxes because they show scaled values;
        // doubleLoopScaling gives the factors.
        for (const char* box :
            { "spinBox_DLCPitchKPValue", "spinBox_DLCPitchKdValue", "spinBox_DLCPitchTarAngRLimitHZValue",
                "spinBox_DLCRollKPValue", "spinBox_DLCRollKdValue", "spinBox_DLCRollTarAngRLimitHZValue" })
            QTest::newRow(box) << box << "ZUSpinBox" << QSize(80, 25) << QSize(80, 25) << "";
        QTest::newRow("kp caption") << "label_KpPitchChannel"
                                    << "QLabel" << QSize(100, 25) << QSize(U, 25) << "LabPitchRespCoeff";
        QTest::newRow("suppression caption") << "label_DLCRollTarAngRLimitHZ"
                                             << "QLabel" << QSize(100, 25) << QSize(U, 25) << "LabShakeSupprCoeff";
        QTest::newRow("ff off") << "Rbn_ILCPitchFFClose"
                                << "ZuRadioButton" << QSize(50, 0) << QSize(U, U) << "RbnClose";
        QTest::newRow("ff on") << "Rbn_ILCRollFFOpen"
                               << "ZuRadioButton" << QSize(50, 0) << QSize(U, U) << "RbnOpen";
        QTest::newRow("pitch header") << "labATRPitchCH"
                                      << "QLabel" << QSize(0, 0) << QSize(U, U) << "LabPitchChannel";
        QTest::newRow("separator") << "label_10"
                                   << "QLabel" << QSize(0, 2) << QSize(U, 2) << "";
        // The degree sign is outside ASCII, so the literal is decoded explicitly as UTF-8.
        QTest::newRow("unit") << "label_TARLPitchRLUnit"
                              << "QLabel" << QSize(25, 25) << QSize(25, 25) << QString::fromUtf8("°/s");
        QTest::newRow("help") << "btnDescMsgTip"
                              << "QPushButton" << QSize(25, 25) << QSize(25, 25) << "";
        QTest::newRow("tarl help") << "btnTARLDescMsgTip"
                                   << "QPushButton" << QSize(25, 25) << QSize(25, 25) << "";
        for (const char* d : { "label_AttCtrlSurfParaRxDataIcon", "label_TARLRxDataIcon" })
            QTest::newRow(d) << d << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << "";
        for (const char* b : { "btn_ATRDownload", "btn_ATRUpload", "btn_TARLDownload", "btn_TARLUpload" })
            QTest::newRow(b) << b << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        QTest::newRow("att tab") << "btnAttCurve"
                                 << "QPushButton" << QSize(100, 30) << QSize(100, 30) << "TabAttCurve";
        QTest::newRow("rate tab") << "btnAngCurve"
                                  << "QPushButton" << QSize(100, 30) << QSize(100, 30) << "TabAngCurve";
        // Holds the part of the object names that changes from chart to chart, and the texts its
        // two range edits start with.
        struct Chart {
            const char* stem;
            const char* max;
            const char* min;
        };
        // The names of a chart's widgets are put together from the stem: AttAngleZ gives
        // cbxAttAngleZ, lineEdit_AttAngleZMaxSet and btnAttAngleZSet. Yaw is the one chart with
        // its own limits, 360 and -20.
        for (const Chart& c : { Chart { "AttAngleX", "40", "-40" }, Chart { "AttAngleY", "40", "-40" },
                 Chart { "AttAngleZ", "360", "-20" }, Chart { "AARPitchR", "40", "-40" },
                 Chart { "AARRollR", "40", "-40" } }) {
            const QString s = QLatin1String(c.stem);
            QTest::newRow(qPrintable(s + "/auto"))
                << "cbx" + s << "QCheckBox" << QSize(0, 25) << QSize(U, 30) << "CbxAuto";
            QTest::newRow(qPrintable(s + "/max")) << "lineEdit_" + s + "MaxSet"
                                                  << "QLineEdit" << QSize(0, 25) << QSize(60, 30) << c.max;
            QTest::newRow(qPrintable(s + "/min")) << "lineEdit_" + s + "MinSet"
                                                  << "QLineEdit" << QSize(0, 25) << QSize(60, 30) << c.min;
            QTest::newRow(qPrintable(s + "/max value")) << "label_" + s + "MaxValue"
                                                        << "QLabel" << QSize(40, 25) << QSize(U, 30) << "0";
            QTest::newRow(qPrintable(s + "/max caption")) << "label_" + s + "OscRangeMax"
                                                          << "QLabel" << QSize(0, 25) << QSize(U, 30) << "LabMax";
            QTest::newRow(qPrintable(s + "/set")) << "btn" + s + "Set"
                                                  << "ZuPushbutton" << QSize(50, 25) << QSize(50, 30) << "BtnSet";
        }
        QTest::newRow("legend") << "label_AARRRollAIL"
                                << "QLabel" << QSize(110, 20) << QSize(U, U) << "LabAIL";
        QTest::newRow("target legend") << "label_TargetYaw"
                                       << "QLabel" << QSize(110, 20) << QSize(U, U) << "LabTargetYaw";
    }
    void layout()
    {
        Page p;
        KV_CHECK_LAYOUT_ROW(p.page);
    }

    // Title, tab order, the stacks' first pages, the three button groups and the slots the
    // form reaches by name.
    void formContract()
    {
        // Built without a parent or looper and with a configuration name that is not meant to
        // exist, so the form is seen in its initial state, before any data has come in.
        FWAttitudeForm page(nullptr, nullptr, QStringLiteral("no-such-kvconfig.xml"));
        Ui::FWAttitudeForm* ui = page.form();
        QCOMPARE(page.windowTitle(), QStringLiteral("MsgFWAttitudeForm"));
        QCOMPARE(ui->stackedWidgetATR->currentWidget(), ui->pageSingleLoop);
        QCOMPARE(ui->stackedWidgetWave->currentWidget(), ui->pageAtt);
        // Nothing read: no radio button of the loop mode or the feed-forward pairs is checked.
        for (QAbstractButton* b : { static_cast<QAbstractButton*>(ui->Rbn_ATRCMSingleLoop),
                 static_cast<QAbstractButton*>(ui->Rbn_ATRCMDoubleLoop),
                 static_cast<QAbstractButton*>(ui->Rbn_ILCPitchFFClose),
                 static_cast<QAbstractButton*>(ui->Rbn_ILCPitchFFOpen),
                 static_cast<QAbstractButton*>(ui->Rbn_ILCRollFFClose),
                 static_cast<QAbstractButton*>(ui->Rbn_ILCRollFFOpen) })
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        // The button ids are the values in the data: 1 for the double loop is FWMode 1, and 1 or 0
        // for a feed-forward pair is the state of its bit. Renumbering the buttons would change
        // what is uploaded.
        QCOMPARE(page.loopModeGroup()->id(ui->Rbn_ATRCMDoubleLoop), 1);
        QCOMPARE(page.pitchFeedForwardGroup()->id(ui->Rbn_ILCPitchFFOpen), 1);
        QCOMPARE(page.rollFeedForwardGroup()->id(ui->Rbn_ILCRollFFClose), 0);
        // All four radio buttons share one parent. Qt would treat them as a single exclusive set
        // there, so the separate button groups are what keeps the pitch and roll pairs
        // independent.
        for (QAbstractButton* b :
            { ui->Rbn_ILCPitchFFClose, ui->Rbn_ILCPitchFFOpen, ui->Rbn_ILCRollFFClose, ui->Rbn_ILCRollFFOpen })
            QCOMPARE(b->parentWidget(), ui->pageDoubleLoop);
        const QStringList order { "btn_ATRDownload", "btn_ATRUpload", "cbxAttAngleY", "lineEdit_AttAngleYMaxSet",
            "lineEdit_AttAngleYMinSet", "cbxAttAngleX", "lineEdit_AttAngleXMinSet", "cbxAttAngleZ",
            "lineEdit_AttAngleZMaxSet" };
        QCOMPARE(formtest::focusOrder(&page, order, 400), order);
        // The charts' slots are part of this list too. They are found by their signature text, so
        // the compiler does not report one that was renamed or given other parameters.
        KV_VERIFY_SLOTS(&page,
            { "on_btn_ATRDownload_clicked()", "on_btn_ATRUpload_clicked()", "on_btn_TARLDownload_clicked()",
                "on_btn_TARLUpload_clicked()", "on_btnAttCurve_clicked()", "on_btnAngCurve_clicked()",
                "on_btnAttAngleXSet_clicked()", "on_btnAttAngleYSet_clicked()", "on_btnAttAngleZSet_clicked()",
                "on_btnAARPitchRSet_clicked()", "on_btnAARRollRSet_clicked()", "oncheckBoxAARRollRClick(int)",
                "onATRCtrlModeClicked(int,bool)", "onDispatchTelemetry(DispatchedTelemetryData&)" });
        // The Download button of the form reaches the page by name.
        auto h = pageHarness<FWAttitudeForm>(PROTOCOL_FCS_QP);
        // Clicks the real buttons, where other tests call the slots directly, so this also covers
        // the connection by name. The rate-limit request is still unanswered when the chain is
        // started, and the chain's request must go out all the same: the two groups transfer
        // independently.
        static_cast<FWAttitudeForm*>(h->page.get())->form()->btn_TARLDownload->click();
        QCOMPARE(h->sent.value(0), QByteArray::fromHex("fd0230ad"));
        static_cast<FWAttitudeForm*>(h->page.get())->form()->btn_ATRDownload->click();
        QCOMPARE(h->sent.value(1), QByteArray::fromHex("fd0230fa"));
    }

    // The two help tips: a page per language, their heights and places; a retranslation reloads
    // both and leaves them hidden.
    void helpTips_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("zh_CN") << "zh_CN";
        QTest::newRow("en_US") << "en_US";
    }
    void helpTips()
    {
        QFETCH(QString, language);
        // Set before the page is built, because the page chooses the help resources for the
        // language in force.
        ZuKeldroInstance::instance()->setLanguage(language);
        Page p;
        p.page->show();
        // One row per tip: its button, its fixed height, how far below the button it opens, and
        // the stem of its resource name.
        struct Tip {
            ZuHelpTip* tip;
            QPushButton* button;
            int height;
            int below;
            const char* name;
        };
        for (const Tip& t :
            { Tip { &p.page->helpTip(), p.ui->btnDescMsgTip, 300, 250, "fw_attitude" },
                Tip { &p.page->rateLimitTip(), p.ui->btnTARLDescMsgTip, 250, 300, "fw_attitude_attituderatelimit" } }) {
            QCOMPARE(t.tip->resourceName(), QStringLiteral(":/resources/%1_%2.html").arg(t.name, language));
            QVERIFY(QFile::exists(t.tip->resourceName()));
            t.button->click();
            QVERIFY(t.tip->tip() && t.tip->tip()->isVisible());
            QCOMPARE(t.tip->tip()->height(), t.height);
            // Horizontally the tip ends 500 to the right of the button's left edge; vertically it
            // starts the given distance below the button's top. A button at (40, 60) puts a first
            // tip 480 wide at (60, 310).
            QCOMPARE(t.tip->tip()->pos(), QPoint(t.button->x() + 500 - t.tip->tip()->width(), t.button->y() + t.below));
        }
        // Both tips are still open here. Their text belongs to the old language, so a
        // retranslation has to close them and not leave outdated help on screen.
        p.page->retranslate();
        QVERIFY(p.page->helpTip().tip()->isHidden());
        QVERIFY(p.page->rateLimitTip().tip()->isHidden());
        // Puts the shared language back, so that later tests do not depend on which row ran last.
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("zh_CN"));
    }
};

KV_TEST(tst_FWAttitude)
#include "tst_fwattitude.moc"
