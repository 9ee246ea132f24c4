#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

namespace UI {

class UIText;

// A pet's stat: icon, name and value, and after a level-up the gain with its animation.
class UIPetStat : public platform::Component {
public:
    static constexpr const char* trigger = "LvUp";

    UIPetStat() : Component(false) {}

    void OnRefresh(const std::string& key, bool isChangeValue);
    Tessary::BigNum GetCurStat(const std::string& key) const;
    Tessary::BigNum GetPrivStat(const std::string& key) const;

    platform::WeakRef<platform::Image> statIcon;
    platform::WeakRef<UIText> txtStatName;
    platform::WeakRef<UIText> txtStatInfo;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<UIText> txtStatChangeValue;
};

}  // namespace UI
