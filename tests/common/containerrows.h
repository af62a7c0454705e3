#pragma once
// A container's rows beyond the ones a test names: their batch steps and the structures their
// batch groups send, so a test that names the rows it knows still counts a container that
// holds more.
#include "zucontainerkit.h"
#include "zuparapagekit.h"

#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace containertest {

// The children of the kit whose page is not among named, in row order.
inline std::vector<const ZuChildPage*> otherRows(const ZuContainerKit& kit, std::initializer_list<const QWidget*> named)
{
    std::vector<const ZuChildPage*> out;
    for (const ZuChildPage& c : kit.pages())
        if (std::find(named.begin(), named.end(), c.page) == named.end()) out.push_back(&c);
    return out;
}

// The batch steps of the rows.
inline int stepsOf(const std::vector<const ZuChildPage*>& rows, bool isDownload)
{
    int steps = 0;
    for (const ZuChildPage* c : rows)
        if (c->item) steps += c->item->taskStepCount(isDownload);
    return steps;
}

// The structures the rows' active batch groups send, one request each.
inline int batchStructuresOf(const std::vector<const ZuChildPage*>& rows)
{
    int structures = 0;
    for (const ZuChildPage* c : rows) {
        if (!c->kits) continue;
        for (ZuParaPageKit* kit : c->kits())
            for (int g : kit->desc().batchGroups)
                if (kit->groupActive(g)) structures += int(kit->desc().groups[size_t(g)].chain.size());
    }
    return structures;
}

} // namespace containertest
