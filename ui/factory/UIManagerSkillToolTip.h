#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/factory/UIManSkillData.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace UI {

class UIText;

// A skill's name, its effect now and at the next skill level, and the manager level that unlocks the next one.
class UIManagerSkillToolTip : public platform::Component {
public:
    static constexpr const char* FORMAT = "0.##";

    UIManagerSkillToolTip() : Component(false) {}

    void OnEnter(const std::string& skillKey, const std::string& manKey);
    void OnExit() {}
    void OnRefresh();

    platform::WeakRef<UIText> txtLabel;
    platform::WeakRef<UIText> txtStatCurLv;
    platform::WeakRef<UIText> txtStatNextLv;
    platform::WeakRef<UIText> txtUnlock;
    platform::WeakRef<platform::GameObject> holder;
    platform::WeakRef<platform::GameObject> arrow;

    const UIManSkillData& data() const { return _data; }

private:
    std::string EffectText(int skillLv) const;

    std::string _manKey;
    std::string _skillKey;
    UIManSkillData _data;
};

}  // namespace UI
