/*
 * Answers pet questions from the player's records and the pet tables, and draws the pet for a
 * dynamic pass reward. The draw starts from pets the pass does not offer, narrows them to those
 * not owned, then prefers pets whose manager the player has, widening again whenever a step leaves
 * nothing. Two static scratch lists carry intermediate results, so a returned reference is good
 * only until the next call that refills its list. Most rules need open records, but the two
 * factory-type lists also work without them.
 */
#include "rules/Logic_Pet.h"

#include <algorithm>

#include "core/Rands.h"
#include "tables/Managers.h"
#include "tables/Pet.h"
#include "tables/PetUp.h"
#include "tables/TableManagersData.h"
#include "tables/TablePetData.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PetInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// For rules that have no sensible answer without a player: throws std::logic_error instead of
// returning null, so callers use the reference unchecked.
UserData::UserDataCore& PetCore() {
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("the pet rules need the player's records, and none are open");
    return *core;
}

bool PetHolds(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

std::vector<std::string>& Logic_Pet::Temps() {
    static std::vector<std::string> temps;
    return temps;
}

// Kept apart from Temps because GetNotOwnedPets refills Temps while PickDynamicPetKey still needs
// this list for its fallback.
std::vector<std::string>& Logic_Pet::Pickables() {
    static std::vector<std::string> pickables;
    return pickables;
}

const std::vector<std::string>& Logic_Pet::GetPetKeysFromFacType(FactoryType facType) {
    auto& temps = Temps();
    temps.clear();
    // The stat formulas ask before any records are open: no pets then.
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return temps;
    for (const auto& [key, pet] : data->petInfo()->pets) {
        const auto* row = Tables::Pet::Get(key);
        if (row != nullptr && row->factoryType() == facType) temps.push_back(key);
    }
    return temps;
}

Tessary::OrderedMap<std::string, int> Logic_Pet::GetSortingFacTypePetDic(FactoryType facType) {
    std::vector<std::pair<std::string, int>> pets;
    const UserData::UserDataCore* data = User::data();
    for (const auto& [key, row] : Tables::Pet::datas()) {
        if (facType != FactoryType::None && row.factoryType() != facType) continue;
        const bool owned = data != nullptr && data->petInfo()->HasPet(key);
        pets.emplace_back(key, owned ? data->petInfo()->GetLv(key) : 0);
    }
    // Stability keeps table order among equal levels: levels 0, 3, 1, 3 come out as the second
    // pet, the fourth, the third, then the first.
    std::stable_sort(pets.begin(), pets.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    Tessary::OrderedMap<std::string, int> sorted;
    for (auto& [key, lv] : pets) sorted.try_emplace(key, lv);
    return sorted;
}

bool Logic_Pet::HasPet(const std::string& manKey) {
    const std::string petKey = Tables::Managers::GetPetKey(manKey);
    // An empty key means the manager has no pet. Testing it first answers false before the records
    // are needed.
    return !petKey.empty() && PetCore().petInfo()->HasPet(petKey);
}

bool Logic_Pet::HasEnoughPetCoinToLvUp(const std::string& key) {
    UserData::UserDataCore& core = PetCore();
    return core.asset()->Get(AssetKind::PetCoin) >= Tables::PetUp::GetNextLevelReqPetCoin(core.petInfo()->GetLv(key));
}

bool Logic_Pet::PossiblePetReward(const std::string& manKey) {
    UserData::UserDataCore& core = PetCore();
    if (!core.manInfo()->HasCard(manKey)) return false;
    const std::string petKey = Tables::Managers::GetPetKey(manKey);
    if (petKey.empty() || core.petInfo()->HasPet(petKey)) return false;
    // The last test stops the pass from offering the same pet twice.
    return !core.pass()->eventPass.HasSamePetReward(petKey);
}

const std::vector<std::string>& Logic_Pet::GetNotOwnedPets(const std::vector<std::string>& targets) {
    // targets may be the scratch list itself.
    const std::vector<std::string> from = targets;
    auto& temps = Temps();
    temps.clear();
    const auto petInfo = PetCore().petInfo();
    for (const std::string& key : from) {
        if (!petInfo->HasPet(key)) temps.push_back(key);
    }
    return temps;
}

std::vector<std::string>& Logic_Pet::RemoveTutorialReleasePet(std::vector<std::string>& targets,
                                                              const std::string& petKey) {
    const auto it = std::find(targets.begin(), targets.end(), petKey);
    if (it == targets.end()) return targets;
    // This invalidates the iterator, and the pet may only return at the end, so its position in
    // the list can change. A pet that was not in the list is never added.
    targets.erase(it);
    UserData::UserDataCore& core = PetCore();
    if (core.playInfo()->IsPlayedTutorial("Tutorial_PetCollection_1") && !core.petInfo()->HasPet(petKey)) {
        targets.push_back(petKey);
    }
    return targets;
}

std::vector<std::string> Logic_Pet::GetPetsHasMan(const std::vector<std::string>& pets) {
    std::vector<std::string> out;
    const auto manInfo = PetCore().manInfo();
    for (const std::string& key : pets) {
        if (manInfo->HasCard(Tables::Pet::GetMankey(key))) out.push_back(key);
    }
    return out;
}

std::optional<std::string> Logic_Pet::PickDynamicPetKey() {
    // This pet takes precedence: while its manager is owned and the pet is neither owned nor
    // offered, it is returned without a random draw.
    if (PossiblePetReward("Managers_13")) return std::string("Pet_13");
    const std::vector<std::string> offered = PetCore().pass()->eventPass.GetPets();
    auto& pickables = Pickables();
    pickables.clear();
    for (const auto& [key, row] : Tables::Pet::datas()) {
        if (!PetHolds(offered, key)) pickables.push_back(key);
    }
    // Copied out of the shared list, since the steps below edit it and must not depend on Temps
    // staying unchanged.
    std::vector<std::string> targets = GetNotOwnedPets(pickables);
    RemoveTutorialReleasePet(targets, "Pet_3");
    std::vector<std::string> candidates;
    // With no eligible unowned pet left, the draw falls back to everything the pass does not offer
    // yet, owned pets included.
    if (targets.empty()) {
        candidates = pickables;
    } else {
        candidates = GetPetsHasMan(targets);
        // If targets are A, B and C and only B's manager is owned, B is certain; if none of the
        // managers is owned, all three stay in the draw.
        if (candidates.empty()) candidates = targets;
    }
    if (candidates.empty()) return std::nullopt;
    // The upper bound is excluded, so the index stays inside the list; the empty case has to be
    // returned beforehand.
    return candidates[static_cast<size_t>(Rands::RangeEx(0, static_cast<int>(candidates.size())))];
}
