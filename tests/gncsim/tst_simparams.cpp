/*
 * Checks the simulator's ordinary request handling: version and build time, parameter blocks, save
 * and restore, rejected requests, and the choice of UDP peer. Requests are built and replies
 * decoded with the program's own ZUFcsProtocolBase, and the simulator is then read directly for
 * its blocks and counters. The tests tell three copies of a block apart: the default, the working
 * one from block() and the saved one from savedBlock(). An upload changes the working copy, a save
 * copies it to the saved one, and a restore sets both back to the default. Each test starts its
 * own simulator, which is what lets the counters be compared with exact numbers.
 */
#include "kvtest.h"
#include "paracatalogue.h"
#include "simtestsupport.h"
#include "zutelemetrydata.h"

#include <QSet>
#include <cstring>

using namespace simtest;

// Version, parameter blocks, save and restore, and what the simulator leaves unanswered.
class TestSimParams : public QObject {
    Q_OBJECT

private slots:
    // With code -1 the simulator reports the vehicle's default: 6, 7 or 8 for vehicle 1, 2 or 3. A
    // configured code is reported as it stands, even one like 13 that belongs to no known
    // firmware.
    void version_data()
    {
        QTest::addColumn<gncsim::Transport>("transport");
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code"); // configured, -1 default
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("expectedCode");
        QTest::newRow("udp MR default") << gncsim::Transport::Udp << 1 << -1 << "2.19.0" << 6;
        QTest::newRow("pty MR default") << gncsim::Transport::Pty << 1 << -1 << "2.19.0" << 6;
        QTest::newRow("udp FW before 2.19") << gncsim::Transport::Udp << 2 << -1 << "2.18.5" << 7;
        QTest::newRow("pty FW default") << gncsim::Transport::Pty << 2 << -1 << "2.19.0" << 7;
        QTest::newRow("udp QP default") << gncsim::Transport::Udp << 3 << -1 << "2.19.0" << 8;
        QTest::newRow("pty QP N9 code") << gncsim::Transport::Pty << 3 << 43 << "2.20.1" << 43;
        QTest::newRow("udp unknown code") << gncsim::Transport::Udp << 1 << 13 << "2.19.0" << 13;
    }

    void version()
    {
        QFETCH(gncsim::Transport, transport);
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        QFETCH(QString, version);
        gncsim::Config c = config(transport, vehicle);
        c.firmwareCode = code;
        // The text must have three parts, since v[0] to v[2] are read without a check: "2.18.5"
        // gives 2, 18 and 5.
        const QStringList v = version.split('.');
        c.major = quint8(v[0].toUInt());
        c.minor = quint8(v[1].toUInt());
        c.patch = quint8(v[2].toUInt());
        Bench b(c);
        QVERIFY(b.start());

        uchar len = 0;
        QVERIFY(b.client.send(b.client.protocol().getFcsVersion(len), len));
        const QByteArray reply = b.client.waitReply(0xE2);
        QVERIFY(!reply.isEmpty());
        tVer ver {};
        QCOMPARE(b.client.protocol().respondReadFcsVersion(reinterpret_cast<const uchar*>(reply.constData()), &ver), 0);
        QTEST(int(ver.firmwareType), "expectedCode");
        QCOMPARE(QStringLiteral("%1.%2.%3").arg(ver.major).arg(ver.minor).arg(ver.patch), version);

        // Record 0 of the reply package is the vehicle's telemetry.
        const QByteArray package = b.client.packages.last();
        // Byte 3 is the id of the first record. The answer to the request follows the telemetry in
        // the same package, hence the count of one below; a telemetry package sent on its own in
        // between would break that count.
        QVERIFY(b.client.protocol().isTelemetryDataBase(uchar(package.at(3))));
        QCOMPARE(b.client.packages.size(), 1);

        QVERIFY(b.client.send(b.client.protocol().getFcsCompileTime(len), len));
        const QByteArray built = b.client.waitReply(0xE3);
        tFcsDateTime time {};
        QCOMPARE(
            b.client.protocol().respondReadFcsCompileTime(reinterpret_cast<const uchar*>(built.constData()), &time), 0);
        QCOMPARE(int(time.year), int(c.buildTime.year));
        // Requests are counted by command id, so the compile time request does not add to the
        // count for 0xE2.
        QCOMPARE(b.sim.counters().requests[0xE2], quint64(1));
    }

    void everyStructure_data() { addTransportRows(); }

    // Every wired entry of the vehicle's catalogue: download the default, upload new bytes,
    // download them back.
    void everyStructure()
    {
        QFETCH(gncsim::Transport, transport);
        KV_FETCH_VEHICLE(vehicle);
        Bench b(config(transport, vehicle));
        QVERIFY(b.start());
        ZUFcsProtocolBase& p = b.client.protocol();

        int wired = 0;
        QSet<int> ids;
        for (const zucat::Item& item : zucat::itemsOf(vehicle)) {
            // A negative wireId means that the entry cannot be transferred. With kWireNone its
            // default block is empty; with another negative value the simulator still holds a
            // block of the full size.
            if (item.wireId < 0) {
                QVERIFY(b.sim.defaultBlock(item.key).size() == (item.wireId == zucat::kWireNone ? 0 : item.size));
                continue;
            }
            ++wired;
            // Two entries with the same id would overwrite each other's block, and the comparisons
            // below would no longer speak for one entry.
            QVERIFY2(!ids.contains(item.wireId), item.key.c_str());
            ids.insert(item.wireId);
            const QByteArray defaults = b.sim.defaultBlock(item.key);
            QCOMPARE(defaults.size(), item.size);

            uchar len = 0;
            QVERIFY(b.client.send(p.downloadCtrlPara(uint(item.wireId), vehicle, len), len));
            QByteArray reply = b.client.waitReply(0xFC);
            QVERIFY2(!reply.isEmpty(), item.key.c_str());
            uint id = 0;
            PROTOCOL_TYPE type = PROTOCOL_NONE;
            uchar data[ZUFcsProtocolBase::CtrlParaReplyBuffer];
            // The decoder returns the number of data bytes it copied, so this checks the length,
            // while id and type show that the reply belongs to this request.
            QCOMPARE(p.respondDownloadCtrlPara(id, type, reinterpret_cast<const uchar*>(reply.constData()), data),
                item.size);
            QCOMPARE(int(id), item.wireId);
            QCOMPARE(type, vehicle);
            QCOMPARE(bytes(data, item.size), defaults);

            QByteArray fresh = defaults;
            // The mask changes with the position: where the default is 0, byte 0 becomes 0x5A and
            // byte 1 becomes 0x5B. A block stored shifted or with bytes swapped would therefore
            // differ on the way back.
            for (int i = 0; i < fresh.size(); ++i)
                fresh[i] = char(fresh.at(i) ^ (0x5A + i));
            len = 0;
            QVERIFY(b.client.send(p.uploadCtrlPara(uint(item.wireId), vehicle,
                                      reinterpret_cast<const uchar*>(fresh.constData()), uchar(fresh.size()), len),
                len));
            const QByteArray ack = b.client.waitReply(0xFA);
            // Starts at 0xFF because success is 0; a result that was not filled in cannot pass for
            // one.
            uchar result = 0xFF;
            QCOMPARE(p.respondUploadCtrlPara(id, type, reinterpret_cast<const uchar*>(ack.constData()), &result), 1);
            QCOMPARE(int(id), item.wireId);
            QCOMPARE(int(result), 0);

            QVERIFY(b.client.send(p.downloadCtrlPara(uint(item.wireId), vehicle, len), len));
            reply = b.client.waitReply(0xFC);
            QCOMPARE(p.respondDownloadCtrlPara(id, type, reinterpret_cast<const uchar*>(reply.constData()), data),
                item.size);
            QCOMPARE(bytes(data, item.size), fresh);
        }
        const int channels = zucat::hasChannels(vehicle) ? zucat::kChannelCount : 0;
        // The channel entries alone are not enough: some other structure must have been wired too.
        // This also fails if the loop found nothing to test.
        QVERIFY(wired > channels);
        // Each wired entry was uploaded once, so the stored uploads must equal the entries; its
        // two downloads do not count here.
        QCOMPARE(b.sim.counters().uploadsStored, quint64(wired));
        QCOMPARE(b.client.oks.count(false), 0);
    }

    // Size and layout change at different versions. From 2.18.12 to 2.18.13 the wire size grows
    // from 8 to 24 bytes while the second word stays 3.0; it turns into 15.0 with 2.19.0.
    void landingLayout_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<int>("wireSize"); // what the firmware carries on the wire
        QTest::addColumn<float>("secondWord"); // slow-down height (full) or roll-level height (short)
        QTest::newRow("2.18.0 short form") << 18 << 0 << 8 << 3.0f;
        QTest::newRow("2.18.12 short form") << 18 << 12 << 8 << 3.0f;
        QTest::newRow("2.18.13 long form, short layout") << 18 << 13 << 24 << 3.0f;
        QTest::newRow("2.19.0 full layout") << 19 << 0 << 24 << 15.0f;
    }

    // The landing block by firmware version: older firmware answers and takes its first 8
    // bytes only, and an 8-byte upload lands in those; any other size is refused.
    void landingLayout()
    {
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(int, wireSize);
        gncsim::Config c = config(gncsim::Transport::Udp, PROTOCOL_FCS_FW);
        c.minor = quint8(minor);
        c.patch = quint8(patch);
        Bench b(c);
        QVERIFY(b.start());
        const zucat::Para* para = zucat::find("FWLandingCtrlPara");
        QVERIFY(para);
        ZUFcsProtocolBase& p = b.client.protocol();
        const uint wire = uint(zucat::wireId(*para, PROTOCOL_FCS_FW));
        uchar len = 0;
        QVERIFY(b.client.send(p.downloadCtrlPara(wire, PROTOCOL_FCS_FW, len), len));
        const QByteArray reply = b.client.waitReply(0xFC);
        // The data follows a 4-byte record head, so the reply has 12 bytes in the short form and
        // 28 in the long one. The two floats therefore start at offsets 4 and 8.
        QCOMPARE(reply.size(), 4 + wireSize);
        float drop = 0, second = 0;
        std::memcpy(&drop, reply.constData() + 4, 4);
        std::memcpy(&second, reply.constData() + 8, 4);
        QCOMPARE(drop, 1.5f);
        QTEST(second, "secondWord");

        const QByteArray before = b.sim.block("Taluno.keldro.adjctrl.FWLandingCtrlPara");
        // The simulator holds all 24 bytes whatever the version; the short form limits just what
        // goes over the wire.
        QCOMPARE(before.size(), 24);
        // Returns the result byte of the acknowledgement, 0 for stored, or -1 if the request could
        // not be sent or the reply not decoded. It keeps its own length n, so the outer len is not
        // touched.
        auto upload = [&](const QByteArray& bytes) {
            uchar n = 0;
            if (!b.client.send(p.uploadCtrlPara(wire, PROTOCOL_FCS_FW,
                                   reinterpret_cast<const uchar*>(bytes.constData()), uchar(bytes.size()), n),
                    n))
                return -1;
            const QByteArray ack = b.client.waitReply(0xFA);
            uint id = 0;
            PROTOCOL_TYPE type = PROTOCOL_NONE;
            uchar result = 0xFF;
            return p.respondUploadCtrlPara(id, type, reinterpret_cast<const uchar*>(ack.constData()), &result) == 1
                ? int(result)
                : -1;
        };
        // The size the firmware does not know is refused and changes nothing.
        const QByteArray wrong(wireSize == 8 ? 24 : 8, '\x44');
        // Result 2 is the answer to a wrong size. Firmware with the 8-byte form gets 24 bytes
        // here, the others get 8.
        QCOMPARE(upload(wrong), 2);
        QCOMPARE(b.sim.block("Taluno.keldro.adjctrl.FWLandingCtrlPara"), before);
        const QByteArray fresh(wireSize, '\x33');
        QCOMPARE(upload(fresh), 0);
        // New bytes replace the front and the rest stays. For a wire size of 8 that is 8 bytes of
        // 0x33 followed by the old bytes 8 to 23; for 24, mid(24) is empty and the whole block is
        // new.
        QCOMPARE(b.sim.block("Taluno.keldro.adjctrl.FWLandingCtrlPara"), fresh + before.mid(wireSize));
    }

    // The assignment structures' defaults, the upload history of stored uploads only, and the
    // telemetry's mode byte.
    void assignment()
    {
        gncsim::Config c = config(gncsim::Transport::Udp, PROTOCOL_FCS_MR);
        // A short period keeps telemetry coming without requests, which the mode checks at the end
        // wait for.
        c.telemetryPeriodMs = 5;
        Bench b(c);
        QVERIFY(b.start());
        ZUFcsProtocolBase& p = b.client.protocol();
        const QByteArray alloc = b.sim.defaultBlock(zucat::key(*zucat::find("MRCtrlAllocPara")));
        // One byte, two floats and three 16-bit numbers without padding: 1 + 2 * 4 + 3 * 2 = 15.
        // That puts the floats at offsets 1 and 5, where memcpy reads them without an alignment
        // problem.
        QCOMPARE(alloc.size(), 15);
        float tilt = 0, yaw = 0;
        std::memcpy(&tilt, alloc.constData() + 1, 4);
        std::memcpy(&yaw, alloc.constData() + 5, 4);
        QCOMPARE(int(alloc.at(0)), 1);
        QCOMPARE(tilt, 1.0f);
        QCOMPARE(yaw, 1.0f);
        // Low byte first. The casts to uchar matter where char is signed: 1940 is stored as 0x94
        // 0x07, and 0x94 would otherwise be sign-extended and spoil the sum.
        auto u16 = [&alloc](int at) { return int(uchar(alloc.at(at)) | uchar(alloc.at(at + 1)) << 8); };
        QCOMPARE(u16(9), 1940);
        QCOMPARE(u16(11), 1100);
        QCOMPARE(u16(13), 920);
        const QByteArray curve = b.sim.defaultBlock(zucat::key(*zucat::find("MRThrustCurvePara")));
        QCOMPARE(curve.size(), 13);
        float k = 0;
        std::memcpy(&k, curve.constData() + 1, 4);
        QCOMPARE(int(curve.at(0)), 0);
        QCOMPARE(k, 0.35f);
        for (int i = 5; i < 13; ++i)
            QVERIFY(curve.at(i) != 0);

        QVERIFY(b.sim.uploadHistory(23).isEmpty());
        QByteArray first = alloc, second = alloc;
        first.replace(13, 2, QByteArray::fromHex("9407")); // 1940
        // 920 is already the default at offset 13, so second equals alloc. Finding it in the block
        // at the end shows that the later upload replaced the 1940 of first.
        second.replace(13, 2, QByteArray::fromHex("9803")); // 920
        uchar len = 0;
        // The middle upload is one byte short. It is acknowledged like the others but not stored,
        // so three uploads leave two entries in the history, in the order they were sent.
        for (const QByteArray& bytes : { first, alloc.left(14), second }) {
            len = 0;
            QVERIFY(b.client.send(p.uploadCtrlPara(23, PROTOCOL_FCS_MR,
                                      reinterpret_cast<const uchar*>(bytes.constData()), uchar(bytes.size()), len),
                len));
            QVERIFY(!b.client.waitReply(0xFA).isEmpty());
        }
        QCOMPARE(b.sim.uploadHistory(23), QList<QByteArray>({ first, second }));
        QCOMPARE(b.sim.block(zucat::key(*zucat::find("MRCtrlAllocPara"))), second);
        // The history is kept by structure id: uploads of 23 leave that of 5 empty.
        QVERIFY(b.sim.uploadHistory(5).isEmpty());

        std::unique_ptr<TelemetryBase> base(
            ZUProtocolPluginFactory::instance()->createTelemetryInstance(PROTOCOL_FCS_MR));
        auto* t = static_cast<ZUFcsTelemetryDataBase*>(base.get());
        // Searches from the newest package back to index from and returns the mode of the first
        // one that decodes as telemetry, or -1 if there is none yet. Each successful decode
        // overwrites the fields of t.
        auto lastMode = [&b, t](int from) {
            for (int i = b.client.packages.size() - 1; i >= from; --i)
                if (t->convertFromBuffer(reinterpret_cast<const uchar*>(b.client.packages.at(i).constData())))
                    return int(t->fcMode);
            return -1;
        };
        KV_TRY_VERIFY(lastMode(0) == 3);
        b.sim.setFcMode(0x10);
        QCOMPARE(b.sim.fcMode(), quint8(0x10));
        // Packages before this index may still carry mode 3 and are left out. One that was already
        // on its way can do so as well, which is why the check is repeated until 0x10 appears.
        const int from = b.client.packages.size();
        KV_TRY_VERIFY(lastMode(from) == 0x10);
    }

    void saveAndRestore()
    {
        Bench b(config(gncsim::Transport::Udp, PROTOCOL_FCS_QP));
        QVERIFY(b.start());
        ZUFcsProtocolBase& p = b.client.protocol();
        const std::vector<zucat::Item> items = zucat::itemsOf(PROTOCOL_FCS_QP);
        const zucat::Item& item = items.at(5);
        // Entry 5 stands for any structure, but it has to be one with a wire id, because the id is
        // cast to uint for the requests below.
        QVERIFY(item.wireId >= 0);
        const QByteArray defaults = b.sim.defaultBlock(item.key);
        const QByteArray fresh(item.size, '\x42');

        uchar len = 0;
        QVERIFY(b.client.send(p.uploadCtrlPara(uint(item.wireId), PROTOCOL_FCS_QP,
                                  reinterpret_cast<const uchar*>(fresh.constData()), uchar(fresh.size()), len),
            len));
        QVERIFY(!b.client.waitReply(0xFA).isEmpty());
        // An upload reaches the working copy alone; the saved one keeps the default until the save
        // request.
        QCOMPARE(b.sim.savedBlock(item.key), defaults);

        QVERIFY(b.client.send(p.saveParam(len), len));
        QByteArray reply = b.client.waitReply(0xD0);
        QCOMPARE(p.respondSaveParam(reinterpret_cast<const uchar*>(reply.constData())), 0);
        QCOMPARE(b.sim.savedBlock(item.key), fresh);
        QCOMPARE(b.sim.block(item.key), fresh);

        QVERIFY(b.client.send(p.loadDefaultParam(len), len));
        reply = b.client.waitReply(0xD1);
        QCOMPARE(p.respondLoadDefaultParam(reinterpret_cast<const uchar*>(reply.constData())), 0);
        // Restoring does not go back to the last save: the saved copy held the new bytes a moment
        // ago, and now both copies are the default again.
        QCOMPARE(b.sim.block(item.key), defaults);
        QCOMPARE(b.sim.savedBlock(item.key), defaults);

        len = 0;
        QVERIFY(b.client.send(p.downloadCtrlPara(uint(item.wireId), PROTOCOL_FCS_QP, len), len));
        reply = b.client.waitReply(0xFC);
        // The first 4 bytes are the record head; what follows is the block as a client would read
        // it.
        QCOMPARE(reply.mid(4), defaults);
    }

    // A save or restore request of another length or data byte fails and changes nothing.
    void malformedSaveAndRestore_data()
    {
        // The records are written out raw as command id, data length and data: d1020000 is 0xD1
        // with length 2 and two zero bytes.
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("restore without data") << QByteArray::fromHex("d100");
        QTest::newRow("restore with two bytes") << QByteArray::fromHex("d1020000");
        QTest::newRow("restore with data byte 1") << QByteArray::fromHex("d10101");
        QTest::newRow("save without data") << QByteArray::fromHex("d000");
        QTest::newRow("save with two bytes") << QByteArray::fromHex("d0020000");
        QTest::newRow("save with data byte 7") << QByteArray::fromHex("d00107");
    }
    void malformedSaveAndRestore()
    {
        QFETCH(QByteArray, request);
        Bench b(config(gncsim::Transport::Udp, PROTOCOL_FCS_MR));
        QVERIFY(b.start());
        ZUFcsProtocolBase& p = b.client.protocol();
        const zucat::Item item = zucat::itemsOf(PROTOCOL_FCS_MR).at(5);
        const QByteArray fresh(item.size, '\x42');
        uchar len = 0;
        QVERIFY(b.client.send(p.uploadCtrlPara(uint(item.wireId), PROTOCOL_FCS_MR,
                                  reinterpret_cast<const uchar*>(fresh.constData()), uchar(fresh.size()), len),
            len));
        QVERIFY(!b.client.waitReply(0xFA).isEmpty());
        const QByteArray saved = b.sim.savedBlock(item.key);
        // The working and saved copies must differ before the bad request. A save carried out by
        // mistake would then change the saved copy, and a restore the working one.
        QVERIFY(saved != fresh);

        QVERIFY(b.client.send(request));
        const QByteArray reply = b.client.waitReply(uchar(request.at(0)));
        // Even a malformed request is answered: id, length 1 and a non-zero result byte.
        QCOMPARE(reply.size(), 3);
        QCOMPARE(int(uchar(reply.at(1))), 1);
        QVERIFY(reply.at(2) != 0);
        // at() returns char, which may be signed, so 0xD0 is cast to char as well; compared as a
        // plain int it would not match there.
        const int id = request.at(0) == char(0xD0)
            ? p.respondSaveParam(reinterpret_cast<const uchar*>(reply.constData()))
            : p.respondLoadDefaultParam(reinterpret_cast<const uchar*>(reply.constData()));
        QVERIFY(id > 0);
        QCOMPARE(b.sim.block(item.key), fresh);
        QCOMPARE(b.sim.savedBlock(item.key), saved);
    }

    // Requests that get no reply, or a refusal, and the counter that tells.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("replyId"); // 0: none
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("counter");
        // This instance only builds the request records. bytes() copies each of them into an
        // array, so they stay valid after the instance is deleted and after the next record is
        // built.
        ZUFcsProtocolBase* fw
            = static_cast<ZUFcsProtocolBase*>(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_FCS_FW));
        uchar len = 0;
        const QByteArray otherNibble = bytes(fw->downloadCtrlPara(17, PROTOCOL_FCS_FW, len), len);
        const QByteArray unknownId = bytes(fw->downloadCtrlPara(4000, PROTOCOL_FCS_MR, len), len);
        const uchar data[40] = {};
        len = 0;
        const QByteArray wrongSize = bytes(fw->uploadCtrlPara(17, PROTOCOL_FCS_MR, data, 35, len), len);
        // fromHex skips the space. The record has length 1 and a single data byte, too little for
        // a structure id.
        const QByteArray shortDownload = QByteArray::fromHex("fd01 20");
        delete fw;
        QTest::newRow("other vehicle nibble") << otherNibble << 0 << 0 << "wrongVehicle";
        QTest::newRow("structure id not held") << unknownId << 0 << 0 << "unknown";
        QTest::newRow("download without an id") << shortDownload << 0 << 0 << "unknown";
        QTest::newRow("upload of the wrong size") << wrongSize << 0xFA << 2 << "refused";
        QTest::newRow("unknown command") << QByteArray::fromHex("7701 00") << 0 << 0 << "unknown";
    }

    void refused()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, replyId);
        QFETCH(QString, counter);
        Bench b(config(gncsim::Transport::Udp, PROTOCOL_FCS_MR));
        QVERIFY(b.start());
        QVERIFY(b.client.send(request));
        // The version request of sync() goes out after the tested one, so a reply to that would
        // already be in the list when the 0xE2 comes. Its position as the last id confirms the
        // order.
        QVERIFY(b.client.sync());
        const QList<int> ids = b.client.pendingCommandIds();
        QCOMPARE(ids.last(), 0xE2);
        if (replyId) {
            const QByteArray reply = b.client.waitReply(replyId);
            // An upload acknowledgement has 6 bytes, with the result in the last one.
            QCOMPARE(reply.size(), 6);
            QTEST(int(uchar(reply.at(5))), "result");
        } else {
            QCOMPARE(ids.size(), 1);
        }
        const gncsim::Counters n = b.sim.counters();
        // A counter name other than the first two falls through to uploadsRefused, so a new name
        // in the data rows needs its own case here.
        const quint64 value = counter == "wrongVehicle" ? n.wrongVehicle
            : counter == "unknown"                      ? n.unknownRequests
                                                        : n.uploadsRefused;
        QCOMPARE(value, quint64(1));
        QCOMPARE(n.uploadsStored, quint64(0));
    }

    // Datagrams from another port and packages with a bad CRC are counted and never answered.
    void strangersAndBadCrc()
    {
        Bench b(config(gncsim::Transport::Udp, PROTOCOL_FCS_MR));
        QVERIFY(b.start());
        uchar len = 0;
        const uchar* record = b.client.protocol().getFcsVersion(len);
        // The record is copied before it is wrapped. len goes into bundleData as the record's
        // length and comes out as that of the whole package, which the next copy uses.
        const QByteArray body = bytes(record, len);
        const uchar* package
            = b.client.protocol().bundleData(nullptr, 0, reinterpret_cast<const uchar*>(body.constData()), len);
        QByteArray good = bytes(package, len);

        QUdpSocket stranger;
        // Port 0 lets the kernel pick a free port, which therefore differs from the client's own.
        QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
        QCOMPARE(stranger.writeDatagram(good, QHostAddress::LocalHost, b.sim.udpPort()), qint64(good.size()));
        QByteArray bad = good;
        // One flipped bit in the last byte is enough to break the check. The package leaves from
        // the client's own link, so it is turned away for its content and not for its origin.
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x01);
        QCOMPARE(b.client.link().write(reinterpret_cast<const uchar*>(bad.constData()), bad.size()), bad.size());
        KV_TRY_COMPARE(b.sim.counters().badCrc, quint64(1));
        KV_TRY_COMPARE(b.sim.counters().strangers, quint64(1));
        QVERIFY(b.client.sync());
        // Just the request from sync() is counted: the stranger's good package and the damaged one
        // were both stopped before any command was handled.
        QCOMPARE(b.sim.counters().requests[0xE2], quint64(1));
        QVERIFY(!stranger.hasPendingDatagrams());
    }

    // With no peer port configured the simulator answers the port it first hears from (a socket
    // bound to a port of the kernel's choosing), sends nothing before, counts each package it
    // took, and treats any other port as a stranger.
    void learnsTheFirstPeer()
    {
        gncsim::Config c = config(gncsim::Transport::Udp, PROTOCOL_FCS_MR);
        // Port 0 stands for a peer not yet known. The simulator then takes the sender of the first
        // datagram as its peer and keeps it.
        c.peerPort = 0;
        c.telemetryPeriodMs = 20;
        gncsim::Simulator sim(c);
        QVERIFY(sim.start());
        std::unique_ptr<ZUFcsProtocolBase> p(
            static_cast<ZUFcsProtocolBase*>(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_FCS_MR)));
        uchar len = 0;
        const QByteArray body = bytes(p->getFcsVersion(len), len);
        const uchar* built = p->bundleData(nullptr, 0, reinterpret_cast<const uchar*>(body.constData()), len);
        const QByteArray request = bytes(built, len);

        QUdpSocket client;
        QVERIFY(client.bind(QHostAddress(QHostAddress::LocalHost), 0));
        QTest::qWait(100); // several telemetry periods
        QCOMPARE(sim.peerPort(), quint16(0));
        // 100 ms cover about five periods of 20 ms. No telemetry and no send failures together
        // mean that the simulator did not even try to send.
        QCOMPARE(sim.counters().telemetrySent, quint64(0));
        QCOMPARE(sim.counters().sendFailures, quint64(0));
        QCOMPARE(client.writeDatagram(request, QHostAddress::LocalHost, sim.udpPort()), qint64(request.size()));
        KV_TRY_VERIFY(client.hasPendingDatagrams());
        QCOMPARE(sim.peerPort(), client.localPort());
        QCOMPARE(sim.counters().packagesReceived, quint64(1));
        // Telemetry starts without a further request as soon as the peer is known.
        KV_TRY_VERIFY(sim.counters().telemetrySent > 0);

        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
        QCOMPARE(stranger.writeDatagram(request, QHostAddress::LocalHost, sim.udpPort()), qint64(request.size()));
        KV_TRY_COMPARE(sim.counters().strangers, quint64(1));
        // The stranger sent the very same bytes, yet the count stays at 1 and the peer does not
        // change: the source port decides before the content is looked at.
        QCOMPARE(sim.counters().packagesReceived, quint64(1));
        QCOMPARE(sim.peerPort(), client.localPort());
        sim.stop();
    }
};

KV_TEST(TestSimParams)
#include "tst_simparams.moc"
