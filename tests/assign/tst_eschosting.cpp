// The ESC calibration wizard in the basic-configuration container of a multirotor: its steps
// reach the assignment container and their answers come back, the container's telemetry reaches
// it, and a release made by the assignment side starts it over.
#include "assigncontrolform.h"
#include "basiccfgpageform.h"
#include "kvtest.h"
#include "msglooper.h"
#include "paraconformance.h"
#include "telemetrydata.h"
#include "zuenginelayoutsettingform.h"
#include "zuescadjustmentform.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstddef>

class tst_ESCHosting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void wizardWiredToAssignment()
    {
        MsgLooper looper;
        looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        {
            BasicCfgPageForm basic(nullptr, &looper);
            auto* esc = qobject_cast<ZuESCAdjustmentForm*>(basic.rowPage(BasicCfgPageForm::RowEsc));
            auto* assign = qobject_cast<AssignControlForm*>(basic.rowPage(BasicCfgPageForm::RowAssign));
            QVERIFY(esc);
            QVERIFY(assign);
            qint64 now = 10000;
            esc->setClock([&now] { return now; });

            // The container's telemetry reaches the wizard (and the assignment container).
            DispatchedTelemetryData d;
            d.updateKind = 0;
            d.mr.hfRecord[offsetof(tMrHfTelemetry, fcMode)] = 0x10;
            QSignalSpy relayed(assign, &AssignControlForm::readyDispatchTelemetry);
            emit basic.readyDispatchTelemetry(d);
            QVERIFY(esc->controllerWaiting());
            QCOMPARE(relayed.count(), 1);

            // A step goes to the assignment container; its answer (here a refusal: nothing was
            // downloaded) comes back to the wizard.
            for (auto slot : { &ZuESCAdjustmentForm::on_btnScull_clicked, &ZuESCAdjustmentForm::on_btnWaitFly_clicked,
                     &ZuESCAdjustmentForm::on_btnMaxOil_clicked }) {
                now += 2500;
                emit basic.readyDispatchTelemetry(d);
                (esc->*slot)();
                (esc->*slot)();
            }
            QSignalSpy answers(assign, &AssignControlForm::sigSendEscResult);
            paratest::BoxCatcher boxes;
            now += 2500;
            emit basic.readyDispatchTelemetry(d);
            esc->on_btnMaxOil_clicked();
            esc->on_btnMaxOil_clicked();
            QCOMPARE(answers.count(), 1);
            QCOMPARE(answers.first().at(0).toBool(), false);
            QCOMPARE(esc->pendingStep(), -1);
            QVERIFY(!boxes.texts.isEmpty());
            QCOMPARE(boxes.texts.last(), QStringLiteral("MsgESCUpDataMAXOILFailed"));

            // A release made on the assignment side starts the wizard over.
            QVERIFY(esc->unlocked());
            emit assign->sigEscAbandoned(ZuEngineLayoutSettingForm::ReleaseBatch);
            QVERIFY(!esc->unlocked());
            QVERIFY(!esc->maxThrottleRequested());
        }
        delete looper.protocol();
    }
};

KV_TEST(tst_ESCHosting)
#include "tst_eschosting.moc"
