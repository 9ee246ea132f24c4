#pragma once

#include "ui/tutorial/UITutorialModule.h"

// Shown on reward pages; the reward itself is paid and shown by the page.
class UITutorialReward : public UITutorialModule {};
