#pragma once
// Registry of the control-parameter structures of the current vehicle type.
#include "paracatalogue.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

class QJsonObject;
namespace zuconv {
struct Refusal;
}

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
};
