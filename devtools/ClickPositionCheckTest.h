#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "world/IClickable.h"

// A touch target that shows "1234" where the pointer pressed, for checking where taps land in the world.
class ClickPositionCheckTest : public platform::Component, public IClickable {
public:
    // The damage-number template and where its copies go.
    const platform::Prefab* damage = nullptr;
    platform::WeakRef<platform::Transform> hudHolder;

    bool OnTouchEnter(const platform::Vector3& hitPoint) override;
    bool OnClick(const platform::Vector3&) override { return true; }
    bool OnExit() override { return true; }
    bool OnDrag() override { return true; }
};
