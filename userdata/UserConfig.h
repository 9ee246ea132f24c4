#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's settings.
class UserConfig : public EmptyRecord<UserConfig> {};

}  // namespace UserData
