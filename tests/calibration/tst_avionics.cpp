// The avionics tab: the CAN blocks it sends, the AM device list (reply window, ages on the
// injected clock, channels, the more-than-two box), the light-flags byte, the colour dialog's
// hand-over and the model switch.
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "zucustommessagebox.h"
#include "zuflcustomcolormgrform.h"
#include "zuinstavionicsparaform.h"
#include "zukeldroinstance.h"
#include "zuresources.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>

using namespace paratest;

namespace {

using Tab = ZuInstAvionicsParaForm;

// Lays out the ten bytes of an AM block and wraps them as a 0x5F record. The identifier and the
// serial go low byte first, so serial 0x0102 becomes 02 01. What b6 to b9 mean depends on the
// command: a query reply carries the version in b6 to b8 and the channel in b9, a set reply
// carries the channel in b7.
QByteArray amReply(quint8 address, quint8 command, quint16 serial, quint8 b6, quint8 b7, quint8 b8, quint8 b9,
    quint16 id = Tab::ReplyIdAm)
{
    const quint8 data[10] = { quint8(id & 0xFF), quint8(id >> 8), address, command, quint8(serial & 0xFF),
        quint8(serial >> 8), b6, b7, b8, b9 };
    return gncsupport::record(0x5F, data, sizeof data);
}

// The version is always 1.2.3, which the tooltip checks read back. The channel is the raw byte: 0
// shows as CH1, and 5 belongs to no channel.
QByteArray queryReply(quint16 serial, quint8 channel, quint8 address = Tab::AmAddress1)
{
    return amReply(address, Tab::CmdQuery, serial, 1, 2, 3, channel);
}

// A tab without parent or loop, whose requests end in sent and whose time is the clock field. The
// hooks capture this, so a Rig has to stay where it was built.
struct Rig {
    explicit Rig(quint8 firmwareType = 41)
        : tab(std::make_unique<Tab>(nullptr, nullptr))
    {
        tab->setProtocol(protocolOf(PROTOCOL_FCS_MR));
        tab->setClock([this] { return clock; });
        // Runs the request builder at once, where a loop would queue it. The first two bytes of
        // the built record are its id and length, so sent keeps the bare block. A null or shorter
        // record is reported as not sent.
        tab->port().setSender([this](const MsgLooper::RequestBuilder& build) {
            uchar len = 0;
            const uchar* r = build(protocolOf(PROTOCOL_FCS_MR), len);
            if (!r || len < 2) return false;
            sent << QByteArray(reinterpret_cast<const char*>(r) + 2, len - 2); // the block
            return true;
        });
        // Comes last, so that whatever the tab reads or sends on a model change already meets the
        // rig's clock and sender.
        setModel(firmwareType);
    }
    // The version is one object for the whole process, so it is written first and the tab is then
    // told to read it again. Type 41 makes the tab poll for AM devices, type 6 does not.
    void setModel(quint8 firmwareType)
    {
        *ZuKeldroInstance::instance()->getGNCVer() = tVer { firmwareType, 2, 15, 6 };
        tab->updateGNCVerType();
    }
    void reply(const QByteArray& records)
    {
        // The package is held in a local because handleMessage gets a pointer into it. Several
        // joined records arrive in one package.
        const QByteArray p = packageWith(records);
        tab->handleMessage(reinterpret_cast<const tdu1*>(p.constData()), p.size(), true);
    }
    template <class W> W* find(const char* name) const { return tab->findChild<W*>(QLatin1String(name)); }

    std::unique_ptr<Tab> tab;
    QList<QByteArray> sent;
    // In milliseconds. It moves only when a test adds to it, which makes device ages exact to the
    // millisecond without waiting.
    qint64 clock = 100000;
};

} // namespace

// Each test builds its own Rig, but the controller version and the message box's automatic answer
// belong to the process. They are therefore set up and put back around the whole class.
class TestAvionics : public QObject {
    Q_OBJECT
    int m_boxes = 0;

private slots:
    void initTestCase()
    {
        kvInitWidgetResources();
        // Counts each box and presses OK, so that no test waits for a user. moreThanTwoBox
        // compares this count.
        ZuCustomMessageBox::setAutoAnswer([this](ZuCustomMessageBox& box) {
            ++m_boxes;
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
    }
    void cleanupTestCase()
    {
        // The handler captures this object, so it must be gone before the object is. The version
        // is put back as well, since it outlives the class.
        ZuCustomMessageBox::setAutoAnswer({});
        *ZuKeldroInstance::instance()->getGNCVer() = tVer { 0xFF, 0, 0, 0 };
    }
    void init() { m_boxes = 0; }

    void queryAndWindow()
    {
        Rig r;
        r.tab->setIntervals(40, 4000);
        QVERIFY(r.tab->polling());
        QVERIFY(r.find<QGroupBox>("group_AMCHSetting")->isHidden());
        r.tab->onQueryAvailableAMDevTimeout();
        // One tick asks both addresses, 0x2E first and then 0x41, with FFFF where a set command
        // has the serial of one device.
        QCOMPARE(r.sent,
            (QList<QByteArray> {
                QByteArray::fromHex("f0802e10ffff00000000"), QByteArray::fromHex("f0804110ffff00000000") }));
        QVERIFY(r.tab->replyWindowOpen());
        r.reply(queryReply(0x00AB, 0) + queryReply(0x0102, 1, Tab::AmAddress2));
        QCOMPARE(int(r.tab->devices().size()), 2);
        // The injected clock stands still here, so the window closes by real time and the test has
        // to wait for it.
        KV_TRY_VERIFY(!r.tab->replyWindowOpen());
        // After the window a query reply is dropped; a set-channel reply is taken at any time.
        r.reply(queryReply(0x0200, 0));
        QCOMPARE(int(r.tab->devices().size()), 2);
        r.reply(amReply(Tab::AmAddress1, Tab::CmdSet, 0x00AB, 0, 1, 0, 0));
        QCOMPARE(int(r.tab->devices().at(0x00AB).channel), 1);
        // An unknown serial creates nothing.
        r.reply(amReply(Tab::AmAddress1, Tab::CmdSet, 0x0777, 0, 1, 0, 0));
        QCOMPARE(int(r.tab->devices().size()), 2);
    }

    // Only the replies of the devices are taken: the request identifier, another address or a
    // short block is dropped; 0x00F1 counts for AM replies too.
    void dropped()
    {
        Rig r;
        // The window is opened first. Otherwise the replies below would be dropped for coming too
        // late, and the test would prove nothing about their content.
        r.tab->onQueryAvailableAMDevTimeout();
        r.reply(amReply(Tab::AmAddress1, Tab::CmdQuery, 0x0001, 1, 2, 3, 0, Tab::AmRequestId));
        r.reply(amReply(0x30, Tab::CmdQuery, 0x0002, 1, 2, 3, 0));
        // Identifier, address, command and serial are all acceptable, but the block ends after six
        // bytes, before the version and the channel.
        const quint8 shortBlock[6] = { 0xF0, 0x00, 0x2E, 0x10, 0x03, 0x00 };
        r.reply(gncsupport::record(0x5F, shortBlock, sizeof shortBlock));
        QVERIFY(r.tab->devices().empty());
        r.reply(amReply(Tab::AmAddress2, Tab::CmdQuery, 0x0004, 1, 2, 3, 0, Tab::ReplyIdLight));
        // That this reply is listed also shows the window was open, so the empty list above came
        // from the filter.
        QCOMPARE(int(r.tab->devices().size()), 1);
    }

    // A record that claims more bytes than its package holds never reaches the tab.
    void overrunningRecord()
    {
        Rig r;
        r.tab->onQueryAvailableAMDevTimeout();
        QByteArray rec = queryReply(0x00AB, 0);
        // Byte 1 of a record is its length. It now claims 60 bytes where the block has 10.
        rec[1] = char(60);
        r.reply(rec);
        QVERIFY(r.tab->devices().empty());
    }

    // Both devices are heard at 100000 and only 0xAC again at 105000. At 107999 serial 0xAB is
    // 7999 ms old and stays; at 108000 it is 8000 ms old and goes, while 0xAC is 3000 ms old. Ages
    // are checked on the tick, so one comes before each count.
    void ages()
    {
        Rig r;
        r.tab->onQueryAvailableAMDevTimeout();
        r.reply(queryReply(0x00AB, 0) + queryReply(0x00AC, 0));
        r.clock += 5000;
        r.tab->onQueryAvailableAMDevTimeout();
        r.reply(queryReply(0x00AC, 0));
        r.clock += 2999; // 0xAB is 7999 ms old
        r.tab->onQueryAvailableAMDevTimeout();
        QCOMPARE(int(r.tab->devices().size()), 2);
        r.clock += 1; // 8000 ms
        r.tab->onQueryAvailableAMDevTimeout();
        QCOMPARE(int(r.tab->devices().size()), 1);
        QVERIFY(r.tab->devices().count(0x00AC));
    }

    void deviceWidgets()
    {
        Rig r;
        r.tab->onQueryAvailableAMDevTimeout();
        r.reply(queryReply(0x00AB, 0));
        r.tab->onQueryAvailableAMDevTimeout(); // the next tick shows the group
        QVERIFY(!r.find<QGroupBox>("group_AMCHSetting")->isHidden());
        // The serial is shown in hexadecimal without leading zeros, so 0x00AB reads AB.
        QCOMPARE(r.find<QLabel>("label_AM1Dev")->toolTip(), QStringLiteral("SN:AB\nV:1.2.3"));
        QCOMPARE(r.find<QLabel>("label_AM1CurCHState")->text(), QStringLiteral("LabCH1AM"));
        // The button offers the channel the device is not on: a device on CH1 gets a button for
        // CH2.
        QCOMPARE(r.find<QPushButton>("btn_SetAM1CH")->text(), QStringLiteral("BtnSetToCH2"));
        QVERIFY(r.find<QLabel>("label_AM2Dev")->isHidden());
        QVERIFY(r.find<QPushButton>("btn_SetAM2CH")->isHidden());

        r.sent.clear();
        r.find<QPushButton>("btn_SetAM1CH")->click();
        // The set command goes to both addresses, and the serial picks the device. The new channel
        // is the byte right after the serial here, whereas the device's reply has it one byte
        // later.
        QCOMPARE(r.sent,
            (QList<QByteArray> {
                QByteArray::fromHex("f0802e11ab0001000000"), QByteArray::fromHex("f0804111ab0001000000") }));

        // Channel byte 5: no channel; device 1's button hidden, device 2's shown but disabled.
        r.reply(queryReply(0x0001, 5) + queryReply(0x0002, 5));
        // Serials 1 and 2 are lower than 0xAB, so they take both places, and 0xAB stays listed but
        // is not shown. The list grows to three here, so the box comes up too and is answered
        // automatically.
        QCOMPARE(r.find<QLabel>("label_AM1CurCHState")->text(), QStringLiteral("LabUnkownCHAM"));
        QVERIFY(r.find<QPushButton>("btn_SetAM1CH")->isHidden());
        QVERIFY(!r.find<QPushButton>("btn_SetAM2CH")->isHidden());
        QVERIFY(!r.find<QPushButton>("btn_SetAM2CH")->isEnabled());
        r.sent.clear();
        // A hidden or disabled button takes no click, so the slots are called directly: they too
        // must send nothing for a device without a channel.
        r.tab->on_btn_SetAM1CH_clicked();
        r.tab->on_btn_SetAM2CH_clicked();
        QVERIFY(r.sent.isEmpty());
    }

    // The box comes up when the list grows past two, not again while it stays there, and again
    // after the list was back to two.
    void moreThanTwoBox()
    {
        Rig r;
        r.tab->onQueryAvailableAMDevTimeout();
        r.reply(queryReply(0x0001, 0) + queryReply(0x0002, 0));
        QCOMPARE(m_boxes, 0);
        r.reply(queryReply(0x0003, 0));
        QCOMPARE(m_boxes, 1);
        // Known serials only renew their entries. The list stays at three, so no second box comes.
        r.reply(queryReply(0x0003, 0) + queryReply(0x0001, 0));
        r.tab->onQueryAvailableAMDevTimeout();
        r.reply(queryReply(0x0002, 0));
        QCOMPARE(m_boxes, 1);
        // The two lowest serials are shown.
        QCOMPARE(r.find<QLabel>("label_AM2Dev")->toolTip(), QStringLiteral("SN:2\nV:1.2.3"));
        // Past the 8000 ms limit for all three devices, so the tick empties the list. Two replies
        // bring it back to two without a box, and the third crosses the limit again.
        r.clock += 9000;
        r.tab->onQueryAvailableAMDevTimeout();
        r.reply(queryReply(0x0001, 0) + queryReply(0x0002, 0));
        QCOMPARE(m_boxes, 1);
        r.reply(queryReply(0x0003, 0));
        QCOMPARE(m_boxes, 2);
    }

    // The fifth byte of each block is the flags byte, the next three are the colour. They hold 64
    // 64 64 when the colour goes as a code, and the custom value itself, such as 12 34 56, when it
    // goes as RGB.
    void flags_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("state");
        QTest::addColumn<uint>("custom");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("state red on") << int(Tab::ModeState) << int(Tab::ColourRed) << int(Tab::StateAlwaysOn) << 0u
                                      << QByteArray::fromHex("f1802410686464645802fa00");
        QTest::newRow("flight green flash") << int(Tab::ModeFlight) << int(Tab::ColourGreen) << int(Tab::StateFlash)
                                            << 0u << QByteArray::fromHex("f1802410336464645802fa00");
        QTest::newRow("flight custom rgb") << int(Tab::ModeFlight) << int(Tab::ColourCustom) << int(Tab::StateAlwaysOn)
                                           << 0x123456u << QByteArray::fromHex("f1802410481234565802fa00");
        // 0xA020F0 is one of the dialog's presets, so it goes as a code: the low three bits of
        // 0x2E are 6, and no RGB value is sent.
        QTest::newRow("flight custom purple")
            << int(Tab::ModeFlight) << int(Tab::ColourCustom) << int(Tab::StateAlwaysOn) << 0xA020F0u
            << QByteArray::fromHex("f18024102e6464645802fa00");
        QTest::newRow("flight white") << int(Tab::ModeFlight) << int(Tab::ColourWhite) << int(Tab::StateAlwaysOn) << 0u
                                      << QByteArray::fromHex("f18024102f6464645802fa00");
        // White chosen as a custom colour is not turned into the white code of the row above. It
        // keeps the flags 0x48 of any RGB value.
        QTest::newRow("custom white goes as rgb")
            << int(Tab::ModeFlight) << int(Tab::ColourCustom) << int(Tab::StateAlwaysOn) << 0xFFFFFFu
            << QByteArray::fromHex("f180241048ffffff5802fa00");
    }
    void flags()
    {
        QFETCH(int, mode);
        QFETCH(int, colour);
        QFETCH(int, state);
        QFETCH(uint, custom);
        QFETCH(QByteArray, block);
        // The expected flags are read out of the row's block, so a row states them once.
        QCOMPARE(Tab::lightFlags(mode, colour, state, custom), quint8(block.at(4)));
        QCOMPARE(Tab::lightBlock(mode, colour, state, custom).toHex(), block.toHex());
    }

    // The upload sends the choices; the reply flashes the dot.
    void upload()
    {
        Rig r;
        r.sent.clear();
        r.find<QPushButton>("btn_FlightLightUpload")->click();
        QCOMPARE(r.sent, QList<QByteArray> { QByteArray::fromHex("f1802410686464645802fa00") });
        QVERIFY(!r.find<QRadioButton>("rbtnGreen")->isEnabled()); // state mode
        // The colours can be chosen only in flight mode, so the mode has to be clicked before the
        // colour.
        r.find<QRadioButton>("rbtnFlightMode")->click();
        r.find<QRadioButton>("rbtnGreen")->click();
        r.find<QRadioButton>("rbtnFlash")->click();
        r.sent.clear();
        r.find<QPushButton>("btn_FlightLightUpload")->click();
        QCOMPARE(r.sent, QList<QByteArray> { QByteArray::fromHex("f1802410336464645802fa00") });
    }

    // Cancel selects red and the next upload sends colour code 0; a preset goes as its code.
    void customColour()
    {
        Rig r;
        r.find<QRadioButton>("rbtnFlightMode")->click();
        const auto answer = [](const char* button, int preset) {
            // The click on the custom colour button does not return until the modal dialog is
            // closed. The answer is therefore queued before that click and runs inside the
            // dialog's own event loop.
            QTimer::singleShot(0, [button, preset] {
                auto* d = qobject_cast<ZuFLCustomColorMgrForm*>(QApplication::activeModalWidget());
                if (!d) return;
                if (preset >= 0) d->colorGroup()->button(preset)->click();
                d->findChild<QPushButton*>(QLatin1String(button))->click();
            });
        };
        // Preset 2 is picked before Cancel, so the test also shows that a cancelled pick is not
        // kept.
        answer("btnCancel", 2);
        r.find<QRadioButton>("btnCustomColor")->click();
        QVERIFY(r.find<QRadioButton>("rbtnRed")->isChecked());
        QCOMPARE(r.tab->customColour(), 0xFF0000u);
        r.sent.clear();
        r.find<QPushButton>("btn_FlightLightUpload")->click();
        QCOMPARE(r.sent.size(), 1);
        QCOMPARE(quint8(r.sent.at(0).at(4)) & 7, 0);

        answer("btnOK", 3); // purple
        r.find<QRadioButton>("btnCustomColor")->click();
        QCOMPARE(r.tab->customColour(), 0xA020F0u);
        QCOMPARE(r.tab->colourId(), int(Tab::ColourCustom));
        r.sent.clear();
        r.find<QPushButton>("btn_FlightLightUpload")->click();
        // Purple leaves as the same flags byte as in the purple row of flags_data.
        QCOMPARE(quint8(r.sent.at(0).at(4)), quint8(0x2E));
    }

    void otherModel()
    {
        Rig r;
        r.tab->onQueryAvailableAMDevTimeout();
        r.reply(queryReply(0x00AB, 0));
        QVERIFY(!r.tab->devices().empty());
        // One model change has to undo everything at once: list, polling, reply window and group.
        r.setModel(6);
        QVERIFY(r.tab->devices().empty());
        QVERIFY(!r.tab->polling());
        QVERIFY(!r.tab->replyWindowOpen());
        QVERIFY(r.find<QGroupBox>("group_AMCHSetting")->isHidden());
        r.sent.clear();
        // Even a tick that still arrives after the change must send no query.
        r.tab->onQueryAvailableAMDevTimeout();
        QVERIFY(r.sent.isEmpty());
    }

    void texts()
    {
        Rig r;
        QCOMPARE(r.find<QRadioButton>("btnCustomColor")->text(), QStringLiteral("RdbCustom"));
        r.tab->retranslate();
        // No translator is installed, so the texts are the translation keys themselves. The key in
        // use before retranslate differs from the one after it.
        QCOMPARE(r.find<QRadioButton>("btnCustomColor")->text(), QStringLiteral("btnCusstomColor"));
        QCOMPARE(r.tab->minimumSize(), QSize(645, 562));
    }

    void screenshot()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        // Installed before the tab is built and retranslated, because retranslate looks the texts
        // up at that moment.
        QCoreApplication::installTranslator(&english);
        Rig r;
        r.tab->retranslate();
        r.tab->onQueryAvailableAMDevTimeout();
        r.reply(queryReply(0x00AB, 0) + queryReply(0x0102, 1, Tab::AmAddress2));
        // The group with the devices appears on the tick after their replies, so a second tick is
        // needed before the picture.
        r.tab->onQueryAvailableAMDevTimeout();
        r.tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(r.tab.get()));
        QVERIFY(savedNonBlank(r.tab.get(), QStringLiteral(KV_SCREENSHOT_DIR "/avionics_two_devices.png")));
        QCoreApplication::removeTranslator(&english);
    }
};

KV_TEST(TestAvionics)
#include "tst_avionics.moc"
