#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Collections/OrderedMap.h"
#include "kinds/FactoryType.h"
#include "kinds/SortingType.h"
#include "kinds/WorldType.h"

// The order in which managers are offered and placed: on factories, in the gold rush and in laboratories.
// Orderings are stable sorts by a single-precision score, larger first. The placeable lists are one list, refilled
// by every call; the orderings are new maps.
struct Logic_SortigManager {
    using Scores = Tessary::OrderedMap<std::string, Tessary::BigNum>;

    static Scores GetFactorySortedMans(WorldType worldType);
    // Owned managers first (by level), then the lower factory kind, then the higher grade.
    static int GetSortValueFactoryType(const std::string& key);
    // Owned managers of the factory's kind that sit in no factory, best first.
    static const std::vector<std::string>& GetFactoryPlacableMans(WorldType wType, const std::string& fKey);
    static Scores GetSortedGoldRushManKeys();
    static Tessary::BigNum GetRushManagerSortScore(const std::string& manKey);
    // The unlocked levels of the attack, crit, crit damage and attack speed skills, added up.
    static Tessary::BigNum GetGoldRushManagerSkillScore(const std::string& manKey);
    static const std::vector<std::string>& GetGoldRushPlacableMans();
    // The world type's managers in the factory order, or the owned main-world managers in the gold-rush order;
    // std::out_of_range for another sorting type.
    static std::vector<std::string> GetSortedManKeys(WorldType worldType, SortingType sortType);
    // The owned managers of that order whose factory type is (or is not) fType. Each caller gets its own list.
    static std::vector<std::string> GetConformityManKeys(WorldType wType, FactoryType fType, SortingType sType);
    static std::vector<std::string> GetNonConformityManKeys(WorldType wType, FactoryType fType, SortingType sType);

    // --- laboratories ---
    // The grade's research time reduction at level 1; std::out_of_range for a grade outside the three.
    static float GetGradeToScore(const std::string& manKey);
    // The fraction a manager takes off a research time, capped; 0 for no manager.
    static float GetReductionResTime(const std::string& mKey);
    static std::string GetReductionResTimeToPercent(const std::string& mKey);
    static std::vector<std::string> SortingLabManager(const std::vector<std::string>& mans);
    // The main-world managers of the kind the laboratory's research serves (all of them for a utility research).
    static std::vector<std::string> GetConformityTypeManagerKeys(const std::string& labKey);
    static const std::vector<std::string>& GetNonConformityTypeManagerKeys(const std::string& labKey);
    // The best conforming manager that no laboratory holds; empty when there is none.
    static std::string GetAutoEquipManagerKey(const std::string& labKey);

private:
    static Scores Order();
    static Scores sortedMans;
    static std::vector<std::string> tempManKeys;
};
