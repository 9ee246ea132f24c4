#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/ManagerStatType.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

namespace UI {

class UIText;

// One stat of a manager: icon, name and value, and after a level-up the gain with its animation.
class UIManagerStat : public platform::Component {
public:
    static constexpr const char* trigger = "LvUp";

    UIManagerStat() : Component(false) {}

    void OnRefresh(const std::string& key, bool isChangeValue);
    // The shown value at the manager's level, and at the level below.
    Tessary::BigNum GetCurStat(const std::string& key) const;
    Tessary::BigNum GetPrivStat(const std::string& key) const;

    ManagerStatType type = ManagerStatType::Main;
    platform::WeakRef<platform::Image> statIcon;
    platform::WeakRef<UIText> txtStatName;
    platform::WeakRef<UIText> txtStatInfo;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<UIText> txtStatChangeValue;

private:
    Tessary::BigNum StatAt(const std::string& key, int level) const;
};

}  // namespace UI
