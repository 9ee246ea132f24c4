#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's purchases.
class Shop : public EmptyRecord<Shop> {};

}  // namespace UserData
