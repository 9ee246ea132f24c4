#pragma once

#include "world/Factory.h"

// A manufacture floor, whose staff upgrade the products passing by.
class ManufactureFactory : public Factory {};
