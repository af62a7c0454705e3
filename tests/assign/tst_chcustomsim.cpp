// The custom output form against the simulated controller over UDP loopback: PWM and S.BUS
// outputs downloaded, edited, uploaded and read back on fixed wings and quad-planes, and the
// screenshots of both pages.
#include "actuatorrecords.h"
#include "chformlooks.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "ui_zuacactcustomform.h"
#include "zuacactcustomform.h"

#include "gncsimulator.h"

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

using namespace paratest;

namespace {

// Puts the form on a bench with a simulated controller. If the bench does not start, form stays
// null, so a test must check started before using it. As a member, the form is destroyed before
// the Bench base, whose looper it was given.
struct CustomRig : Bench {
    CustomRig(PROTOCOL_TYPE type, quint8 code, const QString& kv)
        : Bench(type, code, 2, 19, 0)
    {
        if (!started) return;
        form = std::make_unique<ZuACActCustomForm>(nullptr, &looper, 0, kv);
        form->setProtocol(looper.fcsProtocol());
        form->updateGNCVerType();
        add(form.get());
    }
    ~CustomRig()
    {
        // Takes the form off the bench while it still exists; the member itself is destroyed after
        // this body has run.
        if (form) remove(form.get());
    }
    std::unique_ptr<ZuACActCustomForm> form;
};

std::string keyOf(int mode, int number)
{
    return (mode == 1 ? acttest::pwmKey(number) : acttest::sbusKey(number)).toStdString();
}

} // namespace

class tst_ChCustomSim : public QObject {
    Q_OBJECT

    chformtest::SimSetUp m_setUp;
    // A reference, so it shows the path once prepare() has filled it in. m_setUp has to be
    // declared before it, as members are initialised in that order.
    const QString& m_kv = m_setUp.kvconfig;

private slots:
    void initTestCase() { QVERIFY(m_setUp.prepare()); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("number");
        QTest::newRow("FW code 44 PWM3") << 2 << 44 << 1 << 3;
        // PWM12 needs a controller with more than 10 PWM outputs.
        QTest::newRow("FW code 42 PWM12") << 2 << 42 << 1 << 12;
        QTest::newRow("FW code 42 S.BUS16") << 2 << 42 << 2 << 16;
        QTest::newRow("QP code 43 PWM5") << 3 << 43 << 1 << 5;
        QTest::newRow("QP code 43 S.BUS2") << 3 << 43 << 2 << 2;
    }
    void roundTrip()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(int, number);
        CustomRig rig(type, quint8(code), m_kv);
        QVERIFY(rig.started);
        ZuACActCustomForm* form = rig.form.get();
        Ui::ZuACActCustomForm* ui = form->ui();
        form->setChannel(quint8(mode), number - 1);
        const char* down = mode == 1 ? "btn_PWMDownload" : "btn_SBUSDownload";
        const char* up = mode == 1 ? "btn_PWMUpload" : "btn_SBUSUpload";
        const int group = mode == 1 ? ZuACActCustomForm::Pwm : ZuACActCustomForm::Sbus;
        QVERIFY(clickAndWait(form, form->kit(), down, group));
        // The block is read from the simulator itself, not over the link, so the page's copy is
        // compared with an independent source.
        const QByteArray before = rig.sim->block(keyOf(mode, number));
        QCOMPARE(form->kit()->pageCopy(group), before);

        QSpinBox* mid = mode == 1 ? ui->spinBox_PWMMidValue : ui->spinBox_SBUSMidValue;
        QComboBox* direction = mode == 1 ? ui->cmb_PWMDirectionValue : ui->cmb_SBUSDirectonValue;
        // Picks whichever of 1510 and 1490 is not shown, so the value changes whatever the
        // simulator held; both lie within 500~2500. Flipping the direction works the same way, and
        // the later check that after differs from before relies on it.
        mid->setValue(mid->value() == 1510 ? 1490 : 1510);
        direction->setCurrentIndex(direction->currentIndex() == 0 ? 1 : 0);
        QVERIFY(clickAndWait(form, form->kit(), up, group));
        const QByteArray after = rig.sim->block(keyOf(mode, number));
        QCOMPARE(after, form->kit()->pageCopy(group));
        QVERIFY(after != before);
        // Byte 6 of the record holds the direction, as the index of its box.
        QCOMPARE(quint8(after[6]), quint8(direction->currentIndex()));

        // Read back: the controller holds what was sent.
        QVERIFY(clickAndWait(form, form->kit(), down, group));
        // The page already held these bytes before the download, so the match counts together with
        // the completed transfer above it.
        QCOMPARE(form->kit()->pageCopy(group), after);
    }

    void screenshots()
    {
        CustomRig rig(PROTOCOL_FCS_FW, 42, m_kv);
        QVERIFY(rig.started);
        ZuACActCustomForm* form = rig.form.get();
        form->setChannel(1, 9);
        QVERIFY(clickAndWait(form, form->kit(), "btn_PWMDownload", ZuACActCustomForm::Pwm));
        QVERIFY(saveScreenshot(shown(form), QStringLiteral("chcustom_pwm.png")));
        form->setChannel(2, 15);
        QVERIFY(clickAndWait(form, form->kit(), "btn_SBUSDownload", ZuACActCustomForm::Sbus));
        QVERIFY(saveScreenshot(shown(form), QStringLiteral("chcustom_sbus.png")));
        form->setChannel(1, 2);
        {
            // The captions are checked after both pictures are saved, so a cut caption still
            // leaves the screenshots to look at. The failure text names the captions found.
            const QStringList cut = chformtest::cutCaptions(form, QStringLiteral("chcustom"));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        }
    }
};

KV_TEST(tst_ChCustomSim)
#include "tst_chcustomsim.moc"
