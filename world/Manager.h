#pragma once

#include "world/Unit.h"

// A manager placed on a factory slot.
class Manager : public Unit {};

