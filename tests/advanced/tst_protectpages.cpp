// The attitude-management and data-link pages on their own: the chains and their order per
// vehicle type, seconds shown for milliseconds, the upload permissions and the layouts.
#include "advancedpages.h"
#include "kvtest.h"
#include "ui_attmgrform.h"
#include "ui_dlnavform.h"
#include "zucustommessagebox.h"

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

template <class Page>
std::unique_ptr<paratest::Harness> harness(PROTOCOL_TYPE type, const QString& kvconfig = QString())
{
    return paratest::makeHarness(advtest::makeProtect<Page>, paratest::kitOf<Page>, type, kvconfig);
}

std::unique_ptr<paratest::Harness> harnessOf(bool attitude, PROTOCOL_TYPE type, const QString& kvconfig = QString())
{
    return attitude ? harness<AttMgrForm>(type, kvconfig) : harness<DLNavForm>(type, kvconfig);
}

quint32 u32At(const QByteArray& b, int offset, int width)
{
    quint32 v = 0;
    std::memcpy(&v, b.constData() + offset, size_t(width));
    return v;
}

QByteArray u16(quint16 v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}

QByteArray u32(quint32 v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

// Bytes of a structure of the page: zero, with the given bytes at offset.
QByteArray blockOf(paratest::Harness& h, int s, int offset = 0, const QByteArray& at = QByteArray())
{
    QByteArray b(h.kit->desc().structs[size_t(s)].size, '\0');
    if (!at.isEmpty()) b.replace(offset, at.size(), at);
    return b;
}

QList<QByteArray> zeroBlocks(paratest::Harness& h)
{
    QList<QByteArray> out;
    for (int s = 0; s < int(h.kit->desc().structs.size()); ++s)
        out << blockOf(h, s);
    return out;
}

} // namespace

class tst_ProtectPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    void chainOrder_data()
    {
        QTest::addColumn<bool>("attitude");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("crash mr") << true << 1 << QList<int> { 461 };
        QTest::newRow("crash fw") << true << 2 << QList<int> { 36, 58 };
        QTest::newRow("crash qp") << true << 3 << QList<int> { 36, 58, 128 };
        QTest::newRow("data link mr") << false << 1 << QList<int> { 242, 3844 };
        QTest::newRow("data link fw") << false << 2 << QList<int> { 242, 3844 };
        QTest::newRow("data link qp") << false << 3 << QList<int> { 242, 3844 };
    }
    // Download and upload move the group's structures in chain order and end once, well;
    // the data-link upload is permitted after a plain download on every type.
    void chainOrder()
    {
        QFETCH(bool, attitude);
        KV_FETCH_VEHICLE(type);
        QFETCH(QList<int>, ids);
        auto h = harnessOf(attitude, type);
        const int group = attitude ? int(AttMgrForm::CrashGroup) : int(DLNavForm::DataLinkGroup);
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->download(group, zeroBlocks(*h));
        QList<int> sent;
        for (const QByteArray& r : h->sent)
            sent << paratest::parseRequest(r).id;
        QCOMPARE(sent, ids);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().at(2).toBool(), true);
        h->sent.clear();
        ended.clear();
        const QList<QByteArray> up = h->upload(group);
        QVERIFY(!up.isEmpty());
        sent.clear();
        for (const QByteArray& r : h->sent)
            sent << paratest::parseRequest(r).id;
        QCOMPARE(sent, ids);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().at(2).toBool(), true);
    }

    // A chain waiting for one id ignores the acknowledgement of another (128 of the
    // remote-control page while 36 is in flight); time-outs and wrong replies share one count.
    void chainRetries()
    {
        auto h = harness<AttMgrForm>(PROTOCOL_FCS_QP);
        h->kit->startDownload(AttMgrForm::CrashGroup);
        QCOMPARE(h->last().id, 36);
        h->reply(paratest::downloadReply(PROTOCOL_FCS_QP, 128, blockOf(*h, AttMgrForm::QpProfile)));
        QCOMPARE(h->kit->currentId(AttMgrForm::CrashGroup), 36);
        QCOMPARE(h->kit->state(AttMgrForm::CrashGroup), PARA_TRANS_DOWNLOAD);
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        for (int i = 0; i < 3; ++i)
            h->kit->onTimeout(AttMgrForm::CrashGroup);
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(ended.count(), 0);
        // The fourth attempt's wrong reply passes the shared limit: the chain ends, the buttons
        // come back.
        h->reply(paratest::downloadReply(PROTOCOL_FCS_QP, 36, QByteArray(3, '\0')));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        QVERIFY(static_cast<AttMgrForm*>(h->page.get())->form()->btn_RCPAttAngThrdProtectDownloand->isEnabled());
    }

    void giveUp_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("manual") << false;
        QTest::newRow("batch") << true;
    }
    // A data-link request without answer is sent four times; then the chain gives up: the box
    // in manual mode, nothing in a batch (its step timer ends the step), the buttons back.
    void giveUp()
    {
        QFETCH(bool, batch);
        auto h = harness<DLNavForm>(PROTOCOL_FCS_MR);
        advtest::StepCounter handler;
        auto* page = static_cast<DLNavForm*>(h->page.get());
        page->setTaskHandler(&handler);
        paratest::BoxCatcher boxes;
        QSignalSpy abandoned(h->kit, &ZuParaPageKit::transferAbandoned);
        if (batch) {
            page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
            page->taskStepCount(true);
            QVERIFY(page->startTaskStep(true, 0));
        } else {
            page->form()->btn_DLPInfoDownload->click();
        }
        QVERIFY(!page->form()->btn_DLPInfoDownload->isEnabled());
        for (int i = 0; i < 4; ++i)
            h->kit->onTimeout(DLNavForm::DataLinkGroup);
        QCOMPARE(h->sent.size(), 4);
        for (const QByteArray& r : h->sent)
            QCOMPARE(paratest::parseRequest(r).id, 242);
        QCOMPARE(h->kit->state(DLNavForm::DataLinkGroup), PARA_TRANS_IDLE);
        QCOMPARE(boxes.texts.size(), batch ? 0 : 1);
        QCOMPARE(handler.ok + handler.failed, 0);
        QCOMPARE(abandoned.count(), 1);
        if (batch) page->setTaskMode(DOWNUP_TASK_MANUAL);
        QVERIFY(page->form()->btn_DLPInfoDownload->isEnabled());
    }

    // The quad-plane chain uploads only once the page itself has filled the profile, though
    // the registry marks it valid; the profile's other bytes travel as the registry holds them.
    void qpProfilePermission()
    {
        auto h = harness<AttMgrForm>(PROTOCOL_FCS_QP);
        ZuPlaneParaManage& reg = ZuKeldroInstance::instance()->paraManage;
        QByteArray profile(34, '\0');
        for (int i = 0; i < 33; ++i)
            profile[i] = char(0x40 + i);
        for (int s : { int(AttMgrForm::FwParachute), int(AttMgrForm::FwParachuteEx), int(AttMgrForm::QpProfile) }) {
            const QByteArray b = s == AttMgrForm::QpProfile ? profile : blockOf(*h, s);
            QVERIFY(reg.setParaData(h->kit->registryKey(s), reinterpret_cast<const uchar*>(b.constData()), b.size()));
        }
        paratest::BoxCatcher boxes;
        h->kit->startUpload(AttMgrForm::CrashGroup);
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(boxes.texts.size(), 1);
        QList<QByteArray> blocks = zeroBlocks(*h);
        blocks[AttMgrForm::QpProfile] = profile;
        h->download(AttMgrForm::CrashGroup, blocks);
        auto* ui = static_cast<AttMgrForm*>(h->page.get())->form();
        ui->cmb_QpProtModeValue->setCurrentIndex(2);
        emit ui->cmb_QpProtModeValue->activated(2);
        const QList<QByteArray> up = h->upload(AttMgrForm::CrashGroup);
        QCOMPARE(up.size(), 4);
        QByteArray expected = profile;
        expected[33] = char(2);
        QCOMPARE(up[AttMgrForm::QpProfile], expected);
    }

    void delays_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("lowMs");
        QTest::addColumn<int>("highMs");
        QTest::newRow("0.29 s") << 2 << 0.29 << 290 << 290;
        QTest::newRow("1.5 s") << 2 << 1.5 << 1500 << 1500;
        QTest::newRow("1.2345 s, 4 decimals") << 4 << 1.2345 << 1234 << 1235;
        QTest::newRow("65.535 s") << 3 << 65.535 << 65535 << 65535;
        QTest::newRow("above the field") << 3 << 80.0 << 65535 << 65535;
    }
    // A delay in seconds is stored as the nearest millisecond, never past what the field holds,
    // even when kvconfig.xml allows more.
    void delays()
    {
        QFETCH(int, decimals);
        QFETCH(double, seconds);
        QFETCH(int, lowMs);
        QFETCH(int, highMs);
        QTemporaryDir dir;
        const QString kv = paratest::writeRangeConfig(dir.path(), QStringLiteral("AttMgrForm"),
            QStringLiteral("DownCrashProtect"), QStringLiteral("DelayTime"), QStringLiteral("100"), QStringLiteral("0"),
            QStringLiteral("0.01"), QString::number(decimals));
        auto h = harness<AttMgrForm>(PROTOCOL_FCS_FW, kv);
        auto* box = static_cast<AttMgrForm*>(h->page.get())->form()->spinBox_DelayTimeValue;
        // The box shows its decimals of the field's 65.535 s, never more.
        QVERIFY(box->maximum() <= 65.535 && box->maximum() > 65.5);
        box->setValue(seconds);
        const int ms = int(u32At(h->kit->pageCopy(AttMgrForm::FwParachute), 0, 2));
        QVERIFY2(ms >= lowMs && ms <= highMs, qPrintable(QString::number(ms)));
    }

    // A downloaded 1500 ms shows 1.5 s on both layouts, and an in-range value keeps its
    // milliseconds (1234 ms in a two-decimal box).
    void delayShown()
    {
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW }) {
            auto h = harness<AttMgrForm>(type);
            const int s = type == PROTOCOL_FCS_MR ? int(AttMgrForm::MrCrash) : int(AttMgrForm::FwParachuteEx);
            const int offset = type == PROTOCOL_FCS_MR ? 13 : 3;
            QList<QByteArray> blocks = zeroBlocks(*h);
            blocks[s] = blockOf(*h, s, offset, u16(1500));
            h->download(AttMgrForm::CrashGroup, blocks);
            auto* ui = static_cast<AttMgrForm*>(h->page.get())->form();
            QCOMPARE(ui->spinBox_RCPAttProtectDelayValue->value(), 1.5);
            blocks[s] = blockOf(*h, s, offset, u16(1234));
            h->download(AttMgrForm::CrashGroup, blocks);
            QCOMPARE(int(u32At(h->kit->pageCopy(s), offset, 2)), 1234);
        }
    }

    // The remote-control loss time: milliseconds on four bytes shown in seconds.
    void brokenTime()
    {
        auto h = harness<DLNavForm>(PROTOCOL_FCS_FW);
        auto* box = static_cast<DLNavForm*>(h->page.get())->form()->spinBox_YLPBrokenTimeValue;
        QList<QByteArray> blocks = zeroBlocks(*h);
        blocks[DLNavForm::YokeLost] = blockOf(*h, DLNavForm::YokeLost, 0, u32(1234));
        h->download(DLNavForm::YokeGroup, blocks);
        QCOMPARE(box->value(), 1.23);
        QCOMPARE(u32At(h->kit->pageCopy(DLNavForm::YokeLost), 0, 4), 1234u);
        box->setValue(2.5);
        QCOMPARE(u32At(h->kit->pageCopy(DLNavForm::YokeLost), 0, 4), 2500u);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        blocks[DLNavForm::YokeLost] = blockOf(*h, DLNavForm::YokeLost, 0, u32(250000));
        const paratest::BoxCatcher replace(QDialogButtonBox::Yes); // the read replaces the typed 2.5
        h->download(DLNavForm::YokeGroup, blocks);
        // Shown as the limit, kept as it came.
        QCOMPARE(box->value(), box->maximum());
        QCOMPARE(u32At(h->kit->pageCopy(DLNavForm::YokeLost), 0, 4), 250000u);
        const QStringList* over = ZuKeldroInstance::instance()->getOverRangedParaInfo();
        QVERIFY(over);
        QCOMPARE(over->size(), 1);
    }

    // The choice bytes: a retranslation keeps the shown item; a byte without an item is kept
    // and uploaded as it came.
    void choiceBytes()
    {
        auto h = harness<AttMgrForm>(PROTOCOL_FCS_MR);
        auto* ui = static_cast<AttMgrForm*>(h->page.get())->form();
        QList<QByteArray> blocks = zeroBlocks(*h);
        blocks[AttMgrForm::MrCrash][0] = char(1);
        blocks[AttMgrForm::MrCrash][3] = char(1);
        blocks[AttMgrForm::MrCrash][15] = char(7);
        h->download(AttMgrForm::CrashGroup, blocks);
        static_cast<AttMgrForm*>(h->page.get())->retranslate();
        QCOMPARE(ui->cmb_CrashUmbrellValue->currentIndex(), 1);
        QCOMPARE(ui->cmb_FallProtectValue->currentIndex(), 1);
        // 7 has no item: the "unknown" entry after the items.
        QCOMPARE(ui->cmb_RCPAngRateThrdProtectValue->currentIndex(), ui->cmb_RCPAngRateThrdProtectValue->count() - 1);
        QVERIFY(ui->cmb_RCPAngRateThrdProtectValue->currentText().contains(QLatin1String("7")));
        const QList<QByteArray> up = h->upload(AttMgrForm::CrashGroup);
        QCOMPARE(up[AttMgrForm::MrCrash][15], char(7));
        // The bytes after the shown fields travel unchanged.
        QCOMPARE(up[AttMgrForm::MrCrash].mid(20), blocks[AttMgrForm::MrCrash].mid(20));
    }

    void layouts_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("mr") << 1;
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    // Each vehicle type shows its rows and its items; the multirotor's attitude boxes edit the
    // multirotor structure.
    void layouts()
    {
        KV_FETCH_VEHICLE(type);
        auto a = harness<AttMgrForm>(type);
        auto* au = static_cast<AttMgrForm*>(a->page.get())->form();
        a->page->show();
        QCOMPARE(au->spinBox_UmbrellaDelayValue->isVisible(), type == PROTOCOL_FCS_MR);
        QCOMPARE(au->spinBox_DelayTimeValue->isVisible(), type != PROTOCOL_FCS_MR);
        QCOMPARE(au->cmb_QpProtModeValue->isVisible(), type == PROTOCOL_FCS_QP);
        QCOMPARE(au->cmb_EPJumpModeValue->itemText(1),
            type == PROTOCOL_FCS_MR ? QStringLiteral("LitHomeHover") : QStringLiteral("LitHomeCircle"));
        au->spinBox_RCPPitchThrdValue->setValue(33);
        const int s = type == PROTOCOL_FCS_MR ? int(AttMgrForm::MrCrash) : int(AttMgrForm::FwParachuteEx);
        QCOMPARE(int(quint8(a->kit->pageCopy(s)[type == PROTOCOL_FCS_MR ? 11 : 1])), 33);

        auto d = harness<DLNavForm>(type);
        auto* du = static_cast<DLNavForm*>(d->page.get())->form();
        d->page->show();
        QCOMPARE(du->spinBox_DLPRouteTimeOutValue->isVisible(), type != PROTOCOL_FCS_MR);
        QVERIFY(!du->spinBox_DLPTrackTimeOutValue->isVisible());
        QCOMPARE(du->cmb_GPSLPMRActionValue->isVisible(), type == PROTOCOL_FCS_MR);
        QCOMPARE(du->cmb_GPSLPFWOpenProtectValue->isVisible(), type != PROTOCOL_FCS_MR);
        QCOMPARE(du->cmb_DLPJumpModeValue->itemText(1),
            type == PROTOCOL_FCS_MR ? QStringLiteral("LitHomeHoverMR") : QStringLiteral("LitHomeHover"));
        static_cast<DLNavForm*>(d->page.get())->retranslate();
        QCOMPARE(du->groupBox_DLPInfoCtrlPara->title(), QStringLiteral("GpbInfoPara"));
        // The GNSS request is the vehicle type's structure.
        d->kit->startDownload(DLNavForm::GnssGroup);
        QCOMPARE(d->last().id, type == PROTOCOL_FCS_MR ? 3 : 37);
    }

    // The help buttons open the vehicle type's page and close it again.
    void helpTips()
    {
        auto h = harness<DLNavForm>(PROTOCOL_FCS_QP);
        auto* page = static_cast<DLNavForm*>(h->page.get());
        page->show();
        auto* button = page->findChild<QPushButton*>(QStringLiteral("btnGPSLostProtParaMsgTip"));
        QVERIFY(button);
        button->click();
        QVERIFY(page->gnssLostTip().tip());
        QVERIFY(page->gnssLostTip().tip()->isVisible());
        QVERIFY(page->gnssLostTip().resourceName().contains(QStringLiteral("gnsslostprotect_qp")));
        QVERIFY(QFile::exists(page->gnssLostTip().resourceName()));
        button->click();
        QVERIFY(!page->gnssLostTip().tip()->isVisible());
    }
};

KV_TEST(tst_ProtectPages)
#include "tst_protectpages.moc"
