#pragma once

// A reward is a shared kind; its texts and grants are defined with the rules (RewardInfo.cpp).
#include "kinds/RewardInfo.h"
