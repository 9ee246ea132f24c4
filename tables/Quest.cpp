/*
 * Serves quests by world and position, and a quest's condition, world type and icon by key. The
 * keys of a world are collected on first request and kept until ResetCaches, so a position keeps
 * meaning the same quest in between.
 */
#include "tables/Quest.h"

#include <unordered_map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "flow/ResourceManager.h"
#include "tables/TableQuestData.h"
#include "tables/World.h"

namespace Tables::Quest {

namespace {

std::unordered_map<std::string, std::vector<std::string>>& Quests() {
    static std::unordered_map<std::string, std::vector<std::string>> quests;
    return quests;
}

void ResetCaches() { Quests().clear(); }

}  // namespace

const std::vector<std::string>& GetQuests(const std::string& worldKey) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& quests = Quests();
    // A world without quests is remembered as an empty list, which spares a second scan.
    // References to stored lists survive later insertions, because unordered_map does not move its
    // elements when it grows.
    if (auto it = quests.find(worldKey); it != quests.end()) return it->second;
    std::vector<std::string> keys;
    for (const auto& [key, row] : datas()) {
        if (row.worldKey() == worldKey) keys.push_back(key);
    }
    return quests.emplace(worldKey, std::move(keys)).first->second;
}

std::optional<std::string> GetQuest(const std::string& worldKey, int questIndex) {
    const auto& quests = GetQuests(worldKey);
    if (quests.empty()) {
        LogEx::W(Log::to, "해당 월드에 퀘스트가 존재하지 않습니다");
        return std::nullopt;
    }
    // Negative positions are refused before the cast, which would turn them into huge unsigned
    // values.
    if (questIndex < 0 || static_cast<std::size_t>(questIndex) >= quests.size()) {
        // The message counts from 1: position 5 in a world of 5 quests is logged as number 6.
        LogEx::W(Log::to, "{0} 에는 {1} 번호의 퀘스트가 없습니다", worldKey, questIndex + 1);
        return std::nullopt;
    }
    return quests[static_cast<std::size_t>(questIndex)];
}

CondiInfo GetCondi(const std::string& key) {
    const auto* row = Get(key);
    if (row == nullptr) return CondiInfo{};
    return CondiInfo{row->condiCategory(), row->condiTarget(), row->condiAction(), row->condiCheckType(),
                     Tessary::BigNum()};
}

// Goes through the quest's world. A key without a row answers Main, which a caller cannot tell
// apart from a real Main quest.
WorldType GetWorldType(const std::string& key) {
    const auto* row = Get(key);
    return row != nullptr ? World::GetWorldType(row->worldKey()) : WorldType::Main;
}

const ISprite* GetQuestIcon(const std::string& key) {
    const auto* row = Get(key);
    return row != nullptr ? ResourceManager::In()->GetSprite(row->questIcon()) : nullptr;
}

const ISprite* GetSlotSprite(const std::string& sprite) { return ResourceManager::In()->GetSprite(sprite); }

}  // namespace Tables::Quest
