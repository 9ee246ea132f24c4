#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/CurrencyType.h"

namespace platform {
class Image;
}

namespace UI {

class UIText;

// A price button: the currency's icon, the price text and what a click does. Clicks between its exit and its
// next entry do nothing.
class UIButtonPayment : public platform::Component {
public:
    UIButtonPayment() : Component(false) {}

    void OnEnter(CurrencyType type, const std::string& cost, std::function<void()> onClick);
    void OnRefresh(const std::string& txtCostValue);
    void OnExit() { _onClick = nullptr; }
    // Bound to its button.
    void OnClick();
    bool hasClickAction() const { return static_cast<bool>(_onClick); }

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<UIText> txtCost;

private:
    std::function<void()> _onClick;
};

}  // namespace UI
