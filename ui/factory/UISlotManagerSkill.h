#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/factory/UIManSkillData.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

namespace UI {

class ActiveToggler;
class GrayToggler;
class UIManagerSkillToolTip;

// One skill icon of a manager: locked until the manager reaches it, greyed inside a factory it does not serve.
class UISlotManagerSkill : public UISlot {
public:
    static constexpr const char* lvUpTrigger = "LvUp";

    void OnEnter(const std::string& manKey, const std::string& skillKey, const std::string& facKey);
    // An empty factory key shows the skill outside any factory.
    void Refresh(const std::string& facKey);
    bool IsContainSkillTarget(const std::string& facKey) const;
    // Plays the level-up look when the manager's level has just reached the current skill level.
    void OnSkillLvUpRefresh();
    void OnExit() override;

    const UIManSkillData& data() const { return _data; }

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<ActiveToggler> unlockToggler;
    platform::WeakRef<GrayToggler> grayToggler;
    platform::WeakRef<UIManagerSkillToolTip> toolTip;
    platform::WeakRef<platform::Animator> anim;

private:
    UIManSkillData _data;
};

}  // namespace UI
