#include "platform/engine/MessageRegistry.h"

#include <map>

namespace platform {
namespace {

struct Entry {
    bool (*fits)(const Component&);
    MessageRegistry::Handler handler;
};

std::map<std::string, std::vector<Entry>, std::less<>>& Table() {
    static std::map<std::string, std::vector<Entry>, std::less<>> table;
    return table;
}

}  // namespace

void MessageRegistry::Add(std::string name, bool (*fits)(const Component&), Handler handler) {
    Table()[std::move(name)].push_back(Entry{fits, std::move(handler)});
}

bool MessageRegistry::Deliver(Component& component, std::string_view name, const std::any& value) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return false;
    bool delivered = false;
    for (const Entry& e : it->second) {
        if (e.fits(component)) {
            e.handler(component, value);
            delivered = true;
        }
    }
    return delivered;
}

void MessageRegistry::Clear() { Table().clear(); }

bool MessageRegistry::IsEmpty() { return Table().empty(); }

}  // namespace platform
