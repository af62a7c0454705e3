// The structure tables of the sync pass and its part of the parameter file.
#include "synctestsupport.h"
#include "zujsonconvert.h"

#include <QJsonDocument>

using namespace synctest;

// Pins three things without a controller: the order and keys of the structure tables per vehicle
// type and firmware code, the export of structures and telemetry cycle to JSON, and their import.
// No pass is ever started; the tests fill the registry themselves and call the sync object's
// methods directly. The registry is one program-wide object, so each test resets it for its
// vehicle type, mostly by constructing a Bench.
class TestSyncTable : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void exportWithoutPass();
    void roundTrip();
    void teleCycleFromFile_data();
    void teleCycleFromFile();
};

void TestSyncTable::tables_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("unheld"); // entries the registry of the type does not hold

    // Order counts as much as content: tables() compares the whole list, and the signals of a pass
    // report positions in it. 0xF15, for example, stands at position 38 of the FW list.
    const QList<int> mr { 0x005, 0x008, 0x015, 0x01D, 0x0F3, 0x0FA, 0x0FB, 0x0FC, 0x0FE, 0x0FF, 0x1C8, 0x1C9, 0x1CA,
        0x1CB, 0x1CC, 0x1CE, 0x1D0, 0x1D3, 0x1D4, 0x1D5, 0xEA0, 0xEA1, 0xF00, 0xF02, 0xF04, 0xF06, 0xF0D, 0xF0F, 0xF15,
        0xF17, 0xF20, 0xF21, 0xF22, 0xF23 };
    QList<int> fw { 0x022, 0x02E, 0x028, 0x031, 0x035, 0x037, 0x03E, 0x042, 0x0A4, 0x0AC, 0x0AE, 0x0AF, 0x0F3, 0x0FB,
        0x0FC, 0x0FE, 0x182, 0x183, 0x184, 0x187, 0x200, 0x201, 0x202, 0x203, 0x204, 0x205, 0x206, 0x207, 0x210, 0xEA0,
        0xEA1, 0xF03, 0xF0D, 0xF02, 0xF06, 0xF0E, 0xF0F, 0xF13, 0xF15, 0xF17, 0xF19, 0xF20, 0xF21, 0xF22, 0xF23 };
    const QList<int> qp { 0x005, 0x013, 0x015, 0x01D, 0x028, 0x031, 0x035, 0x037, 0x03E, 0x082, 0x096, 0x098, 0x099,
        0x09A, 0x09B, 0x09C, 0x0A3, 0x0A4, 0x0AA, 0x0AC, 0x0AE, 0x0AF, 0x0F3, 0x0FB, 0x0FC, 0x0FE, 0x180, 0x182, 0x183,
        0x184, 0x187, 0x18B, 0x1D0, 0x1D1, 0x1D3, 0x1D4, 0x1D5, 0xEA0, 0xEA1, 0xF01, 0xF02, 0xF06, 0xF0D, 0xF0E, 0xF0F,
        0xF10, 0xF11, 0xF12, 0xF13, 0xF14, 0xF15, 0xF17, 0xF18, 0xF20, 0xF21, 0xF22, 0xF23 };

    QTest::newRow("MR") << 1 << 6 << mr << QList<int> {};
    QTest::newRow("FW") << 2 << 7 << fw << QList<int> { 0xF15 };
    QTest::newRow("FW model 4 (N85)") << 2 << 48 << fw << QList<int> { 0xF15 };
    QList<int> fw5 = fw;
    // The same position is removed twice because the list closes up after the first removal: 0xF03
    // goes first, then 0xF0D, which has moved from 32 to 31. That leaves 43 of 45 entries and
    // moves 0xF15 from position 38 to 36.
    fw5.removeAt(31); // CameraSetupPosPara
    fw5.removeAt(31); // CapPara2
    for (int code : { 41, 42, 43 })
        QTest::newRow(qPrintable(QStringLiteral("FW model 5, code %1").arg(code)))
            << 2 << code << fw5 << QList<int> { 0xF15 };
    QTest::newRow("QP") << 3 << 8 << qp << QList<int> { 0x1D1 };
    // Without a vehicle type just the four entries that end each of the lists above remain.
    QTest::newRow("no vehicle type") << 0 << 0 << QList<int> { 0xF20, 0xF21, 0xF22, 0xF23 } << QList<int> {};
}

void TestSyncTable::tables()
{
    KV_FETCH_VEHICLE(type);
    QFETCH(int, code);
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, unheld);

    const QList<ZuBkgSyncParamThread::Entry> table = ZuBkgSyncParamThread::syncTableFor(type, quint8(code));
    QList<int> got;
    for (const auto& e : table)
        got << e.id;
    QCOMPARE(got, ids);

    // With no vehicle type the list of ids is all that is compared; the steps below need the
    // registry of a real type.
    if (type == PROTOCOL_NONE) return;
    // Must come before the registryHolds calls, which ask the program-wide registry and would
    // otherwise answer for the type of an earlier row.
    resetState(type, quint8(code));
    QList<int> notHeld;
    for (const auto& e : table) {
        // Every key is the catalogue's key of a structure of that name.
        const zucat::Para* para = zucat::find(e.key.toStdString());
        QVERIFY2(para, qPrintable(e.key));
        QCOMPARE(e.key, QString::fromStdString(zucat::key(*para)));
        if (!registryHolds(e.key)) notHeld << e.id;
    }
    QCOMPARE(notHeld, unheld);

    // The set-up thread builds the same table from the stored version.
    Bench bench(type, quint8(code));
    QCOMPARE(bench.sync.syncIds(), ids);
    QCOMPARE(bench.sync.syncTableSize(), ids.size());
    QCOMPARE(bench.sync.keyOf(ids.first()), table.first().key);
    // 0x7FF is in none of the tables, and an id outside the table gives an empty key.
    QVERIFY(bench.sync.keyOf(0x7FF).isEmpty());
}

void TestSyncTable::exportWithoutPass()
{
    Bench bench(PROTOCOL_FCS_MR);
    QJsonObject root;
    // The export succeeds with nothing received and still writes the cycle object, with a cycle of
    // 0.
    QVERIFY(bench.sync.saveParaToFile(root));
    const QJsonObject cycle = root.value(QStringLiteral("FcsTeleCycle")).toObject();
    QCOMPARE(cycle.value(QStringLiteral("VerNo")), QJsonValue(QStringLiteral("1")));
    QCOMPARE(cycle.value(QStringLiteral("teleCycle")), QJsonValue(0));
    // Nothing was received: no table structure is written. One stored since is, from the registry.
    registry().clearAllParas();
    int held = 0;
    for (int id : bench.sync.syncIds()) {
        const zucat::Para* para = zucat::find(bench.sync.keyOf(id).toStdString());
        QVERIFY(para);
        const zuconv::Structure* table = zuconv::findStructure(QLatin1String(para->name));
        // Passes over structures that the registry does not hold, that have no conversion table,
        // or whose conversion table disagrees with the catalogue on the size.
        if (!registryHolds(bench.sync.keyOf(id)) || !table || table->size != para->size) continue;
        ++held;
        QJsonObject none;
        QVERIFY(bench.sync.saveParaToFile(none));
        QVERIFY2(!none.contains(QLatin1String(para->object)), para->object);
        // Zeros are enough here: having been stored decides whether a structure is exported, not
        // its values.
        const QByteArray bytes(registryBlock(bench.sync.keyOf(id)).size(), '\0');
        QVERIFY(registry().setParaData(
            bench.sync.keyOf(id), reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()));
        QJsonObject stored;
        QVERIFY(bench.sync.saveParaToFile(stored));
        QVERIFY2(stored.contains(QLatin1String(para->object)), para->object);
        // Clears the block just stored, so the next structure again starts from a registry that
        // has received nothing.
        registry().clearAllParas();
    }
    // Fails if the loop skipped every structure and so proved nothing.
    QVERIFY2(held > 0, qPrintable(QString::number(held)));
}

void TestSyncTable::roundTrip()
{
    // The simulator's plausible blocks go into the registry, out to a file and back.
    for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        const gncsim::Config c = simtest::config(gncsim::Transport::Udp, type);
        // Never started: it serves only as a source of block contents.
        gncsim::Simulator sim(c);
        Bench bench(type);
        QMap<QString, QByteArray> written;
        for (int id : bench.sync.syncIds()) {
            const QString key = bench.sync.keyOf(id);
            const QByteArray bytes = sim.block(key.toStdString());
            if (!registryHolds(key) || bytes.isEmpty()) continue;
            QVERIFY(registry().setParaData(key, reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()));
            written.insert(key, bytes);
        }
        QVERIFY(!written.isEmpty());
        bench.sync.setTeleCycle(20);
        QJsonObject root;
        QVERIFY(bench.sync.saveParaToFile(root));
        // Goes through JSON text and back, so the import sees what a parser yields rather than the
        // values the export put in.
        QJsonObject file = QJsonDocument::fromJson(QJsonDocument(root).toJson()).object();

        // Empties the registry, so valid data found after the import can only come from the file.
        // The cycle of 7 set next differs from the exported 20 for the same reason.
        resetState(type);
        bench.sync.setTeleCycle(7);
        // The checking pass of an import changes nothing.
        QVERIFY(bench.sync.loadParaFromFile(file, false));
        QCOMPARE(bench.sync.teleCycle(), 7);
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            // Starts as the opposite of the expected result, because registryBlock leaves the flag
            // alone when it fails.
            bool valid = true;
            registryBlock(it.key(), &valid);
            QVERIFY(!valid);
        }
        QVERIFY(bench.sync.loadParaFromFile(file, true));
        QCOMPARE(bench.sync.teleCycle(), 20);
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            const zucat::Para* para = zucat::find(it.key().toStdString());
            // A structure lacking a reader or a writer cannot make the trip in both directions, so
            // its bytes are not compared.
            if (!para->reader || !para->writer) continue;
            bool valid = false;
            QCOMPARE(registryBlock(it.key(), &valid), it.value());
            QVERIFY2(valid, qPrintable(it.key()));
        }
    }
}

// The test starts from a cycle of 9. Only a file without the cycle object keeps it; an object that
// is there but gives no usable int sets 0. Text is not converted, so "25" gives 0 where the number
// 25 gives 25, and 1e300 does not fit an int.
void TestSyncTable::teleCycleFromFile_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("cycle");
    QTest::newRow("no object: unchanged") << QByteArray("{}") << 9;
    QTest::newRow("a number") << QByteArray(R"({"FcsTeleCycle":{"VerNo":"1","teleCycle":25}})") << 25;
    QTest::newRow("missing member") << QByteArray(R"({"FcsTeleCycle":{"VerNo":"1"}})") << 0;
    QTest::newRow("a text") << QByteArray(R"({"FcsTeleCycle":{"teleCycle":"25"}})") << 0;
    QTest::newRow("not an object") << QByteArray(R"({"FcsTeleCycle":5})") << 0;
    QTest::newRow("beyond int") << QByteArray(R"({"FcsTeleCycle":{"teleCycle":1e300}})") << 0;
}

void TestSyncTable::teleCycleFromFile()
{
    QFETCH(QByteArray, json);
    QFETCH(int, cycle);
    Bench bench(PROTOCOL_FCS_MR);
    bench.sync.setTeleCycle(9);
    QJsonObject root = QJsonDocument::fromJson(json).object();
    // The import reports success in every row, so a malformed cycle does not make it fail.
    QVERIFY(bench.sync.loadParaFromFile(root, true));
    QCOMPARE(bench.sync.teleCycle(), cycle);
}

KV_TEST(TestSyncTable)
#include "tst_synctable.moc"
