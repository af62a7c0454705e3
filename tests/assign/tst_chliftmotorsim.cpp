// The lift-motor form against the simulated quad-plane over UDP loopback: the four records
// downloaded, the unlock pulse written into all four and read back, a refused step that ends
// the sequence, a late acknowledgement after a give-up, and the screenshot.
#include "actuatorrecords.h"
#include "chformlooks.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "ui_zuacactchqpmrotorform.h"
#include "zuacactchqpmrotorform.h"

#include "gncsimulator.h"
#include "userinput.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace paratest;

namespace {

std::string motorKey(int n)
{
    return acttest::pwmKey(n).toStdString();
}

quint16 posMin(const QByteArray& b)
{
    return quint16(quint8(b[4]) | (quint8(b[5]) << 8));
}

} // namespace

class tst_ChLiftMotorSim : public QObject {
    Q_OBJECT

    chformtest::SimSetUp m_setUp;
    const QString& m_kv = m_setUp.kvconfig;

private slots:
    void initTestCase() { QVERIFY(m_setUp.prepare()); }

    void roundTrip()
    {
        SimRig<ZuACActCHQpMRotorForm> rig(PROTOCOL_FCS_QP, m_kv, 43, 2, 19, 0);
        QVERIFY(rig.started);
        ZuACActCHQpMRotorForm* form = rig.page.get();
        QVERIFY(rig.run("btn_PWMDownload", 0, 6000));
        QList<QByteArray> before;
        for (int n = 1; n <= 4; ++n) {
            before << rig.sim->block(motorKey(n));
            QCOMPARE(form->kit()->pageCopy(n - 1), before.last());
        }
        QCOMPARE(form->ui()->spinBox_PWMMinValue->value(), int(posMin(before[3])));
        const int pulse = posMin(before[0]) == 1150 ? 1160 : 1150;
        kvtest::typeInto(form->ui()->spinBox_PWMMinValue, pulse);
        QVERIFY(rig.run("btn_PWMUpload", 0, 6000));
        for (int n = 1; n <= 4; ++n) {
            QByteArray expected = before[n - 1];
            expected[4] = char(pulse & 0xFF);
            expected[5] = char(pulse >> 8);
            QCOMPARE(rig.sim->block(motorKey(n)), expected);
        }
        kvtest::typeInto(form->ui()->spinBox_PWMMinValue, 900);
        {
            // The read replaces the typed pulse once the user agrees.
            const paratest::BoxCatcher replace(QDialogButtonBox::Yes);
            QVERIFY(rig.run("btn_PWMDownload", 0, 6000));
        }
        QCOMPARE(form->ui()->spinBox_PWMMinValue->value(), pulse);
        QVERIFY(saveScreenshot(shown(form), QStringLiteral("chliftmotor.png")));
        {
            const QStringList cut = chformtest::cutCaptions(form, QStringLiteral("chliftmotor"));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        }
    }

    // A step the controller refuses ends the sequence; the later motors are not written.
    void refusedStep()
    {
        SimRig<ZuACActCHQpMRotorForm> rig(PROTOCOL_FCS_QP, m_kv, 43, 2, 19, 0);
        QVERIFY(rig.started);
        ZuACActCHQpMRotorForm* form = rig.page.get();
        QVERIFY(rig.run("btn_PWMDownload", 0, 6000));
        const QByteArray third = rig.sim->block(motorKey(3));
        const QByteArray fourth = rig.sim->block(motorKey(4));
        gncsim::Faults f = rig.sim->faults();
        f.refuseUploadIds.insert(210);
        rig.sim->setFaults(f);
        kvtest::typeInto(form->ui()->spinBox_PWMMinValue, posMin(third) == 1170 ? 1180 : 1170);
        QVERIFY(!rig.run("btn_PWMUpload", 0, 6000));
        QCOMPARE(rig.sim->block(motorKey(3)), third);
        QCOMPARE(rig.sim->block(motorKey(4)), fourth);
        QVERIFY(form->ui()->btn_PWMUpload->isEnabled());
    }

    // The first motor's acknowledgements of a pulse are held back until the form gives up; the
    // next pulse typed is lost on the way. The late acknowledgement of the first then comes
    // while the second is awaited: the record read back holds the first pulse, so the upload
    // fails, the form shows the pulse the controller holds and no later motor gets the second.
    void lateAcknowledgementAfterGiveUp()
    {
        SimRig<ZuACActCHQpMRotorForm> rig(PROTOCOL_FCS_QP, m_kv, 43, 2, 19, 0);
        QVERIFY(rig.started);
        ZuACActCHQpMRotorForm* form = rig.page.get();
        QVERIFY(rig.run("btn_PWMDownload", 0, 6000));
        const int first = form->kit()->desc().structs[0].id;
        const QByteArray second = rig.sim->block(motorKey(2));
        const quint16 given = posMin(rig.sim->block(motorKey(1))) == 1150 ? 1160 : 1150;
        const quint16 lost = given + 20;
        const paratest::BoxCatcher boxes; // the form's give-up box
        gncsim::Faults f = rig.sim->faults();
        f.holdNextUploadAcks.insert(first, 1);
        rig.sim->setFaults(f);
        kvtest::typeInto(form->ui()->spinBox_PWMMinValue, given);
        QVERIFY(!rig.run("btn_PWMUpload", 0, 10000));
        QCOMPARE(posMin(rig.sim->block(motorKey(1))), given);
        QVERIFY(rig.sim->heldReplyCount() > 0);
        f = rig.sim->faults();
        f.dropNextUploads.insert(first, 1);
        rig.sim->setFaults(f);
        kvtest::typeInto(form->ui()->spinBox_PWMMinValue, lost);
        QSignalSpy ended(form->kit(), &ZuParaPageKit::transferEnded);
        form->ui()->btn_PWMUpload->click();
        rig.sim->sendHeldReplies();
        QVERIFY(waitTransferEnd(ended, form->kit(), 0, 6000));
        QCOMPARE(ended.first().at(2).toBool(), false);
        QCOMPARE(posMin(rig.sim->block(motorKey(1))), given);
        QCOMPARE(rig.sim->block(motorKey(2)), second);
        QCOMPARE(posMin(form->kit()->pageCopy(0)), given);
        QCOMPARE(form->ui()->spinBox_PWMMinValue->value(), int(given));
    }
};

KV_TEST(tst_ChLiftMotorSim)
#include "tst_chliftmotorsim.moc"
