// The quad-plane take-off and landing page: another vehicle type binds nothing, the two chains
// with a hand-driven timer (give-up, shared retries, stale replies), the landing chain's upload
// permission, the hidden homing height, and imports that lack a structure or carry no bytes.
#include "advancedcfgpageform.h"
#include "advancedpages.h"
#include "kvtest.h"
#include "msglooper.h"
#include "paraconformancesuite.h"
#include "ui_zuautotoqpform.h"

#include <QtTest>

namespace {

std::unique_ptr<paratest::Harness> harness(PROTOCOL_TYPE type = PROTOCOL_FCS_QP)
{
    return paratest::makeHarness(
        [type](const QString& kv, PROTOCOL_TYPE) {
            return static_cast<QWidget*>(paratest::makePage<ZuAutoTOQpForm>(kv, type));
        },
        paratest::kitOf<ZuAutoTOQpForm>, PROTOCOL_FCS_QP);
}

ZuAutoTOQpForm* pageOf(const paratest::Harness& h)
{
    return static_cast<ZuAutoTOQpForm*>(h.page.get());
}

QList<QByteArray> baseline(const paratest::Harness& h)
{
    return paratest::conformance::baseline(h.kit->desc());
}

QByteArray withFloat(QByteArray b, int offset, float v)
{
    return b.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
}

void markValid(const paratest::Harness& h, int s, const QByteArray& bytes)
{
    QVERIFY(ZuKeldroInstance::instance()->paraManage.setParaData(
        h.kit->registryKey(s), reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()));
}

const QColor kOrange(255, 140, 80, 200);

} // namespace

class tst_AutoTOQp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // On another vehicle type the page binds nothing and sends nothing.
    void otherVehicleSendsNothing()
    {
        auto h = harness(PROTOCOL_FCS_MR);
        ZuAutoTOQpForm* page = pageOf(*h);
        QVERIFY(!page->bound());
        for (int g = 0; g < 6; ++g)
            h->kit->startDownload(g);
        QVERIFY(h->sent.isEmpty());
        const QByteArray bytes(21, '\0');
        QVERIFY(!page->applyQPTakeOffCtrlPara(reinterpret_cast<const uchar*>(bytes.constData()), 21, true));
    }

    // A silent controller: the landing chain's first step goes out at 0, 1, 2 and 3 s; at 4 s it
    // gives up with the box in manual mode, id 158 again and its buttons back.
    void landingChainGivesUp()
    {
        auto h = harness();
        Ui::ZuAutoTOQpForm* ui = pageOf(*h)->form();
        paratest::BoxCatcher boxes;
        ui->btn_TAPLEDownload->click();
        QVERIFY(!ui->btn_TAPLEDownload->isEnabled());
        QVERIFY(!ui->btn_TakeOffOptDownload->isEnabled()); // the other group waits too
        for (int t = 0; t < 3; ++t)
            h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 4);
        for (const QByteArray& r : h->sent)
            QCOMPARE(paratest::parseRequest(r).id, int(paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP)));
        h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(h->kit->state(ZuAutoTOQpForm::GroupLandOpt), PARA_TRANS_IDLE);
        QCOMPARE(h->kit->currentId(ZuAutoTOQpForm::GroupLandOpt),
            int(paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP)));
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgDownloadFailedTimeOut") });
        QVERIFY(ui->btn_TAPLEDownload->isEnabled());
        QVERIFY(ui->btn_TAPLEUpload->isEnabled());
        QVERIFY(ui->btn_TakeOffOptDownload->isEnabled());
    }

    // One failed reply, then silence: sent again at once, twice more on time-outs, and the third
    // time-out gives up. Four failed replies give up with one batch failure; a good one between
    // resets the count.
    void sharedRetries()
    {
        auto h = harness();
        h->kit->startDownload(ZuAutoTOQpForm::GroupTakeOffOpt);
        h->reply(paratest::downloadReply(
            PROTOCOL_FCS_QP, paratest::wireIdOf("QPTakeOffCtrlParaEx2", PROTOCOL_FCS_QP), QByteArray(3, '\0')));
        QCOMPARE(h->sent.size(), 2);
        h->kit->onTimeout();
        h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(h->kit->state(ZuAutoTOQpForm::GroupTakeOffOpt), PARA_TRANS_DOWNLOAD);
        h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(h->kit->state(ZuAutoTOQpForm::GroupTakeOffOpt), PARA_TRANS_IDLE);

        advtest::StepCounter counter;
        pageOf(*h)->setTaskHandler(&counter);
        pageOf(*h)->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        const QList<QByteArray> bytes = baseline(*h);
        QVERIFY(pageOf(*h)->startTaskStep(true, 5));
        for (int r = 0; r < 3; ++r)
            h->reply(paratest::downloadReply(
                PROTOCOL_FCS_QP, paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP), QByteArray(2, '\0')));
        h->reply(paratest::downloadReply(PROTOCOL_FCS_QP, paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP),
            bytes[ZuAutoTOQpForm::Landing2]));
        QCOMPARE(h->kit->retries(ZuAutoTOQpForm::GroupLandOpt), 0);
        for (int r = 0; r < 4; ++r)
            h->reply(paratest::downloadReply(
                PROTOCOL_FCS_QP, paratest::wireIdOf("QPLandingCtrlPara3", PROTOCOL_FCS_QP), QByteArray(2, '\0')));
        QCOMPARE(counter.failed, 1);
        QCOMPARE(counter.ok, 0);
        QCOMPARE(h->kit->state(ZuAutoTOQpForm::GroupLandOpt), PARA_TRANS_IDLE);
        pageOf(*h)->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // At landing step 2 a late reply of step 1 (13 bytes, the size of step 2) and a reply of the
    // other chain are ignored: nothing of them is stored as the third landing structure.
    void staleRepliesIgnored()
    {
        auto h = harness();
        const QList<QByteArray> bytes = baseline(*h);
        h->kit->startDownload(ZuAutoTOQpForm::GroupLandOpt);
        h->reply(paratest::downloadReply(PROTOCOL_FCS_QP, paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP),
            bytes[ZuAutoTOQpForm::Landing2]));
        QCOMPARE(h->last().id, int(paratest::wireIdOf("QPLandingCtrlPara3", PROTOCOL_FCS_QP)));
        QByteArray late = bytes[ZuAutoTOQpForm::Landing2];
        late[0] = 1;
        late = withFloat(late, 1, 7.5f);
        h->reply(
            paratest::downloadReply(PROTOCOL_FCS_QP, paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP), late));
        h->reply(paratest::downloadReply(PROTOCOL_FCS_QP,
            paratest::wireIdOf("QPTarPitchToThrustCtrlPara", PROTOCOL_FCS_QP), bytes[ZuAutoTOQpForm::TarPitch]));
        QCOMPARE(h->kit->chainPosition(ZuAutoTOQpForm::GroupLandOpt), 1);
        QCOMPARE(h->kit->retries(ZuAutoTOQpForm::GroupLandOpt), 0);
        QVERIFY(!h->kit->isUploadable(ZuAutoTOQpForm::Landing3));
        QVERIFY(!h->kit->isUploadable(ZuAutoTOQpForm::TarPitch));
        QCOMPARE(h->kit->pageCopy(ZuAutoTOQpForm::Landing2), bytes[ZuAutoTOQpForm::Landing2]);
    }

    // The landing upload needs all three structures valid; three accepted steps make one batch success.
    void landingUploadPermission()
    {
        auto h = harness();
        const QList<QByteArray> bytes = baseline(*h);
        markValid(*h, ZuAutoTOQpForm::Landing2, bytes[ZuAutoTOQpForm::Landing2]);
        markValid(*h, ZuAutoTOQpForm::Landing3, bytes[ZuAutoTOQpForm::Landing3]);
        paratest::BoxCatcher boxes;
        h->kit->startUpload(ZuAutoTOQpForm::GroupLandOpt);
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgMustSyncDataFirst") });

        h->download(ZuAutoTOQpForm::GroupLandOpt, bytes);
        advtest::StepCounter counter;
        pageOf(*h)->setTaskHandler(&counter);
        pageOf(*h)->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        const int before = h->sent.size();
        QVERIFY(pageOf(*h)->startTaskStep(false, 5));
        for (int id : { paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP),
                 paratest::wireIdOf("QPLandingCtrlPara3", PROTOCOL_FCS_QP),
                 paratest::wireIdOf("MRHorBrakeCtrlPara", PROTOCOL_FCS_QP) }) {
            QCOMPARE(h->last().id, id);
            h->reply(paratest::uploadAck(PROTOCOL_FCS_QP, id, 0));
        }
        QCOMPARE(h->sent.size() - before, 3);
        QCOMPARE(counter.ok, 1);
        pageOf(*h)->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // The hidden homing height shows clamped, is listed nowhere (the page does not show it) and
    // is sent back as it came.
    void hiddenHomingHeight()
    {
        auto h = harness();
        Ui::ZuAutoTOQpForm* ui = pageOf(*h)->form();
        QVERIFY(ui->spinBox_HomingHegihtFallOffValue->isHidden());
        QByteArray landing = withFloat(QByteArray(13, '\0'), 0, 500.f);
        h->kit->startDownload(ZuAutoTOQpForm::GroupFallOff);
        h->reply(paratest::downloadReply(
            PROTOCOL_FCS_QP, paratest::wireIdOf("QPLandingCtrlPara", PROTOCOL_FCS_QP), landing));
        const double max = ui->spinBox_HomingHegihtFallOffValue->maximum();
        QCOMPARE(ui->spinBox_HomingHegihtFallOffValue->value(), max);
        QVERIFY(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty());
        const QList<QByteArray> up = h->upload(ZuAutoTOQpForm::GroupFallOff);
        QCOMPARE(up.value(ZuAutoTOQpForm::Landing), landing);
    }

    // A file that lacks only the brake structure: the page fails and names it, the group turns
    // orange; through the container the page's message stands before the ";".
    void importWithoutBrake()
    {
        paratest::prepareRegistry(PROTOCOL_FCS_QP);
        MsgLooper looper;
        looper.initLooper(nullptr, PROTOCOL_FCS_QP, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        {
            AdvancedCfgPageForm form(nullptr, &looper);
            ZuAutoTOQpForm* page = form.qpPage();
            QVERIFY(page);
            ZuPlaneParaManage& reg = ZuKeldroInstance::instance()->paraManage;
            QJsonObject json;
            for (int s = 0; s < 9; ++s) {
                if (s == ZuAutoTOQpForm::HorBrake) continue;
                int size = 0;
                uchar* block = reg.getParaData(page->kit()->registryKey(s), size);
                QVERIFY(reg.setParaData(page->kit()->registryKey(s), block, size));
                QVERIFY(reg.paraToJson(page->kit()->registryKey(s), json));
            }
            // The structures of the container's other rows are in the file.
            for (const ZuChildPage& c : form.children().pages())
                if (c.page != page) QVERIFY(c.page->saveParaToFile(json));
            QVERIFY(!form.loadParaFromFile(json, true));
            QCOMPARE(page->importMessage(), QStringLiteral("  MsgMRHorBrakeCtrlPara;"));
            QCOMPARE(form.importMsg(), QStringLiteral("  MsgAutoTOL  MsgMRHorBrakeCtrlPara;;"));
            QWidget* ex = page->form()->groupBox_AutoLandParaEx;
            QCOMPARE(ex->palette().color(ex->backgroundRole()), kOrange);
            QWidget* takeOff = page->form()->groupBox_TakeOffCtrlPara;
            QCOMPARE(takeOff->palette().color(takeOff->backgroundRole()), QColor(Qt::white));
        }
        delete looper.protocol();
    }

    // A "VerNo" 0 object, and a file for a never-downloaded structure with bytes a file does not
    // carry, leave its upload forbidden.
    void importKeepsUploadForbidden_data()
    {
        QTest::addColumn<int>("structure");
        QTest::addColumn<bool>("verNo");
        QTest::newRow("VerNo 0") << int(ZuAutoTOQpForm::FwToMr) << false;
        QTest::newRow("uncarried bytes of Ex2") << int(ZuAutoTOQpForm::TakeOffEx2) << true;
        QTest::newRow("uncarried bytes of the thrust table") << int(ZuAutoTOQpForm::TarPitch) << true;
        QTest::newRow("uncarried bytes of landing 2") << int(ZuAutoTOQpForm::Landing2) << true;
        QTest::newRow("uncarried bytes of the brake") << int(ZuAutoTOQpForm::HorBrake) << true;
    }
    void importKeepsUploadForbidden()
    {
        QFETCH(int, structure);
        QFETCH(bool, verNo);
        ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR); // a fresh registry: nothing valid
        auto h = harness();
        QVERIFY(advtest::importObject(*h, structure, verNo));
        QVERIFY(!h->kit->isUploadable(structure));
        h->kit->startUpload(h->kit->desc().structs[size_t(structure)].group);
        QVERIFY(h->sent.isEmpty());
    }

    void batchSteps()
    {
        auto h = harness();
        ZuAutoTOQpForm* page = pageOf(*h);
        QCOMPARE(page->taskStepCount(true), 6);
        QCOMPARE(page->taskStepCount(false), 6);
        page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        const int ids[] = { paratest::wireIdOf("QPTakeOffCtrlPara", PROTOCOL_FCS_QP),
            paratest::wireIdOf("QPTakeOffCtrlParaEx2", PROTOCOL_FCS_QP),
            paratest::wireIdOf("QPLandingCtrlPara", PROTOCOL_FCS_QP),
            paratest::wireIdOf("FWToMRConverThPara", PROTOCOL_FCS_QP),
            paratest::wireIdOf("AutoLandThrdPara", PROTOCOL_FCS_QP),
            paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP) };
        for (int step = 0; step < 6; ++step) {
            QVERIFY(page->startTaskStep(true, step));
            QCOMPARE(h->last().id, ids[step]);
        }
        const int sent = h->sent.size();
        QVERIFY(!page->startTaskStep(true, 6));
        QVERIFY(!page->startTaskStep(true, -1));
        QCOMPARE(h->sent.size(), sent);
        page->setTaskMode(DOWNUP_TASK_MANUAL);
    }
};

KV_TEST(tst_AutoTOQp)
#include "tst_autotoqp.moc"
