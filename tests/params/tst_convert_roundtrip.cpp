// Export and import of every catalogued structure of every vehicle type through
// the registry: a file the program writes reads back into the same bytes.
#include "kvtest.h"
#include "paracatalogue.h"
#include "tst_convert_fixture.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zuplaneparamanage.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSet>
#include <cmath>
#include <cstring>

// Checks the converter tables against the catalogue, then sends whole vehicle types through
// ZuPlaneParaManage. Random blocks go into a source, are exported into one JSON root, turned into
// text, parsed and imported into a target that held other bytes. The carried mask then decides,
// bit by bit, whether the sent or the earlier value is expected. The firmware version and the
// over-range list live in the ZuKeldroInstance singleton, so init() and cleanup() reset them
// around each data row.
class ConvertRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void catalogueMatchesTables();
    void memberTablesConsistent();
    void objectNamesPerVehicleType_data();
    void objectNamesPerVehicleType();
    void wholeRegistry_data();
    void wholeRegistry();
};

namespace {

QString keyOf(const zucat::Para& para)
{
    return QString::fromStdString(zucat::key(para));
}

} // namespace

void ConvertRoundTripTest::init()
{
    ZuKeldroInstance::instance()->clearOverRangedParaInfo();
}

void ConvertRoundTripTest::cleanup()
{
    // Runs after each data row, also after one that failed and returned early, so the version set
    // by wholeRegistry() does not leak into the next row's choice of layout. An all-zero version
    // is the same value the row without a firmware version uses.
    const tVer none = {};
    ZuKeldroInstance::instance()->setGNCVer(&none);
    ZuKeldroInstance::instance()->clearOverRangedParaInfo();
}

// Every catalogue row has its converter with the same size and object name.
void ConvertRoundTripTest::catalogueMatchesTables()
{
    QSet<QString> names;
    for (const zucat::Para& para : zucat::paras()) {
        const zuconv::Structure* s = zuconv::findStructure(QLatin1String(para.name));
        QVERIFY2(s, para.name);
        QCOMPARE(s->size, para.size);
        QCOMPARE(QLatin1String(s->object), QLatin1String(para.object));
        names.insert(QLatin1String(para.name));
    }
    // The loop above shows that each catalogue row has a converter. It would miss a converter
    // without a row, or one name listed twice, so the total of the six tables and the number of
    // distinct names must both equal the catalogue's count.
    int tabled = 0;
    for (zuconv::StructureList list : { zuconv::commonStructures(), zuconv::mrStructures(), zuconv::fwStructures(),
             zuconv::qpStructures(), zuconv::mrLoopStructures(), zuconv::fwLoopStructures() })
        tabled += list.count;
    QCOMPARE(tabled, zucat::kStructureCount);
    QCOMPARE(names.size(), zucat::kStructureCount);
}

// Members lie inside their structure, do not overlap and have distinct names
// within each plane-type and layout variant.
void ConvertRoundTripTest::memberTablesConsistent()
{
    for (const zucat::Para& para : zucat::paras()) {
        const zuconv::Structure* s = zuconv::findStructure(QLatin1String(para.name));
        QVERIFY2(s && s->count > 0, para.name);
        for (PROTOCOL_TYPE planeType : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            for (quint8 layout : { quint8(zuconv::kLayoutShort), quint8(zuconv::kLayoutFull) }) {
                // Starts empty for each plane type and layout: members may share bytes as long as
                // no single variant holds both.
                QByteArray used(s->size, '\0');
                QSet<QString> names;
                for (int i = 0; i < s->count; ++i) {
                    const zuconv::Member& m = s->members[i];
                    if (!applies(m, planeType, layout)) continue;
                    const QString name = QLatin1String(m.group ? m.group : "") + '.' + QLatin1String(m.name);
                    QVERIFY2(!names.contains(name), qPrintable(QString("%1 %2").arg(para.name, name)));
                    names.insert(name);
                    // A structure made of this one member gives the mask of its bits alone. The
                    // overlap test works on bits, so two flags in one byte pass: masks 1 and 2 add
                    // up to 3, while a second mask of 1 would fail.
                    const QByteArray mask
                        = carriedMask(zuconv::Structure { s->key, s->object, s->size, &m, 1, 0, 0 }, planeType, layout);
                    QVERIFY2(mask.size() == s->size, qPrintable(QString("%1 %2").arg(para.name, name)));
                    for (int b = 0; b < s->size; ++b) {
                        QVERIFY2(!(used[b] & mask[b]), qPrintable(QString("%1 byte %2").arg(para.name).arg(b)));
                        used[b] = char(used[b] | mask[b]);
                    }
                }
            }
        }
    }
}

void ConvertRoundTripTest::objectNamesPerVehicleType_data()
{
    QTest::addColumn<int>("planeType");
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

// Within one vehicle type no two structures write one object.
void ConvertRoundTripTest::objectNamesPerVehicleType()
{
    KV_FETCH_VEHICLE(planeType);
    QSet<QString> objects;
    for (const zucat::Item& item : zucat::itemsOf(planeType)) {
        if (!item.para) continue;
        const QString object = QLatin1String(item.para->object);
        // wholeRegistry() exports all structures of a type into one root, and a writer replaces an
        // object of its name, so a shared name would lose the first structure's values.
        QVERIFY2(!objects.contains(object), qPrintable(object));
        objects.insert(object);
    }
}

void ConvertRoundTripTest::wholeRegistry_data()
{
    QTest::addColumn<int>("planeType");
    QTest::addColumn<int>("version"); // major << 16 | minor << 8 | patch
    QTest::addColumn<bool>("targetValid");
    QTest::addColumn<bool>("notFinite"); // every float holds no number (erased flash) or an infinity
    const int v2190 = 2 << 16 | 19 << 8, v2185 = 2 << 16 | 18 << 8 | 5;
    QTest::newRow("MR") << 1 << v2190 << true << false;
    QTest::newRow("FW, firmware 2.19.0") << 2 << v2190 << true << false;
    QTest::newRow("FW, firmware 2.18.5") << 2 << v2185 << true << false;
    QTest::newRow("FW, no firmware version") << 2 << 0 << true << false;
    QTest::newRow("QP") << 3 << v2190 << true << false;
    QTest::newRow("MR, never downloaded") << 1 << v2190 << false << false;
    QTest::newRow("FW, never downloaded") << 2 << 0 << false << false;
    QTest::newRow("QP, never downloaded") << 3 << v2185 << false << false;
    QTest::newRow("MR, floats no numbers") << 1 << v2190 << true << true;
    QTest::newRow("FW, floats no numbers") << 2 << v2190 << true << true;
    QTest::newRow("QP, floats no numbers") << 3 << v2190 << true << true;
}

void ConvertRoundTripTest::wholeRegistry()
{
    KV_FETCH_VEHICLE(planeType);
    QFETCH(int, version);
    QFETCH(bool, targetValid);
    QFETCH(bool, notFinite);
    // The casts to quint8 cut the packed number into its parts: for 2.19.0, version >> 8 is 0x0213
    // and the cast leaves 0x13, which is 19.
    const tVer ver = { 0, quint8(version >> 16), quint8(version >> 8), quint8(version) };
    ZuKeldroInstance::instance()->setGNCVer(&ver);
    // The seed depends only on the row, so a failing row fails again with the same bytes.
    QRandomGenerator rng(quint32(protocolTypeCode(planeType) * 1000 + version + targetValid + 7 * notFinite));

    ZuPlaneParaManage source, target;
    QVERIFY(source.resetParas(planeType));
    QVERIFY(target.resetParas(planeType));
    QMap<QString, QByteArray> sent, before;
    for (const zucat::Item& item : zucat::itemsOf(planeType)) {
        if (!item.para) continue;
        const zuconv::Structure* s = zuconv::findStructure(QLatin1String(item.para->name));
        const quint8 layout = layoutFor(*s, quint32(version));
        const QString key = keyOf(*item.para);
        sent[key] = domainBytes(*s, planeType, layout, rng);
        // Erased flash, the infinities, the quiet NaN and a signalling one, in turn.
        static const quint32 kNotFinite[] = { 0xFFFFFFFFu, 0x7F800000u, 0xFF800000u, 0x7FC00000u, 0x7FA00001u };
        // n runs on across members and array elements, so a structure with five or more floats
        // gets all five patterns, and one with a single float gets 0xFFFFFFFF.
        for (int i = 0, n = 0; notFinite && i < s->count; ++i) {
            const zuconv::Member& m = s->members[i];
            if (m.type != ZuWire::F32) continue;
            const int count = m.form == zuconv::Form::Array ? m.count : 1;
            for (int k = 0; k < count; ++k, ++n) {
                const int at = m.form == zuconv::Form::Array
                    ? m.offset + (k % m.inner) * m.innerStride + (k / m.inner) * m.outerStride
                    : m.offset;
                // memcpy keeps the exact bit pattern; passing the value through a float could turn
                // the signalling NaN into a quiet one.
                std::memcpy(sent[key].data() + at, &kNotFinite[n % 5], 4);
            }
        }
        before[key] = domainBytes(*s, planeType, layout, rng);
        QVERIFY(source.setParaData(key, reinterpret_cast<const uchar*>(sent[key].constData()), s->size));
        if (targetValid)
            QVERIFY(target.setParaData(key, reinterpret_cast<const uchar*>(before[key].constData()), s->size));
        else {
            int size = 0; // bytes as registered, flag still false
            uchar* block = target.getParaData(key, size);
            std::memcpy(block, before[key].constData(), size_t(size));
        }
    }

    // export into one parent, as the file export does, then through the file text
    QJsonObject root;
    for (const QString& key : sent.keys())
        QVERIFY2(source.paraToJson(key, root), qPrintable(key));
    const QByteArray text = QJsonDocument(root).toJson();
    QJsonParseError error;
    QJsonObject file = QJsonDocument::fromJson(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    for (const QString& key : sent.keys()) {
        QVERIFY2(target.paraFromJson(key, file), qPrintable(key));
        // Keys are the prefix followed by the structure's name, so cutting the prefix gives the
        // name findStructure() expects.
        const zuconv::Structure* s = zuconv::findStructure(key.mid(int(std::strlen(zucat::kKeyPrefix))));
        const QByteArray mask = carriedMask(*s, planeType, layoutFor(*s, quint32(version)));
        int size = 0;
        const uchar* got = target.getParaData(key, size);
        QCOMPARE(size, s->size);
        bool whole = true;
        for (int i = 0; i < size; ++i) {
            const uchar m = uchar(mask[i]);
            // Carried bits must come from the file, the others must stay as they were. With mask
            // 3, sent 0x02 and before 0x05 the result is 0x02 | 0x04 = 0x06.
            const uchar expect = uchar((uchar(sent[key][i]) & m) | (uchar(before[key][i]) & ~m));
            if (got[i] != expect)
                QFAIL(qPrintable(QString("%1 byte %2: %3 instead of %4").arg(key).arg(i).arg(got[i]).arg(expect)));
            whole = whole && m == 0xFF;
        }
        // A target never downloaded becomes valid only if the file carried every bit of the block;
        // otherwise part of it would still be unknown.
        QCOMPARE(target.isParaValid(key), targetValid || whole);
    }
    // byte 8 of the home point (its two bit flags) travels only for FW and QP
    QCOMPARE(int(uchar(carriedMask(*zuconv::findStructure("HomePointDefaultPara"), planeType, 0xFF).at(8))),
        planeType == PROTOCOL_FCS_MR ? 0 : 3);
    // Skipped for a target that is not valid, because importing a partly carried structure there
    // leaves a note in the list.
    if (targetValid) QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), QStringList());
}

KV_TEST(ConvertRoundTripTest)
#include "tst_convert_roundtrip.moc"
