#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's integer currencies.
class Asset : public EmptyRecord<Asset> {};

}  // namespace UserData
