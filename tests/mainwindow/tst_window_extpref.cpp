// The extended-peripherals page inside the main window: the automatic download-all fills its
// serial ports, tachometer and starter from the simulated controller, and upload-all writes the
// edited values back.
#include "mainwindowtest.h"

#include "../gncsim/simtestsupport.h"
#include "basiccfgpageform.h"
#include "extprefparaform.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zukeldroinstance.h"
#include "zukvmainwindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

class TestExtPrefWindow : public QObject {
    Q_OBJECT

private:
    mwtest::WorkDir m_dir;

private slots:
    void initTestCase()
    {
        m_dir.enter();
        // Message boxes are answered with Ok by themselves; otherwise one opened during a batch
        // run would wait for a user.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    void cleanupTestCase() { m_dir.leave(); }

    // A fixed wing on a model-5 controller: download-all and upload-all run the page's four steps.
    void downloadAndUploadAll()
    {
        const std::string tachKey = std::string(zucat::kKeyPrefix) + "TachometerPara";
        const std::string starterKey = std::string(zucat::kKeyPrefix) + "EnableElecStarterPara";
        gncsim::Config c = mwtest::windowSimConfig(PROTOCOL_FCS_FW);
        // Codes of model 5 controllers are 40 plus the vehicle type, and a fixed wing is type 2.
        c.firmwareCode = 42;
        c.major = 2;
        c.minor = 19;
        c.patch = 0;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        gncsim::Simulator& sim = rig.sim;
        // The blocks and the port are set before the window exists, because its automatic
        // download-all reads them. The second tachometer byte is the filter value, here 0x0a,
        // which is 10.
        QVERIFY(sim.setBlock(tachKey, QByteArray::fromHex("010a01020304")));
        QVERIFY(sim.setBlock(starterKey, QByteArray::fromHex("0005060708")));
        // The port record is read, changed in two bytes and put back, so its remaining bytes keep
        // the simulator's own values.
        QByteArray port5 = sim.port(5);
        port5[1] = 4;
        port5[2] = char(0x83);
        QVERIFY(sim.setPort(5, port5));
        {
            ZUKVMainWindow w;
            mwtest::quickTick(w);
            auto* basic = qobject_cast<BasicCfgPageForm*>(w.session()->page(ZuPageIds::PageBasic));
            QVERIFY(basic);
            auto* page = qobject_cast<ExtPrefParaForm*>(basic->rowPage(BasicCfgPageForm::RowExtPref));
            QVERIFY(page);
            mwtest::BatchRuns batch(w.session()->batchTask());
            // The edits further down must wait for this download to finish, since it fills the
            // same widgets.
            QVERIFY(batch.automatic());
            QVERIFY(batch.succeeded());
            QCOMPARE(page->taskStepCount(true), 4);
            QCOMPARE(page->kit()->confirmed(ExtPrefParaForm::Com5), port5);
            QCOMPARE(page->kit()->pageCopy(ExtPrefParaForm::Tachometer), QByteArray::fromHex("010a01020304"));
            QCOMPARE(page->kit()->pageCopy(ExtPrefParaForm::Starter), QByteArray::fromHex("0005060708"));

            page->findChild<QSpinBox*>(QStringLiteral("spinBox_FilterParaValue"))->setValue(30);
            page->findChild<QComboBox*>(QStringLiteral("cmb_PWM10ForSigValue"))->setCurrentIndex(1);
            page->findChild<QComboBox*>(QStringLiteral("cmb_Com5RxFunValue"))->setCurrentIndex(1);
            QVERIFY(batch.clicked(w.uploadAllButton()));
            QVERIFY(batch.succeeded());
            // Whole blocks are compared, which also proves that bytes without an edit survive the
            // upload. Filter value 30 is 0x1e, so 010a01020304 becomes 011e01020304; in the
            // starter block only the first byte goes from 0 to 1.
            QCOMPARE(sim.block(tachKey), QByteArray::fromHex("011e01020304"));
            QCOMPARE(sim.block(starterKey), QByteArray::fromHex("0105060708"));
            // The list index is not the stored value: index 1 of the receive function is written
            // as 2, replacing the 4 set at the start.
            QCOMPARE(quint8(sim.port(5).at(1)), quint8(2));
            QVERIFY(sim.recorded().isEmpty());
        }
    }
};

KV_TEST(TestExtPrefWindow)
#include "tst_window_extpref.moc"
