// The lift-motor form: the four-step chain both ways, no pulse shown before a read, the typed
// unlock pulse in every upload with the other fields from the registry, the upload permission over all four records,
// replies of another step, resends and the give-up box, refusals, the host's button lock and the list's record
// hand-over.
#include "actuatorrecords.h"
#include "kvtest.h"
#include "logtail.h"
#include "paraconformance.h"
#include "ui_zuacactchqpmrotorform.h"
#include "userinput.h"
#include "zuacactchqpmrotorform.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulogenglish.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace paratest;

namespace {

using acttest::pwmKey;
using acttest::record;

QByteArray stored(const QString& key, bool* valid = nullptr)
{
    QByteArray b(9, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(key, reinterpret_cast<uchar*>(b.data()), 9, valid);
    return b;
}

QByteArray motor(int n)
{
    return record(quint16(1900 + n), quint16(1500 + n), quint16(1000 + n), quint8(n % 2), quint16(900 + n));
}

PageFactory liftMotor()
{
    return pageFactory<ZuACActCHQpMRotorForm>;
}

ZuParaPageKit* liftKit(QWidget* w)
{
    return static_cast<ZuACActCHQpMRotorForm*>(w)->kit();
}

QString rangesFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("kvconfig.xml"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return QString();
    f.write("<kvconfig><AssignControlForm><ActPWM><PWMMin MAX=\"2200\" MIN=\"800\" SingleStep=\"1\"/>"
            "</ActPWM></AssignControlForm></kvconfig>");
    return path;
}

} // namespace

class tst_ChLiftMotor : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_kv;

    std::unique_ptr<Harness> make() { return makeHarness(liftMotor(), liftKit, PROTOCOL_FCS_QP, m_kv); }
    static ZuACActCHQpMRotorForm* formOf(const Harness& h) { return static_cast<ZuACActCHQpMRotorForm*>(h.page.get()); }
    // Downloads the four records through the chain.
    static void downloadAll(Harness& h)
    {
        formOf(h)->downloadPara();
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(h.last().id, 207 + n);
            h.reply(downloadReply(PROTOCOL_FCS_QP, 207 + n, motor(n)));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_kv = rangesFile(m_dir);
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    // Each test is a session of its own: what an earlier one left unanswered (an upload given
    // up leaves its record's acknowledgements doubtful) goes with the registry filled anew.
    void init() { ZuKeldroInstance::instance()->paraManage.clearAllParas(); }

    void rangeFromConfig()
    {
        auto h = make();
        QCOMPARE(formOf(*h)->ui()->spinBox_PWMMinValue->minimum(), 800);
        QCOMPARE(formOf(*h)->ui()->spinBox_PWMMinValue->maximum(), 2200);
        QCOMPARE(formOf(*h)->ui()->label_PWMMinRange->text(), QStringLiteral("800~2200"));
    }

    // Four requests, each after the previous reply; the box ends on PWM4's minimum.
    void downloadChain()
    {
        auto h = make();
        downloadAll(*h);
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(formOf(*h)->ui()->spinBox_PWMMinValue->value(), 1004);
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(stored(pwmKey(n)), motor(n));
        QVERIFY(formOf(*h)->ui()->btn_PWMUpload->isEnabled());
    }

    // The unlock pulse goes into every record; the other fields stay the registry's.
    void uploadWritesThePulse()
    {
        auto h = make();
        downloadAll(*h);
        kvtest::typeInto(formOf(*h)->ui()->spinBox_PWMMinValue, 1100);
        h->sent.clear();
        formOf(*h)->ui()->btn_PWMUpload->click();
        QVERIFY(!formOf(*h)->ui()->btn_PWMDownload->isEnabled());
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(h->last().id, 207 + n);
            QByteArray expected = motor(n);
            expected.replace(4, 2, QByteArray("\x4C\x04", 2));
            QCOMPARE(h->last().bytes, expected);
            h->reply(uploadAck(PROTOCOL_FCS_QP, 207 + n, 0));
            QCOMPARE(stored(pwmKey(n)), expected);
        }
        QCOMPARE(h->sent.size(), 4);
        QVERIFY(formOf(*h)->ui()->btn_PWMDownload->isEnabled());
    }

    // The form's own Download over a typed pulse asks once before replacing it; its four records
    // share the pulse's name, which the question and the log line name once.
    void downloadOverTypedPulseNamesItOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("logged");
        QTest::newRow("yes") << int(QDialogButtonBox::Yes)
                             << QStringLiteral(": values not uploaded yet replaced by the download the user confirmed");
        QTest::newRow("no") << int(QDialogButtonBox::No)
                            << QStringLiteral(": download declined by the user, values not uploaded yet kept");
    }
    void downloadOverTypedPulseNamesItOnce()
    {
        QFETCH(int, answer);
        QFETCH(QString, logged);
        auto h = make();
        downloadAll(*h);
        kvtest::typeInto(formOf(*h)->ui()->spinBox_PWMMinValue, 1100);
        h->sent.clear();
        LogTail log;
        BoxCatcher boxes { QDialogButtonBox::StandardButton(answer) };
        formOf(*h)->ui()->btn_PWMDownload->click();
        QCOMPARE(boxes.texts.size(), 1);
        const QString name = QCoreApplication::translate("ZuACActCHQpMRotorForm", "LabUnlockPulse");
        QVERIFY2(boxes.texts.first().count(name) == 1, qPrintable(boxes.texts.first()));
        const QString line = log.text();
        const QString english = zuLogText("ZuACActCHQpMRotorForm", "LabUnlockPulse");
        QVERIFY2(line.contains(english + logged), qPrintable(line));
        QVERIFY2(line.count(english) == 1, qPrintable(line));
        QCOMPARE(h->sent.size(), answer == QDialogButtonBox::Yes ? 1 : 0);
    }

    // Before any record is read the box shows no value, a retranslation and showing the form
    // included; a motor record read elsewhere (the actuator list, a download-all) shows.
    void unreadPulseShowsNoValue_data()
    {
        QTest::addColumn<int>("readMotor");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none read") << 0 << QString();
        QTest::newRow("motor 1 read") << 1 << QStringLiteral("1001");
        QTest::newRow("motor 3 read") << 3 << QStringLiteral("1003");
    }
    void unreadPulseShowsNoValue()
    {
        QFETCH(int, readMotor);
        QFETCH(QString, shown);
        ZuPlaneParaManage& reg = ZuKeldroInstance::instance()->paraManage;
        reg.resetParas(PROTOCOL_FCS_QP);
        if (readMotor) {
            const QByteArray r = motor(readMotor);
            reg.setParaData(pwmKey(readMotor), reinterpret_cast<const uchar*>(r.constData()), r.size());
            reg.setParaValid(pwmKey(readMotor), true);
        }
        auto h = make();
        ZuACActCHQpMRotorForm* form = formOf(*h);
        QCOMPARE(form->ui()->spinBox_PWMMinValue->text(), shown);
        form->retranslate();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->ui()->spinBox_PWMMinValue->text(), shown);
        // A typed pulse shows and is the edit.
        kvtest::typeInto(form->ui()->spinBox_PWMMinValue, 1100);
        QCOMPARE(form->ui()->spinBox_PWMMinValue->text(), QStringLiteral("1100"));
        for (int s = 0; s < 4; ++s)
            QVERIFY(h->kit->holdsUnsent(s));
    }

    // A received pulse outside the box shows clamped; without an edit each record goes back
    // with its own pulse as it came, not the box's limit nor another motor's.
    void receivedPulseKeptUnlessEdited_data()
    {
        QTest::addColumn<QList<int>>("pulses");
        QTest::newRow("over") << QList<int> { 3000, 3000, 3000, 3000 };
        QTest::newRow("under") << QList<int> { 500, 500, 500, 500 };
        QTest::newRow("each its own") << QList<int> { 1001, 1102, 1203, 1304 };
    }
    void receivedPulseKeptUnlessEdited()
    {
        QFETCH(QList<int>, pulses);
        auto h = make();
        QList<QByteArray> records;
        for (int n = 1; n <= 4; ++n)
            records << record(
                quint16(1900 + n), quint16(1500 + n), quint16(pulses[n - 1]), quint8(n % 2), quint16(900 + n));
        formOf(*h)->downloadPara();
        for (int n = 1; n <= 4; ++n)
            h->reply(downloadReply(PROTOCOL_FCS_QP, 207 + n, records[n - 1]));
        QCOMPARE(formOf(*h)->ui()->spinBox_PWMMinValue->value(), qBound(800, pulses[3], 2200));
        h->sent.clear();
        formOf(*h)->ui()->btn_PWMUpload->click();
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(h->last().bytes, records[n - 1]);
            h->reply(uploadAck(PROTOCOL_FCS_QP, 207 + n, 0));
            QCOMPARE(stored(pwmKey(n)), records[n - 1]);
        }
        QCOMPARE(h->sent.size(), 4);
    }

    // An upload needs all four records: with PWM3 not valid nothing goes out.
    void uploadRefusedWithoutEveryRecord()
    {
        auto h = make();
        downloadAll(*h);
        ZuKeldroInstance::instance()->paraManage.setParaValid(pwmKey(3), false);
        h->sent.clear();
        BoxCatcher boxes;
        formOf(*h)->ui()->btn_PWMUpload->click();
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(boxes.texts, QStringList { QCoreApplication::translate("ZuParaPageKit", "MsgMustSyncDataFirst") });
    }

    // A reply for another step is ignored; the step resends on its time-out, four sends at
    // most, then the give-up error box of the sequence's direction and its log line. A read the
    // user did not ask for,
    // skipped while an upload runs (its records hold values not sent yet), leaves the upload's.
    void resendsAndGiveUp_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("skippedRead");
        QTest::newRow("download") << true << false;
        QTest::newRow("upload") << false << false;
        QTest::newRow("upload, a read skipped meanwhile") << false << true;
    }
    void resendsAndGiveUp()
    {
        QFETCH(bool, download);
        QFETCH(bool, skippedRead);
        auto h = make();
        if (!download) downloadAll(*h);
        h->sent.clear();
        if (skippedRead) h->kit->markEdited(formOf(*h), 0);
        if (download)
            formOf(*h)->ui()->btn_PWMDownload->click();
        else
            formOf(*h)->ui()->btn_PWMUpload->click();
        if (skippedRead) {
            formOf(*h)->downloadPara();
            QCOMPARE(h->kit->state(), PARA_TRANS_UPLOAD);
        }
        QCOMPARE(h->timer->lastMs, 1000);
        h->reply(download ? downloadReply(PROTOCOL_FCS_QP, 210, motor(3)) : uploadAck(PROTOCOL_FCS_QP, 210, 0));
        QCOMPARE(h->kit->chainPosition(), 0);
        BoxCatcher boxes;
        for (int i = 0; i < 3; ++i)
            h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 4);
        for (const QByteArray& r : h->sent)
            QCOMPARE(parseRequest(r).id, 208);
        QVERIFY(boxes.texts.isEmpty());
        const LogTail log;
        h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 4);
        const char* key = download ? "MsgDownloadFailedTimeOut" : "MsgUploadFailedTimeOut";
        QCOMPARE(boxes.texts, QStringList { QCoreApplication::translate("ZuACActCHQpMRotorForm", key) });
        QCOMPARE(boxes.kinds, QStringList { QStringLiteral("error") });
        QCOMPARE(boxes.titles, QStringList { QCoreApplication::translate("ZuACActCHQpMRotorForm", "MsgError") });
        QVERIFY2(log.text().contains(QStringLiteral("%1 of parameter 0x%2 unanswered after 4 tries: given up")
                                         .arg(QLatin1String(download ? "Download" : "Upload"))
                                         .arg(208, 0, 16)),
            qPrintable(log.text()));
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QVERIFY(formOf(*h)->ui()->btn_PWMUpload->isEnabled());
    }

    // A refused step ends the sequence as failed, buttons enabled, the registry unchanged.
    void refusedStepEnds()
    {
        auto h = make();
        downloadAll(*h);
        kvtest::typeInto(formOf(*h)->ui()->spinBox_PWMMinValue, 1200);
        formOf(*h)->ui()->btn_PWMUpload->click();
        h->reply(uploadAck(PROTOCOL_FCS_QP, 208, 0));
        h->reply(uploadAck(PROTOCOL_FCS_QP, 209, 3));
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(stored(pwmKey(2)), motor(2));
        QCOMPARE(quint8(stored(pwmKey(1))[4]), quint8(1200 & 0xFF));
        QVERIFY(formOf(*h)->ui()->btn_PWMUpload->isEnabled());
    }

    // The host's lock holds over a sequence that ends while it is set.
    void hostLockHolds()
    {
        auto h = make();
        formOf(*h)->downloadPara();
        formOf(*h)->setDownUpBtnEnabled(false);
        for (int n = 1; n <= 4; ++n)
            h->reply(downloadReply(PROTOCOL_FCS_QP, 207 + n, motor(n)));
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QVERIFY(!formOf(*h)->ui()->btn_PWMDownload->isEnabled());
        formOf(*h)->setDownUpBtnEnabled(true);
        QVERIFY(formOf(*h)->ui()->btn_PWMDownload->isEnabled());
    }

    // A batch starting while a sequence runs ends it quietly: no resend on the time-out, no
    // box, late replies ignored; the buttons come back with the host's.
    void batchAbandonsSequence_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("download") << true;
        QTest::newRow("upload") << false;
    }
    void batchAbandonsSequence()
    {
        QFETCH(bool, download);
        auto h = make();
        if (!download) downloadAll(*h);
        const QByteArray before = stored(pwmKey(1));
        kvtest::typeInto(formOf(*h)->ui()->spinBox_PWMMinValue, 1200);
        // The read replaces the typed pulse once the user agrees.
        const BoxCatcher replace(QDialogButtonBox::Yes);
        if (download)
            formOf(*h)->ui()->btn_PWMDownload->click();
        else
            formOf(*h)->ui()->btn_PWMUpload->click();
        QVERIFY(h->timer->active);
        h->sent.clear();
        BoxCatcher boxes;
        formOf(*h)->setDownUpBtnEnabled(false);
        QVERIFY(!h->timer->active);
        for (int i = 0; i < 4; ++i)
            h->kit->onTimeout();
        QVERIFY(h->sent.isEmpty());
        QVERIFY(boxes.texts.isEmpty());
        QByteArray other = motor(1);
        other[4] = char(0x77);
        h->reply(download ? downloadReply(PROTOCOL_FCS_QP, 208, other) : uploadAck(PROTOCOL_FCS_QP, 208, 0));
        QCOMPARE(stored(pwmKey(1)), before);
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QVERIFY(!formOf(*h)->ui()->btn_PWMUpload->isEnabled());
        formOf(*h)->setDownUpBtnEnabled(true);
        QVERIFY(formOf(*h)->ui()->btn_PWMUpload->isEnabled());
    }

    // The list's hand-over: lift-motor records into the form (and the registry when asked),
    // other PWM records only into the box, other ids ignored.
    void listHandOver_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<int>("shown");
        QTest::newRow("PWM2 stored") << 209 << true << 1234;
        QTest::newRow("PWM4 shown") << 211 << false << 1235;
        QTest::newRow("PWM12 stored") << 236 << true << 1236;
        QTest::newRow("S.BUS ignored") << 220 << true << 0;
    }
    void listHandOver()
    {
        QFETCH(int, id);
        QFETCH(bool, apply);
        QFETCH(int, shown);
        auto h = make();
        ZuACActCHQpMRotorForm* form = formOf(*h);
        form->ui()->spinBox_PWMMinValue->setMinimum(0);
        kvtest::typeInto(form->ui()->spinBox_PWMMinValue, 0);
        const int n = id >= 235 ? id - 224 : id - 207;
        const QByteArray r = record(1777, 1555, quint16(shown ? shown : 1333), 1, 444);
        bool validBefore = false;
        if (id < 218 || id > 233) stored(pwmKey(n), &validBefore);
        QVERIFY(!form->applyChannelPara(reinterpret_cast<const uchar*>(r.constData()), 8, uint(id), apply));
        QVERIFY(form->applyChannelPara(reinterpret_cast<const uchar*>(r.constData()), 9, uint(id), apply));
        QCOMPARE(form->ui()->spinBox_PWMMinValue->value(), shown);
        if (id >= 218 && id <= 233) return;
        bool valid = false;
        QCOMPARE(stored(pwmKey(n), &valid) == r, apply);
        QCOMPARE(valid, apply || validBefore);
        QCOMPARE(n <= 4 && h->kit->isUploadable(n - 1), apply && n <= 4);
    }
};

KV_TEST(tst_ChLiftMotor)
#include "tst_chliftmotor.moc"
