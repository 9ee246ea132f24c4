#pragma once

#include "world/Factory.h"

// The top floor's dismantle factory, where the junk is broken.
class DismantleFactory : public Factory {};
