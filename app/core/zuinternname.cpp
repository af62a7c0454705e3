#include "zuinternname.h"

#include <mutex>
#include <set>

const char* zuInternName(const QByteArray& name)
{
    static std::mutex mutex;
    // Never destroyed: static tables elsewhere may hold the pointers until the very end.
    static auto* names = new std::set<QByteArray>;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = names->find(name);
    // A deep copy: name may wrap memory it does not own (QByteArray::fromRawData).
    if (it == names->end()) it = names->insert(QByteArray(name.constData(), name.size())).first;
    return it->constData();
}
