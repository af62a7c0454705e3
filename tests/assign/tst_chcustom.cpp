// The custom output form: output numbering and ids, the number boxes, the wide-range rule,
// showing a selected output without storing it, uploads taken from the boxes, the upload
// permission, replies of other outputs, the clamped round trip and the conformance rows.
#include "actuatorrecords.h"
#include "kvtest.h"
#include "paraconformance.h"
#include "paraconformancesuite.h"
#include "ui_zuacactcustomform.h"
#include "zuacactcustomform.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace paratest;

namespace {

using acttest::pwmKey;
using acttest::record;
using acttest::sbusKey;

// Puts a record into the shared registry directly, so a test can set up what the form will find
// there. The bytes and the valid flag are set by separate calls: with valid false the bytes are
// present, but the form must treat the output as not yet read from the controller.
void storeRecord(const QString& key, const QByteArray& bytes, bool valid = true)
{
    ZuPlaneParaManage& reg = ZuKeldroInstance::instance()->paraManage;
    reg.setParaData(key, reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    reg.setParaValid(key, valid);
}

// Reads the nine bytes of a record back for comparison. The buffer starts as zeros, and the tests
// expect nine zeros and a false flag for an output that was not stored. Without the second
// argument the flag is not asked for.
QByteArray stored(const QString& key, bool* valid = nullptr)
{
    QByteArray b(9, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(key, reinterpret_cast<uchar*>(b.data()), 9, valid);
    return b;
}

// The version is kept in the singleton, so it outlasts the form and the test that set it.
// customOn() therefore sets it before it builds the form and calls updateGNCVerType().
void setFirmware(quint8 code)
{
    const tVer v { code, 2, 19, 0 };
    ZuKeldroInstance::instance()->setGNCVer(&v);
}

// The form on a controller of the firmware code, in its harness; records kept in the registry.
PageFactory customOn(quint8 code)
{
    // The code is captured by value because the factory runs after customOn() has returned.
    // Registry and firmware come first, so that the new form starts on prepared data; the raw
    // pointer returned is then held by the harness as its page.
    return [code](const QString& kv, PROTOCOL_TYPE type) {
        prepareRegistry(type);
        setFirmware(code);
        auto* form = new ZuACActCustomForm(nullptr, nullptr, 0, kv);
        form->setProtocol(protocolOf(type));
        form->updateGNCVerType();
        form->setPWMSBUSModel(1);
        return static_cast<QWidget*>(form);
    };
}

ZuParaPageKit* customKit(QWidget* w)
{
    // The cast is unchecked. It holds because the pages passed in here are built by customOn(),
    // which makes this form and nothing else.
    return static_cast<ZuACActCustomForm*>(w)->kit();
}

ZuACActCustomForm* formOf(const Harness& h)
{
    return static_cast<ZuACActCustomForm*>(h.page.get());
}

// A kvconfig.xml with the form's ranges (PWM numbers from 1).
QString rangesFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("kvconfig.xml"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return QString();
    // The file allows PWM numbers up to 15 for each model; the form has to lower that to its
    // controller's output count, for example 10 with code 30. The limits 500~2500, and 0~2500 for
    // the unload, are the narrow ones that rangeRule() expects.
    f.write("<kvconfig><AssignControlForm><ActuatorControl>"
            "<PWMNum MAX=\"15\" MIN=\"1\" SingleStep=\"1\"/>"
            "<SBUSNum MAX=\"16\" MIN=\"1\" SingleStep=\"1\"/>"
            "<PWMMax MAX=\"2500\" MIN=\"500\" SingleStep=\"1\"/>"
            "<PWMMid MAX=\"2500\" MIN=\"500\" SingleStep=\"1\"/>"
            "<PWMMin MAX=\"2500\" MIN=\"500\" SingleStep=\"1\"/>"
            "<PWMUnload MAX=\"2500\" MIN=\"0\" SingleStep=\"1\"/>"
            "</ActuatorControl></AssignControlForm></kvconfig>");
    // The file object closes when it goes out of scope here, so the text is written out before the
    // caller hands the path to a form.
    return path;
}

} // namespace

// Tests the form without a controller: make() builds a new form in a harness, h->sent and
// h->last() show what it sent, and h->reply() feeds it an answer. Arguments of record() are
// maximum, middle, minimum, direction and unload, in that order. Channels count from 0, output
// numbers and registry keys from 1.
class tst_ChCustom : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> make(quint8 code, int type = 2)
    {
        // Needs m_kv, which initTestCase() fills. The default type 2 is the fixed wing, matching
        // the PROTOCOL_FCS_FW replies that the tests send.
        auto h = makeHarness(customOn(code), customKit, protocolTypeOf(type).value(), m_kv);
        return h;
    }

    QTemporaryDir m_dir;
    QString m_kv;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_kv = rangesFile(m_dir);
        QVERIFY(!m_kv.isEmpty());
        // Message boxes are answered with Ok, so that one opened by a refusal does not hold up the
        // run waiting for a click.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    void cleanupTestCase()
    {
        // The instance is shared by the whole process, so the code of the last test would
        // otherwise stay set for whatever runs next.
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }

    // The output's id on the wire: mode, firmware code and number.
    void outputIds_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("id");
        // The ids form three runs: PWM1 to 10 are 207 + number, S.BUS1 to 16 are 217 + number, and
        // PWM11 to 15 are 224 + number. PWM10 (217) is thus followed by S.BUS1 (218), while PWM11
        // is 235. The rows take both ends of each run.
        QTest::newRow("PWM1") << 1 << 30 << 1 << 208;
        QTest::newRow("PWM10") << 1 << 30 << 10 << 217;
        QTest::newRow("PWM11 model 5") << 1 << 41 << 11 << 235;
        QTest::newRow("PWM15 model 4") << 1 << 47 << 15 << 239;
        QTest::newRow("S.BUS1") << 2 << 30 << 1 << 218;
        QTest::newRow("S.BUS16") << 2 << 41 << 16 << 233;
    }
    void outputIds()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(int, number);
        QFETCH(int, id);
        auto h = make(quint8(code));
        ZuACActCustomForm* form = formOf(*h);
        // The channel is the number less one, so PWM11 is channel 10. Mode 1 is PWM and mode 2 is
        // S.BUS; the stacked pages are in the same order but count from 0.
        form->setChannel(quint8(mode), number - 1);
        QCOMPARE(form->ui()->stackedWidget->currentIndex(), mode - 1);
        QCOMPARE(form->channel(), number - 1);
        form->findChild<QPushButton*>(mode == 1 ? "btn_PWMDownload" : "btn_SBUSDownload")->click();
        QCOMPARE(h->last().id, id);
        // The five values differ from each other, so two swapped fields would show. Finding the
        // record under the output's key proves that page, id and key mean the same output.
        h->reply(downloadReply(PROTOCOL_FCS_FW, id, record(1600, 1500, 1400, 1, 900)));
        QCOMPARE(stored(mode == 1 ? pwmKey(number) : sbusKey(number)), record(1600, 1500, 1400, 1, 900));
    }

    // The PWM number box ends at the controller's output count; a number past it is refused.
    void numberRange_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("count");
        QTest::newRow("model 5") << 41 << 15;
        QTest::newRow("model 4") << 48 << 15;
        QTest::newRow("other model") << 30 << 10;
        // With an unknown version the form falls back to the smaller count, so PWM11 to 15 are not
        // offered.
        QTest::newRow("version unknown") << 0xFF << 10;
    }
    void numberRange()
    {
        QFETCH(int, code);
        QFETCH(int, count);
        auto h = make(quint8(code));
        ZuACActCustomForm* form = formOf(*h);
        QCOMPARE(form->pwmOutputCount(), count);
        QCOMPARE(form->ui()->spinBox_PWMNumValue->maximum(), count);
        QCOMPARE(form->ui()->label_PWMNumRange->text(), QStringLiteral("1~%1").arg(count));
        storeRecord(pwmKey(3), record(1700, 1500, 1300, 0, 1000));
        BoxCatcher boxes;
        // This call takes the number counted from 1, so count + 1 is the first one past the end:
        // 11 with 10 outputs. It costs one message and leaves the channel as it was.
        form->onUpdateActuatorPWMIndexValue(count + 1);
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(form->channel(), 0);
        // The index counts from 0, so count is again the first output past the end. This refusal
        // is silent: the number of messages is still one at the end.
        form->setChannelIndex(quint8(count)); // past the outputs: only the page shown
        QCOMPARE(form->channel(), 0);
        form->setChannelIndex(2);
        QCOMPARE(form->ui()->spinBox_PWMMaxValue->value(), 1700);
        QCOMPARE(boxes.texts.size(), 1);
    }

    // Wide range (0-20000, unload 0-2000) for edge records and the camera output.
    void rangeRule_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wide");
        const QByteArray plain = record(1900, 1500, 1100, 0, 1000);
        // With plain bytes the number alone widens the range: PWM10 on the other model, PWM15 on
        // models 4 and 5. PWM3 becomes wide through its record: 20000, 0, 0 with direction 1 and
        // unload 0 does it, but direction 0 and unload 5 leave it narrow.
        QTest::newRow("PWM10 other model") << 30 << 10 << plain << true;
        QTest::newRow("PWM10 model 5") << 41 << 10 << plain << false;
        QTest::newRow("PWM15 model 4") << 47 << 15 << plain << true;
        QTest::newRow("PWM15 model 5") << 41 << 15 << plain << true;
        QTest::newRow("PWM3 plain") << 30 << 3 << plain << false;
        QTest::newRow("PWM3 edge") << 30 << 3 << record(20000, 0, 0, 1, 0) << true;
        QTest::newRow("PWM3 edge with unload") << 30 << 3 << record(20000, 0, 0, 0, 5) << false;
    }
    void rangeRule()
    {
        QFETCH(int, code);
        QFETCH(int, number);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wide);
        auto h = make(quint8(code));
        ZuACActCustomForm* form = formOf(*h);
        form->setChannelIndex(quint8(number - 1));
        form->ui()->btn_PWMDownload->click();
        h->reply(downloadReply(PROTOCOL_FCS_FW, h->last().id, bytes));
        // Mode 1 is the wide range and 0 the narrow one. It is checked after the reply because the
        // received record can decide it.
        QCOMPARE(form->rangeModeOf(number), wide ? 1 : 0);
        Ui::ZuACActCustomForm* ui = form->ui();
        QCOMPARE(ui->spinBox_PWMMaxValue->maximum(), wide ? 20000 : 2500);
        QCOMPARE(ui->spinBox_PWMMinValue->minimum(), wide ? 0 : 500);
        QCOMPARE(ui->spinBox_PWMUnLoadValue->maximum(), wide ? 2000 : 2500);
        QCOMPARE(ui->label_PWMMaxRange->text(), wide ? QStringLiteral("0~20000") : QStringLiteral("500~2500"));
        QCOMPARE(ui->label_PWMUnLoadRange->text(), wide ? QStringLiteral("0~2000") : QStringLiteral("0~2500"));
        // A wide output selected again shows its registry record, in the wide range.
        form->setChannelIndex(0);
        form->setChannelIndex(quint8(number - 1));
        QCOMPARE(form->rangeModeOf(number), wide ? 1 : 0);
        // The maximum is stored low byte first: 0x20 | 0x4E << 8 gives 20000. The narrow row with
        // 20000 is cut to 2500, while 1900 fits both ranges. The casts to quint8 keep a negative
        // char from filling the high bits.
        QCOMPARE(
            ui->spinBox_PWMMaxValue->value(), qMin(int(quint8(bytes[0]) | quint8(bytes[1]) << 8), wide ? 20000 : 2500));
    }

    // Selecting an output never read shows no value; one read shows the registry's record;
    // neither bytes nor valid flag change, and an upload right after sends what is shown, never
    // a made-up edge record.
    void selectionShowsWithoutStoring()
    {
        auto h = make(30);
        ZuACActCustomForm* form = formOf(*h);
        Ui::ZuACActCustomForm* ui = form->ui();
        const QByteArray camera = record(20000, 0, 0, 1, 0);
        storeRecord(pwmKey(10), camera, false);
        form->setChannelIndex(9);
        // The text is compared because a spin box still has a number in value() when it shows
        // nothing.
        for (QSpinBox* box :
            { ui->spinBox_PWMMaxValue, ui->spinBox_PWMMidValue, ui->spinBox_PWMMinValue, ui->spinBox_PWMUnLoadValue })
            QCOMPARE(box->text(), QString());
        QCOMPARE(ui->cmb_PWMDirectionValue->currentIndex(), -1);
        // Starts as true, so that the false checked below must have come from the registry.
        bool valid = true;
        QCOMPARE(stored(pwmKey(10), &valid), camera);
        QVERIFY(!valid);
        BoxCatcher boxes;
        form->ui()->btn_PWMUpload->click();
        QCOMPARE(h->sent.size(), 0);
        QCOMPARE(boxes.texts.size(), 1);

        const QByteArray servo = record(1800, 1500, 1200, 0, 700);
        storeRecord(pwmKey(10), servo, true);
        // The channel is already 9, so selecting it again must still read the registry, or the
        // boxes would stay blank. As the record is now valid, the upload needs no download first.
        form->setChannelIndex(9);
        QCOMPARE(ui->spinBox_PWMMaxValue->value(), 1800);
        QCOMPARE(ui->spinBox_PWMUnLoadValue->text(), QStringLiteral("700"));
        QCOMPARE(ui->cmb_PWMDirectionValue->currentIndex(), 0);
        form->ui()->btn_PWMUpload->click();
        QCOMPARE(h->last().id, 217);
        QCOMPARE(h->last().bytes, servo);
    }

    // Every field of an upload comes from the boxes: the direction box's index and the unload.
    void uploadTakesEveryBox()
    {
        auto h = make(30);
        ZuACActCustomForm* form = formOf(*h);
        form->setChannel(2, 4);
        // Channel 4 is S.BUS5, hence id 217 + 5 = 222. The download comes first because an upload
        // without a valid record is refused.
        form->ui()->btn_SBUSDownload->click();
        QCOMPARE(h->last().id, 222);
        h->reply(downloadReply(PROTOCOL_FCS_FW, 222, record(1900, 1500, 1100, 0, 1000)));
        Ui::ZuACActCustomForm* ui = form->ui();
        // Each new value differs from the received one, so a field taken from the old record
        // instead of its box would show in the sent bytes.
        ui->spinBox_SBUSMaxValue->setValue(2000);
        ui->spinBox_SBUSMidValue->setValue(1450);
        ui->spinBox_SBUSMinValue->setValue(1000);
        ui->cmb_SBUSDirectonValue->setCurrentIndex(1);
        ui->spinBox_SBUSUnLoadValue->setValue(1234);
        ui->btn_SBUSUpload->click();
        QCOMPARE(h->last().id, 222);
        const QByteArray sent = record(2000, 1450, 1000, 1, 1234);
        QCOMPARE(h->last().bytes, sent);
        h->reply(uploadAck(PROTOCOL_FCS_FW, 222, 0));
        QCOMPARE(stored(sbusKey(5)), sent);
    }

    // Upload of PWM3 while only PWM2 is valid is refused; a reply for PWM4 while PWM3 is awaited
    // changes nothing.
    void permissionAndForeignReplies()
    {
        auto h = make(30);
        ZuACActCustomForm* form = formOf(*h);
        storeRecord(pwmKey(2), record(1700, 1500, 1300, 0, 1000), true);
        storeRecord(pwmKey(3), record(1600, 1500, 1400, 0, 1000), false);
        form->setChannelIndex(2);
        BoxCatcher boxes;
        form->ui()->btn_PWMUpload->click();
        QCOMPARE(h->sent.size(), 0);
        // The expected text goes through the same translation context and key, so the check does
        // not depend on the language loaded.
        QCOMPARE(boxes.texts, QStringList { QCoreApplication::translate("ZuParaPageKit", "MsgMustSyncDataFirst") });

        form->ui()->btn_PWMDownload->click();
        QCOMPARE(h->last().id, 210);
        // Id 211 is PWM4, while 210 for PWM3 is awaited. The reply must not reach the boxes, nor
        // be stored under PWM4, whose record stays at zeros.
        h->reply(downloadReply(PROTOCOL_FCS_FW, 211, record(1000, 1000, 1000, 1, 1000)));
        QCOMPARE(form->ui()->spinBox_PWMMaxValue->value(), 1600);
        QCOMPARE(stored(pwmKey(4)), QByteArray(9, '\0'));
        QCOMPARE(stored(pwmKey(3)), record(1600, 1500, 1400, 0, 1000));
        // A reply of the wrong vehicle nibble is not taken either.
        h->reply(downloadReply(PROTOCOL_FCS_QP, 210, record(1000, 1000, 1000, 1, 1000)));
        QCOMPARE(form->ui()->spinBox_PWMMaxValue->value(), 1600);
        // The two ignored replies have not ended the wait, so the matching one is still taken.
        h->reply(downloadReply(PROTOCOL_FCS_FW, 210, record(1650, 1500, 1350, 0, 1000)));
        QCOMPARE(form->ui()->spinBox_PWMMaxValue->value(), 1650);
    }

    // A received value the box clamps is sent back unchanged until the user edits it.
    void clampedRoundTrip()
    {
        auto h = make(30);
        ZuACActCustomForm* form = formOf(*h);
        form->setChannelIndex(4);
        form->ui()->btn_PWMDownload->click();
        const QByteArray wide = record(2800, 1500, 300, 0, 1000);
        h->reply(downloadReply(PROTOCOL_FCS_FW, 212, wide));
        // 2800 is cut to the box's limit of 2500, and 300 lies below 500. An upload built from the
        // shown numbers would change both on the controller without any edit by the user.
        QCOMPARE(form->ui()->spinBox_PWMMaxValue->value(), 2500);
        form->ui()->btn_PWMUpload->click();
        QCOMPARE(h->last().bytes, wide);
        h->reply(uploadAck(PROTOCOL_FCS_FW, 212, 0));
        // Editing one box replaces that field alone: the middle becomes 1510, while 2800 and 300
        // still go out as received.
        form->ui()->spinBox_PWMMidValue->setValue(1510);
        form->ui()->btn_PWMUpload->click();
        QCOMPARE(h->last().bytes, record(2800, 1510, 300, 0, 1000));
    }

    // The actuator list's viewer calls: shown without storing, or stored when asked.
    void listShowsAndStores()
    {
        auto h = make(41);
        ZuACActCustomForm* form = formOf(*h);
        const QByteArray r = record(1900, 1500, 1100, 1, 900);
        // Eight bytes are one short of a record, so the call is refused although storing was asked
        // for.
        QVERIFY(!form->applyChannelPara(reinterpret_cast<const uchar*>(r.constData()), 8, 236, true));
        // Id 236 is PWM12 (224 + 12), which exists here because code 41 has 15 outputs. The last
        // argument false means show without storing.
        QVERIFY(form->setActuatorPara(r.constData(), 9, 236, false));
        QCOMPARE(form->ui()->spinBox_PWMNumValue->value(), 12);
        QCOMPARE(form->ui()->spinBox_PWMMaxValue->value(), 1900);
        bool valid = true;
        QCOMPARE(stored(pwmKey(12), &valid), QByteArray(9, '\0'));
        QVERIFY(!valid);
        QVERIFY(form->applyChannelPara(reinterpret_cast<const uchar*>(r.constData()), 9, 233, true));
        QCOMPARE(form->ui()->spinBox_SBUSNumValue->value(), 16);
        QCOMPARE(form->ui()->cmb_SBUSDirectonValue->currentIndex(), 1);
        QCOMPARE(stored(sbusKey(16), &valid), r);
        QVERIFY(valid);
        // Id 100 lies outside the outputs' ids, 208 to 239, yet the call returns true. A false
        // result therefore does not tell the caller that the id was foreign.
        QVERIFY(form->applyChannelPara(reinterpret_cast<const uchar*>(r.constData()), 9, 100, true));
    }

    // A language change keeps the direction shown on both pages.
    void retranslateKeepsDirection()
    {
        auto h = make(30);
        ZuACActCustomForm* form = formOf(*h);
        storeRecord(pwmKey(1), record(1900, 1500, 1100, 1, 0));
        form->setChannelIndex(0);
        QCOMPARE(form->ui()->cmb_PWMDirectionValue->currentIndex(), 1);
        // Renewing the entries could lose the selected index or add them a second time, so both
        // the index and the count of two are checked.
        form->retranslate();
        QCOMPARE(form->ui()->cmb_PWMDirectionValue->currentIndex(), 1);
        QCOMPARE(form->ui()->cmb_PWMDirectionValue->count(), 2);
    }

    // Shown again, or re-enabled after a batch, the form shows what the registry holds now.
    void reloadsWhenShownOrEnabled()
    {
        auto h = make(30);
        ZuACActCustomForm* form = formOf(*h);
        storeRecord(pwmKey(6), record(1700, 1500, 1300, 0, 1000));
        form->setChannelIndex(5);
        QCOMPARE(form->ui()->spinBox_PWMMaxValue->value(), 1700);
        // The record changes while the buttons are locked, as in a batch; enabling them again is
        // what makes the form read it.
        form->setDownUpBtnEnabled(false);
        storeRecord(pwmKey(6), record(1750, 1500, 1300, 0, 1000));
        form->setDownUpBtnEnabled(true);
        QCOMPARE(form->ui()->spinBox_PWMMaxValue->value(), 1750);
        storeRecord(pwmKey(6), record(1800, 1500, 1300, 1, 1000));
        // Nothing is selected or enabled in this step, so 1800 can reach the box through show()
        // alone. The last check makes sure that showing did not write back.
        form->show();
        QCOMPARE(form->ui()->spinBox_PWMMaxValue->value(), 1800);
        QCOMPARE(form->ui()->cmb_PWMDirectionValue->currentIndex(), 1);
        QCOMPARE(stored(pwmKey(6)), record(1800, 1500, 1300, 1, 1000));
    }

    // Covers the buttons of both pages, since the lock must hold whichever page is in front.
    void buttonsFollowTheList()
    {
        auto h = make(30);
        ZuACActCustomForm* form = formOf(*h);
        form->setDownUpBtnEnabled(false);
        for (QPushButton* b : { form->ui()->btn_PWMDownload, form->ui()->btn_PWMUpload, form->ui()->btn_SBUSDownload,
                 form->ui()->btn_SBUSUpload })
            QVERIFY(!b->isEnabled());
        form->setDownUpBtnEnabled(true);
        QVERIFY(form->ui()->btn_SBUSUpload->isEnabled());
    }
};

// Runs the shared conformance checks on two setups: a fixed wing with code 30, which has 10 PWM
// outputs, and a quad-plane with code 41, which has 15.
class tst_ChCustomConformance : public ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<PageUnderTest> pages() const override
    {
        return { { "ZuACActCustomForm FW", PROTOCOL_FCS_FW, customOn(30), customKit },
            { "ZuACActCustomForm QP", PROTOCOL_FCS_QP, customOn(41), customKit } };
    }
};

// The moc include after these lines is needed because both Q_OBJECT classes are defined in this
// source file.
KV_TEST(tst_ChCustom)
KV_TEST(tst_ChCustomConformance)
#include "tst_chcustom.moc"
