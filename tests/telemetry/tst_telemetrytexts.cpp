// State and value texts of the telemetry display, the error-code list and the key item's
// mode text. No translations are loaded, so every key shows as itself.
#include "constdefinesignleton.h"
#include "kvtest.h"
#include "sfmerrorcodelist.h"
#include "telemetrydata.h"
#include "telemetryinfo.h"
#include "telemetrywidget.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstring>

#include <climits>

// Checks texts by exact comparison against the classes that build them. Each pair of slots is
// table driven: the _data slot lists inputs with the expected text, and Qt runs the slot of the
// same name once per row. The rows mostly pin edge cases, such as bytes the tables do not list,
// missing second parts and cut strings, so changing a table or a separator fails the row named
// after it. The tables of TelemetryInfo, FcsmTexts and ConstDefineSignleton are tested apart
// because they word similar states differently.
class tst_TelemetryTexts : public QObject {
    Q_OBJECT

private slots:
    // op names the method under test; a and b are its arguments. b counts only for "detail" and
    // "cl" and is 0 filler in the other rows.
    void telemetryInfo_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::newRow("nav gps") << "nav" << 0x03 << 0 << "GPS";
        QTest::newRow("nav ahrs") << "nav" << 0xFE << 0 << "AHRS";
        QTest::newRow("mode 1") << "mode" << 1 << 0 << "FC_WAITING";
        // An unlisted mode shows its number in decimal after the Chinese fallback text, even with
        // no translation loaded.
        QTest::newRow("mode 2 unlisted") << "mode" << 2 << 0 << QString::fromUtf8("未知: 2");
        QTest::newRow("mode 12") << "mode" << 12 << 0 << QString::fromUtf8("未知: 12");
        // An unlisted detail keeps the separator, trailing blank included, while mode 9 below
        // shows no separator at all and mode 12 gives an empty text.
        QTest::newRow("detail 7,9") << "detail" << 7 << 9 << "FC_HOME - ";
        QTest::newRow("detail 7,4") << "detail" << 7 << 4 << "FC_HOME - FC_HOME_RETURNING";
        QTest::newRow("detail 9,1") << "detail" << 9 << 1 << "FC_LINE";
        QTest::newRow("detail 12,0") << "detail" << 12 << 0 << "";
        // Only some states append the second byte: 30 shows up for state 5 but is dropped for
        // state 1.
        QTest::newRow("cl 5,30") << "cl" << 5 << 30 << "CL_LP_RETURN: 30";
        QTest::newRow("cl 1") << "cl" << 1 << 30 << "CL_NORMAL";
        QTest::newRow("cl 11") << "cl" << 11 << 0 << "";
        // The logic is inverted: a name is listed while its bit is clear. So 0 lists all three
        // names, 0x01 removes EF_LOST_CTRL, and 0x31 leaves nothing.
        QTest::newRow("ef 0") << "ef" << 0 << 0 << "EF_LOST_CTRL; EF_FM_DISC; EF_FM_UNLOC";
        QTest::newRow("ef 1") << "ef" << 0x01 << 0 << "EF_FM_DISC; EF_FM_UNLOC";
        QTest::newRow("ef all set") << "ef" << 0x31 << 0 << "";
    }
    // The last branch takes whatever op is left, so a misspelt op in a new row would silently test
    // efFlagsText.
    void telemetryInfo()
    {
        QFETCH(QString, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, text);
        TelemetryInfo* info = TelemetryInfo::instance();
        QString got;
        if (op == "nav")
            got = info->navSourceText(uchar(a));
        else if (op == "mode")
            got = info->flightModeText(uchar(a));
        else if (op == "detail")
            got = info->flightModeDetailText(uchar(a), uchar(b));
        else if (op == "cl")
            got = info->clStateText(uchar(a), uchar(b));
        else
            got = info->efFlagsText(uint(a));
        QCOMPARE(got, text);
    }

    // type is 1 for multirotor, 2 for fixed wing and 3 for qp. The high four bits of mode select
    // the mode and the low four the sub mode: 0x24 is mode 2, sub mode 4. found is the expected
    // return value of setMode.
    void modeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("modeText");
        QTest::addColumn<QString>("subMode");
        QTest::addColumn<QString>("subState");
        QTest::addColumn<bool>("found");
        QTest::newRow("yoke fw") << 2 << 0x21 << 0 << "MsgGNCYoke"
                                 << "MsgFCSMSurfaceRC"
                                 << "0" << true;
        QTest::newRow("yoke qp") << 3 << 0x21 << 0 << "MsgGNCYoke"
                                 << "MsgFCSMSurfaceRCFW"
                                 << "0" << true;
        QTest::newRow("yoke mr 4") << 1 << 0x24 << 0 << "MsgGNCYoke"
                                   << "MsgFCSMAttitudeRC"
                                   << "0" << true;
        // For the unlisted mode 9 both texts carry the low half of the byte, 5, and not the 9. The
        // sub state falls back to its plain number.
        QTest::newRow("mode 9") << 1 << 0x95 << 3 << "MsgFCSMUnknown: 5"
                                << "MsgFCSMUnknown: 5"
                                << "3" << false;
        // Sub mode 0 of landing has no name of its own, yet setMode still returns true; an unknown
        // text and a false result do not always go together.
        QTest::newRow("land 0") << 1 << 0x80 << 0 << "MsgGNCLand"
                                << "MsgFCSMUnknown(0)"
                                << "0" << true;
        QTest::newRow("taxi land 0") << 2 << 0x86 << 0 << "MsgFCMUnknown"
                                     << "MsgFCSMUnknown"
                                     << "0" << true;
        QTest::newRow("level land") << 1 << 0x81 << 5 << "MsgGNCLand"
                                    << "MsgFCSMLevelLand"
                                    << "MsgFLMSLanded" << true;
        // Here the sub mode is known and only sub state 9 is not, which is enough to make the
        // result false.
        QTest::newRow("level land bad") << 2 << 0x81 << 9 << "MsgGNCLand"
                                        << "MsgFCSMLevelLandMR"
                                        << "9" << false;
        // Catapult take-off does not touch the sub state text, so the value seeded by the test
        // survives although the sub state byte is 9.
        QTest::newRow("catapult keeps") << 2 << 0x72 << 9 << "MsgGNCTakeOff"
                                        << "MsgFCSMCatapultTakeOff"
                                        << "previous" << true;
        // For mode 5 the sub mode text is the sub state byte, 9, and not the low half of the mode
        // byte, 7.
        QTest::newRow("waypoint 7") << 1 << 0x57 << 9 << "MsgFPSWaypoint"
                                    << "9"
                                    << "previous" << true;
        QTest::newRow("home fw") << 2 << 0x40 << 1 << "MsgGNCHome"
                                 << "MsgGNCHome"
                                 << "MsgFHFSHover" << true;
        // The same bytes, 0x60 and 1, give different sub state keys for multirotor and fixed wing,
        // so the vehicle type must reach the lookup.
        QTest::newRow("route mr") << 1 << 0x60 << 1 << "MsgGNCRoute"
                                  << "MsgGNCRoute"
                                  << "MsgFLMSLeteralOffsetControl" << true;
        QTest::newRow("route fw") << 2 << 0x60 << 1 << "MsgGNCRoute"
                                  << "MsgGNCRoute"
                                  << "MsgGNCLeteralOffsetControl" << true;
        QTest::newRow("take-off qp") << 3 << 0x74 << 5 << "MsgGNCTakeOff"
                                     << "MsgFCSMTakeOff"
                                     << "MsgFTQSClimbFW" << true;
    }
    void modeTexts()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(int, sub);
        QFETCH(QString, modeText);
        QFETCH(QString, subMode);
        QFETCH(QString, subState);
        QFETCH(bool, found);
        FcsmTexts t;
        // Seeded so that a row can tell a sub state text left alone from one set to empty.
        t.subStateText = QStringLiteral("previous");
        QCOMPARE(t.setMode(protocolTypeOf(type).value(), uchar(mode), uchar(sub)), found);
        QCOMPARE(t.modeText, modeText);
        QCOMPARE(t.subModeText, subMode);
        QCOMPARE(t.subStateText, subState);
    }

    // A mode byte the tables do not know shows a translated text with its number, in either
    // language: never a key.
    void unknownModeTranslated_data()
    {
        // number is the low half of the mode byte in decimal: 0x8C is mode 8, sub mode 12, so "12"
        // is expected and not "C".
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("number");
        QTest::newRow("English, mode 0") << "en_US" << 0x03 << "3";
        QTest::newRow("Chinese, mode 0") << "zh_CN" << 0x03 << "3";
        QTest::newRow("English, mode 9") << "en_US" << 0x95 << "5";
        QTest::newRow("Chinese, land 12") << "zh_CN" << 0x8C << "12";
    }
    void unknownModeTranslated()
    {
        QFETCH(QString, language);
        QFETCH(int, mode);
        QFETCH(QString, number);
        QTranslator translator;
        // Without this check a missing .qm file would leave plain keys and the failure would look
        // like a missing translation.
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        FcsmTexts t;
        t.setMode(PROTOCOL_FCS_MR, uchar(mode), 0);
        // The texts are already stored in t, so the translator is taken off before the checks,
        // which leave the function on failure. Later tests compare against bare keys.
        QCoreApplication::removeTranslator(&translator);
        for (const QString& text : { t.modeText, t.subModeText }) {
            // Mode 8 is a known mode, so its mode text has no number to look for; only its sub
            // mode text is checked. Empty texts are skipped as well.
            if (text.isEmpty() || ((mode >> 4) == 8 && text == t.modeText)) continue;
            // The keys contain "Msg", so finding it means the text went untranslated.
            QVERIFY2(!text.contains(QLatin1String("Msg")), qPrintable(text));
            QVERIFY2(text.contains(number), qPrintable(text));
        }
    }

    // In the fix rows 0x83 is 0x80 plus fix 3 and gives two labels, while 0x80 and 6 give a single
    // one. Fix 1 has no first label but keeps the separator in front of the second.
    void phaseAndFix_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("phase 0") << "phase" << 0 << "MsgFCPUnknown";
        QTest::newRow("phase 3") << "phase" << 3 << "MsgFCPCruise";
        QTest::newRow("fix 0x83") << "fix" << 0x83 << "LabGps3DLocate | LabGpsHiLocate";
        QTest::newRow("fix 0x80") << "fix" << 0x80 << "LabGpsUnlocate";
        QTest::newRow("fix 6") << "fix" << 6 << "LabGpsRtkHiLocate";
        QTest::newRow("fix 1") << "fix" << 1 << " | LabGpsLowLocate";
    }
    void phaseAndFix()
    {
        QFETCH(QString, op);
        QFETCH(int, value);
        QFETCH(QString, text);
        FcsmTexts t;
        // setPhase returns the text it sets; gpsFixText is static and needs no object.
        QCOMPARE(op == "phase" ? t.setPhase(uchar(value)) : FcsmTexts::gpsFixText(uchar(value)), text);
    }

    // The catalogue is called while the rows are built, so the text column already holds the
    // actual result and catalogue() only compares. This lets methods with different signatures
    // share one table.
    void catalogue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        ConstDefineSignleton* c = ConstDefineSignleton::instance();
        QTest::newRow("catapult") << c->gncModeText(PROTOCOL_FCS_FW, 7, 2, 0, 2)
                                  << "MsgFlightPhaseTakeOff - MsgFCSMCatapultTakeOff";
        // Take-off with sub mode 0 is the one gncModeText row here without the flight phase in
        // front.
        QTest::newRow("take-off alone") << c->gncModeText(PROTOCOL_FCS_MR, 7, 0, 0, 2) << "MsgFCSMTakeOff";
        // The last argument is the phase. An unlisted combination prints mode, sub mode and sub
        // state as numbers, here 12 : 3 : 9, behind the phase text.
        QTest::newRow("fallback") << c->gncModeText(PROTOCOL_FCS_MR, 12, 3, 9, 7)
                                  << "MsgFlightPhaseUnknown: 7 - 12 : 3 : 9";
        QTest::newRow("home 1,0 fallback")
            << c->gncModeText(PROTOCOL_FCS_MR, 4, 1, 0, 1) << "MsgFlightPhaseGround - 4 : 1 : 0";
        // Sub state 1 of a multirotor route has another key here than in modeTexts, so the two
        // tables cannot be merged without changing texts.
        QTest::newRow("route mr") << c->gncModeText(PROTOCOL_FCS_MR, 6, 0, 1, 3)
                                  << "MsgFlightPhaseCruise - MsgGNCRoute : MsgFLMSFlyToWaypoint";
        QTest::newRow("route fw") << c->gncModeText(PROTOCOL_FCS_FW, 6, 0, 1, 3)
                                  << "MsgFlightPhaseCruise - MsgGNCRoute : MsgFLMSLeteralOffsetControl";
        QTest::newRow("taxi land") << c->gncModeText(PROTOCOL_FCS_FW, 8, 6, 0, 4)
                                   << "MsgFlightPhaseLand - MsgGNCLand : MsgFCSMTaxiingLand : 0";
        QTest::newRow("land state") << c->landStateText(9, 4, QStringLiteral("X"))
                                    << "MsgFlightPhaseLand - MsgGNCLand : X : 9";
        QTest::newRow("marker 0x41") << c->markerText(0x41) << "MsgMarkJoystick | MsgMarkInitial";
        // 0xE0 has 7 in its top three bits, which is printed as unknown, and 0 in the low five,
        // which leaves nothing after the separator.
        QTest::newRow("marker 0xE0") << c->markerText(0xE0) << "MsgMarkUnknown(7) | ";
        QTest::newRow("route progress") << c->routeProgressText(3, 12, 1)
                                        << "MsgRoute: 3, MsgWaypoint: 12, MsgLooper: 1";
        // jumpModeCode returns a number, turned into a string to fit the column. 2 maps to 6,
        // while 0 and 4 both give 0.
        QTest::newRow("jump 0") << QString::number(c->jumpModeCode(0)) << "0";
        QTest::newRow("jump 2") << QString::number(c->jumpModeCode(2)) << "6";
        QTest::newRow("jump 4") << QString::number(c->jumpModeCode(4)) << "0";
        // Unlisted values are not treated alike: a photo action gives an empty text, a flight
        // phase gives the unknown key with its number.
        QTest::newRow("photo 9") << c->photoActionText(9) << "";
        QTest::newRow("phase 5") << c->flightPhaseText(5) << "MsgFlightPhaseUnknown: 5";
    }
    void catalogue()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // A length of -1 stands for the whole line; otherwise only that many bytes may be read.
    void errorCodeLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("space") << QByteArray("12  motor hot \n") << -1 << 12 << "motor hot";
        QTest::newRow("tab") << QByteArray("12\tmotor hot") << -1 << 12 << "motor hot";
        // The number is read past the leading blank, but the text starts after the first blank, so
        // it repeats the 12.
        QTest::newRow("leading blank") << QByteArray(" 12 motor") << -1 << 12 << "12 motor";
        QTest::newRow("empty") << QByteArray("") << -1 << 0 << "";
        QTest::newRow("number only") << QByteArray("77\n") << -1 << 77 << "";
        // A line without a number is still accepted and filed under code 0.
        QTest::newRow("no digits") << QByteArray("abc def") << -1 << 0 << "def";
        QTest::newRow("length respected") << QByteArray("5 abcdef") << 4 << 5 << "ab";
        // Numbers beyond the range of int are clamped to its limits, so they neither wrap round
        // nor fail the line.
        QTest::newRow("huge number") << QByteArray("99999999999999999999 big") << -1 << INT_MAX << "big";
        QTest::newRow("huge negative") << QByteArray("-99999999999999999999 small") << -1 << INT_MIN << "small";
    }
    void errorCodeLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, length);
        QFETCH(int, code);
        QFETCH(QString, text);
        SFMErrorCodeList list;
        // The bytes after the given length are not the line's: make them poison.
        QByteArray buffer = line + QByteArray(16, 'Z');
        // The size passed is that of line, not of buffer; a parser that ran on to a terminator
        // would add Z characters to the text.
        QVERIFY(list.parseLine(buffer.constData(), length < 0 ? line.size() : length));
        QCOMPARE(list.errorText(code), text);
    }

    void errorCodeFile()
    {
        QTemporaryDir dir;
        QString name = dir.filePath(QStringLiteral("codes.txt"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Codes are out of order and 5 appears twice; the later line must win.
        f.write("5 first\n3 three\n5 second\n4 four\n");
        f.close();
        SFMErrorCodeList list;
        QVERIFY(list.load(name));
        QCOMPARE(list.errorText(5), QStringLiteral("second"));
        for (int c : { 3, 9, 4, 3 })
            list.addActiveCode(c);
        // Codes appear in the order they were added, the second 3 is ignored, and the unlisted 9
        // leaves an empty entry between the two semicolons.
        QCOMPARE(list.activeErrorsText(), QStringLiteral("three;;four"));
        QVERIFY(!list.removeActiveCode(8));
        // 9 can be removed although it has no text: being active does not depend on being in the
        // file.
        QVERIFY(list.removeActiveCode(9));
        QString missing = dir.filePath(QStringLiteral("none.txt"));
        QVERIFY(!list.load(missing));
        QString empty;
        // load takes the name by reference and writes the default name into an empty one. Its
        // result is not checked, as the default file need not exist on the test machine.
        list.load(empty);
        QCOMPARE(empty, SFMErrorCodeList::defaultFileName());
        QVERIFY(empty.endsWith(QStringLiteral("sfmErroCode_%1.txt").arg(QLocale::system().name())));
    }

    void keyItemModeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("short") << "Hover" << QByteArray("Hover");
        QTest::newRow("empty clears") << "" << QByteArray();
        QTest::newRow("ascii cut") << QString(60, QLatin1Char('a')) << QByteArray(49, 'a');
        // 16 three-byte characters are 48 bytes; the 17th would end at byte 51.
        QTest::newRow("utf8 cut") << QString::fromUtf8("悬停悬停悬停悬停悬停悬停悬停悬停悬停")
                                  << QString::fromUtf8("悬停悬停悬停悬停悬停悬停悬停悬停").toUtf8();
    }
    void keyItemModeText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        TelemetryKeyItem item;
        // A longer text goes in first, so leftovers would show: "Hover" written over "previous"
        // without a terminator would read "Hoverous".
        item.setFlightModeText(QStringLiteral("previous"));
        item.setFlightModeText(text);
        // qstrnlen is bounded by the array size, so a missing terminator fails the comparison and
        // does not read past the array.
        QCOMPARE(
            QByteArray(item.flightModeText, int(qstrnlen(item.flightModeText, sizeof item.flightModeText))), stored);
        QCOMPARE(item.flightModeText[49], '\0');
    }

    void recordDefaults()
    {
        DispatchedTelemetryData d;
        QCOMPARE(d.updateKind, 4);
        QCOMPARE(d.reserved, 0);
        const QByteArray bytes(reinterpret_cast<const char*>(&d), sizeof d);
        // Exactly one byte may be non-zero, the 4 in updateKind. This covers every block and any
        // padding, so a new member with another default breaks it.
        QCOMPARE(bytes.count('\0'), int(sizeof d) - 1);
        DispatchedTelemetryData copy = d;
        QCOMPARE(std::memcmp(&copy, &d, sizeof d), 0);
        // Must run before the lookups below, since QMetaType::type finds a type by name only once
        // it is registered.
        registerTelemetryMetaTypes();
        QVERIFY(QMetaType::type("DispatchedTelemetryData") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("TelemetryKeyItem") != QMetaType::UnknownType);
    }
};

KV_TEST(tst_TelemetryTexts)
#include "tst_telemetrytexts.moc"
