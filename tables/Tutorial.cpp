/*
 * Collects page keys from the tutorial rows and caches them, per group and for the first pages.
 * Both getters enrol ResetCaches before they fill anything, so the registry can have the lists
 * dropped; a returned reference must not be kept across such a reset.
 */
#include "tables/Tutorial.h"

#include <unordered_map>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/TableTutorialData.h"

namespace Tables::Tutorial {

namespace {

struct Caches {
    std::unordered_map<std::string, std::vector<std::string>> tutorials;
    std::vector<std::string> firstTutos;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

void ResetCaches() { Cache() = Caches(); }

}  // namespace

const std::vector<std::string>& GetTutorials(const std::string& groupType) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& tutorials = Cache().tutorials;
    if (auto it = tutorials.find(groupType); it != tutorials.end()) return it->second;
    std::vector<std::string> keys;
    for (const auto& [key, row] : datas()) {
        if (row.tutorialGroup() == groupType) keys.push_back(key);
    }
    // Adding a group leaves references to earlier lists valid, because unordered_map does not move
    // its elements.
    return tutorials.emplace(groupType, std::move(keys)).first->second;
}

const std::vector<std::string>& GetFirstTutorials() {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& firstTutos = Cache().firstTutos;
    // Empty also means not filled yet, so a table without first pages is scanned again on each
    // call.
    if (!firstTutos.empty()) return firstTutos;
    for (const auto& [key, row] : datas()) {
        if (row.pageNum() == 1) firstTutos.push_back(key);
    }
    return firstTutos;
}

}  // namespace Tables::Tutorial
