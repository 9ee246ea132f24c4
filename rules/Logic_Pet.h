#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Tessary/Collections/OrderedMap.h"
#include "kinds/FactoryType.h"

// Pets: which the player owns per factory type, whether a manager's pet is owned, whether the pet coins pay the
// next level, and which pet an event pass's pet reward gives. The lists returned are shared and refilled by the
// next call that returns one; callers copy what they keep.
struct Logic_Pet {
    // The player's pets of that factory type, in record order.
    static const std::vector<std::string>& GetPetKeysFromFacType(FactoryType facType);
    static bool HasPet(const std::string& manKey);
    // The pets the pet grid lists for a factory-type filter (every type for None): owned ones first, higher level
    // first, then the others, each part in table order; the value is the owned level (0 for a pet not owned).
    static Tessary::OrderedMap<std::string, int> GetSortingFacTypePetDic(FactoryType facType);
    static bool HasEnoughPetCoinToLvUp(const std::string& key);
    // The pet of a dynamic pass reward; none when every pet is offered by the pass already.
    static std::optional<std::string> PickDynamicPetKey();

    // The manager is owned, has a pet, the pet is not owned and neither pass track offers it yet.
    static bool PossiblePetReward(const std::string& manKey);
    static const std::vector<std::string>& GetNotOwnedPets(const std::vector<std::string>& targets);
    // Takes petKey out of targets and puts it back at the end only once the pet-collection tutorial has played
    // and the pet is not owned.
    static std::vector<std::string>& RemoveTutorialReleasePet(std::vector<std::string>& targets,
                                                              const std::string& petKey);
    static std::vector<std::string> GetPetsHasMan(const std::vector<std::string>& pets);

private:
    static std::vector<std::string>& Temps();
    static std::vector<std::string>& Pickables();
};
