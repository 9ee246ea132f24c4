#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Animator;
class Image;
class Transform;
}  // namespace platform

namespace UI {

class UIText;

// A reward box of the pachinko board: the prize's amount and icon.
class UIPachinkoNormalReward : public platform::Component {
public:
    UIPachinkoNormalReward() : Component(false) {}

    void OnEnter() {}
    void OnRefresh(const std::string& key);
    void PlayAnim();
    platform::Transform* GetEffectHolder() const { return effectHolder.get(); }

    platform::WeakRef<UIText> amount;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<platform::Transform> effectHolder;
    platform::WeakRef<platform::Image> imgIcon;
};

}  // namespace UI
