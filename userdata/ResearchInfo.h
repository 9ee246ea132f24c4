#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's research.
class ResearchInfo : public EmptyRecord<ResearchInfo> {};

}  // namespace UserData
