#pragma once

#include "world/Factory.h"

// The sale floor, whose packer collects the products' value.
class SaleFactory : public Factory {};
