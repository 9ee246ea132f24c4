#pragma once

#include "world/Unit.h"

// A pet following its manager.
class Pet : public Unit {};

