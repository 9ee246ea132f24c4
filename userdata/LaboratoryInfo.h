#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's laboratories.
class LaboratoryInfo : public EmptyRecord<LaboratoryInfo> {};

}  // namespace UserData
