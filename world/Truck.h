#pragma once

#include "world/Unit.h"

// The world's truck, loading the packer's takings and driving them off.
class Truck : public Unit {};

