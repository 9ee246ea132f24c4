#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's pets.
class PetInfo : public EmptyRecord<PetInfo> {};

}  // namespace UserData
