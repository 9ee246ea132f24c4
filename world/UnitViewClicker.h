#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "world/IClickable.h"

class UnitView;

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// Passes the touches the world input reports on to a unit's view; it takes touches and clicks, never exits or
// drags.
class UnitViewClicker : public platform::Component, public IClickable {
public:
    UnitViewClicker() : platform::Component(false) {}

    platform::WeakRef<UnitView> View;  // set on the template

    bool OnTouchEnter(const platform::Vector3& hitPoint) override;
    bool OnClick(const platform::Vector3& hitPoint) override;
    bool OnExit() override { return false; }
    bool OnDrag() override { return false; }

    // A tappable box of the given size on a new child "Touch" of parent, centred at `at`, handing its touches to
    // the view; the object returned is switched on and off as a whole.
    static platform::GameObject* AddTapArea(platform::Transform* parent, UnitView* view, float width, float height,
                                            float x = 0.0f, float y = 0.0f);
};
