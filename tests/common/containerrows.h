#pragma once
// A container's page table as the kit places it (the rows a vehicle type has, and the order
// each of the kit's orders visits them in), and a container's rows beyond the ones a test
// names: their batch steps and the structures their batch groups send, so a test that names
// the rows it knows still counts a container that holds more.
#include "zucontainerkit.h"
#include "zuparapagekit.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace containertest {

// A page for a row the tests do not name: no batch steps, an import that passes.
class IdleRow : public ZUPrivateWidget {
public:
    using ZUPrivateWidget::ZUPrivateWidget;
    bool loadParaFromFile(QJsonObject, bool) override { return true; }
};

// The rows of the table the vehicle type has, in row order: the list and stack order.
inline std::vector<int> madeRows(const ZuRowTable& rows, PROTOCOL_TYPE vehicleType)
{
    std::vector<int> out;
    for (const ZuRow& r : rows)
        if (r.madeFor(vehicleType)) out.push_back(r.row);
    return out;
}

// The rows the vehicle type has in the order the kit visits them: by their ranks for the
// order, ties and rows without a rank by their place in the list.
inline std::vector<int> rowsInOrder(const ZuRowTable& rows, PROTOCOL_TYPE vehicleType, ZuChildDesc::Order order)
{
    const std::vector<int> made = madeRows(rows, vehicleType);
    std::vector<size_t> places(made.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = i;
    const auto rank = [&](size_t place) {
        const int r = rows[size_t(made[place])].desc.rank[order];
        return r < 0 ? int(place) : r;
    };
    std::stable_sort(places.begin(), places.end(), [&](size_t a, size_t b) { return rank(a) < rank(b); });
    std::vector<int> out;
    for (size_t place : places)
        out.push_back(made[place]);
    return out;
}

// The list keys of the rows the vehicle type has, in list order.
inline QStringList listKeys(const ZuRowTable& rows, PROTOCOL_TYPE vehicleType)
{
    QStringList keys;
    for (int r : madeRows(rows, vehicleType))
        keys << QLatin1String(rows[size_t(r)].desc.listKey);
    return keys;
}

// The names of got that want holds, in got's order: equal to want when got holds them in
// want's order, whatever else it holds between them.
inline QStringList keptInOrder(const QStringList& got, const QStringList& want)
{
    QStringList kept;
    for (const QString& n : got)
        if (want.contains(n)) kept << n;
    return kept;
}

// The children of the kit whose page is not among named, in row order.
inline std::vector<const ZuChildPage*> otherRows(const ZuContainerKit& kit, const std::vector<const QWidget*>& named)
{
    std::vector<const ZuChildPage*> out;
    for (const ZuChildPage& c : kit.pages())
        if (std::find(named.begin(), named.end(), c.page) == named.end()) out.push_back(&c);
    return out;
}

// The children of the kit outside the named rows of the page table, in row order.
inline std::vector<const ZuChildPage*> otherRows(const ZuContainerKit& kit, const std::vector<int>& namedRows)
{
    std::vector<const ZuChildPage*> out;
    for (const ZuChildPage& c : kit.pages())
        if (std::find(namedRows.begin(), namedRows.end(), c.row) == namedRows.end()) out.push_back(&c);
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
