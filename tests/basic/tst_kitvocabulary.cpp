// The page author's vocabulary: the transfer-option presets, the named gates, the group's own
// button styles, chains by structure name, the names a descriptor owns, channel structures and
// member values.
#include "kvtest.h"
#include "testpages.h"

#include "zuhelptip.h"
#include "zumsgtipform.h"
#include "zuparapage.h"

#include <QDoubleSpinBox>
#include <QtTest>

#include <cstring>

using namespace paratest;

// The data tables below carry these types as columns, and QTest keeps column values by meta type.
// The declarations stand at global scope, ahead of the first addColumn that uses them, as the
// macro has to be used outside any namespace.
Q_DECLARE_METATYPE(ZuTransferOptions)
Q_DECLARE_METATYPE(ZuGate)
Q_DECLARE_METATYPE(tVer)

namespace {

// Builds a multirotor harness around an AttitudeTestPage. The adjust function is copied into the
// page factory, so it may be a temporary of the caller; it gets the page's descriptor to edit. An
// empty function is accepted and leaves the descriptor as the page wrote it. The second lambda
// tells the harness where the page keeps its kit.
std::unique_ptr<Harness> attitudeHarness(std::function<void(ZuParaPageDesc&)> adjust)
{
    return makeHarness(
        [adjust](const QString& kv, PROTOCOL_TYPE type) {
            // The registry is prepared for the vehicle type before the page is constructed, so
            // whatever the page looks up there while it is being built belongs to the right type.
            prepareRegistry(type);
            return static_cast<QWidget*>(new AttitudeTestPage(kv, type, ZuTransferOptions(), adjust));
        },
        [](QWidget* w) { return static_cast<AttitudeTestPage*>(w)->kit; }, PROTOCOL_FCS_MR);
}

// One group whose help button (when the page has it) toggles the group's tip.
class HelpGroupPage : public ZuParaPage {
public:
    // Creates the widgets first, then describes them, then builds the kit. The descriptor refers
    // to widgets by object name only, so each one has to exist under exactly that name before
    // buildKit() runs. With withButton false the descriptor stays the same and still names
    // btnHelpA, which is how the page comes to have a missing widget.
    explicit HelpGroupPage(bool withButton)
        : ZuParaPage(nullptr, nullptr)
        , tip(this, QStringLiteral(":/resources/mr_location_%1.html"), 460, 30)
    {
        auto* grid = new QGridLayout(this);
        auto* box = new ZUSpinBox(this);
        box->setObjectName(QStringLiteral("spinBox_HelpA"));
        auto* dot = new ZuTwinkleLabel(this);
        dot->setObjectName(QStringLiteral("label_HelpADataIcon"));
        auto* down = new ZuIconButton(this);
        down->setObjectName(QStringLiteral("btn_HelpADownload"));
        auto* up = new ZuIconButton(this);
        up->setObjectName(QStringLiteral("btn_HelpAUpload"));
        for (QWidget* w : std::initializer_list<QWidget*> { box, dot, down, up })
            grid->addWidget(w);
        if (withButton) {
            help = new QPushButton(this);
            help->setObjectName(QStringLiteral("btnHelpA"));
            grid->addWidget(help);
        }
        ZuParaPageDesc desc;
        desc.context = "HelpGroupPage";
        desc.titleKey = "MsgHelpGroupPage";
        desc.configElement = "HelpGroupPage";
        // The only field is one unsigned byte at offset 0, shown in spinBox_HelpA. It gives the
        // group something to transfer; the help test never reads its value.
        desc.structs = { { "HelpA", 310, 1, "MsgHelpA", 0,
            { ZuParaField(0, ZuWire::U8).shown("spinBox_HelpA", nullptr).intRange(100, 0, 1) }, {}, {} } };
        desc.groups = { { nullptr, "GpbHelpA", "label_HelpADataIcon", "btn_HelpADownload", "btn_HelpAUpload", { 0 } } };
        // The tip is handed over by address, not by value, so it is a member of the page and not a
        // local of this constructor.
        desc.groups[0].help(&tip, "btnHelpA");
        desc.noBatch = true;
        // This comes last because the names in the descriptor are matched against the widgets made
        // above. The descriptor is a local and ends with the constructor.
        buildKit(desc, QStringLiteral("no-kvconfig.xml"));
    }
    // The tip widget may be null, so it is tested before use. isHidden() reads the widget's own
    // hidden state, which lets the tests check the toggle without ever showing the page.
    bool tipShown() const { return tip.tip() && !tip.tip()->isHidden(); }

    ZuHelpTip tip;
    // Owned by the page through Qt's parent link. It stays null when the page was built without
    // the button, so only a page made with true may be clicked.
    QPushButton* help = nullptr;
};

// The argument order is that of the aggregate: the firmware type code first, then the three
// version numbers. version(41, 2, 19, 0) is therefore version 2.19.0 on firmware type 41.
tVer version(quint8 type, quint8 major, quint8 minor, quint8 patch)
{
    return tVer { type, major, minor, patch };
}

} // namespace

// QTest pairs each slot with the slot of the same name ending in _data: the latter fills a table
// and the former runs once per row. Slots without such a partner run once.
class tst_KitVocabulary : public QObject {
    Q_OBJECT

private slots:
    // Each preset sets its recipe and leaves every other option at the default.
    void presets_data()
    {
        QTest::addColumn<ZuTransferOptions>("options");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<int>("maxRetries");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<int>("giveUp");
        QTest::addColumn<int>("forbidden");
        QTest::addColumn<QByteArray>("refusedKey");
        // The expected enumerators go into int columns, and a value streamed into a row must have
        // exactly the column's type. The named ints do that conversion in one place.
        const int end = ZuTransferOptions::EndAsFailure;
        const int resend = ZuTransferOptions::ResendRestoredThenFail;
        const int red = ZuTransferOptions::RedFlash;
        const int silent = ZuTransferOptions::Silent;
        const int report = ZuTransferOptions::ReportAtOnce;
        const int box = ZuTransferOptions::ShowBox;
        // Called without arguments, timed() means 1000 ms and 3 resends.
        QTest::newRow("timed") << ZuTransferOptions::timed() << true << 1000 << 3 << end << red << report
                               << QByteArray();
        // Both arguments differ from the defaults, so a preset that ignored or swapped either of
        // them would fail here.
        QTest::newRow("timed 500 ms, no resend")
            << ZuTransferOptions::timed(500, 0) << true << 500 << 0 << end << red << report << QByteArray();
        QTest::newRow("resending") << ZuTransferOptions::resending() << true << 1000 << 3 << resend << red << report
                                   << QByteArray();
        // The chain variant keeps the timing and the refusal handling of resending() and differs
        // in two options: it gives up silently, and what is forbidden in a batch is shown in a
        // box.
        QTest::newRow("resending chain") << ZuTransferOptions::resendingChain() << true << 1000 << 3 << resend << silent
                                         << box << QByteArray();
        // Only the timer flag is off; the timeout and the retry count still read 1000 and 3. Code
        // that uses the options has to look at the flag and not at a zero timeout.
        QTest::newRow("untimed with boxes") << ZuTransferOptions::untimedWithBoxes("MsgRefused") << false << 1000 << 3
                                            << end << red << box << QByteArray("MsgRefused");
    }
    void presets()
    {
        QFETCH(ZuTransferOptions, options);
        QFETCH(bool, timer);
        QFETCH(int, timeoutMs);
        QFETCH(int, maxRetries);
        QFETCH(int, refusal);
        QFETCH(int, giveUp);
        QFETCH(int, forbidden);
        QFETCH(QByteArray, refusedKey);
        QCOMPARE(options.timer, timer);
        QCOMPARE(options.timeoutMs, timeoutMs);
        QCOMPARE(options.maxRetries, maxRetries);
        QCOMPARE(int(options.refusal), refusal);
        QCOMPARE(int(options.giveUp), giveUp);
        QCOMPARE(int(options.forbiddenInBatch), forbidden);
        // Both sides become byte arrays so that the texts are compared and not the addresses of
        // two strings.
        QCOMPARE(QByteArray(options.refusedTextKey), refusedKey);
        // A default-constructed object is the reference for the options that no preset is meant to
        // touch. A preset that starts to set one of them fails here, until the option gets a
        // column of its own.
        const ZuTransferOptions d;
        QCOMPARE(options.storage, d.storage);
        QCOMPARE(options.collect, d.collect);
        QCOMPARE(options.timerManualOnly, d.timerManualOnly);
        QCOMPARE(options.maxWrongReplies, d.maxWrongReplies);
        QCOMPARE(options.failedDownload, d.failedDownload);
        QCOMPARE(QByteArray(options.giveUpDownloadKey), QByteArray(d.giveUpDownloadKey));
        QCOMPARE(QByteArray(options.giveUpUploadKey), QByteArray(d.giveUpUploadKey));
        QCOMPARE(options.flash, d.flash);
        QCOMPARE(options.manualEndsRequest, d.manualEndsRequest);
        QCOMPARE(options.reportsToBatch, d.reportsToBatch);
        QCOMPARE(options.queueSlots, d.queueSlots);
    }

    void namedGates_data()
    {
        // Each row pairs a gate with one vehicle and one version. The vehicle is stored as its int
        // code and turned back into the protocol type when the row is fetched.
        QTest::addColumn<ZuGate>("gate");
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<tVer>("version");
        QTest::addColumn<bool>("allows");
        // The loop takes both ends of each range and the codes next to them: 41, 43, 47 and 49
        // pass, while 40, 44, 46 and 50 fail by one. An off-by-one in either range shows up as a
        // single failing row. The vehicle and version number stay fixed, so only the code decides.
        const ZuGate models = ZuGate::model4Or5();
        // Model 5 is 41-43, model 4 is 47-49; the codes beside them are neither.
        for (int code : { 40, 41, 43, 44, 46, 47, 49, 50, 0xFF })
            QTest::addRow("model 4/5, code %d", code) << models << 1 << version(quint8(code), 2, 19, 0)
                                                      << ((code >= 41 && code <= 43) || (code >= 47 && code <= 49));
        // The version is held at one value here, so the vehicle alone decides. PROTOCOL_NONE is
        // included to show that having no vehicle type does not count as a match.
        const ZuGate mrQp = ZuGate::onVehicles({ PROTOCOL_FCS_MR, PROTOCOL_FCS_QP });
        for (PROTOCOL_TYPE type : { PROTOCOL_NONE, PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            QTest::addRow("vehicles 1 and 3, type %d", protocolTypeCode(type))
                << mrQp << protocolTypeCode(type) << version(41, 2, 19, 0)
                << (type != PROTOCOL_NONE && type != PROTOCOL_FCS_FW);
        // The bound is inclusive and the numbers are compared from the major one down. 2.11.9 is
        // older than 2.12.0 despite its higher patch, and 3.0.0 is newer despite its lower minor.
        // An unknown firmware type is refused whatever its numbers say, even 9.9.9.
        const ZuGate since = ZuGate::fromVersion(2, 12, 0);
        QTest::newRow("from 2.12.0, older") << since << 1 << version(41, 2, 11, 9) << false;
        QTest::newRow("from 2.12.0, equal") << since << 1 << version(41, 2, 12, 0) << true;
        QTest::newRow("from 2.12.0, newer") << since << 1 << version(41, 3, 0, 0) << true;
        QTest::newRow("from 2.12.0, unknown") << since << 1 << version(zuversion::kUnknownType, 9, 9, 9) << false;
        // Chained parts must all hold.
        const ZuGate chained
            = ZuGate::onVehicles({ PROTOCOL_FCS_MR, PROTOCOL_FCS_QP })
                  .since(2, 15, 1)
                  .where([](PROTOCOL_TYPE, const tVer& v) { return v.firmwareType < 23 || v.firmwareType > 25; });
        // The first row satisfies all three conditions. Each of the next three breaks exactly one:
        // vehicle 2 is not listed, 2.15.0 is one patch too old, and firmware type 24 falls in the
        // excluded span 23 to 25. A gate that dropped one condition would thus fail in one row
        // only.
        QTest::newRow("chained, all hold") << chained << 3 << version(41, 2, 15, 1) << true;
        QTest::newRow("chained, vehicle") << chained << 2 << version(41, 2, 15, 1) << false;
        QTest::newRow("chained, version") << chained << 1 << version(41, 2, 15, 0) << false;
        QTest::newRow("chained, predicate") << chained << 1 << version(24, 2, 15, 1) << false;
        // where() replaces a model gate's predicate.
        QTest::newRow("model gate, own predicate")
            << ZuGate::model4Or5().where([](PROTOCOL_TYPE, const tVer&) { return true; }) << 1 << version(40, 2, 19, 0)
            << true;
        // A default-constructed gate has no conditions, so it allows even vehicle code 0 with an
        // unknown firmware type, the combination least likely to pass any other gate.
        QTest::newRow("unset") << ZuGate() << 0 << version(zuversion::kUnknownType, 0, 0, 0) << true;
    }
    void namedGates()
    {
        QFETCH(ZuGate, gate);
        // The column holds an int code, while allows() is asked about a protocol type, so this
        // macro stands where the other columns use QFETCH.
        KV_FETCH_VEHICLE(vehicleType);
        QFETCH(tVer, version);
        QFETCH(bool, allows);
        QCOMPARE(gate.allows(vehicleType, version), allows);
    }

    // A group's download and upload buttons get their styles from the kit, the right one each.
    void groupStylesItsButtons()
    {
        // The empty function leaves the page's descriptor unadjusted.
        auto h = attitudeHarness({});
        // These two loose buttons are styled directly and serve as the reference, so the test does
        // not have to repeat any style sheet text.
        ZuIconButton down;
        down.setDownUpStyle(true);
        ZuIconButton up;
        up.setDownUpStyle(false);
        // Guards the comparisons below: if both styles were equal, a kit that swapped the two
        // buttons would still pass.
        QVERIFY(down.styleSheet() != up.styleSheet());
        auto* download = h->page->findChild<ZuIconButton*>(QStringLiteral("btn_AttitudeSensitivityDownload"));
        auto* upload = h->page->findChild<ZuIconButton*>(QStringLiteral("btn_AttitudeSensitivityUpload"));
        // Both lookups are checked before use, as findChild() returns null for a name that does
        // not match.
        QVERIFY(download && upload);
        QCOMPARE(download->styleSheet(), down.styleSheet());
        QCOMPARE(upload->styleSheet(), up.styleSheet());
    }

    // The group's help button toggles its tip, once per click; retranslate hides it again. A
    // help button the page lacks is reported like any other widget.
    void groupTogglesItsHelpTip()
    {
        HelpGroupPage page(true);
        // With the button present every name in the descriptor resolves, so the list for the
        // second page can only come from the button left out.
        QVERIFY(page.kit()->missingWidgets().isEmpty());
        QVERIFY(!page.tipShown());
        page.help->click();
        QVERIFY(page.tipShown());
        page.help->click();
        QVERIFY(!page.tipShown());
        // After two clicks the tip is hidden again. The third click opens it so that retranslate()
        // has something to hide; without it the last check would pass even if retranslate() did
        // nothing.
        page.help->click();
        page.retranslate();
        QVERIFY(!page.tipShown());

        // The comparison is with the whole list, so the missing help button must be reported once
        // and must not drag any other widget into the list.
        HelpGroupPage without(false);
        QCOMPARE(without.kit()->missingWidgets(), QStringList { QStringLiteral("btnHelpA") });
    }

    // A page names a chain by its structures: in the names' order, a name the page has no
    // structure of left out.
    void chainByStructureNames()
    {
        ZuParaPageDesc desc;
        // The position in this list is the index a structure gets: SBusTaskConfig is 0 and
        // MRYokeParaEx is 3. The second argument plays no part in the lookup.
        desc.structs = { ZuParaStruct::of("SBusTaskConfig", 1), ZuParaStruct::of("MRYokeModeCtrlPara", 0),
            ZuParaStruct::of("MRAerocraftPara", 0), ZuParaStruct::of("MRYokeParaEx", 0) };
        QCOMPARE(desc.structIndex("MRYokeParaEx"), 3);
        QCOMPARE(desc.structIndex("SBusTaskConfig"), 0);
        QCOMPARE(desc.structIndex("FWYokePara"), -1);
        // A null name is a valid question with the answer -1, the same as for an unknown name.
        QCOMPARE(desc.structIndex(nullptr), -1);
        // The result follows the order of the names, not of the structures: MRYokeModeCtrlPara
        // gives 1, MRYokeParaEx gives 3, the unknown name and the null are skipped, and
        // MRAerocraftPara gives 2.
        QCOMPARE(desc.chainOf({ "MRYokeModeCtrlPara", "MRYokeParaEx", "FWYokePara", nullptr, "MRAerocraftPara" }),
            (std::vector<int> { 1, 3, 2 }));
        QVERIFY(desc.chainOf({}).empty());
    }

    // Names built at run time are the descriptor's own: their sources are gone before the kit
    // binds, shows and logs.
    void descriptorsOwnBuiltNames()
    {
        // The lambda edits the descriptor and then ends, taking all its local strings with it,
        // while the checks below run long after that.
        auto h = attitudeHarness([](ZuParaPageDesc& desc) {
            QByteArray stem("PitchContrl");
            // The concatenations are temporaries that die at the end of this statement. A field
            // that kept only a pointer to the characters would be left dangling.
            desc.structs[0].fields[0].shown(QByteArray("spinBox_") + stem + "Value", QByteArray("Lab") + stem,
                QByteArray("label_") + stem + "Range");
            QByteArray group("group_AttitudeSensitivity");
            desc.groups[0].box = group;
            desc.log = ZuTransferLog::lines(QByteArray("Download ") + "[%s]", nullptr, nullptr, nullptr, nullptr);
            // The sources change after the descriptor took them.
            std::memset(stem.data(), 'X', size_t(stem.size()));
            // data() detaches a byte array whose buffer is shared, so a descriptor that holds its
            // own share keeps the old text. One that had kept a bare pointer to an unshared buffer
            // would now read a row of X.
            std::memset(group.data(), 'X', size_t(group.size()));
        });
        // Binding goes by name, so a damaged box, label or group name would turn up in this list,
        // and the failure message prints it.
        QVERIFY2(h->kit->missingWidgets().isEmpty(), qPrintable(h->kit->missingWidgets().join(',')));
        const ZuParaField& f = h->kit->desc().structs[0].fields[0];
        QCOMPARE(QByteArray(f.box), QByteArray("spinBox_PitchContrlValue"));
        QCOMPARE(QByteArray(h->kit->desc().log.downloadRequest), QByteArray("Download [%s]"));
        // The record is all zeros except for the float copied to offset 0, where the adjusted
        // field reads its value.
        QByteArray bytes(36, 0);
        const float kp = 2.5f;
        std::memcpy(bytes.data(), &kp, sizeof kp);
        h->download(0, { bytes });
        auto* box = h->page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_PitchContrlValue"));
        QVERIFY(box);
        // The box shows ten times the wire value for this field: 2.5 in the record reads 25.0 on
        // the page. That also proves that the field is still tied to the box whose name was built
        // at run time.
        QCOMPARE(box->value(), 25.0);
    }

    // A channel of a catalogue family names its record as a structure does: the family's wire
    // id (after its split too) and record size; a channel past the family's count, a family
    // without a number and an unknown name stay unresolved.
    void channelStructures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("size");
        // Ids count up from the family's first channel: PWM1 is 208, so PWM4 is 208 + 3 = 211.
        QTest::newRow("PWM1") << "ActuatorPWMInfo.PWM1" << 208 << 9;
        QTest::newRow("PWM4") << "ActuatorPWMInfo.PWM4" << 211 << 9;
        // Plain counting would give 208 + 10 = 218, but that id belongs to SBUS1, as the full key
        // row below shows. PWM11 continues at 235 instead, so an id must not be computed from the
        // first one alone.
        QTest::newRow("PWM11 after the split") << "ActuatorPWMInfo.PWM11" << 235 << 9;
        // This family runs through without a gap up to here: 218 + 15 = 233.
        QTest::newRow("SBUS16") << "ActuatorSBUSInfo.SBUS16" << 233 << 9;
        // The record size belongs to the family: 7 bytes here against 9 in the actuator families
        // above.
        QTest::newRow("matrix row") << "MatrixPWMInfo.PWM2" << 177 << 7;
        QTest::newRow("full key") << "Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS1" << 218 << 9;
        // From here on the names do not resolve. They get the id kWireNone and size 0, and the
        // size is what the test uses to tell them apart.
        QTest::newRow("past the count") << "ActuatorPWMInfo.PWM16" << int(zucat::kWireNone) << 0;
        QTest::newRow("channel 0") << "ActuatorPWMInfo.PWM0" << int(zucat::kWireNone) << 0;
        QTest::newRow("family") << "ActuatorPWMInfo.PWM%1" << int(zucat::kWireNone) << 0;
        QTest::newRow("not a number") << "ActuatorPWMInfo.PWMx" << int(zucat::kWireNone) << 0;
        QTest::newRow("unknown") << "NoSuchInfo.PWM1" << int(zucat::kWireNone) << 0;
    }
    void channelStructures()
    {
        QFETCH(QString, name);
        // The byte array is a named local because of() receives a pointer into it and the name is
        // needed again for the catalogue lookup.
        const QByteArray latin = name.toLatin1();
        const ZuParaStruct st = ZuParaStruct::of(latin.constData(), 3);
        QTEST(st.id, "id");
        QTEST(st.size, "size");
        QCOMPARE(st.group, 3);
        // Naming a channel fills in id, size and group only; the pointers remain null.
        QVERIFY(!st.para && !st.object);
        // The catalogue names the channel of each wire id back.
        int channel = 0;
        // findFamily() reports the channel number through its second argument. The way back is
        // tried only for resolved names, since a name such as PWM16 has a size of 0 and no id to
        // look up. For PWM11 it must lead from 235 back to 11, so the split has to be handled in
        // both directions.
        if (const zucat::ChannelFamily* f = zucat::findFamily(latin.toStdString(), &channel); f && st.size > 0)
            QCOMPARE(zucat::channelOfWireId(*f, st.id), channel);
    }

    // A record pointed at run time takes its size and members from its table, no wire id.
    void pointedLaterStructure()
    {
        const ZuParaStruct st = ZuParaStruct::pointedLater("ActuatorNone", "ACTUATORPARA", 2);
        // The id is 0 here and not kWireNone, which is what an unresolved channel name gets.
        QCOMPARE(st.id, 0);
        QCOMPARE(st.size, 9);
        QCOMPARE(st.group, 2);
        QCOMPARE(QByteArray(st.memberTable), QByteArray("ACTUATORPARA"));
        // An unknown table is no error either: the structure simply has size 0.
        QCOMPARE(ZuParaStruct::pointedLater("ActuatorNone", "NoSuchTable", 0).size, 0);
    }

    // A member's place reads and writes its wire value in a record and nothing else; a member
    // not found or a record too short for it reads and writes nothing.
    void memberValues_data()
    {
        QTest::addColumn<QString>("structure");
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("recordSize");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("written"); // empty: refused
        // The filler is a nonzero pattern, so a write that touches a neighbouring byte shows up
        // whether it sets or clears it.
        const QByteArray ones(9, char(0x11));
        QByteArray mid = ones;
        // 1500 is 0x05DC and the low byte comes first, so DC goes to offset 2 and 05 to offset 3.
        mid[2] = char(0xDC);
        mid[3] = char(0x05);
        QByteArray rx(13, char(0x11));
        // Zero is a real value to write, not a sign of failure. Only the byte at offset 1 changes
        // in the 13-byte record.
        rx[1] = 0;
        QTest::newRow("u16") << "ActuatorPWMInfo.PWM1"
                             << "PosMid" << 9 << 1500.0 << mid;
        QTest::newRow("u8") << "GNCComConfigPara"
                            << "ReceiveFeature" << 13 << 0.0 << rx;
        // The member takes the last two of the 9 bytes. 70000 does not fit 16 unsigned bits, so it
        // is held at 65535, which is FF FF; wrapping around would have left 4464.
        QByteArray held = ones;
        held[7] = char(0xFF);
        held[8] = char(0xFF);
        QTest::newRow("held to the wire type") << "ActuatorPWMInfo.PWM1"
                                               << "Unload" << 9 << 70000.0 << held;
        // The member ends at offset 8 and therefore needs 9 bytes. With 8 only its first half
        // would fit, and the write must be refused as a whole instead of being done in part.
        QTest::newRow("record too short") << "ActuatorPWMInfo.PWM1"
                                          << "Unload" << 8 << 1.0 << QByteArray();
        // The record is long enough here, so the refusal can come only from the member's name.
        QTest::newRow("no such member") << "ActuatorPWMInfo.PWM1"
                                        << "PosTop" << 9 << 1.0 << QByteArray();
    }
    void memberValues()
    {
        QFETCH(QString, structure);
        QFETCH(QString, member);
        QFETCH(int, recordSize);
        QFETCH(double, value);
        QFETCH(QByteArray, written);
        // The converted names are temporaries that end with this statement, while the place is
        // used for the rest of the test.
        const ZuMemberPlace place = zuMemberPlace(structure.toLatin1().constData(), member.toLatin1().constData());
        QByteArray record(recordSize, char(0x11));
        const QByteArray before = record;
        QCOMPARE(place.write(record, value), !written.isEmpty());
        // The whole record is compared, not just the member, so a refused write must leave every
        // byte as it was.
        QCOMPARE(record, written.isEmpty() ? before : written);
        // The start value of -1 cannot come from the unsigned members tested here. If it is still
        // there afterwards, a refused read has left the output alone.
        double read = -1;
        QCOMPARE(place.read(record, read), !written.isEmpty());
        // A value above the wire type's range comes back as the highest one it can hold, so 70000
        // reads as 65535. Smaller values come back unchanged.
        if (!written.isEmpty())
            QCOMPARE(read, std::min(value, zuwire::highest(place.wire)));
        else
            QCOMPARE(read, -1.0);
    }
};

// The test class has Q_OBJECT and is declared in a .cpp file, so its moc file has to be included
// below for the meta-object to be defined.
KV_TEST(tst_KitVocabulary)
#include "tst_kitvocabulary.moc"
