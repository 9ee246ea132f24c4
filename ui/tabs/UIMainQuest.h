#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/tabs/IUIQuestWidgets.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform

namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// The world's progress bar at the top of the factory tab: chapter and world name, quests cleared against those
// the world asks for, the next world's entry reward, and the ways on (next world, world map, ending reward).
class UIMainQuest : public platform::Component, public IUIMainQuest {
public:
    UIMainQuest() : Component(false) {}

    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<UI::Toggler> goNextWorldToggler;
    platform::WeakRef<UI::UIText> txtWorldName;
    platform::WeakRef<UI::UIText> txtCount;
    platform::WeakRef<platform::Image> rewardIcon;
    platform::WeakRef<platform::Image> imgFill;
    std::string worldKey;

    void OnEnter(const std::string& key) override;
    void OnExit() override {}
    void OnRefresh() override { Refresh(); }
    void Refresh();
    bool IsQuestAllClear() const;

    void OnBtnClearInfo();
    void OnBtnWorldMap();
    void OnBtnEnding();
};
