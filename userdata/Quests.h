#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's quests.
class Quests : public EmptyRecord<Quests> {};

}  // namespace UserData
