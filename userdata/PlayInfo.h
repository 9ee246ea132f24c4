#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's play progress and counters.
class PlayInfo : public EmptyRecord<PlayInfo> {};

}  // namespace UserData
