// The communication-link page: rate index to period and emitted rate, the rate kept across a
// language change, the multi-plane mode read, written and restored to the state last read,
// several replies in one package, and replies that do not parse as failures.
#include "../core/coretestsupport.h"
#include "basiccfgpageform.h"
#include "kvtest.h"
#include "paraconformance.h"
#include "zucomlinkcfgform.h"
#include "zulabels.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace paratest;

namespace {

// Builds the controller's answer to a write: a record under the write's own command id with one
// byte of data. Result 0 is taken as accepted; the tests use 1 and 3 for refusals.
QByteArray resultRecord(uchar id, uchar result)
{
    return gncsupport::record(id, &result, 1);
}

// Builds a multi-plane reply, zero-filled except for the mode in byte 0. The default 16 bytes is
// the size the page parses; a test passes 15 to get a record that is refused. The size check keeps
// an empty record from being written to.
QByteArray multiPlaneRecord(uchar mode, int size = 16)
{
    QByteArray data(size, '\0');
    if (size > 0) data[0] = char(mode);
    return gncsupport::record(0xE5, data.constData(), data.size());
}

// A page without a looper: its requests land in sent instead of on a link, and replies are handed
// to it directly, so nothing here waits for a controller. The sender keeps this object's address,
// so a Link has to stay where it was constructed.
struct Link {
    Link()
        : page(std::make_unique<ZuComLinkCfgForm>(nullptr, nullptr))
    {
        page->setProtocol(protocolOf(PROTOCOL_FCS_MR));
        page->port().setSender([this](const MsgLooper::RequestBuilder& build) {
            uchar len = 0;
            const uchar* r = build(protocolOf(PROTOCOL_FCS_MR), len);
            // A request that could not be built is reported as not sent and leaves no entry in
            // sent.
            if (!r) return false;
            sent << QByteArray(reinterpret_cast<const char*>(r), len);
            return true;
        });
    }
    // One package of the records, handed over as the loop does.
    void reply(const QByteArray& records)
    {
        // The page gets a pointer into this array, so the package needs a name that lives until
        // handleMessage returns.
        const QByteArray p = packageWith(records);
        page->handleMessage(reinterpret_cast<const tdu1*>(p.constData()), p.size(), true);
    }
    template <class W> W* find(const char* name) const { return page->findChild<W*>(QLatin1String(name)); }
    void click(const char* name) const { find<QPushButton>(name)->click(); }
    bool enabledShown() const { return find<QRadioButton>("rBtn_MPEnabled")->isChecked(); }
    bool disabledShown() const { return find<QRadioButton>("rBtn_MPDisabled")->isChecked(); }
    // Clicks instead of calling setChecked, so the button also emits clicked, as it does for a
    // user.
    void choose(bool enabled) const { find<QRadioButton>(enabled ? "rBtn_MPEnabled" : "rBtn_MPDisabled")->click(); }
    QColor dot(const char* name) const { return find<ZuTwinkleLabel>(name)->currentColor(); }

    std::unique_ptr<ZuComLinkCfgForm> page;
    QList<QByteArray> sent;
};

} // namespace

// Drives the page mostly through Link: a click puts a request in sent, a hand-made record answers
// it, and the widgets, signals, boxes and log are compared. In a request, byte 0 is the command id
// and the data starts at byte 2.
class tst_ComLinkCfg : public QObject {
    Q_OBJECT

private slots:
    // Failure boxes are answered with Ok automatically; a modal box would otherwise hold up the
    // run until someone closed it.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void helpTips()
    {
        Link l;
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        for (const char* language : { "en_US", "zh_CN" }) {
            ZuKeldroInstance::instance()->setLanguage(QLatin1String(language));
            // The resource name is asked for after each language switch, so a tip lacking its file
            // in either language fails here.
            for (ZuHelpTip* tip : { &l.page->rateTip(), &l.page->multiPlaneTip() })
                QVERIFY2(QFile::exists(tip->resourceName()), qPrintable(tip->resourceName()));
        }
        ZuKeldroInstance::instance()->setLanguage(before);
        l.click("btnTelPeriodParaMsgTip");
        // The page itself is never shown, so the check uses isHidden, which reports the widget's
        // own state and does not depend on a visible parent.
        QVERIFY(l.page->rateTip().tip() && !l.page->rateTip().tip()->isHidden());
        QCOMPARE(l.page->rateTip().tip()->height(), 100);
        l.page->retranslate();
        QVERIFY(l.page->rateTip().tip()->isHidden());
    }

    // Index 0 writes 200 ms and emits 5 Hz, index 1 writes 100 ms and emits 10 Hz; the
    // container passes the rate on.
    void rateWritesPeriod_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("rate");
        QTest::newRow("5 Hz") << 0 << 200 << 5;
        QTest::newRow("10 Hz") << 1 << 100 << 10;
    }
    void rateWritesPeriod()
    {
        QFETCH(int, index);
        QFETCH(int, period);
        QFETCH(int, rate);
        MsgLooper looper;
        looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        {
            // The inner block destroys the form, and the page in it, before the looper's protocol
            // is deleted below.
            BasicCfgPageForm form(nullptr, &looper);
            auto* page = qobject_cast<ZuComLinkCfgForm*>(form.rowPage(BasicCfgPageForm::RowComLink));
            QVERIFY(page);
            QList<QByteArray> sent;
            page->port().setSender([&sent](const MsgLooper::RequestBuilder& build) {
                uchar len = 0;
                const uchar* r = build(protocolOf(PROTOCOL_FCS_MR), len);
                sent << QByteArray(reinterpret_cast<const char*>(r), len);
                return true;
            });
            auto* combo = page->findChild<QComboBox*>(QStringLiteral("cmb_TelPeriodInfoValue"));
            combo->setCurrentIndex(index);
            // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
            // test emits it by hand; the page takes its rate index from that signal.
            emit combo->activated(index);
            QCOMPARE(page->rateIndex(), index);
            QSignalSpy pageRate(page, &ZuComLinkCfgForm::sigUploadTelcCycle);
            QSignalSpy formRate(&form, &BasicCfgPageForm::sigUploadTelcCycle);
            page->findChild<QPushButton*>(QStringLiteral("btn_TelPeriodInfoUpload"))->click();
            QCOMPARE(sent.size(), 1);
            QCOMPARE(quint8(sent[0][0]), quint8(0xDA));
            // The period is two bytes, low byte first: 200 ms travels as C8 00 and 100 ms as 64
            // 00. The shift binds tighter than the or, so only the second byte is moved up.
            QCOMPARE(quint8(sent[0][2]) | quint8(sent[0][3]) << 8, period);
            const QByteArray p = packageWith(resultRecord(0xDA, 0));
            page->handleMessage(reinterpret_cast<const tdu1*>(p.constData()), p.size(), true);
            // One accepted write gives exactly one emission from the page and one from the
            // container, both carrying the rate in Hz (1000 / 200 = 5) and not the period.
            QCOMPARE(pageRate.size(), 1);
            QCOMPARE(pageRate.first().first().toInt(), rate);
            QCOMPARE(formRate.size(), 1);
            QCOMPARE(formRate.first().first().toInt(), rate);
        }
        delete looper.protocol();
    }

    // The rate last activated survives a language change; indices past the items are ignored.
    void rateKeptAcrossRetranslate()
    {
        Link l;
        auto* combo = l.find<QComboBox>("cmb_TelPeriodInfoValue");
        QCOMPARE(combo->count(), 2);
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        // With two items the valid indices are 0 and 1, so 2 and -1 lie just outside on either
        // side and must leave the stored index at 1.
        l.page->on_cmb_TelPeriodInfoValue_activated(2);
        l.page->on_cmb_TelPeriodInfoValue_activated(-1);
        QCOMPARE(l.page->rateIndex(), 1);
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("zh_CN"));
        l.page->retranslate();
        // The language is global to the process, so it is put back before the comparisons, which
        // return from the test when they fail.
        ZuKeldroInstance::instance()->setLanguage(before);
        // Still two items: a retranslation must not append the rates a second time or drop the
        // selection.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(combo->currentText(), QStringLiteral("10"));
    }

    // Byte 0 of the record: 1 enabled, anything else disabled.
    void multiPlaneRead_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("0") << 0 << false;
    }
    void multiPlaneRead()
    {
        QFETCH(int, mode);
        QFETCH(bool, enabled);
        Link l;
        // Starts from the opposite choice, so the expected button can only be checked because the
        // reply set it.
        l.choose(!enabled);
        l.click("btn_MultiPlaneInfoDownload");
        QCOMPARE(quint8(l.sent.last()[0]), quint8(0xE5));
        l.reply(multiPlaneRecord(uchar(mode)));
        QCOMPARE(l.enabledShown(), enabled);
        QCOMPARE(l.disabledShown(), !enabled);
        QCOMPARE(l.dot("label_MultiPlaneInfoRxDataIcon"), QColor(Qt::green));
    }

    // A refused write shows the mode last read (disabled before any read), not the one last
    // written; an upload needs no read first.
    void refusedWriteShowsTheModeLastRead()
    {
        Link l;
        BoxCatcher boxes;
        l.choose(true);
        l.click("btn_MultiPlaneInfoUpload");
        QCOMPARE(quint8(l.sent.last()[0]), quint8(0xE4));
        QCOMPARE(int(l.sent.last()[2]), 1);
        // No mode has been read yet, so the refusal falls back to disabled although enabled was
        // chosen and sent.
        l.reply(resultRecord(0xE4, 1));
        QVERIFY(l.disabledShown());
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgUploadingSetMultiPlaneFcsIdFailed") });
        QCOMPARE(l.dot("label_MultiPlaneInfoRxDataIcon"), QColor(Qt::red));

        // This read reply arrives without a download click and still counts as the mode last read,
        // now 1.
        l.reply(multiPlaneRecord(1));
        QVERIFY(l.enabledShown());
        l.choose(false);
        l.click("btn_MultiPlaneInfoUpload");
        QCOMPARE(int(l.sent.last()[2]), 0);
        // The accepted write of 0 leaves disabled shown but does not replace the mode last read.
        l.reply(resultRecord(0xE4, 0));
        QVERIFY(l.disabledShown());
        l.click("btn_MultiPlaneInfoUpload");
        // Result 3 is a refusal just like 1. The page goes back to enabled, the mode read before
        // the accepted write, which shows that only reads move the fallback.
        l.reply(resultRecord(0xE4, 3));
        QVERIFY(l.enabledShown());
    }

    // The records of one package are handled one by one, in their order.
    void repliesOfOnePackageInOrder()
    {
        Link l;
        QSignalSpy rate(l.page.get(), &ZuComLinkCfgForm::sigUploadTelcCycle);
        // Mode 1 is followed by mode 2, so disabled at the end means the later record won; the
        // rate result between them is handled as well.
        l.reply(multiPlaneRecord(1) + resultRecord(0xDA, 0) + multiPlaneRecord(2));
        QVERIFY(l.disabledShown());
        QCOMPARE(rate.size(), 1);
        l.reply(multiPlaneRecord(2) + multiPlaneRecord(1));
        QVERIFY(l.enabledShown());
        // The mode last read before this package is 1. The read of 0 in the middle replaces it, so
        // the refusal after it shows disabled; handling the refusal first would have left a
        // different fallback.
        l.reply(resultRecord(0xE4, 0) + multiPlaneRecord(0) + resultRecord(0xE4, 1));
        QVERIFY(l.disabledShown());
    }

    // A reply that does not parse is a failure: "Failed" in the log, the page's box, red, no
    // rate emitted; the mode shown returns to the one last read.
    void unparsableRepliesFail_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("box");
        QTest::newRow("0xDA") << 0xDA << "Failed to upload Telemetery Period[Manual]"
                              << "MsgUploadingSetTelPeriodFailed";
        QTest::newRow("0xE4") << 0xE4 << "Failed to upload Multi-Plane FcsID[Manual]"
                              << "MsgUploadingSetMultiPlaneFcsIdFailed";
        QTest::newRow("0xE5") << 0xE5 << "Failed to download Multi-Plane FcsID[Manual]" << QString();
    }
    void unparsableRepliesFail()
    {
        QFETCH(int, command);
        QFETCH(QString, line);
        QFETCH(QString, box);
        Link l;
        // Sets the mode last read to 1, then chooses disabled, so a return to the read mode can be
        // told apart from an untouched choice.
        l.reply(multiPlaneRecord(1));
        l.choose(false);
        // Waits until the flash from the successful read has ended, so the dot's colour checked
        // later belongs to the failing reply. The log is captured only afterwards, which keeps
        // that read's success line out of the count.
        KV_TRY_VERIFY(!l.find<ZuTwinkleLabel>("label_MultiPlaneInfoRxDataIcon")->isFlashing());
        coretest::LogCapture log;
        BoxCatcher boxes;
        QSignalSpy rate(l.page.get(), &ZuComLinkCfgForm::sigUploadTelcCycle);
        const char two[2] = { 0, 0 };
        // Each reply has a plausible first byte and a wrong length: 15 bytes instead of 16 for
        // 0xE5, two instead of one for the others. The leading 0 would mean accepted, so the
        // length alone has to make it a failure.
        l.reply(command == 0xE5 ? multiPlaneRecord(2, 15) : gncsupport::record(uchar(command), two, 2));
        QCOMPARE(log.count(line), 1);
        QCOMPARE(log.count(QStringLiteral("Successful")), 0);
        QCOMPARE(boxes.texts, box.isEmpty() ? QStringList() : QStringList { box });
        QVERIFY(rate.isEmpty());
        const char* dot = command == 0xDA ? "label_TelPeriodInforRxDataIcon" : "label_MultiPlaneInfoRxDataIcon";
        QCOMPARE(l.dot(dot), QColor(Qt::red));
        // 0xE4 shows the mode last read; the others leave the user's choice.
        QCOMPARE(l.enabledShown(), command == 0xE4);
        // The stored record still holds mode 1, so the short 0xE5 reply carrying mode 2 was not
        // copied over it, not even in part.
        QCOMPARE(int(reinterpret_cast<const uchar*>(&l.page->multiPlaneRecord())[0]), 1);
    }
};

KV_TEST(tst_ComLinkCfg)
#include "tst_comlinkcfg.moc"
