#pragma once

#include "world/Factory.h"

// The produce factory, turning scrap into products.
class ProduceFactory : public Factory {};
