// The CAN pass-through blocks of the AM devices and the flight light: the request blocks, and
// the reply decoder fed good, short and malformed records, each held in a buffer of exactly the
// size it is given (reading past it trips AddressSanitizer).
#include "fcscmdtest.h"
#include "kvtest.h"
#include "zucantrans.h"

using namespace fcscmdtest;

namespace {

// A reply record: identifier, address, command and data.
QByteArray reply(quint16 canId, quint8 address, quint8 command, const QByteArray& data)
{
    // The CAN identifier goes low byte first, so an identifier of 0x00F0 becomes F0 00. Together
    // with address and command it forms the four-byte head of the block, and the data bytes follow
    // from there.
    return rec(0x5F, bytes({ canId & 0xFF, canId >> 8, address, command }) + data);
}

// Four head bytes and six data bytes make a ten-byte block, and the record identifier and length
// byte bring the whole record to twelve. The refusal rows that state a size of 12 follow the same
// sum.
QByteArray amQuery(quint8 address = zucantrans::AmAddress1)
{
    // serial 0x1234, version 2.15.6, channel 1
    return reply(zucantrans::AmReplyId, address, zucantrans::CmdQuery, bytes({ 0x34, 0x12, 2, 15, 6, 1 }));
}

// The size handed to the decoder is a separate argument so that a test can cut a record short
// while its length byte still promises the full block.
bool decode(const QByteArray& record, int size, zucantrans::Reply& out)
{
    // The copy ends exactly at the stated size. Decoding straight from the QByteArray would hide
    // an overread, because the bytes after the cut would still belong to the same allocation.
    const std::vector<uchar> exact(record.begin(), record.begin() + std::min<int>(size, record.size()));
    // data() of an empty vector need not be null, so the null case is passed explicitly, together
    // with size 0.
    return zucantrans::decodeReply(exact.empty() ? nullptr : exact.data(), size, out);
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for each from the slot of the same
// name ending in _data. The class has no members, so no test depends on what another left behind.
class TstCanTrans : public QObject {
    Q_OBJECT
private slots:
    void blocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QByteArray>("expected");
        // The block holds identifier 0x80F0 low byte first, address 2E, command 10, serial FF FF
        // and value 00, then three zero bytes that fill it to ten.
        QTest::newRow("AM query") << zucantrans::amBlock({ zucantrans::AmAddress1, zucantrans::CmdQuery, 0xFFFF, 0 })
                                  << QByteArray::fromHex("f0802e10ffff00000000");
        // Serial 0x0102 must come out as 02 01, which a symmetric serial such as 0xFFFF cannot
        // show. The value 1 follows it directly.
        QTest::newRow("AM set") << zucantrans::amBlock({ zucantrans::AmAddress2, zucantrans::CmdSet, 0x0102, 1 })
                                << QByteArray::fromHex("f0804111020101000000");
        // The times are 16-bit and low byte first: 600 is 0x0258 and gives 58 02, 250 gives FA 00.
        // A light request is twelve bytes long and carries command byte 10, whereas the light's
        // replies carry 11.
        QTest::newRow("light") << zucantrans::lightBlock({ 0x48, 0x11, 0x22, 0x33, 600, 250 })
                               << QByteArray::fromHex("f1802410481122335802fa00");
    }
    void blocks()
    {
        QFETCH(QByteArray, block);
        QFETCH(QByteArray, expected);
        // Both sides are compared as hex text, so a mismatch prints readable digits.
        QCOMPARE(block.toHex(), expected.toHex());
    }

    // Good replies decode to their kind and members.
    void goodReplies_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("serial");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("result");
        using R = zucantrans::Reply;
        QTest::newRow("query, first address") << amQuery() << int(R::AmQuery) << 0x2E << 0x1234 << "2.15.6" << 1 << 0;
        QTest::newRow("query, second address")
            << amQuery(zucantrans::AmAddress2) << int(R::AmQuery) << 0x41 << 0x1234 << "2.15.6" << 1 << 0;
        // The address decides the kind, not the CAN identifier: an AM address arriving on the
        // light's reply identifier is still an AM query reply.
        QTest::newRow("query on the light's identifier") << reply(
            zucantrans::LightReplyId, zucantrans::AmAddress1, zucantrans::CmdQuery, bytes({ 0xAB, 0, 1, 2, 3, 0 }))
                                                         << int(R::AmQuery) << 0x2E << 0x00AB << "1.2.3" << 0 << 0;
        // A set reply has its channel in the fourth data byte, where a query reply has the minor
        // version; a query reply's channel is in the sixth. The version members must stay at zero
        // here.
        QTest::newRow("set") << reply(
            zucantrans::AmReplyId, zucantrans::AmAddress1, zucantrans::CmdSet, bytes({ 0xAB, 0, 0, 1, 0, 0 }))
                             << int(R::AmSet) << 0x2E << 0x00AB << "0.0.0" << 1 << 0;
        // Only the first data byte counts in a light reply. The nines fill the places where AM
        // replies hold serial, version and channel, and none of them may show up in those members.
        QTest::newRow("light done") << reply(
            zucantrans::LightReplyId, zucantrans::LightAddress, zucantrans::CmdSet, bytes({ 0, 9, 9, 9, 9, 9 }))
                                    << int(R::LightSet) << 0x24 << 0 << "0.0.0" << 0 << 0;
        // A refusal by the light is still a well-formed reply: decoding succeeds and the code 3 is
        // handed on in result. The row also puts the light's address on the AM identifier, the
        // reverse of the mixed case above.
        QTest::newRow("light refused") << reply(
            zucantrans::AmReplyId, zucantrans::LightAddress, zucantrans::CmdSet, bytes({ 3, 0, 0, 0, 0, 0 }))
                                       << int(R::LightSet) << 0x24 << 0 << "0.0.0" << 0 << 3;
    }
    void goodReplies()
    {
        QFETCH(QByteArray, record);
        zucantrans::Reply r;
        QVERIFY(decode(record, record.size(), r));
        QTEST(int(r.kind), "kind");
        QTEST(int(r.address), "address");
        QTEST(int(r.serial), "serial");
        // The three version bytes are joined into one string so that a single column covers them
        // all.
        QTEST(QStringLiteral("%1.%2.%3").arg(r.verMajor).arg(r.verMinor).arg(r.verPatch), "version");
        QTEST(int(r.channel), "channel");
        QTEST(int(r.result), "result");
        // Extra bytes held after the record change nothing.
        zucantrans::Reply again;
        // The two added bytes look like the start of another reply with length 255. A decoder that
        // ran on past the first record's own length would take them for data or leave the buffer.
        QVERIFY(decode(record + bytes({ 0x5F, 0xFF }), record.size() + 2, again));
        QCOMPARE(int(again.serial), int(r.serial));
    }

    // Anything else is refused and leaves the reply as it was.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("size");
        const QByteArray good = amQuery();
        QTest::newRow("null") << QByteArray() << 0;
        QTest::newRow("id only") << good.left(1) << 1;
        // The length byte still says 10, which needs twelve bytes, but only eleven are held.
        QTest::newRow("cut short") << good.left(good.size() - 1) << good.size() - 1;
        QTest::newRow("header only") << good.left(2) << 2;
        // Length 255 would need 257 bytes where six are held, so the length byte must be checked
        // against the size before any data is used.
        QTest::newRow("length past the held bytes") << bytes({ 0x5F, 0xFF, 0xF0, 0x00, 0x2E, 0x10 }) << 6;
        // In this row and the next the length byte agrees with the bytes held. They are refused
        // because the block ends before the command, which is the fourth byte of the block.
        QTest::newRow("identifier only") << bytes({ 0x5F, 2, 0xF0, 0x00 }) << 4;
        QTest::newRow("no command") << bytes({ 0x5F, 3, 0xF0, 0x00, 0x2E }) << 5;
        QTest::newRow("empty") << bytes({ 0x5F, 0 }) << 2;
        // The block is a good one, so the record identifier 0x5B is the sole reason for refusal.
        QTest::newRow("another record") << rec(0x5B, good.mid(2)) << good.size();
        QTest::newRow("request identifier")
            << reply(zucantrans::AmRequestId, zucantrans::AmAddress1, zucantrans::CmdQuery, zeros(6)) << 12;
        QTest::newRow("another address") << reply(zucantrans::AmReplyId, 0x30, zucantrans::CmdQuery, zeros(6)) << 12;
        QTest::newRow("another command") << reply(zucantrans::AmReplyId, zucantrans::AmAddress1, 0x12, zeros(6)) << 12;
        // An AM block must have exactly ten bytes: five data bytes make nine and seven make
        // eleven, and both are refused even though the records are whole.
        QTest::newRow("AM block short") << reply(zucantrans::AmReplyId, zucantrans::AmAddress1, zucantrans::CmdQuery,
            zeros(5)) << 11;
        QTest::newRow("AM block long") << reply(zucantrans::AmReplyId, zucantrans::AmAddress1, zucantrans::CmdQuery,
            zeros(7)) << 13;
        // The length is right for a reply, but from the light's address only the set command is
        // accepted.
        QTest::newRow("light query") << reply(zucantrans::LightReplyId, zucantrans::LightAddress, zucantrans::CmdQuery,
            zeros(6)) << 12;
        QTest::newRow("light short") << reply(zucantrans::LightReplyId, zucantrans::LightAddress, zucantrans::CmdSet,
            zeros(5)) << 11;
        // Eight data bytes give a block of twelve, the size of a light request, which must not
        // pass as a reply.
        QTest::newRow("light long") << reply(zucantrans::LightReplyId, zucantrans::LightAddress, zucantrans::CmdSet,
            zeros(8)) << 14;
    }
    void refused()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, size);
        zucantrans::Reply r;
        // These marker values occur in none of the rows' records, so a decoder that filled in
        // members before finding the fault would be noticed.
        r.serial = 0x7777;
        r.channel = 9;
        QVERIFY(!decode(record, size, r));
        QCOMPARE(int(r.serial), 0x7777);
        QCOMPARE(int(r.channel), 9);
    }

    // Every length byte and every cut of a good record, each in a buffer of exactly the bytes
    // given: decoded only where the record is whole and of a block's length.
    void everyLengthAndCut()
    {
        const QByteArray good = amQuery();
        // The buffer keeps its twelve bytes while the length byte runs through all values. Below
        // 10 the block is too short, above 10 it reaches past the buffer, and only 10 decodes.
        for (int n = 0; n < 256; ++n) {
            QByteArray r = good;
            r[1] = char(n);
            zucantrans::Reply out;
            QCOMPARE(decode(r, r.size(), out), n == zucantrans::AmBlockSize);
        }
        // Here the length byte stays correct and the buffer shrinks, from nothing at all up to one
        // byte short.
        for (int size = 0; size < good.size(); ++size) {
            zucantrans::Reply out;
            QVERIFY(!decode(good, size, out));
        }
    }

    // A reply encoded and decoded again is the same reply; its block is the devices' bytes.
    void replyRoundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("serial");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("block");
        using R = zucantrans::Reply;
        // Version 2.15.6 is stored as plain bytes 02 0F 06, after the serial 0x1234 as 34 12.
        QTest::newRow("AM query") << int(R::AmQuery) << 0x2E << 0x1234 << "2.15.6" << 1 << 0
                                  << QByteArray::fromHex("f0002e103412020f0601");
        // Members pass through unchanged up to the ends of their range: 255 becomes FF, and
        // channel 7 is neither clamped nor refused.
        QTest::newRow("AM query, no channel")
            << int(R::AmQuery) << 0x41 << 0xFFFE << "255.0.9" << 7 << 0 << QByteArray::fromHex("f0004110feffff000907");
        QTest::newRow("AM set") << int(R::AmSet) << 0x41 << 0x00AB << "0.0.0" << 1 << 0
                                << QByteArray::fromHex("f0004111ab0000010000");
        // The encoder picks the identifier by kind, F1 00 for the light and F0 00 for the AM
        // devices, although the decoder takes either for both.
        QTest::newRow("light done") << int(R::LightSet) << 0x24 << 0 << "0.0.0" << 0 << 0
                                    << QByteArray::fromHex("f1002411000000000000");
        QTest::newRow("light refused") << int(R::LightSet) << 0x24 << 0 << "0.0.0" << 0 << 3
                                       << QByteArray::fromHex("f1002411030000000000");
    }
    void replyRoundTrip()
    {
        QFETCH(int, kind);
        QFETCH(int, address);
        QFETCH(int, serial);
        QFETCH(QString, version);
        QFETCH(int, channel);
        QFETCH(int, result);
        QFETCH(QByteArray, block);
        zucantrans::Reply in;
        in.kind = zucantrans::Reply::Kind(kind);
        in.address = quint8(address);
        in.serial = quint16(serial);
        // The parts are indexed without a check, so each row's version must have three numbers
        // separated by dots.
        const QStringList v = version.split(QLatin1Char('.'));
        in.verMajor = quint8(v[0].toInt());
        in.verMinor = quint8(v[1].toInt());
        in.verPatch = quint8(v[2].toInt());
        in.channel = quint8(channel);
        in.result = quint8(result);
        const QByteArray encoded = zucantrans::replyBlock(in);
        // The fixed bytes are checked before decoding. Encoder and decoder could agree on a wrong
        // layout and still pass the round trip alone.
        QCOMPARE(encoded.toHex(), block.toHex());
        // replyBlock gives the block without identifier and length byte, so it has to be wrapped
        // as a record before decodeReply can take it.
        const QByteArray record = rec(ZUFcsProtocolBase::CANTransReplyId, encoded);
        zucantrans::Reply out;
        QVERIFY(decode(record, record.size(), out));
        QCOMPARE(int(out.kind), kind);
        QCOMPARE(int(out.address), address);
        QCOMPARE(int(out.serial), serial);
        QCOMPARE(QStringLiteral("%1.%2.%3").arg(out.verMajor).arg(out.verMinor).arg(out.verPatch), version);
        QCOMPARE(int(out.channel), channel);
        QCOMPARE(int(out.result), result);
    }

    // A request block built by the library decodes to its command; other blocks are refused
    // and leave the request as it was.
    void requests_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QByteArray>("command"); // the decoded members, in block order
        const QByteArray query = zucantrans::amBlock({ zucantrans::AmAddress1, zucantrans::CmdQuery, 0xFFFF, 0 });
        const QByteArray set = zucantrans::amBlock({ zucantrans::AmAddress2, zucantrans::CmdSet, 0x0102, 1 });
        const QByteArray light = zucantrans::lightBlock({ 0x48, 0x11, 0x22, 0x33, 600, 250 });
        // The command column lists 16-bit members high byte first, unlike the blocks. The light
        // row therefore expects 02 58 for 600 where the block holds 58 02.
        QTest::newRow("AM query") << query << true << QByteArray::fromHex("2e10ffff00");
        QTest::newRow("AM set") << set << true << QByteArray::fromHex("4111010201");
        // Unlike the reply decoder, the request decoder passes an unknown AM command on to the
        // caller; 0x12 arrives unchanged.
        QTest::newRow("AM, another command")
            << zucantrans::amBlock({ zucantrans::AmAddress1, 0x12, 5, 0 }) << true << QByteArray::fromHex("2e12000500");
        QTest::newRow("light") << light << true << QByteArray::fromHex("48112233025800fa");
        QTest::newRow("empty") << QByteArray() << false << QByteArray();
        QTest::newRow("AM head only") << query.left(4) << false << QByteArray();
        QTest::newRow("AM short") << query.left(9) << false << QByteArray();
        QTest::newRow("AM long") << query + '\0' << false << QByteArray();
        QTest::newRow("light short") << light.left(11) << false << QByteArray();
        // Swapping only the identifier leaves a twelve-byte light block under the AM identifier.
        // For requests the identifier and the layout must match.
        QTest::newRow("light on the AM identifier")
            << QByteArray::fromHex("f080") + light.mid(2) << false << QByteArray();
        QTest::newRow("AM on the light identifier")
            << QByteArray::fromHex("f180") + query.mid(2) << false << QByteArray();
        QTest::newRow("another address") << QByteArray::fromHex("f0803010ffff00000000") << false << QByteArray();
        // A light request is accepted with command byte 10 only, so 11 is refused although
        // everything else is valid.
        QTest::newRow("light set command") << QByteArray::fromHex("f1802411481122335802fa00") << false << QByteArray();
        QTest::newRow("reply identifier") << QByteArray::fromHex("f0002e10ffff00000000") << false << QByteArray();
    }
    void requests()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, taken);
        QFETCH(QByteArray, command);
        const std::vector<uchar> exact(block.begin(), block.end());
        zucantrans::Request r;
        // One member of each command is marked, since a refused block must leave both untouched
        // whichever kind it resembled.
        r.am.serial = 0x7777;
        r.light.onMs = 0x7777;
        QCOMPARE(zucantrans::decodeRequest(exact.empty() ? nullptr : exact.data(), block.size(), r), taken);
        if (!taken) {
            QCOMPARE(int(r.am.serial), 0x7777);
            QCOMPARE(int(r.light.onMs), 0x7777);
            return;
        }
        QByteArray got;
        // kind tells which of the two commands was filled in; the other one is not looked at.
        if (r.kind == zucantrans::Request::Am) {
            got = bytes({ r.am.address, r.am.command, r.am.serial >> 8, r.am.serial & 0xFF, r.am.value });
        } else {
            const zucantrans::LightCommand& l = r.light;
            got = bytes({ l.flags, l.red, l.green, l.blue, l.onMs >> 8, l.onMs & 0xFF, l.offMs >> 8, l.offMs & 0xFF });
        }
        QCOMPARE(got.toHex(), command.toHex());
    }
};

KV_TEST(TstCanTrans)
#include "tst_cantrans.moc"
