#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's big-number currencies.
class Bigset : public EmptyRecord<Bigset> {};

}  // namespace UserData
