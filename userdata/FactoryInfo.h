#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's factories.
class FactoryInfo : public EmptyRecord<FactoryInfo> {};

}  // namespace UserData
