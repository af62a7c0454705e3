// The fixed-wing take-off and landing page: floats in integer boxes, signed and unsigned bytes,
// unshown bytes, combos across a language switch, the eject take-off chain with a hand-driven
// timer, and the import of a file that lacks one chain structure.
#include "advancedpages.h"
#include "kvtest.h"
#include "paraconformancesuite.h"
#include "ui_autotofwform.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

std::unique_ptr<paratest::Harness> harness(const QString& kvconfig = QString())
{
    return paratest::pageHarness<AutoTOFwForm>(PROTOCOL_FCS_FW, kvconfig);
}

AutoTOFwForm* pageOf(const paratest::Harness& h)
{
    return static_cast<AutoTOFwForm*>(h.page.get());
}

// The array comes in by value, so the caller's copy stays as it was. Four bytes replace four, so
// the size holds as long as offset + 4 lies within the array; the float goes in with the byte
// order of the host.
QByteArray withFloat(QByteArray b, int offset, float v)
{
    return b.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
}

// Distinct bytes, so that unshown ones can be told apart.
QByteArray pattern(int size, int from)
{
    // The bytes count up from the start value: pattern(20, 40) holds 40 to 59. They stay distinct
    // up to a size of 256, after which char wraps round.
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(from + i);
    return b;
}

// QColor compares the alpha as well, so the 200 must match along with the three colour parts.
const QColor kOrange(255, 140, 80, 200);

} // namespace

// Each test builds its own page through harness() and plays the controller by hand: a transfer is
// started on h->kit, a reply is fed in, then widgets, page copies or sent requests are compared.
// Byte lists are indexed by structure (Eject, EjectEx3), while transfers take a group
// (GroupEject), and one group may chain two structures. The registry and the over-range list
// belong to the ZuKeldroInstance singleton and so outlive a single page.
class tst_AutoTOFw : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // Qt runs this before each test function and each data row. The over-range list is shared by
    // the process, so an entry left by one row would spoil the next row's check for an empty list.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // The climb height is a float in an integer box: shown cut toward zero, kept as it came;
    // values that are not finite are taken as they came, the box saying it holds no number;
    // values beyond int show the box's bound.
    void climbHeightTruncated_data()
    {
        QTest::addColumn<float>("sent");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<int>("shown");
        QTest::addColumn<float>("stored");
        QTest::addColumn<bool>("over");
        QTest::newRow("12.7") << 12.7f << true << 12 << 12.7f << false;
        // A negative value tells cutting from rounding down: -3.9 cut toward zero is -3, while
        // floor would give -4. Both lie within -10 to 100, so no over-range entry is due.
        QTest::newRow("-3.9") << -3.9f << true << -3 << -3.9f << false;
        // 3e9 is above the largest int, 2147483647, and converting such a float to int is
        // undefined in C++. The bound therefore has to be applied before any conversion, which
        // gives 100.
        QTest::newRow("3e9") << 3e9f << true << 100 << 3e9f << true;
        const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
        // The 7 in the three rows that are not finite is the value applied just before: the box
        // keeps its old number while the stored float takes the new bytes.
        QTest::newRow("nan") << nan << true << 7 << nan << true;
        QTest::newRow("+inf") << inf << true << 7 << inf << true;
        QTest::newRow("-inf") << -inf << true << 7 << -inf << true;
    }
    // Two applies in a row: the first seeds the box with 7, the second brings the value under
    // test. A box that still shows 7 was therefore left alone by the second apply, and was not
    // merely at its default.
    void climbHeightTruncated()
    {
        QFETCH(float, sent);
        QFETCH(bool, applied);
        QFETCH(int, shown);
        QFETCH(float, stored);
        QFETCH(bool, over);
        QTemporaryDir dir;
        // The range runs from -10 to 100. The file has to be written before the page is built,
        // because its path goes into the harness, and dir removes it when the test ends.
        const QString kv = paratest::writeRangeConfig(dir.path(), QStringLiteral("AutoTOFwForm"), QString(),
            QStringLiteral("ClimbHeight"), QStringLiteral("100"), QStringLiteral("-10"), QStringLiteral("1"));
        auto h = harness(kv);
        Ui::AutoTOFwForm* ui = pageOf(*h)->form();
        // Proves that the written range was really read; without it the rows that rely on 100 as
        // the bound would say little.
        QCOMPARE(ui->spinBox_ClimbHeightValue->minimum(), -10);
        // The temporary array lives until the end of the full expression, so the raw pointer stays
        // valid for the whole call.
        QVERIFY(pageOf(*h)->applyFWEjectCtrlPara(
            reinterpret_cast<const uchar*>(withFloat(QByteArray(12, '\0'), 0, 7.f).constData()), 12, true));
        // Emptied again after the seeding, so that the check below judges the second apply alone.
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        const QByteArray bytes = withFloat(QByteArray(12, '\0'), 0, sent);
        QCOMPARE(
            pageOf(*h)->applyFWEjectCtrlPara(reinterpret_cast<const uchar*>(bytes.constData()), 12, true), applied);
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty(), !over);
        if (!applied) {
            QCOMPARE(ui->spinBox_ClimbHeightValue->value(), 7);
            QCOMPARE(advtest::floatAt(h->kit->pageCopy(AutoTOFwForm::Eject), 0), 7.f);
            return;
        }
        QCOMPARE(ui->spinBox_ClimbHeightValue->showsNoNumber(), !std::isfinite(sent));
        QCOMPARE(ui->spinBox_ClimbHeightValue->value(), shown);
        // The copy is compared as bytes because NaN is not equal to itself. For the same reason
        // the float comparison at the end runs for finite values only.
        QCOMPARE(h->kit->pageCopy(AutoTOFwForm::Eject), bytes);
        QCOMPARE(advtest::registryBlockOf(h->kit->registryKey(AutoTOFwForm::Eject)).left(4), bytes.left(4));
        if (std::isfinite(sent)) QCOMPARE(advtest::floatAt(h->kit->pageCopy(AutoTOFwForm::Eject), 0), stored);
    }

    // RudderPreset is signed, RollToRudderMix unsigned; the box limits follow the wire types.
    void signedAndUnsignedBytes()
    {
        QTemporaryDir dir;
        // Asks for -5 to 300 on a field of one unsigned byte. The box must end up with 0 to 255,
        // the part of that range the byte can carry.
        const QString kv = paratest::writeRangeConfig(dir.path(), QStringLiteral("AutoTOFwForm"), QString(),
            QStringLiteral("RollToRudderMix"), QStringLiteral("300"), QStringLiteral("-5"), QStringLiteral("1"));
        auto h = harness(kv);
        Ui::AutoTOFwForm* ui = pageOf(*h)->form();
        QCOMPARE(ui->spinBox_RollToRudMixValue->maximum(), 255);
        QCOMPARE(ui->spinBox_RollToRudMixValue->minimum(), 0);
        QByteArray ex2(17, '\0');
        // The same byte goes into both fields, so only the type can make the difference: 0xFB is
        // 251 unsigned and 251 - 256 = -5 signed.
        ex2[14] = char(0xFB);
        ex2[15] = char(0xFB);
        QTemporaryDir other;
        // The range -10 to 10 takes in -5. Had the byte been read as unsigned, 251 would lie above
        // the maximum and the box could not show -5.
        const QString wide = paratest::writeRangeConfig(other.path(), QStringLiteral("AutoTOFwForm"), QString(),
            QStringLiteral("RudderPreset"), QStringLiteral("10"), QStringLiteral("-10"), QStringLiteral("1"));
        auto g = harness(wide);
        g->kit->startDownload(AutoTOFwForm::GroupEjectEx);
        g->reply(
            paratest::downloadReply(PROTOCOL_FCS_FW, paratest::wireIdOf("FWEjectCtrlParaEx2", PROTOCOL_FCS_FW), ex2));
        QCOMPARE(pageOf(*g)->form()->spinBox_RudPresetValue->value(), -5);
        h->kit->startDownload(AutoTOFwForm::GroupEjectEx);
        h->reply(
            paratest::downloadReply(PROTOCOL_FCS_FW, paratest::wireIdOf("FWEjectCtrlParaEx2", PROTOCOL_FCS_FW), ex2));
        QCOMPARE(ui->spinBox_RollToRudMixValue->value(), 251);
    }

    // Bytes the page does not show travel as the controller sent them: Ex3 from byte 6 on,
    // the drift-down structure from byte 4 on.
    void unshownBytesCarried()
    {
        auto h = harness();
        QList<QByteArray> bytes = paratest::conformance::baseline(h->kit->desc());
        // Bytes 0 to 16 count up, then 5.f covers bytes 1 to 4. Bytes 0 and 5 belong to shown
        // fields and get plain values below, which leaves 6 to 16 as the marked unshown bytes.
        bytes[AutoTOFwForm::EjectEx3] = withFloat(pattern(17, 0), 1, 5.f);
        bytes[AutoTOFwForm::EjectEx3][0] = 1;
        bytes[AutoTOFwForm::EjectEx3][5] = 0;
        // The pattern gives 40 to 59 and the float covers the first four, so bytes 4 to 19 arrive
        // as 44 to 59.
        bytes[AutoTOFwForm::Falling] = withFloat(pattern(20, 40), 0, 3.f);
        h->download(AutoTOFwForm::GroupEject, bytes);
        h->download(AutoTOFwForm::GroupDrift, bytes);
        // One shown float is changed in each structure (5 to 6, 3 to 4). The upload must then mix
        // the edited value with the carried bytes; a structure built from the widgets alone would
        // lose the pattern.
        pageOf(*h)->form()->spinBox_TarCASValue->setValue(6);
        pageOf(*h)->form()->spinBox_DDCPitchValue->setValue(4);
        const QList<QByteArray> eject = h->upload(AutoTOFwForm::GroupEject);
        const QList<QByteArray> drift = h->upload(AutoTOFwForm::GroupDrift);
        // Starts at byte 5, one before the unshown part, so the shown byte there is checked as
        // unchanged too.
        QCOMPARE(eject.value(AutoTOFwForm::EjectEx3).mid(5), bytes[AutoTOFwForm::EjectEx3].mid(5));
        QCOMPARE(advtest::floatAt(eject.value(AutoTOFwForm::EjectEx3), 1), 6.f);
        QCOMPARE(drift.value(AutoTOFwForm::Falling).mid(4), bytes[AutoTOFwForm::Falling].mid(4));
        QCOMPARE(advtest::floatAt(drift.value(AutoTOFwForm::Falling), 0), 4.f);
    }

    // A retranslation refills the combos and keeps each choice; a byte beyond the items is kept
    // and sent back.
    void combosAcrossLanguageSwitch()
    {
        auto h = harness();
        Ui::AutoTOFwForm* ui = pageOf(*h)->form();
        QCOMPARE(ui->cmb_IfOptimzeValue->count(), 2);
        QCOMPARE(ui->cmb_IfOptimzeValue->itemText(1), QStringLiteral("LitEnable"));
        QList<QByteArray> bytes = paratest::conformance::baseline(h->kit->desc());
        bytes[AutoTOFwForm::EjectEx2][0] = 1;
        // The combo has no entry for 7, so the page must remember the raw byte: the index of the
        // "unknown" entry alone would not tell what to send back.
        bytes[AutoTOFwForm::EjectEx2][13] = 7; // no item
        h->download(AutoTOFwForm::GroupEjectEx, bytes);
        QCOMPARE(ui->cmb_IfOptimzeValue->currentIndex(), 1);
        // Refilling a combo drops its current index, so the page has to put the choice back
        // afterwards; 1 rather than 0 makes a lost choice visible.
        pageOf(*h)->retranslate();
        QCOMPARE(ui->cmb_IfOptimzeValue->count(), 2);
        QCOMPARE(ui->cmb_IfOptimzeValue->currentIndex(), 1);
        // 7 has no item: the "unknown" entry after the items.
        QCOMPARE(ui->cmb_RudOptimzeValue->currentIndex(), ui->cmb_RudOptimzeValue->count() - 1);
        QVERIFY(ui->cmb_RudOptimzeValue->currentText().contains(QLatin1String("7")));
        const QList<QByteArray> up = h->upload(AutoTOFwForm::GroupEjectEx);
        // Read after the retranslation, so this also shows that the odd byte outlived the refill.
        QCOMPARE(int(up.value(AutoTOFwForm::EjectEx2)[13]), 7);
        QCOMPARE(int(up.value(AutoTOFwForm::EjectEx2)[0]), 1);
    }

    // The chain sends at 0, 1, 2 and 3 s and gives up at 4 s: in manual mode with the box and its
    // buttons back, in a batch with nothing shown or reported.
    void chainGivesUpAfterFourTimeOuts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("download");
        QTest::newRow("manual download") << int(DOWNUP_TASK_MANUAL) << true;
        QTest::newRow("manual upload") << int(DOWNUP_TASK_MANUAL) << false;
        QTest::newRow("batch download") << int(DOWNUP_TASK_DOWNLOAD_ALL) << true;
    }
    // No real time passes: each call of onTimeout() stands for one second. The first request goes
    // out at the start and three time-outs repeat it, which makes four; the fourth time-out ends
    // the chain without sending.
    void chainGivesUpAfterFourTimeOuts()
    {
        QFETCH(int, mode);
        QFETCH(bool, download);
        auto h = harness();
        AutoTOFwForm* page = pageOf(*h);
        Ui::AutoTOFwForm* ui = page->form();
        advtest::StepCounter counter;
        page->setTaskHandler(&counter);
        // An upload needs structures that have been filled, so the upload row downloads the group
        // first. This comes before the box catcher and the request count, which then see the
        // tested chain only.
        if (!download) h->download(AutoTOFwForm::GroupEject, paratest::conformance::baseline(h->kit->desc()));
        page->setTaskMode(DownUpTaskMode(mode));
        paratest::BoxCatcher boxes;
        const int before = h->sent.size();
        if (mode != DOWNUP_TASK_MANUAL)
            QVERIFY(page->startTaskStep(true, 0));
        else if (download)
            ui->btn_InfoDownload->click();
        else
            ui->btn_InfoUpload->click();
        QCOMPARE(h->timer->lastMs, 1000);
        for (int t = 0; t < 3; ++t) {
            QVERIFY(h->timer->active);
            QVERIFY(!ui->btn_InfoDownload->isEnabled());
            // This button belongs to another group: a running chain locks the neighbours' buttons
            // as well as its own.
            QVERIFY(!ui->btn_PrchtThrdDownload->isEnabled()); // the chain lock
            h->kit->onTimeout();
        }
        QCOMPARE(h->sent.size() - before, 4);
        // Without an answer the chain does not move on, so all four requests carry the id of the
        // first structure and none asks for the Ex3 one.
        for (int i = before; i < h->sent.size(); ++i)
            QCOMPARE(
                paratest::parseRequest(h->sent[i]).id, int(paratest::wireIdOf("FWEjectCtrlPara", PROTOCOL_FCS_FW)));
        h->kit->onTimeout();
        QCOMPARE(h->sent.size() - before, 4);
        QCOMPARE(h->kit->state(AutoTOFwForm::GroupEject), PARA_TRANS_IDLE);
        // Giving up by time-out reports neither success nor failure to the task handler, in batch
        // mode too. A chain ended by a bad reply does report, as sharedRetryCount() shows.
        QCOMPARE(counter.ok + counter.failed, 0);
        if (mode == DOWNUP_TASK_MANUAL) {
            QCOMPARE(boxes.texts,
                QStringList {
                    download ? QStringLiteral("MsgDownloadFailedTimeOut") : QStringLiteral("MsgUploadFailedTimeOut") });
            QVERIFY(ui->btn_InfoDownload->isEnabled());
            QVERIFY(ui->btn_InfoUpload->isEnabled());
            QVERIFY(ui->btn_PrchtThrdDownload->isEnabled());
        } else {
            QVERIFY(boxes.texts.isEmpty());
            // Outside manual mode the buttons stay disabled even though the group is idle again;
            // it is the mode that holds them here, not the chain.
            QVERIFY(!ui->btn_InfoDownload->isEnabled());
            page->setTaskMode(DOWNUP_TASK_MANUAL);
        }
    }

    // Time-outs and failed replies share one count: three time-outs and a wrong-sized reply
    // end the chain; four refusals end an upload chain.
    void sharedRetryCount()
    {
        auto h = harness();
        advtest::StepCounter counter;
        pageOf(*h)->setTaskHandler(&counter);
        pageOf(*h)->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(pageOf(*h)->startTaskStep(true, 0));
        for (int t = 0; t < 3; ++t)
            h->kit->onTimeout();
        // Five bytes instead of the twelve of this structure: the reply counts as the fourth
        // failure after three time-outs and ends the chain, this time with a failure reported.
        h->reply(paratest::downloadReply(
            PROTOCOL_FCS_FW, paratest::wireIdOf("FWEjectCtrlPara", PROTOCOL_FCS_FW), QByteArray(5, '\0')));
        QCOMPARE(h->kit->state(AutoTOFwForm::GroupEject), PARA_TRANS_IDLE);
        QCOMPARE(counter.failed, 1);
        pageOf(*h)->setTaskMode(DOWNUP_TASK_MANUAL);

        h->download(AutoTOFwForm::GroupEject, paratest::conformance::baseline(h->kit->desc()));
        pageOf(*h)->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        const int before = h->sent.size();
        QVERIFY(pageOf(*h)->startTaskStep(false, 0));
        // Code 3 refuses the upload. The first three refusals each cause a resend, 1 + 3 = 4
        // requests, and the fourth ends the chain. The counter is not reset between the two
        // halves, so it then stands at 2.
        for (int r = 0; r < 4; ++r)
            h->reply(paratest::uploadAck(PROTOCOL_FCS_FW, paratest::wireIdOf("FWEjectCtrlPara", PROTOCOL_FCS_FW), 3));
        QCOMPARE(h->sent.size() - before, 4);
        QCOMPARE(counter.failed, 2);
        pageOf(*h)->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // At step 2 a late reply of the first structure, and a reply of another group, are ignored;
    // the good reply of step 1 resets the count.
    void staleRepliesIgnored()
    {
        auto h = harness();
        const QList<QByteArray> bytes = paratest::conformance::baseline(h->kit->desc());
        h->kit->startDownload(AutoTOFwForm::GroupEject);
        h->kit->onTimeout();
        h->kit->onTimeout();
        // Two time-outs are on the count before the good reply, so the 0 below is a real reset and
        // not the starting value.
        QCOMPARE(h->kit->retries(AutoTOFwForm::GroupEject), 2);
        h->reply(paratest::downloadReply(
            PROTOCOL_FCS_FW, paratest::wireIdOf("FWEjectCtrlPara", PROTOCOL_FCS_FW), bytes[AutoTOFwForm::Eject]));
        QCOMPARE(h->kit->chainPosition(AutoTOFwForm::GroupEject), 1);
        QCOMPARE(h->kit->retries(AutoTOFwForm::GroupEject), 0);
        QCOMPARE(h->last().id, int(paratest::wireIdOf("FWEjectCtrlParaEx3", PROTOCOL_FCS_FW)));
        // The same reply once more, while the chain waits for Ex3. Taken as an answer it would
        // advance the chain or raise the count; position 1 and count 0 must both stay.
        h->reply(paratest::downloadReply(
            PROTOCOL_FCS_FW, paratest::wireIdOf("FWEjectCtrlPara", PROTOCOL_FCS_FW), bytes[AutoTOFwForm::Eject]));
        h->reply(paratest::downloadReply(PROTOCOL_FCS_FW, paratest::wireIdOf("FWParachuteThPara", PROTOCOL_FCS_FW),
            bytes[AutoTOFwForm::ParachuteTh]));
        QCOMPARE(h->kit->chainPosition(AutoTOFwForm::GroupEject), 1);
        QCOMPARE(h->kit->retries(AutoTOFwForm::GroupEject), 0);
        // The stray parachute reply had the right size and id, yet no transfer of its group was
        // running, so it must not fill the structure.
        QVERIFY(!h->kit->isUploadable(AutoTOFwForm::ParachuteTh));
        h->reply(paratest::downloadReply(
            PROTOCOL_FCS_FW, paratest::wireIdOf("FWEjectCtrlParaEx3", PROTOCOL_FCS_FW), bytes[AutoTOFwForm::EjectEx3]));
        QCOMPARE(h->kit->state(AutoTOFwForm::GroupEject), PARA_TRANS_IDLE);
    }

    // A single structure's transfer starts no timer and, unanswered, stays in flight.
    void singleTransferHasNoTimer()
    {
        auto h = harness();
        // Compared as a difference, so starts made while the page was set up do not matter.
        const int starts = h->timer->starts;
        h->kit->startDownload(AutoTOFwForm::GroupParachute);
        QCOMPARE(h->timer->starts, starts);
        QVERIFY(!h->timer->active);
        QCOMPARE(h->kit->state(AutoTOFwForm::GroupParachute), PARA_TRANS_DOWNLOAD);
        // A reply of the wrong size does not end a single transfer either: the group stays in the
        // download state, whereas in a chain it would count as a failure.
        h->reply(paratest::downloadReply(
            PROTOCOL_FCS_FW, paratest::wireIdOf("FWParachuteThPara", PROTOCOL_FCS_FW), QByteArray(5, '\0')));
        QCOMPARE(h->kit->state(AutoTOFwForm::GroupParachute), PARA_TRANS_DOWNLOAD);
    }

    // A file lacking only the third extension fails, names it and paints the shared group orange;
    // a chain upload then stays forbidden (one structure never filled).
    void importWithoutEx3()
    {
        auto h = harness();
        AutoTOFwForm* page = pageOf(*h);
        const QList<QByteArray> bytes = paratest::conformance::baseline(h->kit->desc());
        // The eject group is left out on purpose: its chain would fetch Ex3 as well, and Ex3 has
        // to stay unfilled.
        for (int g : { 1, 2, 3, 4 })
            h->download(g, bytes);
        ZuPlaneParaManage& reg = ZuKeldroInstance::instance()->paraManage;
        // Puts the first eject structure straight into the registry, so that it can be exported
        // below without running the chain.
        QVERIFY(reg.setParaData(h->kit->registryKey(AutoTOFwForm::Eject),
            reinterpret_cast<const uchar*>(bytes[AutoTOFwForm::Eject].constData()), 12));
        QJsonObject json;
        for (int s : { int(AutoTOFwForm::Eject), int(AutoTOFwForm::ParachuteTh), int(AutoTOFwForm::EjectEx),
                 int(AutoTOFwForm::EjectEx2), int(AutoTOFwForm::Falling) })
            QVERIFY(reg.paraToJson(h->kit->registryKey(s), json));
        // The import runs in this order: clear the old marks, load the file, then mark what was
        // missing. Message and colours are read only after the last step.
        page->clearImportState();
        QVERIFY(!page->loadParaFromFile(json, true));
        page->markImportMissing();
        QCOMPARE(page->importMessage(), QStringLiteral("  MsgEjectTakeOffEx3;"));
        QWidget* info = page->form()->groupBox_InfoCtrlPara;
        // The two eject structures share this box, so one missing structure is enough to paint it
        // although the other was in the file.
        QCOMPARE(info->palette().color(info->backgroundRole()), kOrange);
        QWidget* drift = page->form()->groupBox_DriftDownCtrlPara;
        QCOMPARE(drift->palette().color(drift->backgroundRole()), QColor(Qt::white));
        QVERIFY(!h->kit->isUploadable(AutoTOFwForm::EjectEx3));
        paratest::BoxCatcher boxes;
        const int before = h->sent.size();
        page->form()->btn_InfoUpload->click();
        // The first structure is filled, yet not even its request goes out: the chain is checked
        // as a whole before anything is sent.
        QCOMPARE(h->sent.size(), before);
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgMustSyncDataFirst") });
    }

    // A "VerNo" 0 object, and a file for a never-downloaded structure with bytes a file does not
    // carry, leave its upload forbidden.
    void importKeepsUploadForbidden_data()
    {
        QTest::addColumn<int>("structure");
        QTest::addColumn<bool>("verNo");
        QTest::newRow("VerNo 0") << int(AutoTOFwForm::ParachuteTh) << false;
        QTest::newRow("uncarried bytes of Ex3") << int(AutoTOFwForm::EjectEx3) << true;
        QTest::newRow("uncarried bytes of the drift-down") << int(AutoTOFwForm::Falling) << true;
    }
    // The import itself must go through in every row; what stays forbidden is the upload.
    // Otherwise bytes that were never received would go to the controller.
    void importKeepsUploadForbidden()
    {
        QFETCH(int, structure);
        QFETCH(bool, verNo);
        ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR); // a fresh registry: nothing valid
        auto h = harness();
        QVERIFY(advtest::importObject(*h, structure, verNo));
        QVERIFY(!h->kit->isUploadable(structure));
        paratest::BoxCatcher boxes;
        // Uploads are started by group, so the structure is first mapped to its group through the
        // page description.
        h->kit->startUpload(h->kit->desc().structs[size_t(structure)].group);
        QVERIFY(h->sent.isEmpty());
    }

    // Five batch steps in both directions, in the group order; others are refused.
    void batchSteps()
    {
        auto h = harness();
        AutoTOFwForm* page = pageOf(*h);
        QCOMPARE(page->taskStepCount(true), 5);
        QCOMPARE(page->taskStepCount(false), 5);
        page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        const int ids[] = { paratest::wireIdOf("FWEjectCtrlPara", PROTOCOL_FCS_FW),
            paratest::wireIdOf("FWParachuteThPara", PROTOCOL_FCS_FW),
            paratest::wireIdOf("FWEjectCtrlParaEx", PROTOCOL_FCS_FW),
            paratest::wireIdOf("FWEjectCtrlParaEx2", PROTOCOL_FCS_FW),
            paratest::wireIdOf("FWFallingCtrlPara", PROTOCOL_FCS_FW) };
        // No reply is fed between the steps, so the last request sent is the one this step
        // started. Step 0 starts the eject chain and shows the id of its first structure.
        for (int step = 0; step < 5; ++step) {
            QVERIFY(page->startTaskStep(true, step));
            QCOMPARE(h->last().id, ids[step]);
        }
        const int sent = h->sent.size();
        // Both ends are tried, one past the last step and one before the first; a refused step
        // must not send anything.
        QVERIFY(!page->startTaskStep(true, 5));
        QVERIFY(!page->startTaskStep(true, -1));
        QCOMPARE(h->sent.size(), sent);
        page->setTaskMode(DOWNUP_TASK_MANUAL);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included here for its Q_OBJECT
// code to be built.
KV_TEST(tst_AutoTOFw)
#include "tst_autotofw.moc"
