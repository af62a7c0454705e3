// The flight-layout catalogue: visibility, channels, surfaces, current item, pictures and
// item texts of every layout code, in both output modes, on both controller models and both
// vehicle types.
#include "kvtest.h"
#include "zuflightlayoutcatalogue.h"

#include <QtTest>

using namespace zulayout;

namespace {

// An item's position here is its Item value: layouts() casts the loop index with Item(i) and
// texts() casts the result of itemByName(). The names must therefore stay in enum order; swapping
// two would pair expectations with the wrong items. Too many names fail to compile, but too few
// leave null entries at the end.
const char* const kNames[kItemCount] = { "lift", "ailL", "ailR", "elev", "rud", "vtL", "vtR", "thr", "htail", "thrR",
    "flapL", "flapR", "para", "steer", "cam", "custom" };

// Linear search through kNames that returns the index, or -1 for an unknown name. texts() checks
// for -1 before casting to Item; expectedVisible() uses the index as its sort key, so there a
// misspelt name sorts to the front and then fails the comparison.
int itemByName(const QString& name)
{
    for (int i = 0; i < kItemCount; ++i)
        if (name == QLatin1String(kNames[i])) return i;
    return -1;
}

// "lift?p ailL ailR?m": a bare name is shown, "?m" only on a model 4 or 5 controller, "?p"
// only in PWM mode.
QStringList expectedVisible(const QString& spec, bool model45, int mode)
{
    QStringList out;
    // Skipping empty parts makes an empty spec yield an empty list instead of one empty name.
    for (const QString& token : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A bare name splits into one part, so the size() == 2 tests below must come before
        // parts[1] is read.
        const QStringList parts = token.split(QLatin1Char('?'));
        // With "lift?p ailL ailR?m", a 44 controller in PWM mode gives lift and ailL, while a 42
        // controller in S.BUS mode gives ailL and ailR.
        if (parts.size() == 2 && parts[1] == QLatin1String("m") && !model45) continue;
        if (parts.size() == 2 && parts[1] == QLatin1String("p") && mode != 1) continue;
        out << parts[0];
    }
    // list order
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return itemByName(a) < itemByName(b); });
    return out;
}

// "A1/2 T3/4 E5 F6/7 H6 W10": aileron, tail, engine, flap, horizontal tail, steering wheel;
// a missing letter is no channel; a single number holds for both sides.
int expectedChannel(const QString& spec, QChar letter, bool first)
{
    // The first token with the wanted letter decides; a second one with the same letter would be
    // ignored.
    for (const QString& token : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token[0] != letter) continue;
        const QStringList nums = token.mid(1).split(QLatin1Char('/'));
        // The condition covers the whole "size is 2 and not first" test. "A5/6" gives 5 for the
        // first side and 6 for the second; "E9" gives 9 for both.
        return nums.size() == 2 && !first ? nums[1].toInt() : nums[0].toInt();
    }
    // Zero is also what channelNumber() has to return for a missing channel, so the two can be
    // compared directly.
    return 0;
}

// Passed to itemText() in place of a translation lookup. Because it hands the key back unchanged,
// the expected texts can be written with raw keys such as "BtnLeftBtnAIL" and do not depend on a
// loaded language.
QString identity(const char* key)
{
    return QString::fromUtf8(key);
}

} // namespace

// Checks the catalogue against tables written by hand in a short notation. Qt Test runs a slot
// once per row of the slot with the same name plus "_data", so the two names must change together.
// layouts() covers the catalogue rows, texts() and leftAileronSide() the labels derived from them,
// and outsideCatalogue() the codes and channel numbers at the borders. The class has Q_OBJECT
// inside a .cpp file, which is why the .moc file is included at the end.
class TestFlightLayoutCatalogue : public QObject {
    Q_OBJECT

private slots:
    void layouts_data()
    {
        // Column names and types have to match the QFETCH calls in layouts(); a mismatch shows up
        // when the test runs, not when it compiles.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QString>("channels45");
        QTest::addColumn<QString>("surfaces"); // aileron a b, V-tail a b; '-' not re-pointed
        QTest::addColumn<bool>("model45");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("vehicle");
        // "visible" may carry the ?m and ?p conditions, while "bound" lists the items whose
        // channel the layout sets, whether they are shown or not. In 512, for example, the flaps
        // are bound everywhere but visible on model 4 or 5 only. Codes 513 and 515 need
        // channels45: elsewhere the right aileron is hidden and the tail starts at channel 6,
        // while on model 4 or 5 channel 6 is the right aileron and tail and engines move up by
        // one.
        const struct {
            int code;
            const char* picture;
            const char* visible;
            const char* bound;
            const char* channels;
            const char* channels45; // null: as channels
            const char* surfaces;
        } rows[] = {
            { 256, "ly_fw_a2e1r2t2c2f2s2.png", "ailL ailR elev rud thr flapL flapR para cam",
                "ailL ailR elev rud thr flapL flapR para cam", "A1/2 T3/4 E5 F6/7", nullptr, "tf--" },
            { 257, "ly_fw_a2e1r1t2c1f2s1.png", "ailL ailR elev rud thr thrR flapL flapR para cam",
                "ailL ailR elev rud thr thrR flapL flapR para cam", "A1/2 T3/4 E5/6 F7/8", nullptr, "tf--" },
            { 258, "ly_fw_a2e2r2t1c1f2s1_er03.png", "ailL ailR vtL vtR thr flapL flapR para cam",
                "ailL ailR vtL vtR thr flapL flapR para cam", "A1/2 T3/4 E5 F6/7", nullptr, "tftf" },
            { 259, "ly_fw_a2e2r2t2c1f2s1_er03.png", "ailL ailR vtL vtR thr thrR flapL flapR para cam",
                "ailL ailR vtL vtR thr thrR flapL flapR para cam", "A1/2 T3/4 E5/6 F7/8", nullptr, "tftf" },
            { 260, "ly_fw_a2e2r0t1c1f0s1_ae00.png", "ailL ailR thr para cam", "ailL ailR thr para cam", "A1/2 E3",
                nullptr, "ff--" },
            { 261, "ly_fw_a2e2r0t2c1f0s1_ae00.png", "ailL ailR thr thrR para cam", "ailL ailR thr thrR para cam",
                "A1/2 E3/4", nullptr, "ff--" },
            { 262, "ly_fw_dt1.png", "ailL ailR vtL vtR thr htail flapL flapR para steer cam",
                "ailL ailR vtL vtR thr htail flapL flapR para steer cam", "A1/2 T3/4 E5 H6 F7/8 W10", nullptr, "ttft" },
            { 263, "ly_fw_customize_en_us", "custom", "", "", nullptr, "----" },
            { 512, "ly_qp_tt1.png", "lift?p ailL ailR elev rud thr flapL?m flapR?m cam",
                "ailL ailR elev rud thr flapL flapR cam", "A5/6 T7/8 E9 F11/12", nullptr, "tf--" },
            { 513, "ly_qp_tt2.png", "lift?p ailL ailR?m elev rud thr thrR flapL?m flapR?m cam",
                "ailL ailR elev rud thr thrR flapL flapR cam", "A5/6 T6/7 E8/9 F11/12", "A5/6 T7/8 E9/10 F11/12",
                "tf--" },
            { 514, "ly_qp_vtt1.png", "lift?p ailL ailR vtL vtR thr flapL?m flapR?m cam",
                "ailL ailR vtL vtR thr flapL flapR cam", "A5/6 T7/8 E9 F11/12", nullptr, "tftf" },
            { 515, "ly_qp_vtt2.png", "lift?p ailL ailR?m vtL vtR thr thrR flapL?m flapR?m cam",
                "ailL ailR vtL vtR thr thrR flapL flapR cam", "A5/6 T6/7 E8/9 F11/12", "A5/6 T7/8 E9/10 F11/12",
                "tftf" },
            { 516, "ly_qp_ft1.png", "lift?p ailL ailR thr cam", "ailL ailR thr cam", "A5/6 E7", nullptr, "ff--" },
            { 517, "ly_qp_ft2.png", "lift?p ailL ailR thr thrR cam", "ailL ailR thr thrR cam", "A5/6 E7/8", nullptr,
                "ff--" },
            { 518, "ly_qp_dt1.png", "lift?p ailL ailR vtL vtR thr htail flapL?m flapR?m cam",
                "ailL ailR vtL vtR thr htail flapL flapR cam", "A5/6 T7/8 E9 H10 F11/12", nullptr, "ttft" },
        };
        // The 15 layouts are crossed with two controllers, two output modes and two vehicle types,
        // which gives 120 rows. The row name contains all four values, so a failure can be traced
        // to its combination. Version 42 stands for the model 4 or 5 controllers and mode 1 for
        // PWM.
        for (const auto& r : rows)
            for (int versionType : { 44, 42 })
                for (int mode : { 1, 2 })
                    for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
                        QTest::addRow(
                            "%d-v%d-%s-t%d", r.code, versionType, mode == 1 ? "pwm" : "sbus", protocolTypeCode(vehicle))
                            << r.code << QString::fromLatin1(r.picture) << QString::fromLatin1(r.visible)
                            << QString::fromLatin1(r.bound) << QString::fromLatin1(r.channels)
                            << QString::fromLatin1(r.channels45 ? r.channels45 : r.channels)
                            << QString::fromLatin1(r.surfaces) << (versionType == 42) << mode
                            << protocolTypeCode(vehicle);
    }
    void layouts()
    {
        QFETCH(int, code);
        QFETCH(QString, picture);
        QFETCH(QString, visible);
        QFETCH(QString, bound);
        QFETCH(QString, channels);
        QFETCH(QString, channels45);
        QFETCH(QString, surfaces);
        QFETCH(bool, model45);
        QFETCH(int, mode);

        // A failed QVERIFY leaves the slot, so the dereferences of row below are reached only with
        // a valid pointer.
        const LayoutRow* row = layoutOf(code);
        QVERIFY(row);
        QCOMPARE(picturePath(*row, QStringLiteral("en_US")), QStringLiteral(":/images/fwcontrol/") + picture);

        // Both lists are collected in Item order, the order expectedVisible() sorts its result
        // into, so the tables may name items in another order.
        QStringList shown;
        QStringList repointed;
        for (int i = 0; i < kItemCount; ++i) {
            if (itemVisible(*row, Item(i), model45, quint8(mode))) shown << QLatin1String(kNames[i]);
            if (itemBound(*row, Item(i))) repointed << QLatin1String(kNames[i]);
        }
        QCOMPARE(shown, expectedVisible(visible, model45, mode));
        // Binding does not depend on controller or mode. Passing true and 1 switches off both
        // filters of expectedVisible(), which here just splits and sorts the names.
        QCOMPARE(repointed, expectedVisible(bound, true, 1));

        const QString& ch = model45 ? channels45 : channels;
        // Ties each binder to its letter in the channel notation. A letter without a token in the
        // row expects channel 0, which also tests that a layout does not claim a channel it lacks.
        const struct {
            Binder binder;
            QChar letter;
        } binders[] = { { Binder::Aileron, 'A' }, { Binder::Tail, 'T' }, { Binder::Throttle, 'E' },
            { Binder::Flap, 'F' }, { Binder::HTail, 'H' }, { Binder::SteerWheel, 'W' } };
        for (const auto& b : binders)
            for (bool first : { true, false }) {
                // For 513 on a 44 controller, the second tail side reads "T6/7" and must give 7;
                // on a 42 controller "T7/8" applies and it must give 8.
                const int n = channelNumber(code, b.binder, first, model45);
                QCOMPARE(n, expectedChannel(ch, b.letter, first));
                // The key follows from the number and the mode: channel 7 ends in "PWM7" in mode 1
                // and in "SBUS7" in mode 2. Channel 0 must give an empty key, so no data field is
                // addressed for a missing channel.
                const QString key = channelKey(n, quint8(mode));
                if (n == 0)
                    QVERIFY(key.isEmpty());
                else if (mode == 2)
                    QCOMPARE(key, QStringLiteral("Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS%1").arg(n));
                else
                    QCOMPARE(key, QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM%1").arg(n));
            }

        // The first two letters are the aileron and H-tail flags, the last two the V-tail and
        // H-tail flags. "ttft" of 262 thus means ailerons, an H-tail and no V-tail. Letters two
        // and four are compared with the same hasHTail field, so they must agree when both pairs
        // are given.
        if (surfaces[0] != QLatin1Char('-')) {
            QCOMPARE(row->ailerons, surfaces[0] == QLatin1Char('t'));
            QCOMPARE(row->hasHTail, surfaces[1] == QLatin1Char('t'));
        }
        if (surfaces[2] != QLatin1Char('-')) {
            QCOMPARE(row->vTail, surfaces[2] == QLatin1Char('t'));
            QCOMPARE(row->hasHTail, surfaces[3] == QLatin1Char('t'));
        }

        // FW layouts select the left aileron, QP ones the lift motors while visible, 263 custom.
        const bool liftShown = itemVisible(*row, MultiRotor, model45, quint8(mode));
        // 263 is tested first because it has neither item to select. For codes from 512 the lift
        // motors carry "?p", so in S.BUS mode they are hidden and the left aileron is selected
        // instead.
        const Item expectedCurrent = code == 263 ? Custom : (code >= 512 && mode == 1 ? MultiRotor : AILLeft);
        QCOMPARE(int(currentItem(*row, liftShown)), int(expectedCurrent));
    }

    void texts_data()
    {
        // The vehicle is given as a number in these rows: 2 with the FW codes and 3 with the QP
        // ones. The lists "items" and "texts" run in parallel, one text per item.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("texts");
        // Builds a QStringList from plain literals so that the rows below stay readable.
        const auto L = [](std::initializer_list<const char*> l) {
            QStringList out;
            for (const char* s : l)
                out << QString::fromUtf8(s);
            return out;
        };
        // The right aileron is hidden on this controller, so the left one is labelled without a
        // side and pitch already takes channel 6.
        QTest::newRow("513-v44") << 513 << 44 << 1 << 3 << L({ "lift", "ailL", "elev", "rud", "thr", "thrR", "cam" })
                                 << L({ "PWM 1~4BtnMultiRotor", "PWM 5-BtnAIL", "PWM 6-BtnPitch", "PWM 7-BtnYaw",
                                        "PWM 8-BtnLeftBtnThrottle", "PWM 9-BtnRightBtnThrottle", "PWM 10-BtnPhoto" });
        // Here both ailerons exist, so the left one names its side and the later channels are one
        // higher than in the row above. The photo output has its own name, "Ph-Out", instead of a
        // number.
        QTest::newRow("513-v42") << 513 << 42 << 1 << 3
                                 << L({ "ailL", "ailR", "elev", "rud", "thr", "thrR", "flapL", "flapR", "cam" })
                                 << L({ "PWM 5-BtnLeftBtnAIL", "PWM 6-BtnRightBtnAIL", "PWM 7-BtnPitch", "PWM 8-BtnYaw",
                                        "PWM 9-BtnLeftBtnThrottle", "PWM 10-BtnRightBtnThrottle",
                                        "PWM 11-BtnLeftBtnFlap", "PWM 12-BtnRightBtnFlap", "PWM Ph-Out-BtnPhoto" });
        // The lift motors keep their PWM text even in S.BUS mode. The tail halves are called
        // TailStructs because 518 has an H-tail; compare "BtnLeftVTail" for 258 below.
        QTest::newRow("518-sbus") << 518 << 42 << 2 << 3 << L({ "lift", "ailL", "vtL", "vtR", "htail" })
                                  << L({ "PWM 1~4BtnMultiRotor", "SBUS 5-BtnLeftBtnAIL", "SBUS 7-BtnLeftTailStructs",
                                         "SBUS 8-BtnRightTailStructs", "SBUS 10-BtnHTail" });
        QTest::newRow("262-v42") << 262 << 42 << 1 << 2
                                 << L({ "ailL", "ailR", "vtL", "vtR", "thr", "htail", "flapL", "flapR", "para", "steer",
                                        "cam" })
                                 << L({ "PWM 1-BtnLeftBtnAIL", "PWM 2-BtnRightBtnAIL", "PWM 3-BtnLeftTailStructs",
                                        "PWM 4-BtnRightTailStructs", "PWM 5-BtnThrottle", "PWM 6-BtnHTail",
                                        "PWM 7-BtnLeftBtnFlap", "PWM 8-BtnRightBtnFlap", "PWM 9-BtnPrcht",
                                        "PWM 10-BtnSteerWheel", "PWM Ph-Out-BtnPhoto" });
        // 256 has one engine channel, so the right throttle, which this layout does not show,
        // reads the same channel 5 and neither text names a side.
        QTest::newRow("256-right-throttle")
            << 256 << 44 << 1 << 2 << L({ "thr", "thrR" }) << L({ "PWM 5-BtnThrottle", "PWM 5-BtnThrottle" });
        // Without separate ailerons the same two items are labelled as flying-wing surfaces.
        QTest::newRow("260") << 260 << 44 << 1 << 2 << L({ "ailL", "ailR", "thr" })
                             << L({ "PWM 1-BtnLeftBtnFlyWing", "PWM 2-BtnRightBtnFlyWing", "PWM 3-BtnThrottle" });
        // The custom item has no channel number. The left aileron is not bound by 263, so it falls
        // back to the default channel of the FW vehicle.
        QTest::newRow("263") << 263 << 44 << 1 << 2 << L({ "custom", "ailL" })
                             << L({ "PWM-BtnCustom", "PWM 1-BtnFlyWing" });
        QTest::newRow("256-sbus") << 256 << 44 << 2 << 2
                                  << L({ "ailL", "ailR", "elev", "rud", "thr", "flapL", "flapR", "para", "cam",
                                         "custom", "lift" })
                                  << L({ "SBUS 1-BtnLeftBtnAIL", "SBUS 2-BtnRightBtnAIL", "SBUS 3-BtnPitch",
                                         "SBUS 4-BtnYaw", "SBUS 5-BtnThrottle", "SBUS 6-BtnLeftBtnFlap",
                                         "SBUS 7-BtnRightBtnFlap", "SBUS 9-BtnPrcht", "SBUS 10-BtnPhoto",
                                         "SBUS-BtnCustom", "PWM 1~4BtnMultiRotor" });
        // The elevator is not part of this V-tail layout, but its text still takes the first tail
        // channel, 3 from "T3/4".
        QTest::newRow("258-vtail") << 258 << 44 << 1 << 2 << L({ "vtL", "vtR", "elev" })
                                   << L({ "PWM 3-BtnLeftVTail", "PWM 4-BtnRightVTail", "PWM 3-BtnPitch" });
        // Outside the catalogue every item keeps its default channel of the vehicle type.
        QTest::newRow("300-fw") << 300 << 44 << 1 << 2
                                << L({ "ailL", "ailR", "elev", "vtR", "thrR", "htail", "flapL", "para", "steer" })
                                << L({ "PWM 1-BtnFlyWing", "PWM 2-BtnRightBtnFlyWing", "PWM 3-BtnPitch",
                                       "PWM 4-BtnRightVTail", "PWM 5-BtnThrottle", "PWM 6-BtnHTail",
                                       "PWM 6-BtnLeftBtnFlap", "PWM 9-BtnPrcht", "PWM 10-BtnSteerWheel" });
        // The QP defaults start at 5, after the four lift motors. They are set per item, so two
        // may share a number: H-tail and steering wheel both read PWM 10.
        QTest::newRow("300-qp") << 300 << 42 << 1 << 3
                                << L({ "ailL", "ailR", "elev", "vtR", "thr", "thrR", "htail", "flapR", "steer" })
                                << L({ "PWM 5-BtnFlyWing", "PWM 6-BtnRightBtnFlyWing", "PWM 7-BtnPitch",
                                       "PWM 8-BtnRightVTail", "PWM 9-BtnThrottle", "PWM 8-BtnThrottle",
                                       "PWM 10-BtnHTail", "PWM 12-BtnRightBtnFlap", "PWM 10-BtnSteerWheel" });
    }
    void texts()
    {
        QFETCH(int, code);
        QFETCH(int, versionType);
        QFETCH(int, mode);
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(QStringList, items);
        QFETCH(QStringList, texts);
        // Aggregate initialisation goes by position: code, output mode, vehicle, then whether the
        // controller is model 4 or 5.
        const TextContext ctx { code, quint8(mode), vehicle, versionType == 42 };
        QStringList got;
        for (const QString& name : items) {
            const int item = itemByName(name);
            // Stops on an unknown name before -1 is cast to Item, and prints the name that was
            // misspelt.
            QVERIFY2(item >= 0, qPrintable(name));
            got << itemText(Item(item), ctx, identity);
        }
        QCOMPARE(got, texts);
    }

    void leftAileronSide_data()
    {
        // "plain" is the expected answer on other controllers, "model45" the one on model 4 or 5.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("model45");
        for (int code : { 256, 257, 258, 259, 260, 261, 262, 512, 514, 516, 517, 518 })
            QTest::addRow("%d", code) << code << true << true;
        // 513 and 515 show the right aileron on model 4 or 5 only, so the left one needs a side in
        // its label only there. This is the rule behind "BtnAIL" and "BtnLeftBtnAIL" in the
        // texts() rows for 513.
        QTest::newRow("513") << 513 << false << true;
        QTest::newRow("515") << 515 << false << true;
        QTest::newRow("263") << 263 << false << false;
        QTest::newRow("300") << 300 << false << false;
        QTest::newRow("519") << 519 << false << false;
    }
    void leftAileronSide()
    {
        QFETCH(int, code);
        QFETCH(bool, plain);
        QFETCH(bool, model45);
        QCOMPARE(hasLeftAILSide(code, false), plain);
        QCOMPARE(hasLeftAILSide(code, true), model45);
    }

    // Outside the catalogue: no row, no binder channel; keys only for channels that exist.
    void outsideCatalogue()
    {
        // 255 and 264 lie directly outside the FW range, 511 and 519 directly outside the QP
        // range; 300 falls between the two.
        for (int code : { 0, 255, 264, 300, 511, 519, -1 }) {
            QVERIFY(!layoutOf(code));
            QCOMPARE(channelNumber(code, Binder::Aileron, true, true), 0);
            QCOMPARE(channelNumber(code, Binder::Throttle, false, false), 0);
        }
        // 263 does have a row, unlike the codes above, but its layout is custom and binds no
        // channel.
        QCOMPARE(channelNumber(263, Binder::Aileron, true, true), 0);
        // Numbers start at 1. PWM ends at 15 and S.BUS at 16, so 16 is rejected in mode 1 and
        // accepted in mode 2.
        QVERIFY(channelKey(0, 1).isEmpty());
        QVERIFY(channelKey(16, 1).isEmpty());
        QCOMPARE(channelKey(15, 1), QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM15"));
        QCOMPARE(channelKey(16, 2), QStringLiteral("Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS16"));
        QVERIFY(channelKey(17, 2).isEmpty());
        const LayoutRow* custom = layoutOf(263);
        QVERIFY(custom);
        // The language is appended in lower case and this one name carries no extension.
        QCOMPARE(
            picturePath(*custom, QStringLiteral("zh_CN")), QStringLiteral(":/images/fwcontrol/ly_fw_customize_zh_cn"));
    }
};

KV_TEST(TestFlightLayoutCatalogue)
#include "tst_flightlayoutcatalogue.moc"
