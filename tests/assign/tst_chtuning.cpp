// The live-tuning channel forms on their family core: keys and ids, direction rules, the
// picture angle, tests, the output gate, showing without syncing and the clamped round trip.
#include "actuatorrecords.h"
#include "kvtest.h"
#include "paraconformance.h"
#include "ui_zuacactchailform.h"
#include "ui_zuacactchprchtform.h"
#include "ui_zuacactchthrottleform.h"
#include "ui_zuacactchvtrailform.h"
#include "zuacactchailform.h"
#include "zuacactchflapform.h"
#include "zuacactchhtailform.h"
#include "zuacactchpitchform.h"
#include "zuacactchprchtform.h"
#include "zuacactchsteerwheelform.h"
#include "zuacactchthrottleform.h"
#include "zuacactchvtrailform.h"
#include "zuacactchyawform.h"
#include "zuactuningmembers.h"
#include "zucontrols.h"
#include "zufcsprotocolbase.h"
#include "zukeldroinstance.h"
#include "zulogger.h"

#include <QDir>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using paratest::protocolOf;

// A column of the current row as an expression.
#define KV_FETCH(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace {

using acttest::record;

// The parameter store shared by the forms and the tests. It outlives a single test, which is why
// init() resets it before each one.
ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

// Reads two bytes, low byte first; the uchar casts keep a byte above 127 from being sign-extended.
// DC 05 gives 0x05DC, which is 1500. In a channel record posMax is at 0, posMid at 2, posMin at 4
// and the fifth value of record() at 7. The caller makes sure that at + 1 is inside the array.
int u16(const QByteArray& b, int at)
{
    return int(uchar(b[at])) | int(uchar(b[at + 1])) << 8;
}

// Puts a record into the registry as if it had been read: the tests that drag straight after this
// call need the entry to count as valid, and showingIsNotSyncing has to clear the flag by hand. A
// failing QVERIFY here marks the test as failed but returns from this helper alone, so the calling
// test runs on.
void storeRecord(const QString& key, const QByteArray& bytes)
{
    QVERIFY(registry().setParaData(key, reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()));
}

// Writes a matrix row as seven signed bytes, so -50 is stored as 0xCE. A shorter list leaves the
// remaining coefficients at zero. The list may hold at most seven values, each between -128 and
// 127.
void storeMatrix(const QString& key, std::initializer_list<int> row)
{
    uchar b[7] = {};
    int i = 0;
    for (int v : row)
        b[i++] = uchar(qint8(v));
    QVERIFY(registry().setParaData(key, b, 7));
}

// A form on the FW protocol with its requests recorded and a hand-driven clock.
struct Rig {
    // Takes ownership of f and replaces its link and its clock. Both lambdas capture this, so a
    // Rig has to stay where it was built; moving one would leave the form calling into the old
    // object.
    explicit Rig(ZuActuningForm* f, PROTOCOL_TYPE vehicleType = PROTOCOL_FCS_FW)
        : form(f)
    {
        form->setProtocol(protocolOf(vehicleType));
        ZUFcsProtocolBase* protocol = protocolOf(vehicleType);
        // Stands in for the link: the request is built with the real protocol, its bytes are
        // appended to sent, and true tells the form it went out. A builder that gives no bytes
        // yields false and leaves no entry, so sent holds no empty arrays. The bytes are copied at
        // once because the buffer belongs to the builder.
        form->kit()->setSender([this, protocol](const MsgLooper::RequestBuilder& build) {
            uchar len = 0;
            const uchar* r = build(protocol, len);
            if (!r || len == 0) return false;
            sent << QByteArray(reinterpret_cast<const char*>(r), len);
            return true;
        });
        // Time moves only when a test changes clock. Limits such as 3001 ms of silence or a 1000
        // ms hold can therefore be hit to the millisecond without waiting.
        form->setClock([this] { return clock; });
    }
    // Sets the switch and then calls its handler directly, so the shown switch and the form's lock
    // state agree. This alone does not open the gate: standby telemetry is needed too, which the
    // "noTelemetry" rows of gate() show.
    void unlock()
    {
        if (auto* sw = form->findChild<SwitchControl*>(QStringLiteral("btnConfirmStandBy"))) sw->setOn(true);
        form->onSwtCtrlUIEnable(true);
    }
    // Unlocked, with fresh standby telemetry.
    void unlockInStandby()
    {
        unlock();
        form->setFCState(0x10);
    }
    // Filters the sent requests by their first byte, in sending order. The ids used below are 0xFC
    // for an upload, 0xFD for a download request, 0x33 for a test command and 0x2B for a parachute
    // command.
    QList<QByteArray> records(quint8 id) const
    {
        QList<QByteArray> out;
        for (const QByteArray& r : sent)
            if (quint8(r[0]) == id) out << r;
        return out;
    }
    // Hands a record to the form the way received data arrives: wrapped in a package that the kit
    // walks through. The kit decides whether the form was waiting for it, so a reply nobody asked
    // for can be tried as well.
    void reply(const QByteArray& rec)
    {
        const QByteArray p = paratest::packageWith(rec);
        form->kit()->walk(reinterpret_cast<const uchar*>(p.constData()), p.size());
    }
    std::unique_ptr<ZuActuningForm> form;
    QList<QByteArray> sent;
    // Milliseconds, starting well above zero so that ages and intervals measured backwards from
    // the first event stay positive.
    qint64 clock = 100000;
};

// The caller owns the result: a Rig takes it over, and the data functions delete theirs. "ail" and
// "elevon" build the same class and differ in the last flag. The parachute form takes no index,
// and an unknown kind gives null.
ZuActuningForm* makeForm(const QString& kind, int index)
{
    if (kind == "ail") return new ZuACActCHAILForm(nullptr, nullptr, index, true);
    if (kind == "elevon") return new ZuACActCHAILForm(nullptr, nullptr, index, false);
    if (kind == "flap") return new ZuACActCHFlapForm(nullptr, nullptr, index);
    if (kind == "htail") return new ZuACActCHHTailForm(nullptr, nullptr, index);
    if (kind == "pitch") return new ZuACActCHPitchForm(nullptr, nullptr, index);
    if (kind == "steer") return new ZuACActCHSteerWheelForm(nullptr, nullptr, index);
    if (kind == "yaw") return new ZuACActCHYawForm(nullptr, nullptr, index);
    if (kind == "throttle") return new ZuACActCHThrottleForm(QString(), nullptr, nullptr, index);
    if (kind == "vtail") return new ZuACActCHVTrailForm(nullptr, nullptr, index);
    if (kind == "prcht") return new ZuACActCHPrchtForm(nullptr, nullptr);
    return nullptr;
}

// The kinds the per-kind tables run over. "elevon" is known to makeForm but is not in this list,
// so those tables do not build it.
const char* const kKinds[] = { "ail", "flap", "htail", "pitch", "steer", "yaw", "throttle", "vtail", "prcht" };

// The index each kind is built on in the tables below.
int indexOf(const QString& kind)
{
    // The indexes decide the side as well as the channel: 1 is a right aileron, 7 a right flap, 3
    // a right V-tail. The last return is meant for "prcht", but a kind missing from the chain gets
    // 8 too, so a new kind needs its own line.
    if (kind == "ail") return 1;
    if (kind == "flap") return 7;
    if (kind == "htail") return 5;
    if (kind == "pitch") return 2;
    if (kind == "steer") return 9;
    if (kind == "yaw") return 3;
    if (kind == "throttle") return 4;
    if (kind == "vtail") return 3;
    return 8;
}

// The first test button of a form (null: none).
ZuMultiClickBtn* firstTest(ZuActuningForm* form)
{
    // Checked first because front() on an empty list is undefined. Callers treat null as "this
    // form has no test to click".
    if (form->member().tests.empty()) return nullptr;
    return form->findChild<ZuMultiClickBtn*>(QLatin1String(form->member().tests.front().button));
}

} // namespace

class TestChannelTuning : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The range of 800 to 2200 is what later numbers rest on: clampedRoundTrip expects a
        // received 700 to show as 800, and pictureSides expects 800 to stand at the end of the
        // slider's travel.
        QVERIFY(paratest::writeRangeConfig(
            m_dir.path(), "AssignControlForm", "ActuatorControl", "PWMMax", "2200", "800", "1")
                    .size());
        m_oldDir = QDir::currentPath();
        // The configuration is found through the current directory, so the change comes before the
        // registry is prepared and before any form is built. The old directory is kept for
        // cleanupTestCase.
        QDir::setCurrent(m_dir.path());
        paratest::prepareRegistry(PROTOCOL_FCS_FW);
        // A message box without an automatic answer would wait for a user and hang the run. Tests
        // that install their own answer put this one back when they leave.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    // Leaves the temporary directory before m_dir removes it; some platforms refuse to delete a
    // directory that is still the current one.
    void cleanupTestCase() { QDir::setCurrent(m_oldDir); }
    // Qt Test calls this before each test function and before each data row, so no row sees a
    // record, matrix or valid flag from the row before.
    void init() { registry().resetParas(PROTOCOL_FCS_FW); }

    // Each row names the kind, the output mode (1 for PWM, 2 for S.BUS), the zero-based index,
    // both keys and the parameter id. An empty key with id -1 says that the form does not serve
    // that channel.
    void keysAndIds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("recordKey");
        QTest::addColumn<QString>("matrixKey");
        QTest::addColumn<int>("id");
        const QString p = "Taluno.keldro.adjctrl.";
        // The key carries index + 1, so index 1 is PWM2. The ids in the PWM rows up to PWM9 are
        // 208 + index, here 209, but PWM11 and PWM12 are 225 + index, giving 235 and 236. The
        // S.BUS rows are 218 + index, so SBUS6 at index 5 is 223.
        QTest::newRow("ail PWM2") << "ail" << 1 << 1 << p + "ActuatorPWMInfo.PWM2" << p + "MatrixPWMInfo.PWM2" << 209;
        // "MatixSBUSInfo" is the spelling the forms really use for the S.BUS matrix key. It is a
        // lookup key, so changing the letters here or there alone breaks the match.
        QTest::newRow("ail SBUS6") << "ail" << 2 << 5 << p + "ActuatorSBUSInfo.SBUS6" << p + "MatixSBUSInfo.SBUS6"
                                   << 223;
        QTest::newRow("ail unknown 2") << "ail" << 1 << 2 << QString() << QString() << -1;
        QTest::newRow("flap PWM11") << "flap" << 1 << 10 << p + "ActuatorPWMInfo.PWM11" << p + "MatrixPWMInfo.PWM11"
                                    << 235;
        QTest::newRow("flap PWM12") << "flap" << 1 << 11 << p + "ActuatorPWMInfo.PWM12" << p + "MatrixPWMInfo.PWM12"
                                    << 236;
        // A channel can have a record and an id but no matrix: the record key is set and a
        // download goes out, while the matrix key is empty.
        QTest::newRow("flap SBUS12 no matrix")
            << "flap" << 2 << 11 << p + "ActuatorSBUSInfo.SBUS12" << QString() << 229;
        QTest::newRow("flap SBUS7") << "flap" << 2 << 6 << p + "ActuatorSBUSInfo.SBUS7" << p + "MatixSBUSInfo.SBUS7"
                                    << 224;
        QTest::newRow("throttle SBUS10") << "throttle" << 2 << 9 << p + "ActuatorSBUSInfo.SBUS10"
                                         << p + "MatixSBUSInfo.SBUS10" << 227;
        QTest::newRow("throttle unknown 1") << "throttle" << 1 << 1 << QString() << QString() << -1;
        QTest::newRow("yaw PWM4") << "yaw" << 1 << 3 << p + "ActuatorPWMInfo.PWM4" << p + "MatrixPWMInfo.PWM4" << 211;
        // The parachute form keeps to channel 9 whatever index it is given: index 0 here and index
        // 3 in the next row both end at number 9.
        QTest::newRow("prcht PWM") << "prcht" << 1 << 0 << p + "ActuatorPWMInfo.PWM9" << p + "MatrixPWMInfo.PWM9"
                                   << 216;
        QTest::newRow("prcht SBUS") << "prcht" << 2 << 3 << p + "ActuatorSBUSInfo.SBUS9" << p + "MatixSBUSInfo.SBUS9"
                                    << 226;
        QTest::newRow("vtail PWM7") << "vtail" << 1 << 6 << p + "ActuatorPWMInfo.PWM7" << p + "MatrixPWMInfo.PWM7"
                                    << 214;
    }
    // The form is built on its usual index, then switched to the row's mode and channel, so the
    // keys have to follow later changes and not just the constructor's arguments.
    void keysAndIds()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(int, index);
        Rig rig(makeForm(kind, indexOf(kind)));
        rig.form->setPWMSBUSModel(tdu1(mode));
        rig.form->setChannelIndex(index);
        QCOMPARE(rig.form->recordKey(), KV_FETCH(QString, recordKey));
        QCOMPARE(rig.form->matrixKey(), KV_FETCH(QString, matrixKey));
        QFETCH(int, id);
        QCOMPARE(rig.form->paraId(), id);
        rig.form->downloadPara();
        // With id -1 there is nothing to ask for, so downloadPara() must not send. Otherwise
        // exactly one request leaves, and it carries the same id that paraId() reports.
        if (id < 0) {
            QVERIFY(rig.sent.isEmpty());
        } else {
            QCOMPARE(rig.sent.size(), 1);
            QCOMPARE(paratest::parseRequest(rig.sent.last()).id, id);
        }
    }

    // The columns give the matrix element the rule should read (axis), its value, the record's
    // reverse byte, the tail layout and the firmware code. In the plain rows a coefficient above
    // zero means true, while zero and negative values mean false.
    void direction_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<int>("reverse");
        QTest::addColumn<bool>("isVTail");
        QTest::addColumn<bool>("hasHTail");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("direction");
        QTest::newRow("left ail +50") << "ail" << 0 << 0 << 50 << 0 << true << false << 30 << true;
        QTest::newRow("left ail -50") << "ail" << 0 << 0 << -50 << 0 << true << false << 30 << false;
        QTest::newRow("left ail 0") << "ail" << 0 << 0 << 0 << 0 << true << false << 30 << false;
        // Index 1 is the right aileron, whose result is inverted: +50 gives false. The inversion
        // is applied to the finished answer, so a zero coefficient turns from false into true.
        QTest::newRow("right ail +50 inverted") << "ail" << 1 << 0 << 50 << 0 << true << false << 30 << false;
        QTest::newRow("right ail 0 inverted") << "ail" << 1 << 0 << 0 << 0 << true << false << 30 << true;
        QTest::newRow("flap right never inverted") << "flap" << 7 << 5 << 50 << 0 << true << false << 30 << true;
        QTest::newRow("pitch +50") << "pitch" << 2 << 1 << 50 << 0 << true << false << 30 << true;
        QTest::newRow("yaw -50") << "yaw" << 3 << 2 << -50 << 0 << true << false << 30 << false;
        // With the reverse byte set the parachute's answer flips: +5 gives false and -5 gives
        // true.
        QTest::newRow("prcht +5 rev 1") << "prcht" << 8 << 4 << 5 << 1 << true << false << 30 << false;
        QTest::newRow("prcht -5 rev 1") << "prcht" << 8 << 4 << -5 << 1 << true << false << 30 << true;
        // The V-tail flips on the reverse byte as the parachute does, so -30 becomes true. The
        // next row changes nothing but the layout flag and expects false.
        QTest::newRow("vtail -30 rev 1") << "vtail" << 3 << 1 << -30 << 1 << true << false << 30 << true;
        QTest::newRow("tstrut -30 rev 1") << "vtail" << 3 << 1 << -30 << 1 << false << false << 30 << false;
        // The same coefficient at the same index gives opposite directions on firmware codes 42
        // and 30, so this rule depends on the version and not just on the matrix.
        QTest::newRow("tstrut htail 6 code 42") << "vtail" << 6 << 2 << 40 << 0 << false << true << 42 << false;
        QTest::newRow("tstrut htail 6 code 30") << "vtail" << 6 << 2 << 40 << 0 << false << true << 30 << true;
        // For this layout the side matters: a yaw coefficient of -40 gives false on index 3, the
        // right surface, and true on index 2, the left one.
        QTest::newRow("tstrut htail right yaw -40") << "vtail" << 3 << 2 << -40 << 0 << false << true << 30 << false;
        QTest::newRow("tstrut htail left yaw -40") << "vtail" << 2 << 2 << -40 << 0 << false << true << 30 << true;
    }
    void direction()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(int, axis);
        QFETCH(int, coefficient);
        QFETCH(int, firmware);
        QFETCH(bool, isVTail);
        QFETCH(bool, hasHTail);
        tVer ver { quint8(firmware), 1, 0, 0 };
        // The version lives in the shared instance and init() does not touch it, so each row sets
        // its own. The form takes it over in updateGNCVerType(), which therefore has to come after
        // this call.
        ZuKeldroInstance::instance()->setGNCVer(&ver);
        Rig rig(makeForm(kind, index));
        rig.form->updateGNCVerType();
        rig.form->setChannelIndex(index);
        auto* vtail = qobject_cast<ZuACActCHVTrailForm*>(rig.form.get());
        // The layout flags select the rule that is used, so they are set before the direction is
        // worked out below.
        if (vtail) vtail->setSurfaceType(isVTail, hasHTail);
        // Each coefficient has its own value, and every other one the opposite sign of the
        // coefficient the rule must read: a rule reading the wrong element gives the other direction.
        const int other = coefficient > 0 ? -1 : 1;
        int row[7];
        for (int i = 0; i < 7; ++i)
            row[i] = other * (11 + 3 * i);
        // For the row "left ail +50" this gives 50, -14, -17, -20, -23, -26, -29: a rule that
        // reads any element but the first sees a negative number and answers false. With a
        // coefficient of 0 the others are positive, so a wrong element would answer true.
        row[axis] = coefficient;
        storeMatrix(rig.form->matrixKey(), { row[0], row[1], row[2], row[3], row[4], row[5], row[6] });
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000, KV_FETCH(int, reverse)));
        // Works out the direction from the registry's matrix and record, so both must be stored
        // first. Storing alone does not change tuneDirection().
        rig.form->onUpdateActTuneDirBaseMatrixPara();
        QCOMPARE(rig.form->tuneDirection(), KV_FETCH(bool, direction));
        // A right tail surface shows the sizes of its yaw and pitch coefficients without their
        // sign; a left one leaves both boxes at 0. In the row "vtail -30 rev 1" the pitch box
        // shows 30 and the yaw box 17, the filler value of element 2.
        if (vtail && vtail->isRightSurface()) {
            QCOMPARE(vtail->form()->spinBoxMCRYaw->value(), std::abs(row[2]));
            QCOMPARE(vtail->form()->spinBoxMCRPitch->value(), std::abs(row[1]));
        } else if (vtail) {
            QCOMPARE(vtail->form()->spinBoxMCRYaw->value(), 0);
            QCOMPARE(vtail->form()->spinBoxMCRPitch->value(), 0);
        }
    }

    void abMapping()
    {
        // Direction set: A shows posMin, B posMax; the V-tail mirrors them.
        for (const char* kind : { "ail", "vtail" }) {
            Rig rig(makeForm(kind, 3));
            // The aileron is moved to index 0, the left side, and the V-tail stays on 3. No matrix
            // is applied here, so the direction keeps the value true it starts with.
            rig.form->setChannelIndex(kind == QLatin1String("ail") ? 0 : 3);
            storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
            // Pointing the form at the index it already has makes it load the registry's record
            // again. Many tests below use this to show a record they have just stored.
            rig.form->setChannelIndex(rig.form->channelIndex());
            auto* a = rig.form->findChild<QSpinBox*>("spinBoxAPos");
            auto* b = rig.form->findChild<QSpinBox*>("spinBoxBPos");
            // With posMax 2000 and posMin 1000 the aileron shows A = 1000 and B = 2000, while the
            // V-tail shows A = 2000 and B = 1000.
            const bool mirrored = kind == QLatin1String("vtail");
            QCOMPARE(a->value(), mirrored ? 2000 : 1000);
            QCOMPARE(b->value(), mirrored ? 1000 : 2000);
        }
    }

    // The two-sided rows fit degrees * (1 - 2 * (value - min) / (max - min)): 1500 in 800 to 2200
    // is half way, so the angle is 0. The one-sided rows run from the full angle at min down to 0
    // at max, without the factor 2.
    void angle_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("oneSided");
        QTest::addColumn<float>("degrees");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<float>("angle");
        QTest::newRow("0 of 100") << 0 << 0 << 100 << false << 35.f << true << 35.f;
        QTest::newRow("50 of 100") << 50 << 0 << 100 << false << 35.f << true << 0.f;
        QTest::newRow("100 of 100") << 100 << 0 << 100 << false << 35.f << true << -35.f;
        QTest::newRow("800 of 800-2200") << 800 << 800 << 2200 << false << 35.f << true << 35.f;
        QTest::newRow("1500 of 800-2200") << 1500 << 800 << 2200 << false << 35.f << true << 0.f;
        QTest::newRow("2200 of 800-2200") << 2200 << 800 << 2200 << false << 35.f << true << -35.f;
        QTest::newRow("flap min") << 800 << 800 << 2200 << true << 35.f << true << 35.f;
        QTest::newRow("flap max") << 2200 << 800 << 2200 << true << 35.f << true << 0.f;
        QTest::newRow("rudder min") << 0 << 0 << 100 << false << 60.f << true << 60.f;
        // A range without width would mean dividing by zero, so the function must report failure.
        QTest::newRow("max equals min") << 1500 << 1500 << 1500 << false << 35.f << false << 0.f;
    }
    void angle()
    {
        QFETCH(int, value);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, oneSided);
        QFETCH(float, degrees);
        float got = 0;
        QCOMPARE(ZuActuningForm::pictureAngle(value, min, max, oneSided, degrees, got), KV_FETCH(bool, ok));
        QFETCH(float, angle);
        // On failure nothing is said about the output, so the angle is compared for a real range
        // alone. The tolerance allows for float rounding.
        if (max > min) QVERIFY2(std::abs(got - angle) < 0.01f, qPrintable(QString::number(got)));
    }

    void pictureSides()
    {
        // A right-side aileron mirrors the left one; the reverse button flips both.
        Rig left(makeForm("ail", 0));
        Rig right(makeForm("ail", 1));
        for (Rig* r : { &left, &right }) {
            // The middle equals the low end of the range, so the picture stands at full
            // deflection: +35 degrees for the left aileron and -35 for the right one.
            storeRecord(r->form->recordKey(), record(2200, 800, 800));
            r->form->setChannelIndex(r->form->channelIndex());
        }
        QCOMPARE(left.form->lastAngle(), 35.f);
        QCOMPARE(right.form->lastAngle(), -35.f);
        left.form->onbtnReverseRangeClicked();
        QCOMPARE(left.form->lastAngle(), -35.f);
    }

    void testPayloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        for (const char* k : kKinds) {
            // These two kinds are left out because the test below looks for an 0x33 test record
            // with a code from the form's test list; the parachute's buttons send 0x2B commands,
            // which parachuteGuard covers.
            if (QLatin1String(k) == "throttle" || QLatin1String(k) == "prcht") continue;
            // The form is built just to read the code in its own member table. The test thus
            // proves that this code reaches the payload, not that the table holds the right one.
            ZuActuningForm* f = makeForm(k, indexOf(k));
            QTest::newRow(k) << QString(k) << f->member().tests.front().code;
            delete f;
        }
    }
    void testPayloads()
    {
        QFETCH(QString, kind);
        Rig rig(makeForm(kind, indexOf(kind)));
        // Applying the layout several times must not connect the button several times. If each
        // call added a connection, the one click below would send more than the single record
        // expected.
        for (int i = 0; i < 5; ++i) {
            if (auto* ail = qobject_cast<ZuACActCHAILForm*>(rig.form.get())) ail->setSurfaceType(true, false);
            if (auto* vt = qobject_cast<ZuACActCHVTrailForm*>(rig.form.get())) vt->setSurfaceType(true, false);
        }
        rig.unlockInStandby();
        ZuMultiClickBtn* b = firstTest(rig.form.get());
        QVERIFY(b);
        // Emits the button's own signal, so the path from the connection to the finished request
        // is tested and not just the handler.
        emit b->onMultiClickEvent();
        const QList<QByteArray> tests = rig.records(0x33);
        QCOMPARE(tests.size(), 1);
        const QByteArray t = tests.first();
        QCOMPARE(quint8(t[0]), quint8(0x33));
        QCOMPARE(quint8(t[1]), quint8(0x14));
        // Drops the two leading bytes checked above, so the offsets below count from the start of
        // the payload. The code sits at 6; bytes 7 and 8 are fixed at B8 0B, which is 3000 when
        // read low byte first.
        const QByteArray payload = t.mid(2);
        QCOMPARE(int(payload[0]), 1);
        QCOMPARE(int(payload[6]), KV_FETCH(int, code));
        QCOMPARE(quint8(payload[7]), quint8(0xB8));
        QCOMPARE(quint8(payload[8]), quint8(0x0B));
    }

    // Every output-moving gesture on every form: nothing leaves while the gate is shut, and one
    // message tells why.
    void gate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("sends");
        // The names are more than labels: gate() compares these strings to decide what to do. A
        // name it does not recognise would leave the gate open and fail, since every name but
        // "open" expects nothing to be sent. With nine kinds the eleven states make 99 rows.
        const char* states[]
            = { "locked", "noTelemetry", "mode 0x20", "standby 3001 ms old", "mode 0x20, standby again",
                  "silent 3001 ms, standby again", "hidden", "repointed", "batch", "lockOutputs", "open" };
        for (const char* k : kKinds)
            for (const char* s : states)
                QTest::newRow(qPrintable(QString("%1 %2").arg(k, s)))
                    << QString(k) << QString(s) << (QLatin1String(s) == "open");
    }
    void gate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, state);
        QFETCH(bool, sends);
        const quint8 guard[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
        // The parachute form sends no command without a guard code. Setting one leaves the gate as
        // the only thing that can stop it, so a missing command is not credited to the wrong
        // check.
        ZUFcsProtocolBase::setDefaultGuardCode(guard);
        Rig rig(makeForm(kind, indexOf(kind)));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        // Loads the stored record while the form is still locked. The order matters: pointing a
        // form at a channel takes its unlock away, which is what the state "repointed" tests
        // later.
        rig.form->setChannelIndex(rig.form->channelIndex());
        // A hidden form keeps its gate shut, so it has to be shown before the other conditions can
        // be tested one at a time.
        rig.form->show();
        if (state != "locked") rig.unlock();
        // Standby is reported first in all rows but one, so the following lines each take away a
        // single condition from a form that was ready to send.
        if (state != "noTelemetry") rig.form->setFCState(0x10);
        if (state == "mode 0x20") rig.form->setFCState(0x20);
        // Only the clock moves; no new report arrives. The form has to notice the age of its last
        // standby report by itself when the drag starts.
        if (state == "standby 3001 ms old") rig.clock += 3001;
        // Standby comes back: the unlock it had does not.
        if (state == "mode 0x20, standby again") {
            rig.form->setFCState(0x20);
            rig.form->setFCState(0x10);
        }
        if (state == "silent 3001 ms, standby again") {
            // The silence is followed by a fresh report, so at the time of the drag the telemetry
            // is good again. The gate must stay shut all the same, because the unlock belonged to
            // the time before the gap.
            rig.clock += 3001;
            rig.form->setFCState(0x10);
        }
        if (state.endsWith("standby again")) {
            // Locked with its switch off, as after a lost link.
            auto* sw = rig.form->findChild<SwitchControl*>(QStringLiteral("btnConfirmStandBy"));
            QVERIFY(sw && !sw->isOn());
            QVERIFY(!rig.form->live()->isUnlocked());
        }
        if (state == "hidden") rig.form->hide();
        // The same index again: even a re-point that changes nothing must take the unlock away.
        if (state == "repointed") rig.form->setChannelIndex(rig.form->channelIndex());
        if (state == "batch") rig.form->setDownUpBtnEnabled(false);
        if (state == "lockOutputs") rig.form->lockOutputs();
        // Forgets what setting up the state has sent, so the counts below belong to the gestures
        // alone.
        rig.sent.clear();
        paratest::BoxCatcher boxes;
        // A drag of three values.
        auto* slider = rig.form->findChild<QAbstractSlider*>(QLatin1String(rig.form->member().slider));
        QVERIFY(slider);
        // The three values are 150 ms apart, longer than the 100 ms upload tick, so an open gate
        // sends each of them. The tick before the release pushes out a value that might still be
        // waiting.
        rig.form->onSliderPressed();
        for (int v : { 1600, 1650, 1700 }) {
            rig.form->onSliderValue(v);
            rig.clock += 150;
        }
        rig.form->live()->tick();
        rig.form->onSliderReleased();
        const int uploads = rig.records(0xFC).size();
        // Taken before the test click, because that click is a gesture of its own and may bring a
        // second box.
        const int messagesAfterDrag = boxes.texts.size();
        // A test double click.
        if (ZuMultiClickBtn* b = firstTest(rig.form.get())) emit b->onMultiClickEvent();
        // Surface tests go out as 0x33 and parachute commands as 0x2B; adding both lets one
        // expression serve all kinds.
        const int commands = rig.records(0x33).size() + rig.records(0x2B).size();
        if (sends) {
            QCOMPARE(uploads, 3);
            // The last upload must carry the last dragged value. The throttle's live position is
            // posMin at offset 4, the other kinds move posMid at offset 2.
            QCOMPARE(u16(paratest::parseRequest(rig.records(0xFC).last()).bytes, kind == "throttle" ? 4 : 2), 1700);
            QCOMPARE(commands, firstTest(rig.form.get()) ? 1 : 0);
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        } else {
            QCOMPARE(uploads, 0);
            QCOMPARE(commands, 0);
            // A shut gate says so once per gesture, not once per value.
            QCOMPARE(messagesAfterDrag, 1);
            // One box for the drag and at most one for the test click; a form without tests stays
            // at one.
            QVERIFY(boxes.texts.size() <= 2);
            QVERIFY(!rig.form->live()->gateOpen());
        }
        ZUFcsProtocolBase::clearDefaultGuardCode();
    }

    // Standby gone stale (no report for 3001 ms) on an unlocked form, before the standby watch
    // has run: a drag or a test double click locks the form and lets go of the output (switch
    // off, slider and tests disabled) before the box says why, and sends nothing.
    void staleStandbyLocksBeforeBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("test");
        for (const char* k : kKinds) {
            QTest::newRow(qPrintable(QString("%1 drag").arg(k))) << QString(k) << false;
            ZuActuningForm* f = makeForm(k, indexOf(k));
            // A kind without test buttons gets just the drag row, since there would be nothing to
            // click.
            if (!f->member().tests.empty()) QTest::newRow(qPrintable(QString("%1 test").arg(k))) << QString(k) << true;
            delete f;
        }
    }
    void staleStandbyLocksBeforeBox()
    {
        QFETCH(QString, kind);
        QFETCH(bool, test);
        const quint8 guard[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
        ZUFcsProtocolBase::setDefaultGuardCode(guard);
        // A scope guard rather than a call at the end: a failing QVERIFY returns early, and the
        // guard code must not stay set for the tests that follow.
        const auto clearGuard = qScopeGuard([] { ZUFcsProtocolBase::clearDefaultGuardCode(); });
        Rig rig(makeForm(kind, indexOf(kind)));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(rig.form->channelIndex());
        rig.form->show();
        rig.unlockInStandby();
        auto* sw = rig.form->findChild<SwitchControl*>(QStringLiteral("btnConfirmStandBy"));
        auto* slider = rig.form->findChild<QAbstractSlider*>(QLatin1String(rig.form->member().slider));
        QVERIFY(sw && sw->isOn() && slider && slider->isEnabled());
        // Null in the drag rows, which is why the check below and the snapshot in the handler both
        // allow for it.
        ZuMultiClickBtn* button = test ? firstTest(rig.form.get()) : nullptr;
        QVERIFY(!test || (button && button->isEnabled()));
        // Neither tick() nor setFCState() is called after this step, so the form still looks
        // unlocked and has to find the stale report during the gesture itself.
        rig.clock += 3001;
        rig.sent.clear();
        // A snapshot taken while the box is open. Once the gesture has returned, the form would
        // look locked whichever came first; only the state at this moment shows that the outputs
        // were let go before the user was kept waiting.
        struct AtBox {
            QString text;
            bool unlocked, switchOn, sliderEnabled, testEnabled;
        };
        QList<AtBox> boxes;
        // The handler records the state before it clicks OK, so the values are those the user
        // would see beside the open box. It refers to locals of this function and must not outlive
        // them.
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            boxes << AtBox { box.textLabel()->text(), rig.form->live()->isUnlocked(), sw->isOn(), slider->isEnabled(),
                button && button->isEnabled() };
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
        // Declared after the locals the handler refers to, so it is destroyed first and the
        // default answer is back before they go away.
        const auto answerOk = qScopeGuard(
            [] { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); });
        if (test) {
            emit button->onMultiClickEvent();
        } else {
            // Press, value and release make one gesture, so all three together may open just one
            // box.
            rig.form->onSliderPressed();
            rig.form->onSliderValue(1600);
            rig.form->onSliderReleased();
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("MsgNeedConfirmFCWaitMode"));
        QVERIFY(!boxes.first().unlocked);
        QVERIFY(!boxes.first().switchOn);
        QVERIFY(!boxes.first().sliderEnabled);
        QVERIFY(!boxes.first().testEnabled);
        QVERIFY(rig.sent.isEmpty());
    }

    // A drag with the mouse while the controller is not in standby, as the user makes it: the
    // message box that says why takes the button's release. Nothing is sent, the slider and the
    // control box stay at the value the output holds, and after a mode change the next refused
    // drag says why again.
    void refusedMouseDrag_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* k : kKinds)
            QTest::newRow(k) << QString(k);
    }
    void refusedMouseDrag()
    {
        QFETCH(QString, kind);
        Rig rig(makeForm(kind, indexOf(kind)));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(rig.form->channelIndex());
        rig.form->show();
        // The mouse events below go through the window, which must be on screen before they can
        // reach the slider.
        QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));
        // Unlocked while the controller is active (leaving standby would lock the form).
        rig.form->setFCState(0x20);
        // unlock() and not unlockInStandby(): a standby report would open the gate, and this test
        // needs an enabled slider behind a shut gate.
        rig.unlock();
        auto* slider = rig.form->findChild<QSlider*>(QLatin1String(rig.form->member().slider));
        QVERIFY(slider && slider->isEnabled() && slider->isVisible());
        auto* ctrl = rig.form->findChild<QSpinBox*>(QStringLiteral("spinBoxCtrlValue"));
        // The position the output holds, from the stored record: the middle of 1500, or the
        // minimum of 1000 on the throttle. Slider and control box must be back here after each
        // refused drag.
        const int held = slider->value();
        // Events are sent to the window and not straight to the slider, so Qt decides which widget
        // receives them, also while a modal box is open.
        QWindow* window = rig.form->windowHandle();
        QPoint last;
        bool boxTookRelease = false;
        QStringList texts;
        // Its destructor restores the default answer on every way out of the function, including a
        // failed check. It is declared after window, last and texts, so the handler is replaced
        // before the objects it refers to are gone.
        struct AnswerOk {
            ~AnswerOk() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
        } answerOkAfter;
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            texts << box.textLabel()->text();
            // The release arrives while the box is open, so the slider does not get it through the
            // normal path. The form has to end the drag itself, or the slider would stay pressed
            // after the box has closed.
            QTest::mouseRelease(window, Qt::LeftButton, {}, last);
            boxTookRelease = true;
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
        auto drag = [&] {
            // QSlider's own initStyleOption() is protected, so the option is filled by hand. The
            // style needs it to tell where the handle is drawn.
            QStyleOptionSlider opt;
            opt.initFrom(slider);
            opt.subControls = QStyle::SC_All;
            opt.orientation = slider->orientation();
            if (opt.orientation == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
            opt.minimum = slider->minimum();
            opt.maximum = slider->maximum();
            opt.sliderPosition = opt.sliderValue = slider->value();
            opt.singleStep = slider->singleStep();
            opt.pageStep = slider->pageStep();
            // Follows QSlider's rule for which end holds the minimum: a horizontal slider is
            // turned by an inverted appearance or by right-to-left layout but not by both, and a
            // vertical one counts from the bottom unless inverted. A wrong flag would put the
            // press on the groove instead of the handle.
            opt.upsideDown = slider->orientation() == Qt::Horizontal
                ? slider->invertedAppearance() != (slider->layoutDirection() == Qt::RightToLeft)
                : !slider->invertedAppearance();
            const QRect handle
                = slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
            // The form is the top-level widget here, so its coordinates are also those of the
            // window that gets the events.
            const QPoint from = slider->mapTo(rig.form.get(), handle.center());
            // Four steps of 15 pixels, 60 in all, to the right or upwards. Screen y grows
            // downwards, hence the minus sign.
            const QPoint step = slider->orientation() == Qt::Horizontal ? QPoint(15, 0) : QPoint(0, -15);
            boxTookRelease = false;
            last = from;
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            for (int i = 1; i <= 4; ++i) {
                last = from + step * i;
                QTest::mouseMove(window, last);
            }
            // The handler has already released the button when a box came up. A second release
            // would not match any press, so it is sent only when no box appeared.
            if (!boxTookRelease) QTest::mouseRelease(window, Qt::LeftButton, {}, last);
        };
        drag();
        QVERIFY(boxTookRelease);
        QCOMPARE(texts, QStringList { "MsgNeedConfirmFCWaitMode" });
        QCOMPARE(slider->value(), held);
        QVERIFY(!slider->isSliderDown());
        if (ctrl) QCOMPARE(ctrl->value(), held);
        // Another mode that is not standby. The form has already given its reason once, and the
        // mode change must make it say so again at the next drag instead of refusing in silence.
        rig.form->setFCState(0x30);
        drag();
        QCOMPARE(texts, QStringList({ "MsgNeedConfirmFCWaitMode", "MsgNeedConfirmFCWaitMode" }));
        QCOMPARE(slider->value(), held);
        QVERIFY(rig.records(0xFC).isEmpty());
    }

    void liveNeedsSyncedRecord()
    {
        // In standby and unlocked, a drag over a record never synced sends nothing and says so
        // once.
        Rig rig(makeForm("ail", 4));
        // Nothing has been stored since init() reset the registry, so this channel's record is not
        // valid although the form is unlocked and in standby.
        rig.form->setChannelIndex(4);
        rig.unlockInStandby();
        paratest::BoxCatcher boxes;
        rig.form->onSliderPressed();
        // An upload sends the whole record, not just the dragged value. Without a record read
        // before, the other fields would be unknown, so all three values are refused, with one box
        // for the whole drag.
        for (int v : { 1500, 1600, 1700 }) {
            rig.form->onSliderValue(v);
            rig.clock += 150;
        }
        QVERIFY(rig.records(0xFC).isEmpty());
        QCOMPARE(boxes.texts.size(), 1);
    }

    void batchKeepsLocked()
    {
        Rig rig(makeForm("pitch", 2));
        // Switching the transfer buttons off marks a running batch. It must win even over a later
        // unlock in standby, so the unlock is tried after it and not before.
        rig.form->setDownUpBtnEnabled(false);
        rig.unlockInStandby();
        QVERIFY(!rig.form->live()->gateOpen());
        rig.form->setDownUpBtnEnabled(true);
        rig.unlockInStandby();
        QVERIFY(rig.form->live()->gateOpen());
    }

    void lockDisablesOutputs()
    {
        Rig rig(makeForm("prcht", 8));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(8);
        // Comes after setChannelIndex(), which would lock the form again. The two checks that
        // follow prove that both widgets were enabled, so it is lockOutputs() that disables them.
        rig.unlockInStandby();
        auto* open = rig.form->findChild<QWidget*>("btnTCOpenPrcht");
        auto* slider = rig.form->findChild<QWidget*>("hSliderCtrlValue");
        QVERIFY(open->isEnabled());
        QVERIFY(slider->isEnabled());
        rig.form->lockOutputs();
        QVERIFY(!open->isEnabled());
        QVERIFY(!slider->isEnabled());
        QVERIFY(!rig.form->findChild<SwitchControl*>("btnConfirmStandBy")->isOn());
    }

    void parachuteGuard()
    {
        // Without a configured guard code nothing leaves, a warning is logged and the user told;
        // no log line carries the code.
        ZUFcsProtocolBase::clearDefaultGuardCode();
        Rig rig(makeForm("prcht", 8));
        rig.unlockInStandby();
        paratest::BoxCatcher boxes;
        // The gate is open here, so the missing guard code is the only reason left for sending
        // nothing; the user gets one box.
        emit rig.form->findChild<ZuMultiClickBtn*>("btnTCOpenPrcht")->onMultiClickEvent();
        QVERIFY(rig.records(0x2B).isEmpty());
        QCOMPARE(boxes.texts.size(), 1);
        // Eight different bytes in a row, so finding the whole sequence in the command cannot be a
        // chance match with other fields.
        const quint8 guard[8] = { 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x61 };
        ZUFcsProtocolBase::setDefaultGuardCode(guard);
        emit rig.form->findChild<ZuMultiClickBtn*>("btnTCClosePrcht")->onMultiClickEvent();
        QCOMPARE(rig.records(0x2B).size(), 1);
        QVERIFY(rig.records(0x2B).first().contains(QByteArray(reinterpret_cast<const char*>(guard), 8)));
        // Still the box from the first click: the command that went out brought no message of its
        // own.
        QCOMPARE(boxes.texts.size(), 1);
        ZUFcsProtocolBase::clearDefaultGuardCode();
    }

    void unreadChannelShowsNoValue_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : kKinds)
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void unreadChannelShowsNoValue()
    {
        // Before a read no box, slider or value text shows a number; the reply shows them all.
        QFETCH(QString, kind);
        Rig rig(makeForm(kind, indexOf(kind)));
        const ZuTuneMember& m = rig.form->member();
        std::vector<QSpinBox*> boxes;
        // A null name means that the form has no such box. Boxes that are named must exist, which
        // the QVERIFY in the loop below checks.
        for (const char* name : { m.aBox, m.midBox, m.bBox, m.unloadBox, "spinBoxCtrlValue" })
            if (name) boxes.push_back(rig.form->findChild<QSpinBox*>(QLatin1String(name)));
        auto* slider = rig.form->findChild<QAbstractSlider*>(QLatin1String(m.slider));
        QVERIFY(slider);
        // Both ways to an unread channel are covered. Each pass also unlocks the form in standby,
        // because an open form must still not offer a slider whose position nobody knows.
        for (int pass = 0; pass < 2; ++pass) {
            // The form as built, then re-pointed at the channel.
            if (pass == 1) rig.form->setChannelIndex(indexOf(kind));
            rig.unlockInStandby();
            for (QSpinBox* b : boxes) {
                QVERIFY(b);
                QVERIFY2(b->cleanText().isEmpty(), qPrintable(b->objectName() + ": " + b->text()));
            }
            QVERIFY(!slider->isEnabled());
        }
        rig.form->downloadPara();
        // Exactly one request in all: building, re-pointing and unlocking the form have sent
        // nothing by themselves.
        QCOMPARE(rig.sent.size(), 1);
        rig.reply(paratest::downloadReply(PROTOCOL_FCS_FW, rig.form->paraId(), record(2000, 1400, 1100)));
        QVERIFY(registry().isParaValid(rig.form->recordKey()));
        for (QSpinBox* b : boxes) {
            QVERIFY2(!b->cleanText().isEmpty(), qPrintable(b->objectName()));
            // The text has to be the number itself. While a channel is unread the box shows no
            // text although value() still returns something, so checking value() alone would not
            // prove it.
            QCOMPARE(b->cleanText(), QString::number(b->value()));
        }
        // The slider and the control box show the live position: the middle, or the throttle's minimum.
        const int live = m.live == ZuTuneMember::LiveA ? 1100 : 1400;
        if (m.midBox) QCOMPARE(rig.form->findChild<QSpinBox*>(QLatin1String(m.midBox))->value(), 1400);
        QVERIFY(slider->isEnabled());
        QCOMPARE(slider->value(), live);
    }

    void showingIsNotSyncing()
    {
        // Loading a channel shows the registry's record; its bytes and valid flag stay.
        Rig rig(makeForm("pitch", 2));
        const QString key = rig.form->recordKey();
        const QByteArray bytes = record(2000, 1400, 1000);
        storeRecord(key, bytes);
        // storeRecord() leaves the entry valid, so the flag is cleared afterwards. The registry
        // then holds real bytes that do not count as read.
        registry().setParaValid(key, false);
        rig.form->setChannelIndex(2);
        // Not read: the page copy holds the bytes, the box shows no value.
        QCOMPARE(rig.form->kit()->pageCopy(0), bytes);
        QVERIFY(rig.form->findChild<QSpinBox*>("spinBoxMidPos")->cleanText().isEmpty());
        QVERIFY(!registry().isParaValid(key));
        // A channel record has nine bytes: three 16-bit positions, the reverse byte and one more
        // 16-bit value.
        QByteArray now(9, '\0');
        QVERIFY(registry().copyParaData(key, reinterpret_cast<uchar*>(now.data()), 9));
        QCOMPARE(now, bytes);
        // Upload stays refused until the entry is valid.
        paratest::BoxCatcher boxes;
        // The bytes are all there, but an upload depends on the valid flag. It is refused with one
        // box, and no 0xFC request leaves.
        rig.form->onUploadClicked();
        QVERIFY(rig.records(0xFC).isEmpty());
        QCOMPARE(boxes.texts.size(), 1);
    }

    void staleCopyAfterLostDownload()
    {
        // The shown copy follows the registry when the form is shown again, also when its own
        // download got no reply.
        Rig rig(makeForm("yaw", 3));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(3);
        // This request gets no answer. The registry then changes behind the form's back, and the
        // open request must not keep show() from loading the new record: the middle goes from 1500
        // to 1600.
        rig.form->downloadPara();
        storeRecord(rig.form->recordKey(), record(2100, 1600, 900));
        rig.form->show();
        QCOMPARE(rig.form->findChild<QSpinBox*>("spinBoxMidPos")->value(), 1600);
    }

    void sharedChannelTakesOnlyItsReply()
    {
        // The elevator and a hidden left V-tail form both address PWM3: only the one that asked
        // stores the reply.
        Rig pitch(makeForm("pitch", 2));
        Rig vtail(makeForm("vtail", 2));
        // Index 2 is PWM3 with id 210 for both forms, so a reply carries nothing that tells them
        // apart.
        pitch.form->setChannelIndex(2);
        vtail.form->setChannelIndex(2);
        pitch.form->downloadPara();
        const QByteArray reply = paratest::downloadReply(PROTOCOL_FCS_FW, 210, record(2000, 1300, 1000));
        // The form that did not ask is given the reply first and must leave the registry alone. If
        // it took it, the entry would be valid before the asking form had seen its answer.
        vtail.reply(reply);
        QVERIFY(!registry().isParaValid(pitch.form->recordKey()));
        pitch.reply(reply);
        QVERIFY(registry().isParaValid(pitch.form->recordKey()));
        QCOMPARE(pitch.form->findChild<QSpinBox*>("spinBoxMidPos")->value(), 1300);
        // A late duplicate is no longer taken.
        storeRecord(pitch.form->recordKey(), record(2000, 1350, 1000));
        // The request was settled by the first copy of this reply. If the duplicate were accepted,
        // the middle would fall back from 1350 to 1300 and newer data would be lost.
        pitch.reply(reply);
        QByteArray now(9, '\0');
        registry().copyParaData(pitch.form->recordKey(), reinterpret_cast<uchar*>(now.data()), 9);
        QCOMPARE(u16(now, 2), 1350);
    }

    void clampedRoundTrip()
    {
        // A received value the boxes clamp travels back unchanged unless the user edits it.
        Rig rig(makeForm("ail", 0));
        rig.form->setChannelIndex(0);
        rig.form->downloadPara();
        // All three positions lie outside 800 to 2200. The boxes can show the limits at most, so
        // the true numbers survive only in the page copy.
        const QByteArray received = record(2500, 700, 600, 1, 3000);
        rig.reply(paratest::downloadReply(PROTOCOL_FCS_FW, 208, received));
        QCOMPARE(rig.form->findChild<QSpinBox*>("spinBoxMidPos")->value(), 800);
        rig.form->onUploadClicked();
        // The middle box shows 800, yet the upload must carry 700. Sending what the boxes show
        // would change a controller setting the user never touched.
        QCOMPARE(paratest::parseRequest(rig.records(0xFC).last()).bytes, received);
        // Editing the middle box sends the edited value, the other ends stay as received.
        rig.reply(paratest::uploadAck(PROTOCOL_FCS_FW, 208, 0));
        // The acknowledgement above has settled the first upload, so a second one can start. The
        // edit changes the middle alone: 2500 and 600 still travel as they were received.
        rig.form->findChild<QSpinBox*>("spinBoxMidPos")->setValue(1500);
        rig.form->onUploadClicked();
        const QByteArray sent = paratest::parseRequest(rig.records(0xFC).last()).bytes;
        QCOMPARE(u16(sent, 2), 1500);
        QCOMPARE(u16(sent, 0), 2500);
        QCOMPARE(u16(sent, 4), 600);
    }

    // The middle is worked out from the two end boxes as a whole number: 1900 and 1100 give 1500,
    // and 1901 and 1100 give 3001 / 2, also 1500. When the direction is false the ends change
    // places, so posMax carries 1100 and posMin 1900.
    void throttleUpload_data()
    {
        QTest::addColumn<bool>("direction");
        QTest::addColumn<int>("maxBox");
        QTest::addColumn<int>("posMax");
        QTest::addColumn<int>("posMid");
        QTest::addColumn<int>("posMin");
        QTest::newRow("1900/1100") << true << 1900 << 1900 << 1500 << 1100;
        QTest::newRow("1901/1100") << true << 1901 << 1901 << 1500 << 1100;
        QTest::newRow("direction false") << false << 1900 << 1100 << 1500 << 1900;
    }
    void throttleUpload()
    {
        QFETCH(bool, direction);
        Rig rig(makeForm("throttle", 4));
        const QString key = rig.form->recordKey();
        storeRecord(key, record(2000, 1500, 1000, 0, 950));
        if (!direction) {
            // The throttle reads element 3 of its matrix row; a negative value there turns the
            // direction to false.
            storeMatrix(rig.form->matrixKey(), { 0, 0, 0, -10, 0, 0, 0 });
            rig.form->onUpdateActTuneDirBaseMatrixPara();
        }
        QCOMPARE(rig.form->tuneDirection(), direction);
        rig.form->setChannelIndex(4);
        rig.form->downloadPara();
        // The upload needs a record that was read, so the download is answered first. The fifth
        // value, 950, differs from the 900 typed below, which shows that the flameout box really
        // reaches offset 7.
        rig.reply(paratest::downloadReply(PROTOCOL_FCS_FW, 212, record(2000, 1500, 1000, 0, 950)));
        auto* t = qobject_cast<ZuACActCHThrottleForm*>(rig.form.get());
        t->form()->spinBoxSetMaxTHR->setValue(KV_FETCH(int, maxBox));
        t->form()->spinBoxMinTHR->setValue(1100);
        t->form()->spinBoxFlameout->setValue(900);
        rig.form->onUploadClicked();
        const QByteArray sent = paratest::parseRequest(rig.records(0xFC).last()).bytes;
        QCOMPARE(u16(sent, 0), KV_FETCH(int, posMax));
        QCOMPARE(u16(sent, 2), KV_FETCH(int, posMid));
        QCOMPARE(u16(sent, 4), KV_FETCH(int, posMin));
        QCOMPARE(u16(sent, 7), 900);
    }

    void throttleEngineMode()
    {
        Rig rig(makeForm("throttle", 4));
        auto* t = qobject_cast<ZuACActCHThrottleForm*>(rig.form.get());
        // Children of a window that is not shown report isVisible() as false whatever their own
        // setting, so the checks below mean something only after show().
        t->show();
        QVERIFY(t->engineMode());
        QVERIFY(!t->form()->spinBoxFlameout->isVisible());
        // The form starts in engine mode without the flameout box. The button leaves that mode,
        // which brings the box up and changes the caption of the minimum button.
        t->onbtnSwtEngineClicked();
        QVERIFY(t->form()->spinBoxFlameout->isVisible());
        QCOMPARE(
            t->form()->btnSetMinTHR->text(), QCoreApplication::translate("ZuACActCHThrottleForm", "LabSetIdleTHR"));
    }

    void dragIsPaced()
    {
        // A drag sends at most one upload per 100 ms tick and ends on the last value.
        Rig rig(makeForm("ail", 0));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(0);
        rig.unlockInStandby();
        rig.form->onSliderPressed();
        QList<qint64> at;
        // 21 values, 20 ms apart, cover 400 ms. With 100 ms between uploads that makes at most
        // five, and the closing tick can add one more, hence the limit of 6 below.
        for (int v = 1500; v <= 1600; v += 5) {
            const int before = rig.records(0xFC).size();
            rig.form->onSliderValue(v);
            // Called after each value, far more often than a real timer would. The spacing must
            // come from the form's clock and not from the number of calls.
            rig.form->live()->tick();
            if (rig.records(0xFC).size() > before) at << rig.clock;
            rig.clock += 20;
        }
        rig.clock += 100;
        rig.form->live()->tick();
        // Added whether or not the last tick has sent anything, so the loop below stops before
        // this entry and checks real uploads only.
        at << rig.clock;
        for (int i = 1; i < at.size() - 1; ++i)
            QVERIFY(at[i] - at[i - 1] >= 100);
        QCOMPARE(u16(paratest::parseRequest(rig.records(0xFC).last()).bytes, 2), 1600);
        QVERIFY(rig.records(0xFC).size() <= 6);
    }

    // A drag whose uploads the controller lost or refused, the slider still held or let go of
    // less than a second before: once they are settled the slider and its value box show what
    // the controller holds.
    void heldSliderShowsSettledRecord_data()
    {
        // values are the dragged positions and acks the results that come back, where 0 means
        // accepted. shown is where slider and control box must end up.
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<int>>("acks");
        QTest::addColumn<int>("readBack"); // the middle read back; -1: no read
        QTest::addColumn<bool>("released");
        QTest::addColumn<int>("shown");
        // Two uploads are acknowledged, yet the record read back has 1510 in the middle. The form
        // must go by the record, not by the last value it sent.
        QTest::newRow("last lost, held") << QList<int> { 1510, 1520 } << QList<int> { 0, 0 } << 1510 << false << 1510;
        QTest::newRow("last lost, released")
            << QList<int> { 1510, 1520 } << QList<int> { 0, 0 } << 1510 << true << 1510;
        QTest::newRow("last refused, held")
            << QList<int> { 1510, 1520 } << QList<int> { 0, 1 } << 1510 << false << 1510;
        // When the single upload is refused nothing was changed, so the form returns to 1500 from
        // the stored record without a read.
        QTest::newRow("only one refused, held") << QList<int> { 1510 } << QList<int> { 1 } << -1 << false << 1500;
        QTest::newRow("only one refused, released") << QList<int> { 1510 } << QList<int> { 1 } << -1 << true << 1500;
    }
    void heldSliderShowsSettledRecord()
    {
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, acks);
        QFETCH(int, readBack);
        QFETCH(bool, released);
        QFETCH(int, shown);
        Rig rig(makeForm("ail", 0));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(0);
        rig.unlockInStandby();
        auto* slider = rig.form->findChild<QAbstractSlider*>(QLatin1String(rig.form->member().slider));
        auto* ctrl = rig.form->findChild<QSpinBox*>(QStringLiteral("spinBoxCtrlValue"));
        QVERIFY(slider && ctrl);
        paratest::BoxCatcher boxes;
        rig.form->onSliderPressed();
        for (int v : values) {
            // Goes through the slider's own signal rather than the handler, so the slider really
            // stands at the dragged value and has something to move back from.
            slider->setValue(v);
            rig.clock += 100;
        }
        QCOMPARE(rig.records(0xFC).size(), values.size());
        // Steps of 100 ms give each value its own upload. With nothing waiting, a later change of
        // the slider can only come from the replies.
        QVERIFY(!rig.form->live()->hasPending());
        if (released) {
            rig.form->onSliderReleased();
            // Half of the 1000 ms hold, so the slider still counts as held in the released rows
            // too.
            rig.clock += 500;
        }
        QVERIFY(rig.form->sliderHeld());
        const int id = paratest::parseRequest(rig.records(0xFC).first()).id;
        for (int a : acks)
            rig.reply(paratest::uploadAck(PROTOCOL_FCS_FW, id, quint8(a)));
        if (readBack >= 0) {
            // The form asks by itself: after the last acknowledgement of several uploads the
            // newest request is a download.
            QCOMPARE(rig.sent.last().at(0), char(0xFD));
            rig.reply(paratest::downloadReply(PROTOCOL_FCS_FW, id, record(2000, readBack, 1000)));
        }
        QCOMPARE(rig.form->kit()->state(0), PARA_TRANS_IDLE);
        // Still held after the correction, which shows that the slider was moved because the
        // uploads were settled and not because the hold had run out.
        QVERIFY(rig.form->sliderHeld());
        QCOMPARE(slider->value(), shown);
        QCOMPARE(ctrl->value(), shown);
    }

    void refusedLastLiveUpload()
    {
        // The acknowledgements of a drag name only the record: they settle nothing while others
        // are in flight, and after the last (a refusal) the record read back is what the
        // registry holds.
        Rig rig(makeForm("ail", 0));
        const QString key = rig.form->recordKey();
        storeRecord(key, record(2000, 1500, 1000));
        rig.form->setChannelIndex(0);
        rig.unlockInStandby();
        rig.form->onSliderPressed();
        for (int v : { 1510, 1520, 1530 }) {
            rig.form->onSliderValue(v);
            rig.form->live()->tick();
            rig.clock += 100;
        }
        const QList<QByteArray> uploads = rig.records(0xFC);
        QCOMPARE(uploads.size(), 3);
        // Reads the middle from the registry, not from the form, since this test is about what
        // counts as synced.
        auto storedMid = [&key] {
            QByteArray now(9, '\0');
            registry().copyParaData(key, reinterpret_cast<uchar*>(now.data()), 9);
            return u16(now, 2);
        };
        const int id = paratest::parseRequest(uploads.first()).id;
        const struct {
            quint8 result;
            // An acknowledgement does not say which of the three uploads it belongs to, so none of
            // them may store a value: the registry stays at 1500 through all three.
            int mid;
        } acks[] = { { 0, 1500 }, { 0, 1500 }, { 1, 1500 } };
        const int asked = int(rig.records(0xFD).size());
        for (const auto& a : acks) {
            rig.reply(paratest::uploadAck(PROTOCOL_FCS_FW, id, a.result));
            QCOMPARE(storedMid(), a.mid);
        }
        // One read after the last acknowledgement and none after the first two, since a read made
        // earlier could be overtaken by an upload still in flight.
        QCOMPARE(int(rig.records(0xFD).size()), asked + 1);
        // 1520 is the second of the dragged values, as if the refused upload had been the last.
        // The registry takes it from the record read back.
        rig.reply(paratest::downloadReply(PROTOCOL_FCS_FW, id, record(2000, 1520, 1000)));
        QCOMPARE(storedMid(), 1520);
        QVERIFY(registry().isParaValid(key));
        QCOMPARE(rig.form->kit()->state(0), PARA_TRANS_IDLE);
    }

    void arrowRules()
    {
        // A held arrow pushes at most every 200 ms; a click of at most 70 ms keeps the live mode
        // after the acknowledgement, a longer press ends it there.
        Rig rig(makeForm("yaw", 3));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(3);
        rig.unlockInStandby();
        auto* ctrl = rig.form->findChild<QSpinBox*>("spinBoxCtrlValue");
        // The box has already stepped when the press is reported, so the value is set first and
        // the press sends it at once.
        ctrl->setValue(1502);
        rig.form->onSpinBoxUpPressed();
        QVERIFY(rig.form->inLiveMode());
        QList<qint64> at { rig.clock };
        QCOMPARE(rig.records(0xFC).size(), 1);
        for (int i = 0; i < 12; ++i) {
            rig.clock += ZuActuningForm::ArrowTickMs;
            ctrl->setValue(ctrl->value() + 2);
            const int before = rig.records(0xFC).size();
            // Twelve ticks of 50 ms make 600 ms of holding. The box moves at each tick, so there
            // is a new value to send every time and only the spacing can hold it back.
            rig.form->arrowTick();
            if (rig.records(0xFC).size() > before) at << rig.clock;
        }
        QVERIFY(at.size() >= 2);
        for (int i = 1; i < at.size(); ++i)
            QVERIFY(at[i] - at[i - 1] > ZuActuningForm::ArrowSpacingMs);
        rig.form->onSpinBoxUpReleased();
        // Id 211 is PWM4, the channel at index 3. The press lasted far longer than 70 ms, so this
        // acknowledgement ends the live mode.
        rig.reply(paratest::uploadAck(PROTOCOL_FCS_FW, 211, 0));
        QVERIFY(!rig.form->inLiveMode());
        // A short click keeps the live mode.
        rig.clock += 300;
        ctrl->setValue(ctrl->value() + 2);
        rig.form->onSpinBoxUpPressed();
        // 60 ms is within the 70 ms of a short click, so the same acknowledgement now leaves the
        // live mode on.
        rig.clock += 60;
        rig.form->onSpinBoxUpReleased();
        rig.reply(paratest::uploadAck(PROTOCOL_FCS_FW, 211, 0));
        QVERIFY(rig.form->inLiveMode());
    }

    // After any arrow gesture the slider drives the box again: a drag sends what the slider
    // shows, also while a short click or a finished edit keeps the live mode on.
    void sliderDrivesTheBoxAfterArrows_data()
    {
        // 40 ms is a short click and 150 ms a long press, so the rows cover both ways an arrow can
        // leave the live mode, each followed by a drag.
        QTest::addColumn<int>("pressMs"); // the arrow click; -1: none
        QTest::addColumn<bool>("focusLeaves"); // the box then finishes editing (focus goes to the slider)
        QTest::newRow("short click") << 40 << false;
        QTest::newRow("short click, then the box loses focus") << 40 << true;
        QTest::newRow("long press") << 150 << false;
        QTest::newRow("the box loses focus") << -1 << true;
    }
    void sliderDrivesTheBoxAfterArrows()
    {
        QFETCH(int, pressMs);
        Rig rig(makeForm("yaw", 3));
        storeRecord(rig.form->recordKey(), record(2000, 1400, 1000));
        rig.form->setChannelIndex(3);
        rig.unlockInStandby();
        auto* ctrl = rig.form->findChild<QSpinBox*>("spinBoxCtrlValue");
        auto* slider = rig.form->findChild<QAbstractSlider*>(QLatin1String(rig.form->member().slider));
        QVERIFY(slider);
        if (pressMs >= 0) {
            // The box has stepped to 1402 when the press is reported.
            ctrl->setValue(1402);
            rig.form->onSpinBoxUpPressed();
            rig.clock += pressMs;
            rig.form->onSpinBoxUpReleased();
            rig.reply(paratest::uploadAck(PROTOCOL_FCS_FW, 211, 0));
        }
        // Moves past the 200 ms arrow spacing, so the drag starts without a delay left over from
        // the click.
        rig.clock += 300;
        if (KV_FETCH(bool, focusLeaves)) rig.form->onCtrlEditingFinished();
        rig.sent.clear();
        rig.form->onSliderPressed();
        QList<int> shown;
        for (int v = 1450; v <= 1520; v += 10) {
            slider->setValue(v);
            // The box must follow at each step. If the arrow gesture still owned it, the slider
            // would move while the box and the uploads kept the old value.
            QCOMPARE(ctrl->value(), v);
            shown << v;
            rig.form->live()->tick();
            // One full tick per value, so pacing drops none of them: the eight positions from 1450
            // to 1520 must come out as eight uploads in the same order.
            rig.clock += ZuLiveUpload::TickMs;
        }
        rig.form->onSliderReleased();
        QList<int> sent;
        for (const QByteArray& r : rig.records(0xFC))
            sent << u16(paratest::parseRequest(r).bytes, 2);
        QCOMPARE(sent, shown);
    }

    // The slider stays held while pressed and for 1000 ms of the form's clock after its release;
    // while it is held a received record leaves the middle alone.
    void sliderHold_data()
    {
        // Times are relative to the step before, not to the start. The limit is exclusive: at 999
        // ms the slider is still held, at 1000 ms it is not.
        QTest::addColumn<int>("releaseAfter"); // ms from the press; -1: still pressed
        QTest::addColumn<int>("repressAfter"); // ms from the release to a second 100 ms press; -1: none
        QTest::addColumn<bool>("lock");
        QTest::addColumn<int>("checkAfter"); // ms from the last release (or the press)
        QTest::addColumn<bool>("held");
        QTest::newRow("still pressed") << -1 << -1 << false << 5000 << true;
        QTest::newRow("released 0 ms ago") << 100 << -1 << false << 0 << true;
        QTest::newRow("released 999 ms ago") << 100 << -1 << false << 999 << true;
        QTest::newRow("released 1000 ms ago") << 100 << -1 << false << 1000 << false;
        QTest::newRow("released 4000 ms ago") << 100 << -1 << false << 4000 << false;
        // Released at 100 ms, pressed again at 900 and released at 1000 ms. The hold has to count
        // from that second release; counted from the first one it would be over by the time of the
        // check.
        QTest::newRow("pressed again in the hold, 999 ms after") << 100 << 800 << false << 999 << true;
        QTest::newRow("pressed again in the hold, 1000 ms after") << 100 << 800 << false << 1000 << false;
        // Locking ends the hold at once, even 10 ms after the release, since a locked form no
        // longer drives the output.
        QTest::newRow("locked in the hold") << 100 << -1 << true << 10 << false;
    }
    void sliderHold()
    {
        QFETCH(int, releaseAfter);
        QFETCH(int, repressAfter);
        QFETCH(bool, held);
        Rig rig(makeForm("ail", 0));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(0);
        rig.unlockInStandby();
        auto* slider = rig.form->findChild<QAbstractSlider*>("verticalSliderCtrlValue");
        auto* mid = rig.form->findChild<QSpinBox*>("spinBoxMidPos");
        rig.form->onSliderPressed();
        slider->setValue(1600);
        // The first value of a drag goes out immediately, without waiting for a tick.
        QCOMPARE(rig.records(0xFC).size(), 1);
        if (releaseAfter >= 0) {
            rig.clock += releaseAfter;
            rig.form->onSliderReleased();
        }
        if (repressAfter >= 0) {
            rig.clock += repressAfter;
            rig.form->onSliderPressed();
            rig.clock += 100;
            rig.form->onSliderReleased();
        }
        if (KV_FETCH(bool, lock)) rig.form->lockOutputs();
        rig.clock += KV_FETCH(int, checkAfter);
        QCOMPARE(rig.form->sliderHeld(), held);
        // The live mode lasts exactly as long as the hold in these rows, so both are compared with
        // the same column.
        QCOMPARE(rig.form->inLiveMode(), held);
        rig.form->downloadPara();
        rig.reply(paratest::downloadReply(PROTOCOL_FCS_FW, 208, record(2000, 1700, 1000)));
        // The drag moved the slider to 1600 but left the middle box at 1500. During the hold the
        // received 1700 changes neither; afterwards it replaces both.
        QCOMPARE(mid->value(), held ? 1500 : 1700);
        QCOMPARE(slider->value(), held ? 1600 : 1700);
    }

    // A held arrow's ticks count on the 50 ms grid of the form's clock from the press, however
    // often the timer calls; uploads are more than 200 ms apart unless fast repeat was set.
    void arrowTickPacing_data()
    {
        QTest::addColumn<int>("driveEvery"); // ms between the timer's calls
        QTest::addColumn<int>("releaseAt"); // ms from the press
        QTest::addColumn<bool>("fastRepeat"); // an acknowledged long press came just before
        QTest::addColumn<QList<int>>("uploadsAt"); // ms from the press
        // The spacing must exceed 200 ms. On the 50 ms grid the tick at 200 is therefore too early
        // and the one at 250 sends; the next follows at 500, and the run ends at 600.
        QTest::newRow("called every 50 ms") << 50 << 10000 << false << QList<int> { 0, 250, 500 };
        QTest::newRow("called every 10 ms") << 10 << 10000 << false << QList<int> { 0, 250, 500 };
        // Calls come at 70, 140 and 210 ms. The one at 210 makes up for the grid tick at 200 and
        // is itself more than 200 ms after the press, so it sends; 420 follows in the same way.
        QTest::newRow("called every 70 ms, late ticks count") << 70 << 10000 << false << QList<int> { 0, 210, 420 };
        QTest::newRow("released at 300 ms") << 50 << 300 << false << QList<int> { 0, 250 };
        // The second press starts 120 ms after the first. Its tick at 50 ms is only 170 ms after
        // that first press, inside the usual spacing, yet the fast repeat lets it send; after that
        // the gaps are 250 ms again.
        QTest::newRow("fast repeat") << 50 << 10000 << true << QList<int> { 50, 300, 550 };
    }
    void arrowTickPacing()
    {
        QFETCH(int, driveEvery);
        QFETCH(int, releaseAt);
        Rig rig(makeForm("yaw", 3));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(3);
        rig.unlockInStandby();
        auto* ctrl = rig.form->findChild<QSpinBox*>("spinBoxCtrlValue");
        ctrl->setValue(1500);
        if (KV_FETCH(bool, fastRepeat)) {
            // A press of 100 ms, acknowledged; the next press starts on the box's value.
            ctrl->setValue(1502);
            rig.form->onSpinBoxUpPressed();
            rig.clock += 100;
            rig.form->onSpinBoxUpReleased();
            rig.reply(paratest::uploadAck(PROTOCOL_FCS_FW, 211, 0));
            rig.clock += 20;
        } else {
            ctrl->setValue(1502);
        }
        rig.sent.clear();
        // Taken after the preparing press, so the times in the table count from the press under
        // test.
        const qint64 pressAt = rig.clock;
        rig.form->onSpinBoxUpPressed();
        QList<int> at;
        int count = rig.records(0xFC).size();
        if (count) at << 0;
        bool released = false;
        for (int t = driveEvery; t <= 600; t += driveEvery) {
            // Set from the press time instead of being added up, so an upload's time is exactly
            // the t of the call that sent it.
            rig.clock = pressAt + t;
            if (!released && t >= releaseAt) {
                rig.form->onSpinBoxUpReleased();
                released = true;
            }
            // The box keeps changing after the release as well. A form that went on counting ticks
            // would send these values, which the row released at 300 ms would show at 500.
            ctrl->setValue(ctrl->value() + 2);
            rig.form->arrowTick();
            if (rig.records(0xFC).size() > count) {
                count = rig.records(0xFC).size();
                at << t;
            }
        }
        QCOMPARE(at, KV_FETCH(QList<int>, uploadsAt));
    }

    // The flap in S.BUS mode: a received record sets the flap II box only when its value differs
    // from the page copy, and the close box, slider and picture only when posMid differs and no
    // arrow press or finished edit holds the live value; a held slider does not. PWM shows the
    // record as every form does.
    void flapSbusShowsChanges_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("gesture"); // what sent 1600 live: none (hold over), slider, arrow, edit
        QTest::addColumn<bool>("liiSame"); // the record's flap II value equals the copy's
        QTest::addColumn<bool>("midSame"); // its posMid equals the copy's
        QTest::addColumn<bool>("liiShown");
        QTest::addColumn<bool>("midShown");
        // In PWM mode the flap II box takes the record in all rows, whether its value differs or
        // not, and the middle is held back by any gesture still in force.
        QTest::newRow("PWM, hold over, same") << 1 << "none" << true << true << true << true;
        QTest::newRow("PWM, hold over, differs") << 1 << "none" << false << false << true << true;
        QTest::newRow("PWM, slider held, differs") << 1 << "slider" << false << false << true << false;
        QTest::newRow("PWM, arrow pressed, differs") << 1 << "arrow" << false << false << true << false;
        QTest::newRow("PWM, edit finished, same") << 1 << "edit" << true << true << true << false;
        QTest::newRow("S.BUS, hold over, differs") << 2 << "none" << false << false << true << true;
        QTest::newRow("S.BUS, hold over, same") << 2 << "none" << true << true << false << false;
        QTest::newRow("S.BUS, hold over, flap II same") << 2 << "none" << true << false << false << true;
        QTest::newRow("S.BUS, hold over, middle same") << 2 << "none" << false << true << true << false;
        // The difference from PWM: a held slider does not protect the middle in S.BUS mode, so a
        // new posMid gets through here while the PWM row with the same gesture keeps the old
        // value.
        QTest::newRow("S.BUS, slider held, middle differs") << 2 << "slider" << true << false << false << true;
        QTest::newRow("S.BUS, slider held, middle same") << 2 << "slider" << false << true << true << false;
        // An arrow press or a finished edit does protect the middle in S.BUS mode, even when
        // posMid differs; the flap II box is judged separately and still changes.
        QTest::newRow("S.BUS, arrow pressed, differs") << 2 << "arrow" << false << false << true << false;
        QTest::newRow("S.BUS, edit finished, differs") << 2 << "edit" << false << false << true << false;
        QTest::newRow("S.BUS, edit finished, same") << 2 << "edit" << true << true << false << false;
    }
    void flapSbusShowsChanges()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, liiShown);
        QFETCH(bool, midShown);
        Rig rig(makeForm("flap", 7));
        rig.form->setPWMSBUSModel(tdu1(KV_FETCH(int, mode)));
        storeRecord(rig.form->recordKey(), record(2000, 1500, 1000));
        rig.form->setChannelIndex(7);
        auto* lii = rig.form->findChild<QSpinBox*>("spinBoxLIIPos");
        auto* close = rig.form->findChild<QSpinBox*>("spinBoxClosePos");
        auto* ctrl = rig.form->findChild<QSpinBox*>("spinBoxCtrlValue");
        auto* slider = rig.form->findChild<QAbstractSlider*>("verticalSliderCtrlValue");
        // Checked before the direction is turned: with the direction set, the flap II box stands
        // for posMax, which is 2000.
        QCOMPARE(lii->value(), 2000);
        // The matrix turns the direction: the flap II box still shows posMax but stands for posMin,
        // so a record that leaves the box alone can be told from one that sets it.
        storeMatrix(rig.form->matrixKey(), { 0, 0, 0, 0, 0, -50, 0 });
        rig.form->onUpdateActTuneDirBaseMatrixPara();
        QVERIFY(!rig.form->tuneDirection());
        rig.unlockInStandby();
        // The gesture puts 1600 into the copy's posMid; the close box keeps 1500.
        if (gesture == "arrow" || gesture == "edit") {
            // Both gestures start from a changed box. The press sends it at once, and so does the
            // end of editing.
            ctrl->setValue(1600);
            if (gesture == "arrow")
                rig.form->onSpinBoxUpPressed();
            else
                rig.form->onCtrlEditingFinished();
        } else {
            rig.form->onSliderPressed();
            slider->setValue(1600);
            if (gesture == "none") {
                // Releases the slider and lets exactly the hold time pass, so the upload of 1600
                // has been made but nothing protects the widgets any more.
                rig.form->onSliderReleased();
                rig.clock += ZuActuningForm::HoldMs;
            }
        }
        QCOMPARE(rig.records(0xFC).size(), 1);
        QCOMPARE(rig.form->inLiveMode(), gesture != "none");
        const QByteArray copy = rig.form->kit()->pageCopy(0);
        QCOMPARE(u16(copy, 2), 1600);
        // The received values are built from the page copy and not from the stored record, because
        // the rule compares with the copy. Adding 100, or taking 1700 instead of 1600, makes a
        // value that surely differs.
        const int posMin = KV_FETCH(bool, liiSame) ? u16(copy, 4) : u16(copy, 4) + 100;
        const int posMid = KV_FETCH(bool, midSame) ? 1600 : 1700;
        const QByteArray received = record(u16(copy, 0), posMid, posMin);
        rig.form->downloadPara();
        rig.reply(paratest::downloadReply(PROTOCOL_FCS_FW, rig.form->paraId(), received));
        // The registry takes the record whatever the widgets show.
        QByteArray stored(9, '\0');
        QVERIFY(registry().copyParaData(rig.form->recordKey(), reinterpret_cast<uchar*>(stored.data()), 9));
        QCOMPARE(stored, received);
        // When the box is left alone it keeps the 2000 it showed before the direction was turned;
        // the middle likewise keeps 1500 in the close box and 1600 on the slider.
        QCOMPARE(lii->value(), liiShown ? posMin : 2000);
        QCOMPARE(close->value(), midShown ? posMid : 1500);
        QCOMPARE(slider->value(), midShown ? posMid : 1600);
        // The picture follows the slider (right side: the angle is negated).
        float angle = 0;
        QVERIFY(ZuActuningForm::pictureAngle(
            slider->value(), rig.form->rangeMin(), rig.form->rangeMax(), true, 35.f, angle));
        // The sum is near zero because the right side shows the negated angle. With a range of 800
        // to 2200 a slider at 1600 gives 35 * (1 - 800 / 1400) = 15 degrees, so the picture stands
        // at -15.
        QVERIFY2(std::abs(rig.form->lastAngle() + angle) < 0.01f, qPrintable(QString::number(rig.form->lastAngle())));
    }

    void sideLayouts()
    {
        Rig rig(makeForm("vtail", 3));
        auto* v = qobject_cast<ZuACActCHVTrailForm*>(rig.form.get());
        // Shown first, because the visibility checks below would otherwise be false for every
        // child.
        v->show();
        v->setSurfaceType(true, false);
        QVERIFY(v->form()->btnTCPush->isVisible());
        QVERIFY(v->form()->labelFlightBgImg->styleSheet().contains("act_r_vtail_background"));
        QCOMPARE(v->form()->layoutWidgetSlider->pos(), QPoint(150, 20));
        // The same form changes its layout: the push button and the yaw coefficient box must
        // disappear again and the background must follow, so nothing of the V-tail layout may stay
        // behind.
        v->setSurfaceType(false, true);
        QVERIFY(!v->form()->btnTCPush->isVisible());
        QVERIFY(!v->form()->spinBoxMCRYaw->isVisible());
        QVERIFY(v->form()->labelFlightBgImg->styleSheet().contains("act_r_tstrut_background"));
        // Index 2 is the left surface. Its test buttons stay hidden even in the V-tail layout,
        // where the right one shows them.
        Rig left(makeForm("vtail", 2));
        auto* l = qobject_cast<ZuACActCHVTrailForm*>(left.form.get());
        l->show();
        l->setSurfaceType(true, false);
        QVERIFY(!l->form()->btnTCPush->isVisible());
        QVERIFY(!l->form()->btnTCLeftTurn->isVisible());
    }

private:
    // A member, so the directory lasts from initTestCase to the end of the run. It is the current
    // directory all that time, and its destructor deletes it together with the written
    // configuration.
    QTemporaryDir m_dir;
    QString m_oldDir;
};

KV_TEST(TestChannelTuning)
#include "tst_chtuning.moc"
