// Closing the main window in the middle of an ESC calibration: the stop pulse reaches the
// simulated multirotor before the link closes.
#include "mainwindowtest.h"

#include "../gncsim/simtestsupport.h"
#include "assigncontrolform.h"
#include "basiccfgpageform.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zuescadjustmentform.h"
#include "zukeldroinstance.h"
#include "zukvmainwindow.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

class TestEscWindow : public QObject {
    Q_OBJECT

private:
    mwtest::WorkDir m_dir;

private slots:
    void initTestCase()
    {
        m_dir.enter();
        // Information boxes take Ok, the exit question Yes.
        ZuCustomMessageBox::setAutoAnswer([](ZuCustomMessageBox& box) {
            if (QPushButton* yes = box.buttonBox()->button(QDialogButtonBox::Yes))
                yes->click();
            else if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok))
                ok->click();
        });
    }
    void cleanupTestCase() { m_dir.leave(); }

    void closingMidCalibrationStopsTheMotors()
    {
        gncsim::Config c = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        c.firmwareCode = 41;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        gncsim::Simulator& sim = rig.sim;
        sim.setFcMode(0x10);
        auto w = std::make_unique<ZUKVMainWindow>();
        auto* basic = qobject_cast<BasicCfgPageForm*>(w->session()->page(ZuPageIds::PageBasic));
        QVERIFY(basic);
        auto* esc = qobject_cast<ZuESCAdjustmentForm*>(basic->rowPage(BasicCfgPageForm::RowEsc));
        QVERIFY(esc);
        mwtest::BatchRuns batch(w->session()->batchTask());
        QVERIFY(batch.automatic());
        QVERIFY(batch.succeeded());

        qint64 clock = 1000000;
        esc->setClock([&clock] { return clock; });
        auto doubleClick = [&](void (ZuESCAdjustmentForm::*slot)()) {
            clock += 2500;
            QTest::qWait(250);
            (esc->*slot)();
            clock += 1;
            (esc->*slot)();
        };
        doubleClick(&ZuESCAdjustmentForm::on_btnScull_clicked);
        doubleClick(&ZuESCAdjustmentForm::on_btnWaitFly_clicked);
        doubleClick(&ZuESCAdjustmentForm::on_btnMaxOil_clicked);
        KV_TRY_VERIFY(esc->stepButton(ZuESCAdjustmentForm::StepPowerOn)->isEnabled());
        const QList<QByteArray> before = sim.uploadHistory(23);
        QVERIFY(!before.isEmpty());
        QCOMPARE(quint8(before.last().at(13)) | (quint8(before.last().at(14)) << 8), 1940);

        // close() returns once the release was confirmed and the link was asked to close.
        w->close();
        const QList<QByteArray> after = sim.uploadHistory(23);
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(quint8(after.last().at(13)) | (quint8(after.last().at(14)) << 8), 920);
        QCOMPARE(after.last().left(13), before.last().left(13));
        w.reset();
    }
};

KV_TEST(TestEscWindow)
#include "tst_window_esc.moc"
