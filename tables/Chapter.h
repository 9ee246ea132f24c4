#pragma once

#include <string>
#include <vector>

#include "tables/generated/TablesChapter.h"
#include "kinds/WorldType.h"

// The chapters of each line, numbered by their place among the chapters of their world type.
namespace Tables::Chapter {

// The chapter's worlds in table order; cached per chapter.
const std::vector<std::string>& GetWorlds(const std::string& chapterKey);
// The world type's chapters in table order; cached per world type.
const std::vector<std::string>& GetChapters(WorldType worldType);
// The chapter numbered one more (one less) in the same world type; none after the last (before the first).
std::string GetNextChapterKey(const std::string& chapterKey);
std::string GetPreviousChapterKey(const std::string& chapterKey);

}  // namespace Tables::Chapter
