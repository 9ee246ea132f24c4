#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's managers.
class ManagerInfo : public EmptyRecord<ManagerInfo> {};

}  // namespace UserData
