/*
 * Finds the worlds of a chapter, the chapters of a world type and a chapter's neighbours. The two
 * list functions scan their table once per argument and keep the result, empty ones included, in a
 * shared cache that ResetCaches replaces. The neighbour functions use the chapter's number as a
 * 1-based position in the cached list, so the numbers must follow table order without gaps.
 */
#include "tables/Chapter.h"

#include <unordered_map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/TableChapterData.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"

namespace Tables::Chapter {

namespace {

struct Caches {
    std::unordered_map<std::string, std::vector<std::string>> worlds;
    std::unordered_map<WorldType, std::vector<std::string>> chapters;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

// Destroys the stored lists, so a reference returned earlier by GetWorlds or GetChapters must not
// be used after a reset.
void ResetCaches() { Cache() = Caches(); }

}  // namespace

const std::vector<std::string>& GetWorlds(const std::string& chapterKey) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& worlds = Cache().worlds;
    if (auto it = worlds.find(chapterKey); it != worlds.end()) return it->second;
    std::vector<std::string> list;
    for (const auto& [key, row] : World::datas()) {
        if (row.chapterKey() == chapterKey) list.push_back(key);
    }
    // The map's nodes stay put when it grows, so references handed out earlier survive later
    // insertions.
    return worlds.emplace(chapterKey, std::move(list)).first->second;
}

const std::vector<std::string>& GetChapters(WorldType worldType) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& chapters = Cache().chapters;
    if (auto it = chapters.find(worldType); it != chapters.end()) return it->second;
    std::vector<std::string> list;
    for (const auto& [key, row] : datas()) {
        if (row.worldType() == worldType) list.push_back(key);
    }
    return chapters.emplace(worldType, std::move(list)).first->second;
}

std::string GetNextChapterKey(const std::string& chapterKey) {
    const auto* row = Get(chapterKey);
    if (row == nullptr) {
        LogEx::E(Log::to, " 없는 챕터 키 " + chapterKey);
        return std::string();
    }
    const auto& list = GetChapters(row->worldType());
    const int no = row->no();
    // The 1-based number is also the index of the following entry: in a list of three, number 2
    // reads list[2], the third chapter, while number 3 fails the size test.
    if (no >= 0 && static_cast<int>(list.size()) >= no + 1) return list[static_cast<std::size_t>(no)];
    LogEx::W(Log::to, "다음 챕터는 없습니다.");
    return std::string();
}

std::string GetPreviousChapterKey(const std::string& chapterKey) {
    const auto* row = Get(chapterKey);
    if (row == nullptr) {
        LogEx::E(Log::to, " 없는 챕터 키 " + chapterKey);
        return std::string();
    }
    const auto& list = GetChapters(row->worldType());
    const int no = row->no();
    // A chapter numbered past its world type's list has no neighbour to read.
    if (no > 1 && static_cast<std::size_t>(no - 2) < list.size()) return list[static_cast<std::size_t>(no - 2)];
    LogEx::W(Log::to, " 이전 챕터가 없습니다");
    return std::string();
}

}  // namespace Tables::Chapter
