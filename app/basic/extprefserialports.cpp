// The serial ports of the extended-peripherals page: COM4, COM5 and (model 4/5) COM7, each one
// record on its own read and write commands, and the page's "GNCSerialPortConfig" file object.
#include "extprefparaform_p.h"

#include "utilhelper.h"
#include "zujsonconvert.h"

#include <QJsonObject>

#include <cstring>

using namespace extpref;

namespace {

// Entry i is the caption of rxFunctionCodes()[i], so both lists have 18 entries and must be
// changed together. The codes have gaps: entry 1 belongs to code 2 and entry 7 to code 10.
const std::vector<const char*> kRxKeys = {
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxDisable"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxForward"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxSIMPlatformTel"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxUBLOX"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxNOVATEL"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxCustSatelliteRecv"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxResevred"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxNacelle"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxHB3"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxMCS"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxHB32"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxB3"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxSlaveDataLink"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxMapingLidar"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRx5PinCamera"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxStandardGimbal"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxExectuctorBus"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxUM982"),
};
// Pairs with the 14 entries of txFunctionCodes() in the same way. Send and receive codes are not
// interchangeable: the Nacelle entry is code 9 here but 10 in the receive list.
const std::vector<const char*> kTxKeys = {
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxDisable"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxForward"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxSIMPlatformCtrl"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxPosVelAttNav"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxResevred"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxNacelle"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxMCS"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxLocalRTK"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxB3"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxSlaveDatalink"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxMapingLidar"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTx5PinCamera"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxStandardGimbal"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTx5ExecturctorBus"),
};

// One serial port on its own commands: the reply of its own port number (a malformed reply
// belongs to the request in flight and fails it). acked learns each write result of the port.
ZuTransport portTransport(int port, std::function<void(int port, int result)> acked)
{
    ZuTransport t;
    // The selector comes back to the request callback as sel, which is how one shared callback
    // asks for the right port.
    t.selector = port;
    t.replyId = ZUFcsProtocolBase::GNCComConfigReplyId;
    t.ackId = ZUFcsProtocolBase::GNCComConfigAckId;
    t.request = [](ZUFcsProtocolBase* p, int sel, uchar& len) { return p->downloadGNCComConfig(uchar(sel), len); };
    t.upload = [](ZUFcsProtocolBase* p, int, const uchar* bytes, int size, uchar& len) -> const uchar* {
        // A record of another size gives null instead of a frame, so the copy below cannot read
        // past the end of bytes.
        if (size != kPortSize) return nullptr;
        uchar buf[kPortSize];
        std::memcpy(buf, bytes, kPortSize);
        len = kPortSize;
        return p->uploadGNCComConfig(buf, len);
    };
    // Parsing goes through a typed local record, so out is written only after the protocol object
    // reports success with 0.
    t.parseReply = [](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        tGNCComConfigPara cfg;
        if (p->respondGetGNCComConfig(rec, &cfg) == 0) {
            std::memcpy(out, &cfg, kPortSize);
            return kPortSize;
        }
        return 1; // the wrong size: applied as nothing, the transfer fails
    };
    t.parseAck = [port, acked](ZUFcsProtocolBase* p, const uchar* rec) {
        uchar r = 0;
        // A result that cannot be parsed becomes -1, which portWriteFailed does not treat as one
        // of its two special results. The result is noted through acked before it is returned, so
        // it is already stored when the kit acts on it.
        const int result = p->respondSetGNCComConfig(rec, &r) == 0 ? int(r) : -1;
        acked(port, result);
        return result;
    };
    // With port 5 in flight, a record of port 5 or one with a negative owner is taken, and a
    // record of port 4 is left alone.
    t.matches = [port](const uchar* rec) {
        const int owner = ZUFcsProtocolBase::gncComConfigPortOf(rec);
        return owner < 0 || owner == port;
    };
    return t;
}

ZuParaStruct portStruct(int port, const char* title, std::function<void(int port, int result)> acked)
{
    // The three ports share one record type and differ in the port number, which also serves as
    // the structure's id. They are kept out of the ordinary export and import because the page's
    // own file object carries them.
    ZuParaStruct s { "GNCComConfigPara", port, kPortSize, title, ExtPrefParaForm::SerialGroup, {}, {}, {} };
    return s.ownCopy().on(portTransport(port, std::move(acked))).notExported().notImported();
}

} // namespace

QString extpref::portBox(int port, const char* what)
{
    // Only the first letter of what is tested, so any text beginning with B gives the spin box
    // name: port 4 with "Baud" gives spinBox_Com4BaudRateValue, and "RxFunValue" gives
    // cmb_Com4RxFunValue. buildForm and the field descriptions both use this function, which keeps
    // their names equal.
    return QStringLiteral("%1Com%2%3")
        .arg(QLatin1String(what[0] == 'B' ? "spinBox_" : "cmb_"))
        .arg(port)
        .arg(QLatin1String(what[0] == 'B' ? "BaudRateValue" : what));
}

const std::vector<int>& ExtPrefParaForm::rxFunctionCodes()
{
    // Position is the link to kRxKeys: a code inserted here without a caption at the same place
    // would shift every later caption onto the wrong code.
    static const std::vector<int> codes { 0, 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21 };
    return codes;
}

const std::vector<int>& ExtPrefParaForm::txFunctionCodes()
{
    // Must keep the order of kTxKeys, for the same reason.
    static const std::vector<int> codes { 0, 2, 3, 4, 5, 9, 11, 12, 14, 15, 16, 17, 18, 19 };
    return codes;
}

QStringList ExtPrefParaForm::com4Captions(int code)
{
    // Both ends of the range count. Each list runs receive, send, baud rate, because
    // retranslatePage assigns the entries to the labels by index.
    if (inRange(code, 23, 25))
        return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCom4RxFeature"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCom4TxFeature"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCom4BaudRate") };
    return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabRPM2API"), QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabRPM1API"),
        QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabRPMBaudRate") };
}

QStringList ExtPrefParaForm::com5Captions(int code)
{
    // The port-type caption is the same for all versions and always comes fourth, even where the
    // row is not shown. Code 48 gets the FUN1 captions, 42 the COM5 ones and 20 the general FUNC
    // ones.
    const char* portType = QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCOM5PortType");
    if (inRange(code, 47, 49))
        return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUN1Rcv"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUN1Send"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUN1BaudRate"), portType };
    if (inRange(code, 6, 11) || inRange(code, 23, 25) || inRange(code, 41, 43))
        return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCOM5RxFeature"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCOM5TxFeature"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCOM5BaudRate"), portType };
    return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUNCRcv"), QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUNCSend"),
        QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUNCBaudRate"), portType };
}

QByteArray ExtPrefParaForm::defaultPortRecord(int port)
{
    // The braces zero the whole record, so the receive function is 0 and the members not set below
    // hold no leftover bytes.
    tGNCComConfigPara r {};
    r.ComIndex = quint8(port);
    // The same value that portWriteFailed writes, and the same 0x80 that the send field passes to
    // flagOnEdit.
    r.SendFeature = 0x80;
    r.BaudRate = 115200;
    // The byte array copies the record, so it stays valid after r is gone.
    return QByteArray(reinterpret_cast<const char*>(&r), kPortSize);
}

ExtPrefParaForm::GroupParts ExtPrefParaForm::serialPortsGroup()
{
    // The ports' rows: COM4's are hidden on model-3 controllers (9-11), COM5's port type exists
    // on model 5 (41-43), COM7's rows on model 4 (47-49). COM7 is in the chain on both models.
    const auto com4Shown = [](PROTOCOL_TYPE, const tVer& v) { return !inRange(codeOf(v), 9, 11); };
    const auto portTypeShown = [](PROTOCOL_TYPE, const tVer& v) { return inRange(codeOf(v), 41, 43); };
    const auto com7Shown = [](PROTOCOL_TYPE, const tVer& v) { return inRange(codeOf(v), 47, 49); };
    // Builds the three fields that every port has. rx0 and tx0 replace only the caption of the
    // first entry, whose code stays 0; null keeps the usual one. The key lists are copied first,
    // so COM4's special captions don't reach the other ports.
    auto portFields = [](int port, const char* rx0, const char* tx0) {
        std::vector<const char*> rx = kRxKeys;
        std::vector<const char*> tx = kTxKeys;
        if (rx0) rx[0] = rx0;
        if (tx0) tx[0] = tx0;
        // Port 4 with "RxFun" gives label_Com4RxFun, the name buildForm gave the label.
        const auto caption
            = [port](const char* what) { return QByteArray("label_Com") + QByteArray::number(port) + what; };
        return std::vector<ZuParaField> {
            ZuParaField::member("ReceiveFeature")
                .combo(portBox(port, "RxFunValue").toLatin1(), caption("RxFun"), rx, rxFunctionCodes()),
            ZuParaField::member("SendFeature")
                .combo(portBox(port, "TxFunValue").toLatin1(), caption("TxFun"), tx, txFunctionCodes())
                .flagOnEdit(0x80),
            ZuParaField::member("BaudRate")
                .shown(portBox(port, "Baud").toLatin1(), caption("BaudRate"))
                .config("BaudRate")
                .configFrom("GNCComFuncConfigForm")
                .intRange(100, 0, 1),
        };
    };
    std::vector<ZuParaField> com4 = portFields(4, QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxRS2"),
        QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxRS1"));
    // The condition is set on each field, through a reference, so the change stays in the vector
    // and all of COM4's rows appear and disappear together.
    for (ZuParaField& f : com4)
        f.activeWhen(com4Shown);
    std::vector<ZuParaField> com5 = portFields(5, nullptr, nullptr);
    // Only COM5 gets this field, matching the extra row that buildForm adds for it.
    com5.push_back(ZuParaField::member("PortType")
                       .combo("cmb_Com5PortTypeValue", "label_Com5PortType", { "RS232", "RS422" })
                       .activeWhen(portTypeShown));
    std::vector<ZuParaField> com7 = portFields(7, nullptr, nullptr);
    for (ZuParaField& f : com7)
        f.activeWhen(com7Shown);
    // The chain condition is wider than the row condition: with code 42, COM7 takes part in the
    // transfer although its rows are not shown.
    const ZuGate com7InChain = ZuGate::model4Or5();

    const char* portTitle = QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbExtGNCAPIPara");
    // Each write result overwrites the one before, so after a failure the two members describe the
    // last port that answered. portWriteFailed reads them.
    const auto acked = [this](int port, int result) {
        m_lastPort = port;
        m_lastPortResult = result;
    };
    ZuParaStruct com4s = portStruct(4, portTitle, acked).with(com4);
    ZuParaStruct com5s = portStruct(5, portTitle, acked).with(com5);
    ZuParaStruct com7s = portStruct(7, portTitle, acked).with(com7).inChainWhen(com7InChain);

    // A copy of the common options, so these settings apply to this group alone. With a limit of
    // 1000 ms and no retries, a missing answer in manual mode ends the transfer at the first
    // timeout, with the download or upload text set below.
    ZuTransferOptions serialOptions = baseOptions();
    serialOptions.timer = true;
    serialOptions.timerManualOnly = true;
    serialOptions.timeoutMs = 1000;
    serialOptions.maxRetries = 0;
    serialOptions.maxWrongReplies = 0;
    serialOptions.giveUp = ZuTransferOptions::BoxInManual;
    serialOptions.giveUpDownloadKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgDownloadGNCSPTimeOut");
    serialOptions.giveUpUploadKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadGNCSPTimeOut");
    serialOptions.refusedTextKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadGNCComPrefFailed");
    // The download lines have one %s marker and the upload lines two, so a changed text has to
    // keep its count.
    const ZuTransferLog serialLog = ZuTransferLog::lines("Download GNC SerialPort Preference[%s]",
        "Upload GNC SerialPort Preference[%s][%s]", "Successful to download GNC SerialPort Preference[%s]",
        "Failed to download GNC SerialPort Preference[%s]", "%s to upload GNC SerialPort Preference[%s]");

    ZuFileObject ports;
    // Both callbacks go to the page itself, because saving needs the confirmed records and the
    // version code, and loading refreshes the widgets.
    ports.save = [this](QJsonObject& json) { saveSerialPorts(json); };
    ports.load = [this](const QJsonObject& json, bool realLoad) { return loadSerialPorts(json, realLoad); };
    ports.titleKey = portTitle;
    ports.required = true;

    // The parts follow the member order of GroupParts: structures, group, file objects. The
    // structures must also stand in the order Com4, Com5, Com7, because the group refers to them
    // by those numbers.
    return { { com4s, com5s, com7s },
        ZuParaGroup { "groupBox_GNCSPFunc", portTitle, "label_GNCSPFuncRxDataIcon", "btn_GNCSPFuncDownload",
            "btn_GNCSPFuncUpload", { Com4, Com5, Com7 } }
            .transfer(serialOptions)
            .logs(serialLog),
        { ports } };
}

// A port's confirmed record: what was read from it (or accepted), else its default.
QByteArray ExtPrefParaForm::confirmedPort(int s) const
{
    const QByteArray b = kit()->confirmed(s);
    // Both tests must pass, so the result is a full record of kPortSize bytes in every case, which
    // saveSerialPorts relies on when it reads members from it.
    if (kit()->isUploadable(s) && b.size() == kPortSize) return b;
    return defaultPortRecord(s == Com4 ? 4 : s == Com5 ? 5 : 7);
}

void ExtPrefParaForm::showConfirmedPorts()
{
    // The widgets show the confirmed records again, a port never read no value; nothing becomes
    // uploadable.
    for (int s : { Com4, Com5, Com7 }) {
        // The test comes first because confirmedPort returns the default for an unread port, and
        // the page would then show 115200 as if the controller had reported it.
        if (kit()->isUploadable(s))
            kit()->showWithoutSync(s, confirmedPort(s));
        else
            kit()->showUnread(s);
    }
}

// The controller turned the port's functions off on results 1 and 2; the widgets show the
// confirmed records again.
void ExtPrefParaForm::portWriteFailed()
{
    // Any other result, -1 included, leaves the confirmed record alone and only refreshes the
    // widgets.
    if (m_lastPortResult == 1 || m_lastPortResult == 2) {
        const int s = m_lastPort == 4 ? Com4 : m_lastPort == 5 ? Com5 : Com7;
        QByteArray bytes = kit()->confirmed(s);
        // A port without a full confirmed record is skipped, since there is nothing complete to
        // write the two members into.
        if (bytes.size() == kPortSize) {
            // Only the two functions are changed; the baud rate and the port type keep their last
            // confirmed values.
            zuMemberPlace("GNCComConfigPara", "ReceiveFeature").write(bytes, 0);
            zuMemberPlace("GNCComConfigPara", "SendFeature").write(bytes, 0x80);
            // Has to happen before showConfirmedPorts below, which would otherwise show the
            // functions the controller has just turned off.
            kit()->apply(s, reinterpret_cast<const uchar*>(bytes.constData()), kPortSize, true);
        }
    }
    // Cleared after use, so a later failed upload that brings no result of its own is not taken
    // for this refusal again.
    m_lastPortResult = 0;
    showConfirmedPorts();
}

namespace {

// These two give a fixed answer in the table below, so each row has both functions and the caller
// needs no null check.
bool always(int)
{
    return true;
}
bool never(int)
{
    return false;
}

// The ports of the "GNCSerialPortConfig" object, keyed "<port - 1><member>": COM2 is never read
// from the controller (slot -1, its default record) and is left out on 47-49; COM5 carries its
// port type on 41-43; COM7 exists on models 4 and 5.
struct FilePort {
    int port;
    int slot;
    bool (*present)(int code);
    bool (*portType)(int code);
};
// The lambdas capture nothing, which lets them convert to plain function pointers. Code 42 selects
// ports 2, 4, 5 with its port type, and 7; code 48 selects 4, 5 and 7; code 10 selects 2, 4 and 5,
// so COM4 is saved even where its rows are hidden.
const FilePort kFilePorts[] = {
    { 2, -1, [](int c) { return !inRange(c, 47, 49); }, never },
    { 4, ExtPrefParaForm::Com4, always, never },
    { 5, ExtPrefParaForm::Com5, always, [](int c) { return inRange(c, 41, 43); } },
    { 7, ExtPrefParaForm::Com7, [](int c) { return zuversion::isModel4Or5(quint8(c)); }, never },
};

} // namespace

void ExtPrefParaForm::saveSerialPorts(QJsonObject& json) const
{
    // Looked up once and kept for later saves. writeMembers reads the raw bytes by this table, so
    // its size has to agree with the record; the assert checks that in debug builds only.
    static const zuconv::Structure* const table = zuconv::findStructure(QStringLiteral("GNCComConfigPara"));
    Q_ASSERT(table && table->size == kPortSize);
    const int c = code();
    QJsonObject o;
    o.insert(QStringLiteral("VerNo"), 1);
    for (const FilePort& fp : kFilePorts) {
        if (!fp.present(c)) continue;
        // A port that was never read is saved with its default, so the file has values for each
        // port present on this version.
        const QByteArray bytes = fp.slot < 0 ? defaultPortRecord(fp.port) : confirmedPort(fp.slot);
        QJsonObject members;
        zuconv::writeMembers(*table, reinterpret_cast<const uchar*>(bytes.constData()), members);
        // The member is taken out afterwards because the table describes the record the same way
        // for each port. Removing an absent key does nothing.
        if (!fp.portType(c)) members.remove(QStringLiteral("PortType"));
        // The prefix keeps the ports apart in one flat object: the BaudRate of COM4 becomes
        // 3BaudRate and that of COM7 becomes 6BaudRate.
        const QString prefix = QString::number(fp.port - 1);
        for (auto it = members.constBegin(); it != members.constEnd(); ++it)
            o.insert(prefix + it.key(), it.value());
    }
    json.insert(QStringLiteral("GNCSerialPortConfig"), o);
}

// The file's port values are not taken (a file marks never-read defaults the same way); the
// applying pass shows the confirmed records again.
bool ExtPrefParaForm::loadSerialPorts(const QJsonObject& json, bool realLoad)
{
    bool found = false;
    const QJsonObject o = UtilHelper::instance()->findJsonObject(json, QStringLiteral("GNCSerialPortConfig"), &found);
    // A missing object and an empty one count the same, and both are reported before any widget is
    // touched.
    if (!found || o.isEmpty()) return false;
    // Without realLoad the call only tells whether the object is there and leaves the page as it
    // is.
    if (realLoad) showConfirmedPorts();
    return true;
}
