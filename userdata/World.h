#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's worlds.
class World : public EmptyRecord<World> {};

}  // namespace UserData
