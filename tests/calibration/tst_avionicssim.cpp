// The avionics tab against the simulated model 4/5 controller over UDP loopback: the AM devices
// are listed, a channel change reaches the device and the flight light takes the command.
#include "kvtest.h"
#include "pagesimsupport.h"
#include "zuinstavionicsparaform.h"

#include <QPushButton>

class TestAvionicsSim : public QObject {
    Q_OBJECT

private slots:
    void devicesAndLight()
    {
        paratest::Bench b(PROTOCOL_FCS_MR, 41, 2, 19, 0);
        QVERIFY(b.started);
        ZuInstAvionicsParaForm tab(nullptr, &b.looper);
        tab.setProtocol(b.looper.fcsProtocol());
        tab.setIntervals(1000, 1000);
        b.add(&tab);
        tab.updateGNCVerType();
        QVERIFY(tab.polling());
        KV_TRY_COMPARE(int(tab.devices().size()), 2);
        QCOMPARE(int(tab.devices().at(0x00AB).channel), 0);
        QCOMPARE(int(tab.devices().at(0x0102).channel), 1);

        tab.findChild<QPushButton*>("btn_SetAM1CH")->click();
        KV_TRY_COMPARE(int(b.sim->amDevices().at(0).channel), 1);
        KV_TRY_COMPARE(int(tab.devices().at(0x00AB).channel), 1);

        tab.findChild<QPushButton*>("btn_FlightLightUpload")->click();
        KV_TRY_COMPARE(b.sim->flightLightCommand(),
            ZuInstAvionicsParaForm::lightBlock(ZuInstAvionicsParaForm::ModeState, ZuInstAvionicsParaForm::ColourRed,
                ZuInstAvionicsParaForm::StateAlwaysOn, 0xFF0000));
        b.remove(&tab);
    }
};

KV_TEST(TestAvionicsSim)
#include "tst_avionicssim.moc"
