#pragma once
// Registry of the control-parameter structures of the current vehicle type.
#include "paracatalogue.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class QJsonObject;
class ZuParaPageKit;
namespace zuconv {
struct Refusal;
}

// Values the user typed or imported that no upload has sent yet, by registry key, kept with the
// registry whose entries they change: they go when the registry is filled anew. So do the marks
// of the structures a page keeps in its own copy, and the records whose next acknowledgement
// may answer an upload given up. The parameter pages' kit keeps them (GUI thread) and is their
// one way in.
class ZuUnsentValues {
public:
    // The record the user's edit made over the entry's bytes of the moment (base): an entry
    // whose bytes changed since (a store, a reset registry) holds no edit any more.
    struct Edit {
        QByteArray base;
        bool baseValid = false;
        QByteArray record;
        std::vector<const ZuParaPageKit*> editors; // the kits whose page copy holds the edit
    };
    // A structure kept in a page's own copy: edited or imported and not sent since, and the
    // page copy of each channel of a family left with an edit (index n - 1; empty: none).
    struct OwnCopy {
        bool edited = false;
        bool imported = false;
        std::vector<QByteArray> channelEdits;
    };

    bool empty() const { return m_imported.empty() && m_edited.empty(); }
    // The keys holding an edit or imported bytes (whether still current or not).
    QStringList keys() const;
    void clear();

private:
    friend class ZuParaPageKit;
    std::map<QString, QByteArray> m_imported; // the bytes an import stored
    std::map<QString, Edit> m_edited;
    std::map<std::pair<const ZuParaPageKit*, int>, OwnCopy> m_ownCopies; // by kit and structure
    std::vector<ZuParaPageKit*> m_kits; // the kits on this registry's entries
    QSet<QString> m_doubtedAcks; // by the record an acknowledgement names
};

class ZuPlaneParaManage : public QObject {
    Q_OBJECT
public:
    using Converter = zucat::Converter;

    struct ParaEntry {
        uchar* data;
        int size;
        bool* valid;
        Converter reader;
        Converter writer;
    };

    explicit ZuPlaneParaManage(QObject* parent = nullptr);
    ~ZuPlaneParaManage() override;

    bool initParas(PROTOCOL_TYPE planeType);
    bool resetParas(PROTOCOL_TYPE planeType);
    void clearAllParas();

    bool isParaValid(const QString& key) const;
    // Sets the valid flag alone (a scratch copy mirroring another registry's entry).
    bool setParaValid(const QString& key, bool valid);
    // The live block. Its bytes may change under the caller as soon as this
    // returns; outside the registry's lock use copyParaData.
    virtual uchar* getParaData(const QString& key, int& size);
    // Copies the block into buffer when size equals the registered size; also
    // reports the valid flag of the same moment when valid is not null.
    bool copyParaData(const QString& key, uchar* buffer, int size, bool* valid = nullptr) const;
    bool setParaData(const QString& key, const uchar* data, int len);

    bool paraToJson(const QString& key, QJsonObject& json);
    // why, when given, receives why values of the file were not taken.
    bool paraFromJson(const QString& key, QJsonObject& json, QList<zuconv::Refusal>* why = nullptr);

    bool addPara(const QString& key, uchar* data, int size, bool* valid, Converter reader, Converter writer);

    // The registered keys in key order.
    QStringList paraKeys() const;

    ZuUnsentValues& unsent() { return m_unsent; }
    const ZuUnsentValues& unsent() const { return m_unsent; }

private:
    // Everything below runs inside the lock of its caller.
    bool initLocked(PROTOCOL_TYPE planeType);
    void deleteAllParas();
    void initCommonParas();
    void initQPParas();
    void initMRParas();
    void initFWParas();
    void initMRLoopParas();
    void initFWLoopParas();
    void registerGroup(zucat::Group group);
    void registerBlock(
        const QString& key, int size, std::unique_ptr<uchar[]>& block, bool& valid, Converter reader, Converter writer);
    // The entry of a key, or null; for the converters, which run inside the lock.
    const ParaEntry* entryLocked(const QString& key) const;
    // The converters of catalogue row Index, and of a row index (null outside the catalogue);
    // defined with the converters (convert/zuconvbind.cpp).
    template <int Index> bool readAt(QJsonObject& json);
    template <int Index> bool writeAt(QJsonObject& json);
    static Converter readerAt(int index);
    static Converter writerAt(int index);
    friend struct ZuConvAccess;

    mutable std::mutex m_mutex;
    QMap<QString, ParaEntry> m_paras;
    PROTOCOL_TYPE m_planeType = PROTOCOL_NONE;
    int m_layoutMemory = 0; // layout in which the version-dependent structure was last read
    QList<zuconv::Refusal>* m_refusals = nullptr; // of the read running, for its converter
    bool m_valid[zucat::kStructureCount] = {};
    std::unique_ptr<uchar[]> m_blocks[zucat::kStructureCount];
    bool m_channelValid[zucat::kChannelCount] = {};
    std::unique_ptr<uchar[]> m_channelBlocks[zucat::kChannelCount];
    ZuUnsentValues m_unsent;
};
