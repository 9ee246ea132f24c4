#pragma once

#include "world/Factory.h"

// The pachinko factory of the event worlds.
class PachinkoFactory : public Factory {};
