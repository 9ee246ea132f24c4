#pragma once

#include <string>
#include <vector>
#include "tables/generated/TablesTutorial.h"

// The tutorials: groups of pages in sheet order, each started by its first page.
namespace Tables::Tutorial {

// The pages of a group in sheet order; cached per group (empty for a group without pages).
const std::vector<std::string>& GetTutorials(const std::string& groupType);
// Every first page in sheet order: the order the tutorial manager tries them in.
const std::vector<std::string>& GetFirstTutorials();

}  // namespace Tables::Tutorial
