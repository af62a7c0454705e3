// The extended-parameter tab: its batch step, export and import by controller model, what an
// upload carries, refusals and wrong replies, entries outside the list, the language switch, and
// the PWM voltages read and written on a simulated model-4 controller over UDP.
#include "extparapages.h"
#include "kvtest.h"
#include "pagesimsupport.h"

#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zulabels.h"

#include <QComboBox>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace paratest;

namespace {

const std::string kKey = std::string(zucat::kKeyPrefix) + "GNCPWMVoltage";

std::unique_ptr<Harness> harnessOn(quint8 code, PROTOCOL_TYPE type = PROTOCOL_FCS_MR)
{
    return makeHarness(assigntest::extParaOn(code), kitOf<ZuACExtParaForm>, type);
}

QComboBox* combo(Harness& h, const char* name)
{
    return h.page->findChild<QComboBox*>(QLatin1String(name));
}

QByteArray registryBytes()
{
    QByteArray b(14, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(
        QString::fromStdString(kKey), reinterpret_cast<uchar*>(b.data()), 14);
    return b;
}

// A controller record: bytes 0 to 2 as given, 3 to 13 a pattern the page must send back.
QByteArray record(char a, char b, char c)
{
    QByteArray r(14, '\0');
    r[0] = a;
    r[1] = b;
    r[2] = c;
    for (int i = 3; i < 14; ++i)
        r[i] = char(0x30 + i);
    return r;
}

} // namespace

class tst_ACExtPara : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanup() { assigntest::setFirmware(0, 0, 0, 0); }

    // Only model 4 and 5 controllers have the batch step, the export and the import.
    void modelGatesBatchAndFile_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("model4or5");
        for (int code = 40; code <= 50; ++code)
            QTest::newRow(qPrintable(QString::number(code)))
                << code << ((code >= 41 && code <= 43) || (code >= 47 && code <= 49));
    }
    void modelGatesBatchAndFile()
    {
        QFETCH(int, code);
        QFETCH(bool, model4or5);
        auto h = harnessOn(quint8(code));
        auto* page = static_cast<ZuACExtParaForm*>(h->page.get());
        QCOMPARE(page->taskStepCount(true), model4or5 ? 1 : 0);
        QCOMPARE(page->taskStepCount(false), model4or5 ? 1 : 0);
        h->download(0, { record(1, 0, 1) });
        QJsonObject file;
        QVERIFY(page->saveParaToFile(file));
        QCOMPARE(file.contains(QStringLiteral("PWMVoltage")), model4or5);

        // An import without the object: missing on model 4/5, accepted untouched elsewhere.
        const QByteArray before = registryBytes();
        page->clearImportState();
        QCOMPARE(page->loadParaFromFile(QJsonObject(), true), !model4or5);
        QCOMPARE(page->importMessage(),
            model4or5 ? QStringLiteral("  %1;").arg(h->kit->text("MsgGNCPWMVoltage")) : QString());
        QCOMPARE(registryBytes(), before);
    }

    // An imported object is uploadable only when the file marks it valid and the controller's
    // other bytes were read before: bytes 3 to 13 never read are never written.
    void importKeepsTheFilesValidFlag_data()
    {
        QTest::addColumn<bool>("readBefore");
        QTest::addColumn<int>("verNo");
        QTest::addColumn<bool>("uploadable");
        QTest::newRow("read, file valid") << true << 1 << true;
        QTest::newRow("read, file not valid") << true << 0 << false;
        QTest::newRow("never read, file valid") << false << 1 << false;
    }
    void importKeepsTheFilesValidFlag()
    {
        QFETCH(bool, readBefore);
        QFETCH(int, verNo);
        QFETCH(bool, uploadable);
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_MR);
        auto h = harnessOn(41);
        auto* page = static_cast<ZuACExtParaForm*>(h->page.get());
        if (readBefore) h->download(0, { record(0, 0, 0) });
        const QJsonObject volt { { "voltCfg0", 1 }, { "voltCfg1", 0 }, { "voltCfg2", 1 }, { "VerNo", verNo } };
        const QJsonObject file { { "PWMVoltage", volt } };
        page->clearImportState();
        QVERIFY(page->loadParaFromFile(file, false));
        QVERIFY(page->loadParaFromFile(file, true));
        QCOMPARE(combo(*h, "cmb_PWMVOLTCH18Value")->currentIndex(), 1);
        QCOMPARE(h->kit->isUploadable(0), uploadable);
        const int sentBefore = h->sent.size();
        BoxCatcher boxes;
        h->kit->startUpload(0);
        QCOMPARE(h->sent.size() > sentBefore, uploadable);
        if (uploadable) QCOMPARE(h->uploadedBytes(0), record(1, 0, 1));
        QCOMPARE(boxes.texts.isEmpty(), uploadable);
    }

    // The upload carries the three shown bytes from the page and the rest from the registry.
    void uploadCarriesShownBytesAndRegistryRest()
    {
        auto h = harnessOn(41);
        const QByteArray controller = record(1, 1, 0);
        h->download(0, { controller });
        QCOMPARE(combo(*h, "cmb_PWMVOLTCH18Value")->currentIndex(), 1);
        QCOMPARE(combo(*h, "cmb_PWMVOLTCHPhotoValue")->currentIndex(), 0);
        QComboBox* photo = combo(*h, "cmb_PWMVOLTCHPhotoValue");
        photo->setCurrentIndex(1);
        emit photo->activated(1);
        const QList<QByteArray> up = h->upload(0);
        QCOMPARE(h->sent.last().left(2), QByteArray("\x6C\x0E", 2));
        QCOMPARE(up.value(0), record(1, 1, 1));
        QCOMPARE(registryBytes(), record(1, 1, 1));
    }

    // A value outside the entries shows as the "unknown" entry after the items and travels back
    // unchanged.
    void unknownEntryKeptOnUpload()
    {
        auto h = harnessOn(41);
        h->download(0, { record(2, 1, 0) });
        QComboBox* box = combo(*h, "cmb_PWMVOLTCH18Value");
        QCOMPARE(box->currentIndex(), box->count() - 1);
        QVERIFY2(box->currentText().contains(QLatin1String("2")), qPrintable(box->currentText()));
        QCOMPARE(h->upload(0).value(0), record(2, 1, 0));
    }

    // A refused write: the box through the program's message box (manual) or a failed step at
    // once (batch), the entries back at the controller's values.
    void refusedWrite_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("manual") << false;
        QTest::newRow("batch") << true;
    }
    void refusedWrite()
    {
        QFETCH(bool, batch);
        auto h = harnessOn(41);
        auto* page = static_cast<ZuACExtParaForm*>(h->page.get());
        h->download(0, { record(0, 0, 0) });
        QComboBox* low = combo(*h, "cmb_PWMVOLTCH18Value");
        low->setCurrentIndex(1);
        emit low->activated(1);
        StepCounter steps;
        page->setTaskHandler(&steps);
        if (batch) page->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        BoxCatcher boxes;
        if (batch)
            QVERIFY(page->startTaskStep(false, 0));
        else
            h->kit->startUpload(0);
        h->reply(h->ackFor(0, 1));
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts, batch ? QStringList() : QStringList { h->kit->text("MsgUploadingPWMVoltageFailed") });
        QCOMPARE(steps.failed, batch ? 1 : 0);
        QCOMPARE(low->currentIndex(), 0);
        QCOMPARE(registryBytes(), record(0, 0, 0));
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // A read reply of another length changes nothing, flashes red and fails the batch step.
    void wrongLengthReadFails()
    {
        auto h = harnessOn(41);
        auto* page = static_cast<ZuACExtParaForm*>(h->page.get());
        h->download(0, { record(1, 0, 0) });
        QTest::qWait(ZuTwinkleLabel::kFlashMs + 50); // the download's green flash is over
        StepCounter steps;
        page->setTaskHandler(&steps);
        page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(page->startTaskStep(true, 0));
        h->reply(gncsupport::record(0x6D, "\x00\x01\x01", 3));
        auto* dot = h->page->findChild<ZuTwinkleLabel*>(QStringLiteral("label_PWMVOLTRxDataIcon"));
        QCOMPARE(dot->currentColor(), QColor(Qt::red));
        QCOMPARE(steps.failed, 1);
        QCOMPARE(registryBytes(), record(1, 0, 0));
        QCOMPARE(combo(*h, "cmb_PWMVOLTCH18Value")->currentIndex(), 1);
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // A reply nobody asked for applies nothing.
    void unrequestedReplyIgnored()
    {
        auto h = harnessOn(41);
        const int shown = combo(*h, "cmb_PWMVOLTCH18Value")->currentIndex();
        h->reply(h->replyFor(0, record(1, 1, 1)));
        QCOMPARE(combo(*h, "cmb_PWMVOLTCH18Value")->currentIndex(), shown);
        QVERIFY(registryBytes() != record(1, 1, 1));
        QVERIFY(!h->kit->isUploadable(0));
    }

    // The language switch refills the entries and keeps the choices.
    void retranslateKeepsChoices()
    {
        auto h = harnessOn(41);
        h->download(0, { record(1, 0, 1) });
        auto* page = static_cast<ZuACExtParaForm*>(h->page.get());
        page->retranslate();
        QCOMPARE(combo(*h, "cmb_PWMVOLTCH18Value")->currentIndex(), 1);
        QCOMPARE(combo(*h, "cmb_PWMVOLTCH914Value")->currentIndex(), 0);
        QCOMPARE(combo(*h, "cmb_PWMVOLTCHPhotoValue")->currentIndex(), 1);
        QCOMPARE(combo(*h, "cmb_PWMVOLTCH18Value")->itemText(0), QStringLiteral("3.3V"));
        QCOMPARE(combo(*h, "cmb_PWMVOLTCH18Value")->itemText(1), QStringLiteral("5V"));
    }

    // The help button shows the tab's help page in either language.
    void helpPage()
    {
        auto h = harnessOn(41);
        auto* page = static_cast<ZuACExtParaForm*>(h->page.get());
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        page->findChild<QPushButton*>(QStringLiteral("btnPWMVOLTTip"))->click();
        QVERIFY(page->helpTip().tip() && !page->helpTip().tip()->isHidden());
        for (const char* language : { "en_US", "zh_CN" }) {
            ZuKeldroInstance::instance()->setLanguage(QLatin1String(language));
            QVERIFY(QFile::exists(page->helpTip().resourceName()));
        }
        ZuKeldroInstance::instance()->setLanguage(before);
    }

    // Read and write on a simulated model-4 controller over UDP; the tab's screenshot.
    void readsAndWritesOnModel4()
    {
        Bench bench(PROTOCOL_FCS_MR, 41, 2, 19, 0);
        QVERIFY(bench.started);
        QVERIFY(bench.sim->setBlock(kKey, record(1, 0, 1)));
        ZuACExtParaForm page(nullptr, &bench.looper);
        page.setProtocol(bench.looper.fcsProtocol());
        page.updateGNCVerType();
        bench.add(&page);
        QCOMPARE(page.taskStepCount(true), 1);

        QVERIFY(clickAndWait(&page, page.kit(), "btn_PWMVOLTDownload", 0));
        QCOMPARE(registryBytes(), record(1, 0, 1));
        auto* mid = page.findChild<QComboBox*>(QStringLiteral("cmb_PWMVOLTCH914Value"));
        QCOMPARE(mid->currentIndex(), 0);
        mid->setCurrentIndex(1);
        emit mid->activated(1);
        QVERIFY(clickAndWait(&page, page.kit(), "btn_PWMVOLTUpload", 0));
        QCOMPARE(bench.sim->block(kKey), record(1, 1, 1));

        // A write the controller refuses leaves its record and the page at the last values.
        gncsim::Faults f;
        f.ownWriteResults.insert(0x6C, 2);
        bench.sim->setFaults(f);
        BoxCatcher boxes;
        mid->setCurrentIndex(0);
        emit mid->activated(0);
        QVERIFY(!clickAndWait(&page, page.kit(), "btn_PWMVOLTUpload", 0));
        QCOMPARE(boxes.texts, QStringList { page.kit()->text("MsgUploadingPWMVoltageFailed") });
        QCOMPARE(bench.sim->block(kKey), record(1, 1, 1));
        QCOMPARE(mid->currentIndex(), 1);
        bench.sim->setFaults(gncsim::Faults());
        QVERIFY(clickAndWait(&page, page.kit(), "btn_PWMVOLTDownload", 0));
        QCOMPARE(registryBytes(), record(1, 1, 1));

        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        page.retranslate();
        QCOMPARE(
            page.findChild<QLabel*>(QStringLiteral("label_PWMVOLTPhoto"))->text(), QStringLiteral("Camera trigger"));
        QVERIFY(saveScreenshot(shown(&page), QStringLiteral("acextpara.png")));
        QCoreApplication::removeTranslator(&english);
        bench.remove(&page);
    }
};

KV_TEST(tst_ACExtPara)
#include "tst_acextpara.moc"
