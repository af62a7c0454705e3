#include "zujsonconvert.h"

#include <QHash>

namespace zuconv {

const Structure* findStructure(const QString& name)
{
    static const QHash<QString, const Structure*> byName = [] {
        QHash<QString, const Structure*> map;
        for (StructureList list : { commonStructures(), mrStructures(), fwStructures(), qpStructures(),
                 mrLoopStructures(), fwLoopStructures(), pageStructures() }) {
            for (int i = 0; i < list.count; ++i)
                map.insert(QLatin1String(list.items[i].key), &list.items[i]);
        }
        return map;
    }();
    return byName.value(name, nullptr);
}

} // namespace zuconv
