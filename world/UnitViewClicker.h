#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "world/IClickable.h"

class UnitView;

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
};
