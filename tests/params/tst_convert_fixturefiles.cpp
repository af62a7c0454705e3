// One small parameter file per vehicle type, written by hand from the file format (object and
// member names, texts, "VerNo"): it imports to known bytes and exports back to the same file.
// The round trips through the converters' own tables cannot see a name misspelt both ways.
#include "kvtest.h"
#include "paracatalogue.h"
#include "zukeldroinstance.h"
#include "zuplaneparamanage.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// A member's bytes in its structure: u8, u16 or f32 at an offset.
struct Expect {
    // Offsets count from the start of the structure, without padding: a float may follow a single
    // byte directly, as at offset 5 of MRLandingCtrlPara.
    const char* structure;
    int offset;
    char type; // 'b' u8, 'h' u16, 'f' f32
    double value;
};

// Rows of one structure may repeat its name; the test gathers the distinct names from them, so
// these 13 rows stand for four objects in the file.
const Expect kMr[] = {
    { "MRTakeOffCtrlPara", 0, 'f', 35.5 },
    { "MRTakeOffCtrlPara", 4, 'f', 2.25 },
    { "MRTakeOffCtrlPara", 8, 'b', 12 },
    { "MRGPSLostCtrlPara", 0, 'b', 1 },
    { "MRGPSLostCtrlPara", 1, 'b', 2 },
    { "MRGPSLostCtrlPara", 2, 'h', 30 },
    { "MRGPSLostCtrlPara", 4, 'h', 1200 },
    { "MRLandingCtrlPara", 0, 'f', 20 },
    { "MRLandingCtrlPara", 4, 'b', 5 },
    { "MRLandingCtrlPara", 5, 'f', 1.5 },
    { "MRLandingCtrlPara", 9, 'f', 0.5 },
    { "MRAerocraftPara", 0, 'b', 1 },
    { "MRAerocraftPara", 1, 'b', 0 },
};

// Includes negative values and decimals such as 0.8 and 0.05 that a float32 cannot hold exactly;
// the test rounds the expected number to float before it compares.
const Expect kFw[] = {
    { "FWLOSRATEDIVPARA", 0, 'f', 0.8 },
    { "FWLOSRATEDIVPARA", 4, 'f', 15 },
    { "FWLOSRATEDIVPARA", 8, 'f', 1.2 },
    { "FWLOSRATEDIVPARA", 12, 'f', -7.5 },
    { "FWLANDINGINTERVENEPARA", 0, 'h', 25 },
    { "FWLANDINGINTERVENEPARA", 2, 'h', 40 },
    { "FWLANDINGINTERVENEPARA", 4, 'f', 3.5 },
    { "FWEjectCtrlParaEx", 0, 'b', 1 },
    { "FWEjectCtrlParaEx", 1, 'f', 18.5 },
    { "FWEjectCtrlParaEx", 5, 'f', 0.05 },
    { "FWEjectCtrlParaEx", 9, 'h', 1500 },
    { "FWSTALLSPEEDPARAM", 0, 'f', 100 },
    { "FWSTALLSPEEDPARAM", 4, 'f', 22 },
    { "FWSTALLSPEEDPARAM", 8, 'f', 75 },
    { "FWSTALLSPEEDPARAM", 12, 'f', 21.5 },
    { "FWSTALLSPEEDPARAM", 16, 'f', 50 },
    { "FWSTALLSPEEDPARAM", 20, 'f', 21 },
    { "FWSTALLSPEEDPARAM", 24, 'f', 25 },
    { "FWSTALLSPEEDPARAM", 28, 'f', 20.5 },
};

// The 65535 in TRTiltActionPara is the top of the u16 range and would show up as -1 if it were
// read with a sign.
const Expect kQp[] = {
    { "QPLandingCtrlPara", 0, 'f', 30 },
    { "QPLandingCtrlPara", 4, 'b', 8 },
    { "QPLandingCtrlPara", 5, 'f', 2 },
    { "QPLandingCtrlPara", 9, 'f', 0.75 },
    { "TRTiltActionPara", 0, 'h', 300 },
    { "TRTiltActionPara", 2, 'h', 1200 },
    { "TRTiltActionPara", 4, 'h', 65535 },
    { "QPTakeOffCtrlParaEx", 0, 'b', 1 },
    { "QPTakeOffCtrlParaEx", 1, 'h', 45 },
    { "MotorTestTime", 0, 'h', 10 },
    { "MotorTestTime", 2, 'h', 2500 },
    { "FWToMRConverThPara", 0, 'f', 12.5 },
    { "FWToMRConverThPara", 4, 'f', -3 },
};

struct Fixture {
    const Expect* expects;
    int count;
};

// Any type other than MR or FW gets the QP table, so a further vehicle type needs its own branch
// here.
Fixture fixtureOf(PROTOCOL_TYPE planeType)
{
    if (planeType == PROTOCOL_FCS_MR) return { kMr, int(sizeof kMr / sizeof kMr[0]) };
    if (planeType == PROTOCOL_FCS_FW) return { kFw, int(sizeof kFw / sizeof kFw[0]) };
    return { kQp, int(sizeof kQp / sizeof kQp[0]) };
}

// Registry keys carry a prefix before the structure name, so both the import and the byte lookup
// have to build them the same way.
QString keyOf(const char* structure)
{
    return QLatin1String(zucat::kKeyPrefix) + QLatin1String(structure);
}

// Returns double because u8, u16 and f32 all fit in it exactly, which lets the caller compare with
// == and no tolerance.
double valueAt(const uchar* bytes, const Expect& e)
{
    if (e.type == 'b') return bytes[e.offset];
    if (e.type == 'h') return qFromLittleEndian<quint16>(bytes + e.offset);
    float f = 0;
    std::memcpy(&f, bytes + e.offset, sizeof f);
    return double(f);
}

} // namespace

class ConvertFixtureFileTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, also when a check in the row has failed. The version
    // and the over-range list live in a singleton, so without the reset they would carry over into
    // the next row.
    void cleanup()
    {
        const tVer none = {};
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
    }

    void handWrittenFile_data()
    {
        // The numbers are vehicle type codes; each has to go with the file whose objects
        // fixtureOf() lists for that type.
        QTest::addColumn<int>("planeType");
        QTest::addColumn<QString>("file");
        QTest::newRow("MR") << 1 << "mr.json";
        QTest::newRow("FW") << 2 << "fw.json";
        QTest::newRow("QP") << 3 << "qp.json";
    }
    void handWrittenFile()
    {
        KV_FETCH_VEHICLE(planeType);
        QFETCH(QString, file);
        const tVer ver = { 0, 2, 19, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&ver);
        QFile in(QStringLiteral(KV_PARAMS_FIXTURES "/") + file);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(in.fileName()));
        QJsonParseError error;
        QJsonObject fixture = QJsonDocument::fromJson(in.readAll(), &error).object();
        // A file that fails to parse would yield an empty object, so the parse error is checked
        // before the contents are used.
        QCOMPARE(error.error, QJsonParseError::NoError);

        ZuPlaneParaManage registry;
        QVERIFY(registry.resetParas(planeType));
        const Fixture f = fixtureOf(planeType);
        QStringList keys;
        for (int i = 0; i < f.count; ++i)
            if (!keys.contains(keyOf(f.expects[i].structure))) keys << keyOf(f.expects[i].structure);
        // Ties table and file together: an object added to the file without a row in the table
        // fails here, as does a structure listed in the table but absent from the file.
        QCOMPARE(keys.size(), fixture.size());

        // Import: every structure complete and valid (the file carries each of its bytes), each
        // member at its bytes.
        for (const QString& key : keys) {
            // All structures are imported before any bytes are checked, so an import that
            // overwrote another structure's data would be noticed.
            QVERIFY2(registry.paraFromJson(key, fixture), qPrintable(key));
            QVERIFY2(registry.isParaValid(key), qPrintable(key));
        }
        for (int i = 0; i < f.count; ++i) {
            const Expect& e = f.expects[i];
            int size = 0;
            const uchar* bytes = registry.getParaData(keyOf(e.structure), size);
            QVERIFY2(bytes && size > e.offset, e.structure);
            const double got = valueAt(bytes, e);
            // 0.8 as a double differs from 0.8 rounded to float (about 0.800000012), so the
            // expected value takes the same rounding as the stored one.
            const double want = e.type == 'f' ? double(float(e.value)) : e.value;
            QVERIFY2(got == want,
                qPrintable(QStringLiteral("%1 at %2: %3 instead of %4")
                               .arg(QLatin1String(e.structure))
                               .arg(e.offset)
                               .arg(got)
                               .arg(want)));
        }

        // Export: the same file.
        QJsonObject out;
        for (const QString& key : keys)
            QVERIFY2(registry.paraToJson(key, out), qPrintable(key));
        // QJsonObject compares by key and value, so the order and spacing in the file do not
        // matter, but a text such as "0.80" in place of "0.8" would. out starts empty, so whatever
        // it holds comes from the export.
        QVERIFY2(out == fixture, QJsonDocument(out).toJson().constData());
        // No value may have been listed as out of range on the way in or out.
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), QStringList());
    }
};

KV_TEST(ConvertFixtureFileTest)
#include "tst_convert_fixturefiles.moc"
