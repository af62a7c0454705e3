// The game-pad page: its two-structure chain, the dive angle through MinPitch, the permission
// and refusal rules, wrong replies, batch steps by firmware, the safety-mode choice across a
// language change, clamped imports and the import of an incomplete file.
#include "basiccfgpageform.h"
#include "containerrows.h"
#include "kvtest.h"
#include "testpages.h"
#include "zuassigncontrolfwqpform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

const QString kManualKey = QStringLiteral("Taluno.keldro.adjctrl.QPManualCtrlPara2");
const QString kPitchKey = QStringLiteral("Taluno.keldro.adjctrl.FWAirspeedToPitchCtrlPara");

void putFloat(QByteArray& b, int offset, float v)
{
    b.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
}

// Limits in wire order: seven floats, the safety mode, two heights.
QByteArray manualBytes(float first, quint8 mode, float height1, float height2)
{
    QByteArray b(37, '\0');
    for (int i = 0; i < 7; ++i)
        putFloat(b, 4 * i, first + float(i));
    b[28] = char(mode);
    putFloat(b, 29, height1);
    putFloat(b, 33, height2);
    return b;
}

QByteArray registryBytes(const QString& key, int size)
{
    QByteArray b(size, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(key, reinterpret_cast<uchar*>(b.data()), size);
    return b;
}

QByteArray pitchBytes(float kp, float ki, float maxPitch, float minPitch)
{
    QByteArray b(16, '\0');
    putFloat(b, 0, kp);
    putFloat(b, 4, ki);
    putFloat(b, 8, maxPitch);
    putFloat(b, 12, minPitch);
    return b;
}

const QByteArray kManual = manualBytes(10, 1, 30.5f, 60.25f);
const QByteArray kPitch = pitchBytes(1.5f, 0.25f, 20, -12.5f);

class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64, bool, bool succeeded) override { reports << succeeded; }
    QList<bool> reports;
};

struct Pad {
    explicit Pad(const QString& kv = QString())
        : h(pageHarness<ZuXBOXJSParaForm>(PROTOCOL_FCS_QP, kv))
    {
    }
    ZuXBOXJSParaForm* page() const { return static_cast<ZuXBOXJSParaForm*>(h->page.get()); }
    QDoubleSpinBox* box(const char* name) const { return page()->findChild<QDoubleSpinBox*>(QLatin1String(name)); }
    QPushButton* button(const char* name) const { return page()->findChild<QPushButton*>(QLatin1String(name)); }
    bool buttonsEnabled() const
    {
        return button("btn_QPMCPDownload")->isEnabled() && button("btn_QPMCPUpload")->isEnabled();
    }
    void download() { h->download(0, { kManual, kPitch }); }
    // Upload requests of one structure id among the requests sent since from.
    QList<QByteArray> uploadsOf(int id, int from) const
    {
        QList<QByteArray> out;
        for (int i = from; i < h->sent.size(); ++i) {
            const Request q = parseRequest(h->sent[i]);
            if (q.id == id && !q.bytes.isEmpty()) out << q.bytes;
        }
        return out;
    }
    void setVersion(quint8 major, quint8 minor, quint8 patch)
    {
        const tVer v { 43, major, minor, patch };
        ZuKeldroInstance::instance()->setGNCVer(&v);
        page()->updateGNCVerType();
    }
    std::unique_ptr<Harness> h;
};

} // namespace

class tst_XBOXJSPara : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanup()
    {
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
    }

    // The help page exists in both languages; the dive angle's unit is degrees.
    void helpAndUnits()
    {
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        Pad p;
        for (const char* language : { "en_US", "zh_CN" }) {
            ZuKeldroInstance::instance()->setLanguage(QLatin1String(language));
            QVERIFY2(QFile::exists(p.page()->helpTip().resourceName()), qPrintable(p.page()->helpTip().resourceName()));
        }
        ZuKeldroInstance::instance()->setLanguage(before);
        auto* button = p.page()->findChild<QAbstractButton*>(QStringLiteral("btnQPMCPTip"));
        QVERIFY(button);
        button->click();
        QVERIFY(p.page()->helpTip().tip() && !p.page()->helpTip().tip()->isHidden());
        QCOMPARE(p.page()->helpTip().tip()->height(), 350);
        QCOMPARE(p.page()->findChild<QLabel*>(QStringLiteral("label_FWASTPMaxGlideDiveAngUnit"))->text(),
            QStringLiteral("°"));
    }

    // One button pair moves 389, then 390, on a 1000 ms timer; the dive angle is minus MinPitch.
    void downloadChain()
    {
        Pad p;
        p.button("btn_QPMCPDownload")->click();
        QCOMPARE(p.h->last().id, 389);
        QCOMPARE(p.h->timer->lastMs, 1000);
        QVERIFY(!p.buttonsEnabled());
        p.h->reply(downloadReply(PROTOCOL_FCS_QP, 389, kManual));
        QCOMPARE(p.h->last().id, 390);
        p.h->reply(downloadReply(PROTOCOL_FCS_QP, 390, kPitch));
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        QVERIFY(p.buttonsEnabled());
        QCOMPARE(p.h->sent.size(), 2);
        QCOMPARE(p.box("doubleSpinBox_QPMCPFWYawRateLimitValue")->value(), 10.0);
        QCOMPARE(p.box("doubleSpinBox_QPMCPMRVelXLimitValue")->value(), 16.0);
        QCOMPARE(p.box("doubleSpinBox_QPMCPMRheightThrd2Value")->value(), 60.25);
        QCOMPARE(p.page()->findChild<QComboBox*>(QStringLiteral("cmb_QPMCPSaftyLimitModeValue"))->currentIndex(), 1);
        QCOMPARE(p.box("doubleSpinBox_FWASTPMaxGlideDiveAngValue")->value(), 12.5);
    }

    // 20 on the box sends MinPitch -20 with the gains as last read; the limits go out whole.
    void diveAngleUploadKeepsTheGains()
    {
        Pad p;
        p.download();
        p.box("doubleSpinBox_FWASTPMaxGlideDiveAngValue")->setValue(20);
        const QList<QByteArray> sent = p.h->upload(0);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0], kManual);
        QCOMPARE(sent[1], pitchBytes(1.5f, 0.25f, 20, -20));
    }

    // An upload needs both structures filled by this page: with one of them nothing is sent.
    void uploadNeedsBothStructures_data()
    {
        QTest::addColumn<bool>("limitsRead");
        QTest::newRow("limits read, dive angle not") << true;
        QTest::newRow("dive angle imported, limits not") << false;
    }
    void uploadNeedsBothStructures()
    {
        QFETCH(bool, limitsRead);
        QJsonObject file;
        {
            Pad source;
            source.download();
            QVERIFY(source.page()->saveParaToFile(file));
        }
        Pad p;
        if (limitsRead) {
            p.page()->on_btn_QPMCPDownload_clicked();
            p.h->reply(downloadReply(PROTOCOL_FCS_QP, 389, kManual));
            for (int i = 0; i < 4; ++i)
                p.h->kit->onTimeout();
            QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        } else {
            file.remove(QStringLiteral("QPManualCtrlPara2"));
            QVERIFY(!p.page()->loadParaFromFile(file, true));
        }
        BoxCatcher boxes;
        const int before = p.h->sent.size();
        p.page()->on_btn_QPMCPUpload_clicked();
        QCOMPARE(p.h->sent.size(), before);
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgMustSyncDataFirst") });
        QVERIFY(p.buttonsEnabled());
    }

    // A controller that always refuses the limits gets the edited values once and the values
    // last read three times; then red, 390 unsent, buttons back.
    void alwaysRefusedLimits()
    {
        Pad p;
        p.download();
        p.box("doubleSpinBox_QPMCPFWVelUpValue")->setValue(5);
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        const int before = p.h->sent.size();
        BoxCatcher boxes;
        p.page()->on_btn_QPMCPUpload_clicked();
        for (int i = 0; i < 8 && p.h->kit->state() == PARA_TRANS_UPLOAD; ++i)
            p.h->reply(uploadAck(PROTOCOL_FCS_QP, 389, 1));
        const QList<QByteArray> sent = p.uploadsOf(389, before);
        QCOMPARE(sent.size(), 4);
        QCOMPARE(floatAt(sent[0], 4), 5.0f);
        for (int i = 1; i < 4; ++i)
            QCOMPARE(sent[i], kManual);
        QVERIFY(p.uploadsOf(390, before).isEmpty());
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        QVERIFY(p.buttonsEnabled());
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(p.box("doubleSpinBox_QPMCPFWVelUpValue")->value(), 11.0);
    }

    // Refused once, the restored resend accepted: still a failure, reported to the batch.
    void refusedThenAcceptedFailsTheStep()
    {
        Pad p;
        p.setVersion(2, 15, 5);
        p.download();
        Owner owner;
        DownUpTaskProxy proxy(&owner);
        p.page()->setTaskHandler(&proxy);
        p.page()->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        QCOMPARE(p.page()->taskStepCount(false), 1);
        const int before = p.h->sent.size();
        proxy.beginStep();
        QVERIFY(p.page()->startTaskStep(false, 0));
        p.h->reply(uploadAck(PROTOCOL_FCS_QP, 389, 2));
        p.h->reply(uploadAck(PROTOCOL_FCS_QP, 389, 0));
        QCOMPARE(owner.reports, QList<bool> { false });
        QVERIFY(p.uploadsOf(390, before).isEmpty());
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        p.page()->setTaskMode(DOWNUP_TASK_MANUAL);
        QVERIFY(p.buttonsEnabled());
    }

    // Wrong replies: four short limits replies, or an acknowledgement that does not parse or
    // names another vehicle type, end red with the buttons back.
    void wrongRepliesEndAsFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("four 36-byte replies") << 0;
        QTest::newRow("acknowledgement of a multirotor") << 1;
        QTest::newRow("acknowledgement that does not parse") << 2;
    }
    void wrongRepliesEndAsFailure()
    {
        QFETCH(int, kind);
        Pad p;
        if (kind != 0) p.download();
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        const int before = p.h->sent.size();
        if (kind == 0) {
            p.page()->on_btn_QPMCPDownload_clicked();
            for (int i = 0; i < 4; ++i)
                p.h->reply(downloadReply(PROTOCOL_FCS_QP, 389, kManual.left(36)));
            QCOMPARE(p.h->sent.size() - before, 4);
        } else {
            p.page()->on_btn_QPMCPUpload_clicked();
            // The structure's id under a vehicle nibble of no vehicle type.
            const char bad[4] = { char(0xFC), 0x01, char(0x85), 0 };
            p.h->reply(kind == 1 ? uploadAck(PROTOCOL_FCS_MR, 389, 0) : gncsupport::record(0xFA, bad, 4));
        }
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        QVERIFY(p.buttonsEnabled());
        QCOMPARE(p.h->kit->pageCopy(1), kind == 0 ? QByteArray(16, '\0') : kPitch);
    }

    // The page counts one step from 2.15.2 on; the container runs it from 2.15.5 on.
    void stepsByFirmware_data()
    {
        QTest::addColumn<int>("patch");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("counted");
        QTest::newRow("2.15.1") << 1 << 0 << false;
        QTest::newRow("2.15.2") << 2 << 1 << false;
        QTest::newRow("2.15.4") << 4 << 1 << false;
        QTest::newRow("2.15.5") << 5 << 1 << true;
    }
    void stepsByFirmware()
    {
        QFETCH(int, patch);
        QFETCH(int, steps);
        QFETCH(bool, counted);
        Pad p;
        QCOMPARE(p.page()->taskStepCount(true), 0);
        p.setVersion(2, 15, quint8(patch));
        QCOMPARE(p.page()->taskStepCount(true), steps);
        QCOMPARE(p.page()->taskStepCount(false), steps);
        QVERIFY(!p.page()->startTaskStep(true, 1));

        // In the container, beside the installation page's seven steps, the basic profile's two,
        // the payload page's two on a model-5 controller, the remote-control page's two and the
        // peripherals page's four; the table's other rows count their own.
        MsgLooper looper;
        looper.initLooper(nullptr, PROTOCOL_FCS_QP, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        {
            BasicCfgPageForm form(nullptr, &looper);
            form.updateFCModel();
            auto* pad = qobject_cast<ZuXBOXJSParaForm*>(form.rowPage(BasicCfgPageForm::RowXBox));
            QVERIFY(pad);
            QCOMPARE(pad->taskStepCount(true), steps);
            // The quad-plane's assignment container adds its own.
            auto* assign = qobject_cast<ZuAssignControlFwQpForm*>(form.rowPage(BasicCfgPageForm::RowAssign));
            QVERIFY(assign);
            const auto others = containertest::otherRows(form.children(),
                std::vector<int> { BasicCfgPageForm::RowInstall, BasicCfgPageForm::RowAssign, BasicCfgPageForm::RowEsc,
                    BasicCfgPageForm::RowBasicFeature, BasicCfgPageForm::RowYokeMode, BasicCfgPageForm::RowExtPref,
                    BasicCfgPageForm::RowComLink, BasicCfgPageForm::RowMonitor, BasicCfgPageForm::RowPayload,
                    BasicCfgPageForm::RowXBox });
            QCOMPARE(form.taskStepCount(true),
                (counted ? 18 : 17) + assign->taskStepCount(true) + containertest::stepsOf(others, true));
            QCOMPARE(form.rowEntry(BasicCfgPageForm::RowXBox)->isHidden(), !counted);
        }
        delete looper.protocol();
    }

    // The safety-mode byte selects its item; a language change keeps the selection.
    void safetyModeSurvivesLanguageChange()
    {
        Pad p;
        auto* combo = p.page()->findChild<QComboBox*>(QStringLiteral("cmb_QPMCPSaftyLimitModeValue"));
        QCOMPARE(combo->count(), 2);
        // Before a download the page shows no item.
        QCOMPARE(combo->currentIndex(), -1);
        p.download();
        QCOMPARE(combo->currentIndex(), 1);
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("zh_CN"));
        p.page()->retranslate();
        QCOMPARE(combo->currentIndex(), 1);
        combo->setCurrentIndex(0);
        QCOMPARE(int(p.h->kit->pageCopy(0).at(28)), 0);
        ZuKeldroInstance::instance()->setLanguage(before);
        p.page()->retranslate();
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(int(p.h->kit->pageCopy(0).at(28)), 0);
    }

    // With the default ranges a file's 150 m/s climb speed reads 99.99 and is listed.
    void importedValueClamped()
    {
        QJsonObject file;
        {
            Pad source;
            source.download();
            QVERIFY(source.page()->saveParaToFile(file));
        }
        QJsonObject limits = file.value(QStringLiteral("QPManualCtrlPara2")).toObject();
        limits[QStringLiteral("FW_VelUp")] = QStringLiteral("150");
        file[QStringLiteral("QPManualCtrlPara2")] = limits;
        Pad p;
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        QVERIFY(p.page()->loadParaFromFile(file, true));
        QCOMPARE(p.box("doubleSpinBox_QPMCPFWVelUpValue")->value(), 99.99);
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(),
            QStringList { QStringLiteral("MsgZuXBOXJSParaForm:LabClimbVel") });
    }

    // A file missing either structure fails the import and names it; the checking pass
    // changes no widget, page copy or registry entry.
    void incompleteFile_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("title");
        QTest::newRow("no limits") << "QPManualCtrlPara2"
                                   << "MsgQPManualCtrlPara2";
        QTest::newRow("no dive angle") << "FWAirspeedToPitchCtrlPara"
                                       << "MsgFWAirspeedToPitchCtrlPara";
    }
    void incompleteFile()
    {
        QFETCH(QString, missing);
        QFETCH(QString, title);
        QJsonObject file;
        {
            Pad source;
            source.h->download(0, { manualBytes(3, 0, 7, 8), pitchBytes(2, 2, 2, -40) });
            QVERIFY(source.page()->saveParaToFile(file));
        }
        Pad p;
        p.download();
        const QByteArray registryBefore = registryBytes(kManualKey, 37) + registryBytes(kPitchKey, 16);
        p.page()->clearImportState();
        QVERIFY(p.page()->loadParaFromFile(file, false));
        QCOMPARE(p.h->kit->pageCopy(0), kManual);
        QCOMPARE(p.h->kit->pageCopy(1), kPitch);
        QCOMPARE(p.box("doubleSpinBox_FWASTPMaxGlideDiveAngValue")->value(), 12.5);
        QCOMPARE(registryBytes(kManualKey, 37) + registryBytes(kPitchKey, 16), registryBefore);
        QCOMPARE(registryBefore, kManual + kPitch);

        file.remove(missing);
        p.page()->clearImportState();
        QVERIFY(!p.page()->loadParaFromFile(file, false));
        QVERIFY(p.page()->importMessage().contains(title));
    }
};

KV_TEST(tst_XBOXJSPara)
#include "tst_xboxjspara.moc"
