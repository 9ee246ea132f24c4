#pragma once

#include <string>
#include <vector>

#include "world/FactoryType.h"

// Pet rules over the pet table and the player's pets.
struct Logic_Pet {
    // The player's pets, in record order, that serve the factory kind. One list, refilled by every call.
    static const std::vector<std::string>& GetPetKeysFromFacType(FactoryType facType);

private:
    static std::vector<std::string> _temps;
};
