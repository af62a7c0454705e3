/*
 * Keeps the state that the whole process shares and answers questions derived from it. The stored
 * firmware-type code drives both the model lookup and the family checks. Over-range findings
 * collect in two parallel lists, the entries and their texts as shown when listed, which must grow
 * and shrink together. A download adds findings and read marks; noticeOverRange then hands them to
 * the registered callback and empties the lists, while dropOverRangeSince takes back what was
 * added after a mark.
 */
#include "zukeldroinstance.h"

#include <QtEndian>
#include <cstring>

ZuKeldroInstance* ZuKeldroInstance::instance()
{
    static ZuKeldroInstance state;
    return &state;
}

bool ZuKeldroInstance::setProtocolType(PROTOCOL_TYPE type)
{
    m_protocolType = type;
    // The type stays stored even when the registry reports failure.
    return paraManage.resetParas(type);
}

void ZuKeldroInstance::setGNCVer(const tVer* ver)
{
    if (ver) std::memcpy(&m_gncVer, ver, sizeof(tVer));
}

void ZuKeldroInstance::setLanguage(const QString& language)
{
    // An empty name selects en_US, which is not the initial value of the member.
    m_language = language.isEmpty() ? QStringLiteral("en_US") : language;
}

void ZuKeldroInstance::addOverRangedParaInfo(const ZuText& text, const QString& origin)
{
    if (text.isEmpty()) return;
    const QString shown = text.shown();
    // Duplicates are recognised by the shown text alone, so a repeat from another origin is
    // dropped and the first origin stays.
    if (m_overRangedTexts.contains(shown)) return;
    m_overRanged.append({ text, origin });
    m_overRangedTexts.append(shown);
}

void ZuKeldroInstance::noteOverRangeRead(const QString& origin)
{
    if (origin.isEmpty()) return;
    m_overRanged.append({ ZuText(), origin });
    // The empty text keeps both lists the same length, so that an index means the same entry in
    // each. Repeated reads are kept here and merged in overRangeReads.
    m_overRangedTexts.append(QString());
}

void ZuKeldroInstance::dropOverRangeSince(int mark)
{
    // With five entries and mark 2 the last three go, read marks included. A negative mark empties
    // the list; one at or past the end drops nothing.
    while (m_overRanged.size() > qMax(0, mark)) {
        m_overRanged.removeLast();
        m_overRangedTexts.removeLast();
    }
}

QStringList ZuKeldroInstance::overRangeTextsSince(int mark) const
{
    QStringList texts;
    for (int i = qMax(0, mark); i < m_overRanged.size(); ++i)
        if (!m_overRanged.at(i).text.isEmpty()) texts << m_overRanged.at(i).text.shown();
    return texts;
}

bool ZuKeldroInstance::hasOverRangedParaInfo() const
{
    for (const ZuOverRangeEntry& e : m_overRanged)
        if (!e.text.isEmpty()) return true;
    return false;
}

const QStringList* ZuKeldroInstance::getOverRangedParaInfo() const
{
    // Rendered anew on each call, so a language change shows. The pointer refers to a member that
    // the next call overwrites, and the caller must not delete it.
    m_overRangedShown = overRangeTextsSince(0);
    return &m_overRangedShown;
}

QList<ZuOverRangeEntry> ZuKeldroInstance::overRangedEntries() const
{
    QList<ZuOverRangeEntry> entries;
    for (const ZuOverRangeEntry& e : m_overRanged)
        if (!e.text.isEmpty()) entries << e;
    return entries;
}

QStringList ZuKeldroInstance::overRangeReads() const
{
    QStringList read;
    for (const ZuOverRangeEntry& e : m_overRanged)
        if (e.text.isEmpty()) read << e.origin;
    read.removeDuplicates();
    return read;
}

void ZuKeldroInstance::noticeOverRange()
{
    if (!m_overRangeNotice || m_overRanged.isEmpty()) return;
    const QStringList read = overRangeReads();
    const QList<ZuOverRangeEntry> entries = overRangedEntries();
    // Copies are taken and the list is emptied before the callback runs, so anything the callback
    // lists itself is kept for the next notice.
    clearOverRangedParaInfo();
    m_overRangeNotice(entries, read);
}

void ZuKeldroInstance::setMotorPropInfo(const MotorPropInfo& info, bool multirotor)
{
    (multirotor ? m_mrMotor : m_fwMotor) = info;
}

bool ZuKeldroInstance::getMotorPropInfo(MotorPropInfo& out, bool multirotor) const
{
    out = multirotor ? m_mrMotor : m_fwMotor;
    return true;
}

namespace {

constexpr int kFirstModelCode = 6;
// Model index by firmware-type code, from code 6 to 82.
constexpr qint8 kModels[] = {
    6, 6, 6, // 6-8
    2, 2, 2, // 9-11
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 12-21
    2, // 22
    1, 1, 1, 1, // 23-26
    0, 0, 0, 0, 0, 0, // 27-32
    3, 3, 3, // 33-35
    0, 0, 0, 0, 0, // 36-40
    5, 5, 5, // 41-43
    0, 0, 0, // 44-46
    4, 4, 4, // 47-49
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 50-79
    7, 7, 7, // 80-82
};
// 82 - 6 + 1 = 77. A missing or extra element would shift the model of the codes after it.
static_assert(sizeof(kModels) == 77, "model table covers codes 6 to 82");

bool codeIn(quint8 code, quint8 first, quint8 last)
{
    return code >= first && code <= last;
}

} // namespace

int ZuKeldroInstance::getGNCModel() const
{
    // Code 22 gives index 16, which holds model 2. Codes below 6 give a negative index and are
    // caught by the next check.
    const int index = int(m_gncVer.firmwareType) - kFirstModelCode;
    if (index < 0 || index >= int(sizeof(kModels))) return 0;
    return kModels[index];
}

int ZuKeldroInstance::compareGNCVer(int major, int minor, int patch) const
{
    // The sign tells the order as long as minor and patch stay below 256: stored 1.2.3 against
    // 1.2.0 gives 3, against 1.3.0 it gives -253.
    const int stored = int(m_gncVer.major) * 65536 + int(m_gncVer.minor) * 256 + int(m_gncVer.patch);
    return stored - (major * 65536 + minor * 256 + patch);
}

bool ZuKeldroInstance::isQKGNC() const
{
    const quint8 code = m_gncVer.firmwareType;
    // Code 21 counts here although kModels gives it model 0, so this check cannot be replaced by a
    // comparison with model 6.
    return codeIn(code, 6, 8) || code == 21;
}

bool ZuKeldroInstance::isN7GNC() const
{
    const quint8 code = m_gncVer.firmwareType;
    return codeIn(code, 9, 11) || code == 22;
}

bool ZuKeldroInstance::isHILGNC() const
{
    return codeIn(m_gncVer.firmwareType, 23, 26);
}

bool ZuKeldroInstance::isN8GNC() const
{
    return codeIn(m_gncVer.firmwareType, 33, 35);
}

bool ZuKeldroInstance::isN9GNC() const
{
    return codeIn(m_gncVer.firmwareType, 41, 43);
}

bool ZuKeldroInstance::isN85GNC() const
{
    return codeIn(m_gncVer.firmwareType, 47, 49);
}

bool ZuKeldroInstance::isGNC80() const
{
    return codeIn(m_gncVer.firmwareType, 80, 82);
}

void ZuKeldroInstance::setInfoRecord(const uchar* record)
{
    if (!record) return;
    // Always copies InfoRecordSize bytes, so the caller's buffer must hold at least that many.
    std::memcpy(m_infoRecord, record, InfoRecordSize);
    m_infoRecordSet = true;
}

QString ZuKeldroInstance::infoRecordText() const
{
    if (!m_infoRecordSet) return QStringLiteral("--");
    const uint a = m_infoRecord[0];
    const uint b = m_infoRecord[1];
    // The multi-byte fields are little-endian on any host, and the helper also reads from
    // unaligned addresses such as offset 2.
    const quint32 n = qFromLittleEndian<quint32>(m_infoRecord + 2);
    // The byte counts years from 2000: 24 gives 2024.
    const uint year = 2000u + m_infoRecord[6];
    const uint c = m_infoRecord[7];
    const quint16 d = qFromLittleEndian<quint16>(m_infoRecord + 8);
    return QStringLiteral("%1: %2-%3-%4, %5 - %6").arg(n).arg(a).arg(b).arg(d).arg(year).arg(c);
}
