#pragma once

#include <string>
#include <vector>

#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace UI {
class SpriteToggler;
}

// The looks of the event info popup's two tab buttons, chosen and not, in the colours of the event's world.
class UIEventInfoTabView : public platform::Component {
public:
    UIEventInfoTabView() : Component(false) {}

    // Sprite paths by world type - 1.
    std::vector<std::string> ons;
    std::vector<std::string> offs;
    platform::WeakRef<UI::SpriteToggler> spTogglerReward;
    platform::WeakRef<UI::SpriteToggler> spTogglerRank;

    void SetWorldType(WorldType wType);
};
