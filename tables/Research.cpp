/*
 * Groups the research keys by type and turns a research key into its own icon or the icon of its
 * type. A type's list is built by one table scan on first request and kept until the singleton
 * reset clears the lists. Both icon lookups go through the row and give null when there is none.
 */
#include "tables/Research.h"

#include <unordered_map>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "flow/ResourceManager.h"
#include "tables/TableResearchData.h"

namespace Tables::Research {

namespace {

std::unordered_map<ResearchType, std::vector<std::string>>& Researchs() {
    static std::unordered_map<ResearchType, std::vector<std::string>> researchs;
    return researchs;
}

void ResetCaches() { Researchs().clear(); }

}  // namespace

const std::vector<std::string>& GerAllResearchs(ResearchType type) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& researchs = Researchs();
    if (auto it = researchs.find(type); it != researchs.end()) return it->second;
    // A type without rows is stored as an empty list too, so it costs one scan, not one per
    // request.
    std::vector<std::string> keys;
    for (const auto& [key, row] : datas()) {
        if (row.researchType() == type) keys.push_back(key);
    }
    return researchs.emplace(type, std::move(keys)).first->second;
}

const ISprite* GetSprite(const std::string& key) {
    const auto* row = Get(key);
    return row != nullptr ? ResourceManager::In()->GetSprite(row->spriteName()) : nullptr;
}

const ISprite* GetTypeIconSprite(const std::string& key) {
    const auto* row = Get(key);
    return row != nullptr ? ResourceManager::In()->GetSprite(row->researchTypeIcon()) : nullptr;
}

}  // namespace Tables::Research
