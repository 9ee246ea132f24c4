#pragma once

#include "world/Unit.h"

// A piece of scrap flying from a broken junk into the line.
class Scrap : public Unit {};

