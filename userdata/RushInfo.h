#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's gold rush.
class RushInfo : public EmptyRecord<RushInfo> {};

}  // namespace UserData
