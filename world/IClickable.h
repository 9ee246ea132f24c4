#pragma once

#include "platform/engine/Vector3.h"

// What the world input tells an object it touched.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual bool OnTouchEnter(const platform::Vector3& hitPoint) = 0;
    virtual bool OnClick(const platform::Vector3& hitPoint) = 0;
    virtual bool OnExit() = 0;
    virtual bool OnDrag() = 0;
};
