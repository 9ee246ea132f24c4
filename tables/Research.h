#pragma once

#include <string>
#include <vector>

#include "tables/ResearchType.h"
#include "tables/generated/TablesResearch.h"

class ISprite;

// The researches; each research list's first entry is the root of its tree.
namespace Tables::Research {

// The research list of a type, in table order; cached per type.
const std::vector<std::string>& GerAllResearchs(ResearchType type);

const ISprite* GetSprite(const std::string& key);
const ISprite* GetTypeIconSprite(const std::string& key);

}  // namespace Tables::Research
