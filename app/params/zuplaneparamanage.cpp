/*
 * Keeps the raw bytes of parameter structures under string keys, each with its size, a valid flag
 * and optional JSON converters. Filling the registry for a vehicle type allocates zeroed blocks
 * and points the map's entries at them. The access methods then look an entry up and work on its
 * block under one mutex. The user's unsent values sit beside the map, outside that mutex, and are
 * dropped when the registry is filled, reset or cleared.
 */
#include "zuplaneparamanage.h"

#include <QJsonObject>
#include <cstring>

using Lock = std::lock_guard<std::mutex>;

ZuPlaneParaManage::ZuPlaneParaManage(QObject* parent)
    : QObject(parent)
{
}

ZuPlaneParaManage::~ZuPlaneParaManage()
{
    Lock lock(m_mutex);
    // The entries hold bare pointers into the blocks, so the map is emptied before the blocks are
    // freed.
    m_paras.clear();
    deleteAllParas();
}

QStringList ZuUnsentValues::keys() const
{
    QStringList out;
    for (const auto& e : m_edited)
        out << e.first;
    // A key both edited and imported is listed once: edits of B and C with imports of A and B give
    // A, B, C.
    for (const auto& e : m_imported)
        if (!m_edited.count(e.first)) out << e.first;
    out.sort();
    return out;
}

// Leaves m_kits alone: the kits stay attached to the registry, and just the values and marks go.
void ZuUnsentValues::clear()
{
    m_imported.clear();
    m_edited.clear();
    m_ownCopies.clear();
    m_doubtedAcks.clear();
}

// Adds to what is registered: keys of an earlier type stay in the map, where resetParas drops them
// first.
bool ZuPlaneParaManage::initParas(PROTOCOL_TYPE planeType)
{
    // m_mutex does not guard the unsent values, which belong to the GUI thread; hence they are
    // cleared before the lock is taken.
    m_unsent.clear();
    Lock lock(m_mutex);
    return initLocked(planeType);
}

bool ZuPlaneParaManage::resetParas(PROTOCOL_TYPE planeType)
{
    m_unsent.clear();
    Lock lock(m_mutex);
    m_paras.clear();
    deleteAllParas();
    return initLocked(planeType);
}

// The caller holds m_mutex. A type without a case registers nothing and yields false, which after
// resetParas means an empty registry.
bool ZuPlaneParaManage::initLocked(PROTOCOL_TYPE planeType)
{
    m_planeType = planeType;
    switch (planeType) {
    case PROTOCOL_FCS_MR:
        initCommonParas();
        initMRParas();
        initMRLoopParas();
        return true;
    case PROTOCOL_FCS_FW:
        initCommonParas();
        initFWParas();
        initFWLoopParas();
        return true;
    // QP takes both loop groups, and with the FW one the channel blocks too, but not the MR and FW
    // groups themselves.
    case PROTOCOL_FCS_QP:
        initCommonParas();
        initQPParas();
        initMRLoopParas();
        initFWLoopParas();
        return true;
    default:
        return false;
    }
}

void ZuPlaneParaManage::deleteAllParas()
{
    for (auto& block : m_blocks)
        block.reset();
    for (auto& block : m_channelBlocks)
        block.reset();
}

void ZuPlaneParaManage::initCommonParas()
{
    registerGroup(zucat::Common);
}

void ZuPlaneParaManage::initQPParas()
{
    registerGroup(zucat::QP);
}

void ZuPlaneParaManage::initMRParas()
{
    registerGroup(zucat::MR);
}

void ZuPlaneParaManage::initFWParas()
{
    registerGroup(zucat::FW);
}

void ZuPlaneParaManage::initMRLoopParas()
{
    registerGroup(zucat::MRLoop);
}

// Channel blocks have no converters, so paraToJson and paraFromJson return false for their keys.
// Channel numbers start at 1; channelIndex turns family and number into the slot shared by block
// and flag.
void ZuPlaneParaManage::initFWLoopParas()
{
    registerGroup(zucat::FWLoop);
    for (const zucat::ChannelFamily& family : zucat::channelFamilies()) {
        for (int n = 1; n <= family.count; ++n) {
            const int slot = zucat::channelIndex(family, n);
            registerBlock(QString::fromStdString(zucat::channelKey(family, n)), family.size, m_channelBlocks[slot],
                m_channelValid[slot], nullptr, nullptr);
        }
    }
}

// The catalogue row i also indexes m_blocks, m_valid and the converters, so these must keep the
// catalogue's order.
void ZuPlaneParaManage::registerGroup(zucat::Group group)
{
    const zucat::Span<zucat::Para> paras = zucat::paras();
    for (int i = 0; i < paras.count; ++i) {
        const zucat::Para& para = paras[i];
        if (para.group == group)
            registerBlock(
                QString::fromStdString(zucat::key(para)), para.size, m_blocks[i], m_valid[i], readerAt(i), writerAt(i));
    }
}

void ZuPlaneParaManage::registerBlock(
    const QString& key, int size, std::unique_ptr<uchar[]>& block, bool& valid, Converter reader, Converter writer)
{
    valid = false;
    // The trailing parentheses zero the new block. Registering a key again frees the old block, so
    // a pointer got earlier from getParaData is dead after this.
    block.reset(new uchar[size]());
    m_paras.insert(key, ParaEntry { block.get(), size, &valid, reader, writer });
}

// Zeroes the blocks in place: keys and addresses stay as they are, unlike in resetParas. Slots the
// current type never allocated are skipped, and storage added through addPara is not touched.
void ZuPlaneParaManage::clearAllParas()
{
    m_unsent.clear();
    Lock lock(m_mutex);
    const zucat::Span<zucat::Para> paras = zucat::paras();
    for (int i = 0; i < zucat::kStructureCount; ++i) {
        m_valid[i] = false;
        if (m_blocks[i]) std::memset(m_blocks[i].get(), 0, size_t(paras[i].size));
    }
    for (const zucat::ChannelFamily& family : zucat::channelFamilies()) {
        for (int n = 1; n <= family.count; ++n) {
            const int slot = zucat::channelIndex(family, n);
            m_channelValid[slot] = false;
            if (m_channelBlocks[slot]) std::memset(m_channelBlocks[slot].get(), 0, size_t(family.size));
        }
    }
}

// The pointer leads into the map, so it holds only while the caller keeps the lock and the map is
// unchanged.
const ZuPlaneParaManage::ParaEntry* ZuPlaneParaManage::entryLocked(const QString& key) const
{
    const auto it = m_paras.constFind(key);
    return it == m_paras.constEnd() ? nullptr : &it.value();
}

bool ZuPlaneParaManage::isParaValid(const QString& key) const
{
    Lock lock(m_mutex);
    const ParaEntry* entry = entryLocked(key);
    return entry && entry->valid && *entry->valid;
}

bool ZuPlaneParaManage::setParaValid(const QString& key, bool valid)
{
    Lock lock(m_mutex);
    const ParaEntry* entry = entryLocked(key);
    if (!entry || !entry->valid) return false;
    *entry->valid = valid;
    return true;
}

uchar* ZuPlaneParaManage::getParaData(const QString& key, int& size)
{
    Lock lock(m_mutex);
    const ParaEntry* entry = entryLocked(key);
    if (!entry) {
        size = 0;
        return nullptr;
    }
    size = entry->size;
    return entry->data;
}

bool ZuPlaneParaManage::copyParaData(const QString& key, uchar* buffer, int size, bool* valid) const
{
    Lock lock(m_mutex);
    const ParaEntry* entry = entryLocked(key);
    // Sizes must match exactly; nothing is cut or padded. A buffer of 24 bytes for an entry of 20
    // is refused, with buffer and valid left as they were.
    if (!buffer || !entry || !entry->data || size != entry->size) return false;
    std::memcpy(buffer, entry->data, size_t(size));
    if (valid) *valid = entry->valid && *entry->valid;
    return true;
}

bool ZuPlaneParaManage::setParaData(const QString& key, const uchar* data, int len)
{
    Lock lock(m_mutex);
    if (!data) return false;
    const ParaEntry* entry = entryLocked(key);
    if (!entry || !entry->data || len != entry->size) return false;
    std::memmove(entry->data, data, size_t(len)); // the source may be the block itself
    if (entry->valid) *entry->valid = true;
    return true;
}

bool ZuPlaneParaManage::paraToJson(const QString& key, QJsonObject& json)
{
    Lock lock(m_mutex);
    const ParaEntry* entry = entryLocked(key);
    if (!entry || !entry->writer) return false;
    // The converter runs with m_mutex held, so it must use entryLocked: the public accessors would
    // lock the same non-recursive mutex again.
    return (this->*(entry->writer))(json);
}

bool ZuPlaneParaManage::paraFromJson(const QString& key, QJsonObject& json, QList<zuconv::Refusal>* why)
{
    Lock lock(m_mutex);
    const ParaEntry* entry = entryLocked(key);
    if (!entry || !entry->reader) return false;
    // Points at the caller's list just while the converter runs; it is set back to null so that no
    // later read writes into a list that is gone.
    m_refusals = why;
    const bool ok = (this->*(entry->reader))(json);
    m_refusals = nullptr;
    return ok;
}

// The storage stays the caller's: the registry keeps the pointers and never frees them, so data
// and valid must outlive the entry. An entry already under the key is replaced.
bool ZuPlaneParaManage::addPara(
    const QString& key, uchar* data, int size, bool* valid, Converter reader, Converter writer)
{
    Lock lock(m_mutex);
    m_paras.insert(key, ParaEntry { data, size, valid, reader, writer });
    return true;
}

QStringList ZuPlaneParaManage::paraKeys() const
{
    Lock lock(m_mutex);
    return m_paras.keys();
}
