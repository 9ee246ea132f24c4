#pragma once

#include <string>
#include <vector>

#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Image;
}
namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// The header of the event screens: the event's name and background, and either the time left (open or waiting
// for the next event) or, while the end rewards wait, the pass level reached.
class UIEventTopBar : public platform::Component {
public:
    UIEventTopBar() : Component(false) {}

    platform::WeakRef<UI::UIText> txtEventName;
    platform::WeakRef<UI::UIText> txtLeftTime;
    platform::WeakRef<UI::UIText> txtEventProgress;
    // On: the time line; off: the progress line.
    platform::WeakRef<UI::Toggler> timeToggler;
    // Sprite paths by world type - 1.
    std::vector<std::string> bgs;
    platform::WeakRef<platform::Image> bg;

    WorldType _worldType = WorldType::Main;

    void OnEnter(WorldType wType);
    void OnRefresh();
    void OnRefreshLeftTime();
    void OnRefreshTypeView();
    void OnExit() {}
    void OnBtnInfo();
};
