#pragma once

#include "userdata/EmptyRecord.h"

namespace UserData {

// The player's passes and the event clock.
class Pass : public EmptyRecord<Pass> {};

}  // namespace UserData
