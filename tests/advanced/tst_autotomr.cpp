// The multirotor take-off and landing page: the hidden hover time, the two page keys of its
// over-range entries, unsigned thresholds, import states, batch order, refusal, tabs and tips.
#include "advancedpages.h"
#include "kvtest.h"
#include "ui_autotomrform.h"
#include "zulabels.h"

#include <QtTest>

namespace {

std::unique_ptr<paratest::Harness> harness()
{
    return paratest::pageHarness<AutoToMrForm>(PROTOCOL_FCS_MR);
}

AutoToMrForm* pageOf(const paratest::Harness& h)
{
    return static_cast<AutoToMrForm*>(h.page.get());
}

// Packed without padding: 4 + 4 + 1 = 9 bytes, with the hover time last at offset 8.
QByteArray takeOffBytes(float height, float speed, quint8 hover)
{
    return advtest::floatBytes(height) + advtest::floatBytes(speed) + QByteArray(1, char(hover));
}

// Here the hover byte sits between the floats, at offset 4, so the two speeds start at offsets 5
// and 9 and the whole is 13 bytes. Padding would shift them.
QByteArray landingBytes(float homing, quint8 hover, float speed, float speed5m)
{
    return advtest::floatBytes(homing) + QByteArray(1, char(hover)) + advtest::floatBytes(speed)
        + advtest::floatBytes(speed5m);
}

const QColor kOrange(255, 140, 80, 200);

} // namespace

// On this page each structure is transferred by itself, so the same constant serves as structure
// index and as group. Byte lists follow the order take-off, landing, laser, while the batch steps
// run in a different order.
class tst_AutoToMr : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // The hover time of the take-off structure is hidden, yet shown in its box and sent back.
    void hiddenHoverTimeTravels()
    {
        auto h = harness();
        Ui::AutoToMrForm* ui = pageOf(*h)->form();
        // isHidden() tells whether the widget itself was hidden. The page is not shown in this
        // test, so isVisible() would be false for widgets in plain use as well.
        QVERIFY(ui->spinBox_HoverTimeTakeOffValue->isHidden());
        QVERIFY(ui->label_HoverTime->isHidden());
        QVERIFY(ui->label_HoverTimeTakeOffRange->isHidden());
        h->kit->startDownload(AutoToMrForm::TakeOff);
        QCOMPARE(h->last().id, int(paratest::wireIdOf("MRTakeOffCtrlPara", PROTOCOL_FCS_MR)));
        h->reply(paratest::downloadReply(
            PROTOCOL_FCS_MR, paratest::wireIdOf("MRTakeOffCtrlPara", PROTOCOL_FCS_MR), takeOffBytes(10, 2, 7)));
        QCOMPARE(ui->spinBox_HoverTimeTakeOffValue->value(), 7);
        // 1.5 has an exact binary form, so the trip through the box returns the same four bytes
        // and the upload can be compared whole, hidden 7 included.
        ui->spinBox_ClimbSpeedValue->setValue(1.5);
        const QList<QByteArray> up = h->upload(AutoToMrForm::TakeOff);
        QCOMPARE(up.value(AutoToMrForm::TakeOff), takeOffBytes(10, 1.5f, 7));
    }

    // Take-off entries begin with one page key, landing and laser entries with the other.
    void overRangeKeys_data()
    {
        QTest::addColumn<int>("structure");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("entry");
        // In each row one value lies beyond its range (500, 150, 900) and the others fit, so
        // exactly one entry is due. An entry reads page, arrow, group, colon, label.
        QTest::newRow("take-off") << int(AutoToMrForm::TakeOff) << takeOffBytes(500, 1, 0)
                                  << QStringLiteral("MsgAutoToMrForm \u25B8 GpbAutoTakeoffPara:LabClimbHeight");
        QTest::newRow("landing") << int(AutoToMrForm::Landing) << landingBytes(1, 0, 1, 150)
                                 << QStringLiteral("MsgAutoToMrForm \u25B8 GpbAutoLandPara:LabLandSpeedII");
        QTest::newRow("laser") << int(AutoToMrForm::LaserThreshold) << advtest::floatBytes(900) + QByteArray(2, '\0')
                               << QStringLiteral("MsgAutoToMrForm \u25B8 GpbLaserHeightLandPara:LabSlowDown");
    }
    void overRangeKeys()
    {
        QFETCH(int, structure);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, entry);
        auto h = harness();
        // The id comes from the page description, which lets one body serve all three structures.
        const int id = h->kit->desc().structs[size_t(structure)].id;
        h->kit->startDownload(structure);
        h->reply(paratest::downloadReply(PROTOCOL_FCS_MR, id, bytes));
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), QStringList { entry });
    }

    // 40000 is read unsigned: clamped down to the maximum, not up to the minimum.
    void thresholdIsUnsigned()
    {
        auto h = harness();
        Ui::AutoToMrForm* ui = pageOf(*h)->form();
        // As a signed 16-bit number the same bytes would be 40000 - 65536 = -25536 and land on the
        // minimum. Expecting the maximum therefore proves the unsigned reading.
        const quint16 big = 40000;
        h->kit->startDownload(AutoToMrForm::LaserThreshold);
        h->reply(paratest::downloadReply(PROTOCOL_FCS_MR, paratest::wireIdOf("AutoLandThrdPara", PROTOCOL_FCS_MR),
            advtest::floatBytes(2) + QByteArray(reinterpret_cast<const char*>(&big), 2)));
        QCOMPARE(ui->spinBox_RadarSigValue->value(), ui->spinBox_RadarSigValue->maximum());
    }

    // A file without the laser thresholds: only their group turns orange and is named; a later
    // download paints it white again.
    void importWithoutLaser()
    {
        auto h = harness();
        AutoToMrForm* page = pageOf(*h);
        Ui::AutoToMrForm* ui = page->form();
        // The laser bytes are prepared now but downloaded only at the end, so the registry and the
        // file lack them during the import.
        QList<QByteArray> bytes
            = { takeOffBytes(10, 2, 3), landingBytes(20, 4, 1, 0.5f), advtest::floatBytes(3) + QByteArray(2, '\0') };
        h->download(AutoToMrForm::TakeOff, bytes);
        h->download(AutoToMrForm::Landing, bytes);
        QJsonObject json;
        ZuPlaneParaManage& reg = ZuKeldroInstance::instance()->paraManage;
        QVERIFY(reg.paraToJson(h->kit->registryKey(AutoToMrForm::TakeOff), json));
        QVERIFY(reg.paraToJson(h->kit->registryKey(AutoToMrForm::Landing), json));
        page->clearImportState();
        // False because one of the three structures is absent, although the two present ones
        // belong to the page.
        QVERIFY(!page->loadParaFromFile(json, true));
        page->markImportMissing();
        QCOMPARE(page->importMessage(), QStringLiteral("  MsgAutoLandThreshold;"));
        auto colour = [](QWidget* g) { return g->palette().color(g->backgroundRole()); };
        QCOMPARE(colour(ui->groupBox_LaserHeightLandPara), kOrange);
        QCOMPARE(colour(ui->groupBox_AutoTakeoffPara), QColor(Qt::white));
        QCOMPARE(colour(ui->groupBox_AutoLandPara), QColor(Qt::white));
        // A fresh download brings the missing values, so the mark left by the import has to go.
        h->download(AutoToMrForm::LaserThreshold, bytes);
        QCOMPARE(colour(ui->groupBox_LaserHeightLandPara), QColor(Qt::white));
    }

    // Batch steps: landing, take-off, laser; an accepted take-off upload reports success.
    void batchOrder()
    {
        auto h = harness();
        advtest::StepCounter counter;
        AutoToMrForm* page = pageOf(*h);
        page->setTaskHandler(&counter);
        QCOMPARE(page->taskStepCount(true), 3);
        QCOMPARE(page->taskStepCount(false), 3);
        page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        // The landing structure comes first in a batch, although take-off comes first in the
        // structure order.
        const int ids[3] = { paratest::wireIdOf("MRLandingCtrlPara", PROTOCOL_FCS_MR),
            paratest::wireIdOf("MRTakeOffCtrlPara", PROTOCOL_FCS_MR),
            paratest::wireIdOf("AutoLandThrdPara", PROTOCOL_FCS_MR) };
        for (int step = 0; step < 3; ++step) {
            QVERIFY(page->startTaskStep(true, step));
            QCOMPARE(h->last().id, ids[step]);
        }
        const int sent = h->sent.size();
        QVERIFY(!page->startTaskStep(true, 3));
        QCOMPARE(h->sent.size(), sent);
        // Three steps were started but only the last is answered, hence a single success. The
        // reply also fills the laser structure, which the upload below depends on.
        h->reply(paratest::downloadReply(
            PROTOCOL_FCS_MR, paratest::wireIdOf("AutoLandThrdPara", PROTOCOL_FCS_MR), QByteArray(6, '\0')));
        QCOMPARE(counter.ok, 1);
        page->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        QVERIFY(page->startTaskStep(false, 2));
        // Code 0 accepts the upload. The counter runs on from the download, so one more success
        // makes 2.
        h->reply(paratest::uploadAck(PROTOCOL_FCS_MR, paratest::wireIdOf("AutoLandThrdPara", PROTOCOL_FCS_MR), 0));
        QCOMPARE(counter.ok, 2);
        page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // A refused landing upload: the widgets show the registry's values again and the box says so.
    void refusedUploadRestores()
    {
        auto h = harness();
        Ui::AutoToMrForm* ui = pageOf(*h)->form();
        // Only the landing entry is used here; the zero arrays merely hold the places before and
        // after it, because the list is indexed by structure.
        QList<QByteArray> bytes = { QByteArray(9, '\0'), landingBytes(20, 4, 1, 0.5f), QByteArray(6, '\0') };
        h->download(AutoToMrForm::Landing, bytes);
        ui->spinBox_HomingHeightValue->setValue(30);
        paratest::BoxCatcher boxes;
        h->kit->startUpload(AutoToMrForm::Landing);
        // One refusal ends this upload at once: a single structure is not sent again, unlike the
        // eject chain of the fixed-wing page.
        h->reply(paratest::uploadAck(PROTOCOL_FCS_MR, paratest::wireIdOf("MRLandingCtrlPara", PROTOCOL_FCS_MR), 3));
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgUploadingAutoFallOffParameterFailed") });
        // The edit to 30 was not accepted, so the box goes back to the 20 of the last download and
        // does not show a value the controller lacks.
        QCOMPARE(ui->spinBox_HomingHeightValue->value(), 20.0);
        QCOMPARE(h->kit->state(AutoToMrForm::Landing), PARA_TRANS_IDLE);
    }

    // The take-off tab is selected after setup; the landing tab shows the other page.
    void tabs()
    {
        auto h = harness();
        Ui::AutoToMrForm* ui = pageOf(*h)->form();
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
        QCOMPARE(ui->btnTabTakeoffpara->styleSheet(), ZuParaPage::selectedTabStyle());
        QCOMPARE(ui->btnTabLandPara->styleSheet(), ZuParaPage::plainTabStyle());
        ui->btnTabLandPara->click();
        QCOMPARE(ui->stackedWidget->currentIndex(), 1);
        QCOMPARE(ui->btnTabLandPara->styleSheet(), ZuParaPage::selectedTabStyle());
        QCOMPARE(ui->btnTabTakeoffpara->styleSheet(), ZuParaPage::plainTabStyle());
    }

    // Each help button toggles its tip; a retranslation hides them all.
    void helpTips()
    {
        auto h = harness();
        AutoToMrForm* page = pageOf(*h);
        Ui::AutoToMrForm* ui = page->form();
        // A widget inside a parent that is not shown reports isVisible() as false, so the page has
        // to be up before the tips can be checked.
        page->show();
        ui->btnTabLandPara->click();
        ui->btnAutoLandParaMsgTip->click();
        ui->btnLaserParaMsgTip->click();
        // The pointer is tested first, because a tip that was not created would otherwise be
        // dereferenced.
        QVERIFY(page->landingTip().tip() && page->landingTip().tip()->isVisible());
        QVERIFY(page->laserTip().tip()->isVisible());
        QCOMPARE(page->landingTip().tip()->height(), 450);
        // The second click closes the landing tip only. The laser tip stays open, so that the
        // retranslation has something to hide.
        ui->btnAutoLandParaMsgTip->click();
        QVERIFY(!page->landingTip().tip()->isVisible());
        page->retranslate();
        QVERIFY(!page->laserTip().tip()->isVisible());
        QCOMPARE(page->takeOffTip().resourceName(),
            QStringLiteral(":/resources/advanced_autotl_autotakeoff_mr_%1.html")
                .arg(ZuKeldroInstance::instance()->getLanguage()));
        // Looks the name up among the resources built into the program, so a language without its
        // help page fails here.
        QVERIFY(QFile::exists(page->takeOffTip().resourceName()));
    }
};

KV_TEST(tst_AutoToMr)
#include "tst_autotomr.moc"
