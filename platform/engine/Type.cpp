#include "platform/engine/Type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

struct Names {
    std::string full;
    std::string shortName;
};

std::string TypeDemangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string Printed(std::string_view name) {
    // Tests declare their components in unnamed namespaces; the name the game would print has no such part.
    // Built into a fresh string rather than edited in place, which some optimisers misjudge.
    static constexpr std::string_view ANONYMOUS = "(anonymous namespace)::";
    std::string out;
    out.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        if (name.substr(i, ANONYMOUS.size()) == ANONYMOUS) {
            i += ANONYMOUS.size();
        } else if (name.substr(i, 2) == "::") {
            out.push_back('.');
            i += 2;
        } else {
            out.push_back(name[i]);
            ++i;
        }
    }
    return out;
}

std::string ShortOf(const std::string& full) {
    // The last dot outside template arguments ends the namespace part.
    int depth = 0;
    size_t start = 0;
    size_t end = full.size();
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') {
            if (depth == 0 && end == full.size()) end = i;
            ++depth;
        } else if (full[i] == '>') {
            --depth;
        } else if (full[i] == '.' && depth == 0) {
            start = i + 1;
            end = full.size();
        }
    }
    return full.substr(start, end - start);
}

const Names& NamesOf(const std::type_info& info) {
    // Names are made once per type; the main thread is the only caller, the lock only guards helpers' threads.
    static std::mutex lock;
    static std::unordered_map<std::type_index, std::unique_ptr<Names>> cache;
    std::lock_guard guard(lock);
    auto& slot = cache[std::type_index(info)];
    if (!slot) {
        slot = std::make_unique<Names>();
        slot->full = Printed(TypeDemangle(info.name()));
        slot->shortName = ShortOf(slot->full);
    }
    return *slot;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// Walks the base classes recorded in the type information of the platform's C++ ABI.
bool DerivesFrom(const std::type_info& type, const std::type_info& base) {
    if (type == base) return true;
    if (const auto* si = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return DerivesFrom(*si->__base_type, base);
    }
    if (const auto* vmi = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < vmi->__base_count; ++i) {
            if (DerivesFrom(*vmi->__base_info[i].__base_type, base)) return true;
        }
    }
    return false;
}

}  // namespace

const std::string& Type::FullName() const { return info_ ? NamesOf(*info_).full : EmptyName(); }

const std::string& Type::Name() const { return info_ ? NamesOf(*info_).shortName : EmptyName(); }

bool Type::IsSubclassOf(Type base) const {
    if (!info_ || !base.info_ || *info_ == *base.info_) return false;
    return DerivesFrom(*info_, *base.info_);
}

bool Type::operator==(const Type& o) const {
    if (!info_ || !o.info_) return info_ == o.info_;
    return *info_ == *o.info_;
}

}  // namespace platform
