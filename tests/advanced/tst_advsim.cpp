// The take-off and landing pages against the simulated controller over UDP loopback: each
// group downloaded, edited, uploaded and read back; a refused upload; the pages drawn.
#include "../widgets/widgettest.h"
#include "advancedcfgpageform.h"
#include "advancedpages.h"
#include "autotomrform.h"
#include "kvtest.h"
#include "simbench.h"
#include "ui_autotomrform.h"
#include "zucustommessagebox.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

struct MrGroup {
    const char* name;
    QByteArray seed; // in range of the default settings
    std::function<void(Ui::AutoToMrForm*)> edit;
    std::function<void(QByteArray&)> expect; // the edit in the bytes
    std::function<void(Ui::AutoToMrForm*)> download;
    std::function<void(Ui::AutoToMrForm*)> upload;
};

QByteArray u16(quint16 v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}

MrGroup mrGroup(int g)
{
    using advtest::floatBytes;
    switch (g) {
    case AutoToMrForm::TakeOff:
        return { "MRTakeOffCtrlPara", floatBytes(10.5f) + floatBytes(2.5f) + QByteArray(1, char(7)),
            [](Ui::AutoToMrForm* ui) { ui->spinBox_ClimbHeight->setValue(22.25); },
            [](QByteArray& b) { b.replace(0, 4, floatBytes(22.25f)); },
            [](Ui::AutoToMrForm* ui) { ui->btn_AutoTakeoffDownload->click(); },
            [](Ui::AutoToMrForm* ui) { ui->btn_AutoTakeoffUpload->click(); } };
    case AutoToMrForm::Landing:
        return { "MRLandingCtrlPara", floatBytes(30) + QByteArray(1, char(5)) + floatBytes(1.5f) + floatBytes(0.5f),
            [](Ui::AutoToMrForm* ui) { ui->spinBox_HoverTimeValue->setValue(9); },
            [](QByteArray& b) { b[4] = char(9); }, [](Ui::AutoToMrForm* ui) { ui->btn_AutoLandDownload->click(); },
            [](Ui::AutoToMrForm* ui) { ui->btn_AutoLandUpload->click(); } };
    default:
        return { "AutoLandThrdPara", floatBytes(4.5f) + u16(80),
            [](Ui::AutoToMrForm* ui) { ui->spinBox_RadarSigValue->setValue(42); },
            [](QByteArray& b) { b.replace(4, 2, u16(42)); },
            [](Ui::AutoToMrForm* ui) { ui->btn_LaserHeightLandDownload->click(); },
            [](Ui::AutoToMrForm* ui) { ui->btn_LaserHeightLandUpload->click(); } };
    }
}

} // namespace

class tst_AdvSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void mrRoundTrip_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("take-off") << int(AutoToMrForm::TakeOff);
        QTest::newRow("landing") << int(AutoToMrForm::Landing);
        QTest::newRow("laser") << int(AutoToMrForm::LaserThreshold);
    }
    // Download, edit, upload, download back: the simulator and the registry hold the edit.
    void mrRoundTrip()
    {
        QFETCH(int, group);
        const MrGroup g = mrGroup(group);
        advtest::Bench b(1);
        QVERIFY(b.started);
        QVERIFY(b.sim->setBlock(advtest::keyOf(g.name), g.seed));
        AdvancedCfgPageForm container(nullptr, &b.looper);
        AutoToMrForm* page = container.mrPage();
        QVERIFY(page);
        Ui::AutoToMrForm* ui = page->form();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);

        g.download(ui);
        QVERIFY(ended.wait(5000));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(advtest::registryBlock(g.name), g.seed);

        g.edit(ui);
        g.upload(ui);
        QVERIFY(ended.wait(5000));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QByteArray expected = g.seed;
        g.expect(expected);
        QCOMPARE(b.sim->block(advtest::keyOf(g.name)), expected);
        QCOMPARE(advtest::registryBlock(g.name), expected);

        g.download(ui);
        QVERIFY(ended.wait(5000));
        QCOMPARE(advtest::registryBlock(g.name), expected);
        QCOMPARE(page->kit()->pageCopy(group), expected);
    }

    // A refused landing upload: the box, the widgets back at the registry's values, the
    // controller's block unchanged.
    void mrRefusedUpload()
    {
        advtest::Bench b(1);
        QVERIFY(b.started);
        const MrGroup g = mrGroup(AutoToMrForm::Landing);
        QVERIFY(b.sim->setBlock(advtest::keyOf(g.name), g.seed));
        AdvancedCfgPageForm container(nullptr, &b.looper);
        AutoToMrForm* page = container.mrPage();
        Ui::AutoToMrForm* ui = page->form();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        g.download(ui);
        QVERIFY(ended.wait(5000));
        gncsim::Faults refuse;
        refuse.refuseUploadIds = { AutoToMrForm::LandingId };
        b.sim->setFaults(refuse);
        ui->spinBox_HomingHeightValue->setValue(44);
        paratest::BoxCatcher boxes;
        g.upload(ui);
        QVERIFY(ended.wait(5000));
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgUploadingAutoFallOffParameterFailed") });
        QCOMPARE(ui->spinBox_HomingHeightValue->value(), 30.0);
        QCOMPARE(b.sim->block(advtest::keyOf(g.name)), g.seed);
    }

    // The container of each vehicle type, and the MR page on both tabs.
    void screenshots()
    {
        for (int type : { 0, 1, 2, 3 }) {
            paratest::prepareRegistry(type == 0 ? 1 : type);
            MsgLooper looper;
            looper.initLooper(nullptr, PROTOCOL_TYPE(type), COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
            {
                AdvancedCfgPageForm container(nullptr, &looper);
                container.resize(900, 600);
                container.show();
                const char* names[] = { "none", "mr", "fw", "qp" };
                QVERIFY(widgettest::looksDrawn(
                    widgettest::shoot(&container, QStringLiteral("advanced_container_%1").arg(names[type]))));
                if (AutoToMrForm* page = container.mrPage()) {
                    QVERIFY(
                        widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("advanced_mr_takeoff"))));
                    page->form()->btnTabLandPara->click();
                    QVERIFY(
                        widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("advanced_mr_landing"))));
                }
            }
            delete looper.protocol();
        }
    }
};

KV_TEST(tst_AdvSim)
#include "tst_advsim.moc"
