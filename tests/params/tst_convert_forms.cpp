// Float text and the conversion of single member values.
#include "kvtest.h"
#include "tst_convert_fixture.h"
#include "zufloattext.h"

#include <QRandomGenerator>
#include <cmath>
#include <limits>

// Each _data slot supplies the rows for the slot of the same name, which Qt Test runs once per
// row; floatTextRoundTrip() has no rows and loops over random values instead.
class ConvertFormsTest : public QObject {
    Q_OBJECT

private slots:
    void floatText_data();
    void floatText();
    void textToFloat_data();
    void textToFloat();
    void floatTextRoundTrip();
    void memberValue_data();
    void memberValue();
};

// The expected texts use as few digits as bring the float back, but start from six: 0.1 needs no
// more, while one third needs the eight of 0.33333334.
void ConvertFormsTest::floatText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("tenth") << 0.1f << "0.1";
    QTest::newRow("whole") << 250.0f << "250";
    QTest::newRow("six digits stay") << 100000.0f << "100000";
    // In the 'g' format an exponent that reaches the number of digits switches to scientific form.
    // With six digits 100000 (exponent 5) stays plain and 1000000 (exponent 6) becomes 1e+06;
    // 1234567 is printed with seven digits and so stays plain.
    QTest::newRow("million") << 1000000.0f << "1e+06";
    QTest::newRow("seven digits") << 1234567.0f << "1234567";
    // The nearest float to 1234.5678 is about 1234.56775, so its eight-digit text ends in 77 and
    // not 78.
    QTest::newRow("gains digits") << 1234.5678f << "1234.5677";
    QTest::newRow("small") << 0.00001f << "1e-05";
    QTest::newRow("fifteen millionths") << 1.5e-5f << "1.5e-05";
    QTest::newRow("0.35") << 0.35f << "0.35";
    QTest::newRow("negative") << -2.5f << "-2.5";
    QTest::newRow("third") << 1.0f / 3.0f << "0.33333334";
    // The sign of zero has to survive, because the round trip is compared by bits.
    QTest::newRow("negative zero") << -0.0f << "-0";
    QTest::newRow("largest") << std::numeric_limits<float>::max() << "3.4028235e+38";
    // Six digits are enough even here: the value is about 1.401298e-45, and the rounded text still
    // lies closest to this subnormal.
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min() << "1.4013e-45";
}

void ConvertFormsTest::floatText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(zuFloatText(value), text);
}

// Refused rows expect 7, the value that textToFloat() puts in the output beforehand, which shows
// that a failed conversion leaves it alone.
void ConvertFormsTest::textToFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<float>("value");
    QTest::newRow("plain") << "12.5" << true << 12.5f;
    QTest::newRow("exponent") << "1e+06" << true << 1e6f;
    // The largest float is about 3.40282347e+38. This text is slightly above it but still rounds
    // down to it, so it has to be accepted.
    QTest::newRow("rounds to largest") << "3.4028235e+38" << true << std::numeric_limits<float>::max();
    // Just past the halfway point, about 3.402823568e+38, between the largest float and the next
    // power of two; rounding goes to infinity, which counts as a refusal.
    QTest::newRow("rounds to infinity") << "3.40282357e+38" << false << 7.0f;
    QTest::newRow("beyond float") << "1e40" << false << 7.0f;
    QTest::newRow("beyond float negative") << "-3.5e38" << false << 7.0f;
    QTest::newRow("letters") << "abc" << false << 7.0f;
    QTest::newRow("empty") << "" << false << 7.0f;
    QTest::newRow("comma") << "1,5" << false << 7.0f;
}

void ConvertFormsTest::textToFloat()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(float, value);
    // Has to match the 7 in the refused rows.
    float out = 7.0f;
    QCOMPARE(zuTextToFloat(text, out), ok);
    QCOMPARE(out, value);
}

// Every finite float32 comes back bit for bit, and values that six digits
// carry keep their six-digit text.
void ConvertFormsTest::floatTextRoundTrip()
{
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    QRandomGenerator rng(4711);
    for (int i = 0; i < 200000; ++i) {
        const quint32 bits = rng.generate();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Random bits include infinities and NaNs, which are outside what this test promises.
        if (!std::isfinite(f)) continue;
        const QString text = zuFloatText(f);
        float back = 0.0f;
        QVERIFY2(zuTextToFloat(text, back), qPrintable(text));
        // Compares bits because == would accept 0 for -0.
        QVERIFY2(std::memcmp(&back, &f, sizeof f) == 0, qPrintable(text));
        const QString g6 = QString::number(double(f), 'g', 6);
        float six = 0.0f;
        // Applies only where six digits are enough. 1234567 becomes 1.23457e+06, which reads back
        // as 1234570, so its longer text is not held against it.
        if (zuTextToFloat(g6, six) && std::memcmp(&six, &f, sizeof f) == 0) QCOMPARE(text, g6);
    }
}

// One member of a complete object replaced by a value; the member held 'before'.
// A value the member cannot take leaves it unchanged and is listed.
void ConvertFormsTest::memberValue_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("listed");

    // v is a QJsonValue, so the kind of literal matters: "5" makes a JSON text and 5 a JSON
    // number, and most members accept just one of them. For a listed row, after has to equal
    // before.
    auto row = [](const char* tag, const char* s, const char* n, QJsonValue v, int off, const char* type, double before,
                   double after, bool listed) {
        QTest::newRow(tag) << QString(s) << QString(n) << v << off << QString(type) << before << after << listed;
    };
    // float32 text
    row("f32 gains digits", "FWGuiCtrlPara", "ErrThreshold", "1234.5677", 0, "f32", 1, double(1234.5677f), false);
    row("f32 exponent", "FWGuiCtrlPara", "ErrThreshold", "1e+06", 0, "f32", 1, 1e6, false);
    row("f32 0.35", "FWGuiCtrlPara", "ErrThreshold", "0.35", 0, "f32", 1, double(0.35f), false);
    // This member takes its float as text, so a JSON number is refused even though 5 itself would
    // fit.
    row("f32 json number", "FWGuiCtrlPara", "ErrThreshold", 5, 0, "f32", 1, 1, true);
    row("f32 letters", "FWGuiCtrlPara", "ErrThreshold", "abc", 0, "f32", 1, 1, true);
    row("f32 beyond float", "TRCtrlAllocOptPara", "CASTh", "1e40", 0, "f32", 2, 2, true);
    // float32 members formerly read as whole numbers keep their fraction and sign
    row("FwVelPitchCtrl fraction", "FwVelPitchCtrl", "Limit1", "12.5", 12, "f32", 1, 12.5, false);
    row("FwVelPitchCtrl negative", "FwVelPitchCtrl", "Limit2", "-10", 16, "f32", 1, -10, false);
    // Kept in one byte, 300 would turn into 44 (300 - 256); the row shows that the full float
    // arrives.
    row("FwVelPitchCtrl above 255", "FwVelPitchCtrl", "Limit1", "300", 12, "f32", 1, 300, false);
    row("FWVELUCTRLPARA fraction", "FWVELUCTRLPARA", "DiveAngleLimit", "12.5", 16, "f32", 1, 12.5, false);
    row("FWVELUCTRLPARA above 255", "FWVELUCTRLPARA", "ClimbAngleLimit", "300", 20, "f32", 1, 300, false);
    row("TiltAngleMax fraction", "TRCtrlAllocPara", "TiltAngleMax1", "30.7", 13, "f32", 1, double(30.7f), false);
    row("TiltAngleMax negative", "TRCtrlAllocPara", "TiltAngleMax3", "-1", 21, "f32", 1, -1, false);
    row("FrontArmLength fraction", "TRCtrlAllocOptPara", "FrontArmLength", "12.8", 8, "f32", 1, double(12.8f), false);
    row("FrontArmLength 260", "TRCtrlAllocOptPara", "FrontArmLength", "260", 8, "f32", 1, 260, false);
    row("ServoMonitor fraction", "ServoMonitorPara", "Current_Th", "12.9", 6, "f32", 1, double(12.9f), false);
    // Cut to 16 bits, 70000 would come out as 4464.
    row("ServoMonitor 70000", "ServoMonitorPara", "Volt_Th", "70000", 10, "f32", 1, 70000, false);
    row("ServoMonitor negative", "ServoMonitorPara", "Temp_Th", "-1", 14, "f32", 1, -1, false);
    // integers by their own width and sign
    row("u16 top", "FWAerocraftPara", "RotateRrequecy", "65535", 9, "u16", 1, 65535, false);
    // One past the top of the range. Wrapping would store 0, so the unchanged 1 shows that the
    // value was refused.
    row("u16 above", "FWAerocraftPara", "RotateRrequecy", "65536", 9, "u16", 1, 1, true);
    row("u16 negative", "FWAerocraftPara", "RotateRrequecy", "-1", 9, "u16", 1, 1, true);
    row("u16 json number", "FWAerocraftPara", "RotateRrequecy", 5, 9, "u16", 1, 1, true);
    row("u16 letters", "FWAerocraftPara", "RotateRrequecy", "ab", 9, "u16", 1, 1, true);
    // -100 is stored as the bytes 9C FF, which would be 65436 if read without a sign.
    row("i16 signed read", "FWAttRateCtrlPara2", "Rate_CutoffFreq", "-100", 0, "i16", 1, -100, false);
    row("i16 1000", "FWAttRateCtrlPara2", "Rate_CutoffFreq", "1000", 0, "i16", 1, 1000, false);
    row("i16 below", "FWAttRateCtrlPara2", "Rate_CutoffFreq", "-32769", 0, "i16", 1, 1, true);
    row("u8 300", "MRY3RPara", "Dir", "300", 12, "u8", 1, 1, true);
    row("u8 negative", "MRY3RPara", "Dir", "-1", 12, "u8", 1, 1, true);
    row("u16 70000", "MRCtrlAllocPara", "PlusMax", "70000", 9, "u16", 1, 1, true);
    // Wrapping to a byte would give 2, so the expected 1 tells refusal from truncation.
    row("u8 258", "MRCtrlAllocPara", "Type", "258", 0, "u8", 1, 1, true);
    row("i8 negative", "FWEjectCtrlParaEx2", "RudderPreset", "-20", 15, "i8", 1, -20, false);
    row("i8 below", "FWEjectCtrlParaEx2", "RudderPreset", "-129", 15, "i8", 1, 1, true);
    row("i8 top", "FWEjectCtrlParaEx2", "RudderPreset", "127", 15, "i8", 1, 127, false);
    row("u8 via 16 bits 300", "FWGUNLAUNCHCTRLPARA", "ThrFilterLength", "300", 28, "u8", 1, 1, true);
    row("i8 matrix entry", "TRCtrlAllocPara", "YawCtrlAllocMat2", "-1", 30, "i8", 1, -1, false);
    // A fraction is refused and not cut to 50; the next row shows that the whole number is
    // accepted.
    row("u8 through double", "QPAirspeedCtrlPara2", "ThrMidPos", "50.9", 9, "u8", 1, 1, true);
    row("u8 through double whole", "QPAirspeedCtrlPara2", "ThrMidPos", "50", 9, "u8", 1, 50, false);
    row("u8 cut-off 300", "QPAirspeedCtrlPara2", "CutoffFreq", "300", 8, "u8", 1, 1, true);
    // 65537 cut to 16 bits is 1, the same as the value before, so only the entry in the issue list
    // tells a refusal from a wrap. The HomePoint row below works the same way.
    row("u16 NetCatch 65537", "FWDynRecoveryCtrlPara", "Radius", "65537", 0, "u16", 1, 1, true);
    row("u16 HomePoint 65537", "HomePointDefaultPara", "Radius", "65537", 6, "u16", 1, 1, true);
    row("u16 signed 32 read", "CameraInfoCtrlPara", "FocusTime", "-1", 0, "u16", 1, 1, true);
    row("u16 through double", "AutoLandThrdPara", "AltimeterSignalThreshold", "12.7", 4, "u16", 1, 1, true);
    row("u16 through double 70000", "AutoLandThrdPara", "AltimeterSignalThreshold", "70000", 4, "u16", 1, 1, true);
    row("VTOLType fraction", "VTOLType", "Type", "2.9", 0, "u8", 1, 1, true);
    row("VTOLType negative", "VTOLType", "Type", "-1", 0, "u8", 1, 1, true);
    row("VTOLType 300", "VTOLType", "Type", "300", 0, "u8", 1, 1, true);
    row("VTOLType whole", "VTOLType", "Type", "2", 0, "u8", 1, 2, false);
    row("u8 70000", "QPLandingCtrlPara", "HoverTime", "70000", 4, "u8", 1, 1, true);
    row("u8 GNCModeConfigure 300", "FWFCModeConfig", "HomePointMode", "300", 0, "u8", 1, 1, true);
    row("u8 sensor 70000", "ImuFilterPara", "sensorConfig", "70000", 0, "u8", 1, 1, true);
    row("u8 alt landing 300", "QPAltLandingProtectPara", "BatLow", "300", 0, "u8", 1, 1, true);
    // The top of the u32 range, at odd offset 1. A double holds 4294967295 exactly, so the
    // comparison loses nothing.
    row("u32 top", "EnduranceProtectPara", "TimeOut", "4294967295", 1, "u32", 1, 4294967295.0, false);
    row("u32 above", "EnduranceProtectPara", "TimeOut", "4294967296", 1, "u32", 1, 1, true);
    row("i32 negative", "HomePointDefaultPara", "RelativeHeight", "-25", 0, "i32", 1, -25, false);
    row("i32 camera", "CameraSetupPosPara", "PosX", "-1", 0, "i32", 1, -1, false);
    row("i32 motor test", "MRMotorTestPara", "RPM_Ref", "-1", 14, "i32", 1, -1, false);
    row("i16 motor test", "MRMotorTestPara", "RPM_Th", "-50", 18, "i16", 1, -50, false);
    // a text or a number
    row("PWMVoltage number", "GNCPWMVoltage", "voltCfg1", 2, 1, "u8", 1, 2, false);
    row("PWMVoltage text", "GNCPWMVoltage", "voltCfg1", "2", 1, "u8", 1, 2, false);
    // Accepting numbers does not loosen the range: 258 would wrap to 2, but the member keeps its
    // 1.
    row("PWMVoltage number 258", "GNCPWMVoltage", "voltCfg1", 258, 1, "u8", 1, 1, true);
    // The expected byte is 1 either way, so the listed issue is what proves that true was not
    // taken as the number 1.
    row("PWMVoltage true", "GNCPWMVoltage", "voltCfg1", true, 1, "u8", 1, 1, true);
    row("PWMVoltage fraction", "GNCPWMVoltage", "voltCfg1", 2.5, 1, "u8", 1, 1, true);
    // a JSON number
    row("IsOpenIntegration number", "FWHeightCtrlPara", "IsOpenIntegration", 1, 20, "u8", 0, 1, false);
    // The reverse of most members: here the text is refused and the number accepted.
    row("IsOpenIntegration text", "FWHeightCtrlPara", "IsOpenIntegration", "1", 20, "u8", 0, 0, true);
    row("IsOpenIntegration 300", "FWHeightCtrlPara", "IsOpenIntegration", 300, 20, "u8", 0, 0, true);
    // flags and switches normalise
    row("flag 7", "FWAerocraftPara", "NeedSbusReceiver", "7", 28, "u8", 0, 1, false);
    // Flags never list an issue: a negative number or letters simply store 0. The value before is
    // 1, so that clearing is visible.
    row("flag negative", "FWAerocraftPara", "NeedSbusReceiver", "-1", 28, "u8", 1, 0, false);
    row("flag letters", "FWAerocraftPara", "NeedSbusReceiver", "x", 28, "u8", 1, 0, false);
    // The flag is expected as text; a JSON number 1 counts as no number and clears it without an
    // issue.
    row("flag number", "MRAerocraftPara", "NeedSbusReceiver", 1, 0, "u8", 1, 0, false);
    row("flag 2", "MRAerocraftPara", "NeedSbusReceiver", "2", 0, "u8", 0, 1, false);
    row("QP flag 7", "QPAerocraftPara", "NeedSbusReceiver", "7", 32, "u8", 0, 1, false);
    row("switch 7", "FWMotorTestPara", "Enable", "7", 0, "u8", 0, 1, false);
    row("switch 0", "FWMotorTestPara", "Enable", "0", 0, "u8", 1, 0, false);
    row("switch letters", "FWMotorTestPara", "Enable", "x", 0, "u8", 1, 0, false);
    // bit flags of byte 8 (before 3: both bits set)
    row("bit 2 clears", "HomePointDefaultPara", "HomeDirection", "2", 8, "u8", 3, 1, false);
    // The lowest bit of the number decides: 257 is odd and sets the flag, while 2 in the row above
    // is even and clears it. HomeDirection is bit 1 of the byte, so 1 becomes 3 and the
    // neighbouring bit 0 stays set.
    row("bit 257 sets", "HomePointDefaultPara", "HomeDirection", "257", 8, "u8", 1, 3, false);
    // Starts from 0xF0 to show that the upper four bits, which belong to other data, survive the
    // change to bit 0.
    row("bit 1 sets", "HomePointDefaultPara", "HeightProtection", "1", 8, "u8", 0xF0, 0xF1, false);
}

namespace {

// Widens each type to double, which holds 32-bit integers and floats exactly. Any type text not
// named here is read as i32, so a new type needs its own branch. For i8 the byte is reinterpreted:
// 236 becomes -20.
double load(const ConvFixture& f, int offset, const QString& type)
{
    if (type == "f32") return double(f.f32(offset));
    if (type == "u8") return double(f.u8(offset));
    if (type == "i8") return double(qint8(f.u8(offset)));
    if (type == "u16") return double(f.u16(offset));
    if (type == "i16") return double(f.i16(offset));
    if (type == "u32") return double(qFromLittleEndian<quint32>(f.bytes.constData() + offset));
    return double(f.i32(offset));
}

// Counterpart of load(). Integers pass through qint64 first, because converting a negative double
// straight to an unsigned type is undefined; after that only the low bits are kept, so signed and
// unsigned types of one width can share a branch.
void store(ConvFixture& f, int offset, const QString& type, double v)
{
    if (type == "f32")
        f.setF32(offset, float(v));
    else if (type == "u8" || type == "i8")
        f.bytes[offset] = char(qint64(v));
    else if (type == "u16" || type == "i16")
        f.setU16(offset, quint16(qint64(v)));
    else
        qToLittleEndian<quint32>(quint32(qint64(v)), f.bytes.data() + offset);
}

} // namespace

// Stores the old value as bytes, lets the writer produce a complete object from them, swaps one
// member's value and reads the object back. Comparing bytes and issues then shows what that single
// value did.
void ConvertFormsTest::memberValue()
{
    QFETCH(QString, structure);
    QFETCH(QString, name);
    QFETCH(QJsonValue, value);
    QFETCH(int, offset);
    QFETCH(QString, type);
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(bool, listed);

    // All rows run as the QP type, also those for FW and MR structures, so the member has to be
    // one that is written for QP.
    ConvFixture f(structure.toLatin1().constData(), PROTOCOL_FCS_QP);
    QVERIFY(f.s);
    // Has to come before written(), so that the object and the buffer agree on the old value; the
    // other members are zero.
    store(f, offset, type, before);
    f.valid = true;
    QJsonObject obj = f.written();
    // Without this check a misspelt name would merely be inserted as an extra key, and a row that
    // expects no change could seem to pass on the bytes.
    QVERIFY(obj.contains(name));
    obj.insert(name, value);
    // A structure whose only member is refused stores nothing and reports false.
    const bool ok = f.readObject(obj);
    // For a refused value the result depends on the member count: with two or more members the
    // others are still stored and the read succeeds, with one it fails.
    QCOMPARE(ok, !listed || f.s->count > 1);
    QCOMPARE(load(f, offset, type), after);
    // The whole list is compared, so a second issue or a duplicate entry fails too. The
    // multi-argument arg() fills all places in one pass, so a percent sign in the value would not
    // be taken as a placeholder.
    if (listed)
        QCOMPARE(f.issues, QStringList(QString("%1-%2:%3").arg(f.s->object, name, zuconv::valueText(value))));
    else
        QCOMPARE(f.issues, QStringList());
}

KV_TEST(ConvertFormsTest)
#include "tst_convert_forms.moc"
