#include "platform/engine/Prefab.h"

#include <map>
#include <memory>

#include "platform/engine/Debug.h"

namespace platform {
namespace {

std::map<std::string, std::unique_ptr<Prefab>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Prefab>, std::less<>> registry;
    return registry;
}

}  // namespace

Prefab::Prefab(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {
    const size_t slash = path_.find_last_of('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void Prefab::Build(GameObject& root) const {
    // A copy runs: the builder may register templates, replacing this one while it runs.
    const Builder builder = builder_;
    if (builder) builder(root);
}

const Prefab& Prefab::Register(std::string path, Builder builder) {
    auto prefab = std::make_unique<Prefab>(path, std::move(builder));
    auto& slot = Registry()[std::move(path)];
    slot = std::move(prefab);
    return *slot;
}

const Prefab* Prefab::Find(std::string_view path) {
    auto& registry = Registry();
    auto it = registry.find(path);
    return it == registry.end() ? nullptr : it->second.get();
}

std::vector<std::string> Prefab::PathsUnder(std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    for (const auto& [path, prefab] : Registry()) {
        if (prefix.empty() || path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
    }
    return out;
}

void Prefab::UnregisterAll() { Registry().clear(); }

bool Prefab::Unregister(std::string_view path) {
    auto& registry = Registry();
    auto it = registry.find(path);
    if (it == registry.end()) return false;
    registry.erase(it);
    return true;
}

}  // namespace platform
