#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's package perks.
class RewardEtc : public EmptyRecord<RewardEtc> {};

}  // namespace UserData
