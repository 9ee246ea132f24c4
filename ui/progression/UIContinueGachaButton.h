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
}

// Buys the same gacha again: with a ticket of its world when the player holds one, else with gems, for one draw or
// for as many as the player can pay (up to "GACHA_MULTIPLE_COUNT").
class UIContinueGachaButton : public platform::Component {
public:
    enum class GachaType { Once = 0, Multiple = 1 };

    UIContinueGachaButton() : Component(false) {}

    // Stores the three and redraws; an inactive button hides itself.
    void OnEnter(const std::string& rewardKey, std::function<void()> onClose, const std::string& shopKey);
    void OnExit() { _onClose = nullptr; }
    // Hides a several-draw button that can pay at most one draw.
    void OnDisalbe();
    void OnBtnClick();

    static int maxMultipleCount();
    // count x the product's price, truncated.
    static int _GetPrice(const std::string& shopKey, int count);
    // The draws this button buys now.
    int GetCount() const;
    const std::string& shopKey() const { return _shopKey; }

    GachaType type = GachaType::Once;
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtCount;
    platform::WeakRef<UI::UIText> txtTite;

private:
    std::string ChooseProduct() const;
    std::string ProductFor(CurrencyType currency) const;
    bool Matches(const std::string& candidate) const;

    std::function<void()> _onClose;
    std::string _rewardKey;
    std::string _shopKey;
};
