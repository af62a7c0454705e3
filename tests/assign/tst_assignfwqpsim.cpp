// The FW/QP assignment container against the simulated controller over UDP loopback: the flight
// layout that the downloaded mixing matrix holds stays the one the actuator page shows when the
// link is lost and the controller comes back (its version handed over again).
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "zuassigncontrolfwqpform.h"
#include "zuctrllayoutacutorform.h"
#include "zuctrllayoutmatrixform.h"
#include "zuflightlayoutcatalogue.h"
#include "zumatrixdefaults.h"

#include "gncsimulator.h"
#include "zucustommessagebox.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace paratest;

namespace {

using Matrix = ZuCtrlLayoutMatrixForm;

// The container on a simulator of the vehicle type and firmware code (version 2.19.0); requests
// leave on a 10 ms tick.
struct ContainerRig : Bench {
    ContainerRig(PROTOCOL_TYPE type, quint8 code)
        : Bench(type, code, 2, 19, 0, 0, 10)
        , version { code, 2, 19, 0 }
    {
        if (!started) return;
        form = std::make_unique<ZuAssignControlFwQpForm>(nullptr, &looper);
        form->setProtocol(looper.fcsProtocol());
        form->updateFCModel();
    }
    // The simulator's matrix rows set to the default of the layout, both tables.
    bool seed(int code, bool model45)
    {
        for (bool pwm : { true, false }) {
            zumatrix::Matrix m {};
            if (!zumatrix::defaultMatrix(code, model45, pwm, false, m)) return false;
            for (int t = 0; t < zumatrix::tableRowCount(pwm, model45); ++t) {
                const int row = zumatrix::matrixRow(t, pwm);
                const QByteArray bytes(reinterpret_cast<const char*>(m[row]), zumatrix::kColumns);
                if (!sim->setBlock(Matrix::matrixRowKey(176 + row).toStdString(), bytes)) return false;
            }
        }
        return true;
    }
    bool downloadPwm()
    {
        Matrix* page = form->matrixPage();
        return clickAndWait(page, page->kit(), "btn_ACDownload", Matrix::GPwm, 8000);
    }
    // What the window does when the link watch loses the controller and when it answers again.
    void loseLink() { form->lockOutputs(); }
    void linkBack()
    {
        ZuKeldroInstance::instance()->setGNCVer(&version);
        form->updateFCModel();
    }
    QList<int> shownItems() const
    {
        QList<int> items;
        for (int i = 0; i < zulayout::kItemCount; ++i)
            if (!form->actuatorPage()->item(zulayout::Item(i))->isHidden()) items << i;
        return items;
    }

    tVer version;
    std::unique_ptr<ZuAssignControlFwQpForm> form;
};

} // namespace

class tst_AssignFwQpSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    void layoutAfterLinkLoss_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("layout");
        QTest::newRow("FW 44, layout 257") << 2 << 44 << 257;
        QTest::newRow("FW 42, layout 256") << 2 << 42 << 256;
        QTest::newRow("QP 44, layout 513") << 3 << 44 << 513;
        QTest::newRow("QP 42, layout 512") << 3 << 42 << 512;
    }
    // The actuator page shows the layout of the matrix read before the loss, its items and the
    // item made current with it, also after the controller came back.
    void layoutAfterLinkLoss()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        QFETCH(int, layout);
        ContainerRig rig(type, quint8(code));
        QVERIFY(rig.started);
        QVERIFY(rig.seed(layout, code == 42));
        QVERIFY(rig.downloadPwm());
        ZuCtrlLayoutAcutorForm* actuator = rig.form->actuatorPage();
        QCOMPARE(rig.form->matrixPage()->flightLayout(), layout);
        QCOMPARE(actuator->flightLayout(), layout);
        const QList<int> items = rig.shownItems();
        QListWidgetItem* current = actuator->item(zulayout::Item(actuator->stack()->currentIndex()));
        QVERIFY(current);
        QVERIFY(!items.contains(zulayout::Custom));

        QSignalSpy reopened(rig.sim.get(), &gncsim::Simulator::linkReopened);
        rig.sim->closeLinkFor(200);
        rig.loseLink();
        QVERIFY(kvtest::waitSignal(reopened));
        rig.linkBack();
        QCOMPARE(rig.form->matrixPage()->flightLayout(), layout);
        QCOMPARE(actuator->flightLayout(), layout);
        QCOMPARE(rig.shownItems(), items);
        QCOMPARE(actuator->item(zulayout::Item(actuator->stack()->currentIndex())), current);

        // The controller answers again, and the same matrix read again is the same layout.
        QVERIFY(rig.downloadPwm());
        QCOMPARE(actuator->flightLayout(), layout);
        QCOMPARE(rig.shownItems(), items);
    }
};

KV_TEST(tst_AssignFwQpSim)
#include "tst_assignfwqpsim.moc"
