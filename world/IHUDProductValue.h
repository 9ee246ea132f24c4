#pragma once

#include "Tessary/BigNum/BigNum.h"

namespace platform {
class Transform;
}

// The value label over a product.
class IHUDProductValue {
public:
    virtual ~IHUDProductValue() = default;
    virtual void Activate(platform::Transform* holder) = 0;
    // Pops the label up with the value and a plus sign.
    virtual void OnValueChanged(const Tessary::BigNum& value) = 0;
    virtual void OnExit() = 0;
};
