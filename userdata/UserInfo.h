#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's profile.
class UserInfo : public EmptyRecord<UserInfo> {};

}  // namespace UserData
