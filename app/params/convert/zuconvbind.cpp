// The registry's converters: one reader and one writer per catalogue row, run on the registry's
// block with the controller version of the moment.
#include "zuplaneparamanage.h"

#include "zujsonconvert.h"
#include "zukeldroinstance.h"

#include <QJsonObject>
#include <array>
#include <utility>

// Runs a catalogue row's converter on the registry; called inside the registry's lock.
struct ZuConvAccess {
    static bool convert(ZuPlaneParaManage& registry, int index, QJsonObject& json, bool write)
    {
        const Row& row = rows()[size_t(index)];
        const ZuPlaneParaManage::ParaEntry* entry = row.structure ? registry.entryLocked(row.key) : nullptr;
        if (!entry) return false;
        ZuKeldroInstance* app = ZuKeldroInstance::instance();
        const tVer* ver = app->getGNCVer();
        QStringList issues;
        zuconv::Context ctx;
        ctx.planeType = registry.m_planeType;
        ctx.version = quint32(ver->major) << 16 | quint32(ver->minor) << 8 | quint32(ver->patch);
        ctx.layoutMemory = &registry.m_layoutMemory;
        ctx.find = &zuconv::findObject;
        ctx.issues = &issues;
        if (!write) ctx.refusals = registry.m_refusals;
        const zuconv::Block block { entry->data, entry->size, entry->valid };
        const bool ok = write ? zuconv::writeStructure(*row.structure, block, ctx, json)
                              : zuconv::readStructure(*row.structure, block, ctx, json);
        for (const QString& text : issues)
            app->addOverRangedParaInfo(text);
        return ok;
    }

    template <std::size_t... I> static std::array<zucat::Converter, sizeof...(I)> readers(std::index_sequence<I...>)
    {
        return { { &ZuPlaneParaManage::readAt<int(I)>... } };
    }
    template <std::size_t... I> static std::array<zucat::Converter, sizeof...(I)> writers(std::index_sequence<I...>)
    {
        return { { &ZuPlaneParaManage::writeAt<int(I)>... } };
    }

private:
    struct Row {
        const zuconv::Structure* structure;
        QString key;
    };

    static const std::array<Row, zucat::kStructureCount>& rows()
    {
        static const std::array<Row, zucat::kStructureCount> table = [] {
            std::array<Row, zucat::kStructureCount> t;
            for (int i = 0; i < zucat::kStructureCount; ++i) {
                const zucat::Para& para = zucat::paras()[i];
                const zuconv::Structure* s = zuconv::findStructure(QLatin1String(para.name));
                t[size_t(i)] = { s && s->size == para.size ? s : nullptr, QString::fromStdString(zucat::key(para)) };
            }
            return t;
        }();
        return table;
    }
};

template <int Index> bool ZuPlaneParaManage::readAt(QJsonObject& json)
{
    return ZuConvAccess::convert(*this, Index, json, false);
}

template <int Index> bool ZuPlaneParaManage::writeAt(QJsonObject& json)
{
    return ZuConvAccess::convert(*this, Index, json, true);
}

zucat::Converter ZuPlaneParaManage::readerAt(int index)
{
    static const auto table = ZuConvAccess::readers(std::make_index_sequence<zucat::kStructureCount>());
    return index >= 0 && index < zucat::kStructureCount ? table[size_t(index)] : nullptr;
}

zucat::Converter ZuPlaneParaManage::writerAt(int index)
{
    static const auto table = ZuConvAccess::writers(std::make_index_sequence<zucat::kStructureCount>());
    return index >= 0 && index < zucat::kStructureCount ? table[size_t(index)] : nullptr;
}
