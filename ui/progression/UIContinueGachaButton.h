#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

enum class CurrencyType : int32_t;

namespace platform {
class Image;
}
namespace Tessary::Table {
class TableShopData;
}

namespace UI {
class UIText;
}

// Offers to draw the same gacha again: with a ticket of the gacha's world when the player holds one, with gems
// otherwise; one draw, or (the Multiple kind) as many as the player can pay up to "GACHA_MULTIPLE_COUNT". The
// host's close runs first, then the purchase.
class UIContinueGachaButton : public platform::Component {
public:
    enum class GachaType { Once = 0, Multiple = 1 };

    UIContinueGachaButton() : Component(false) {}

    void OnEnter(const std::string& rewardKey, std::function<void()> onClose, const std::string& shopKey);
    void OnExit() { _onClose = nullptr; }
    // Hides a Multiple button that cannot pay more than one draw (the purchase confirmation asks it).
    void OnDisalbe();
    void OnBtnClick();

    static int maxMultipleCount();
    static int _GetPrice(const std::string& shopKey, int count);

    GachaType type = GachaType::Once;
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtCount;
    platform::WeakRef<UI::UIText> txtTite;
    std::function<void()> _onClose;
    std::string _rewardKey;
    std::string _shopKey;

    // The number of draws the button offers now (0 when it is hidden).
    int drawCount() const { return drawCount_; }

private:
    std::vector<const Tessary::Table::TableShopData*> Candidates() const;
    // The first matching candidate's currency that is not gems and that the player holds; else gems.
    CurrencyType TicketChoice() const;
    // The first matching candidate priced in the currency; else the product given.
    std::string ProductFor(CurrencyType currency) const;
    int CountDraws(const std::string& product) const;

    int drawCount_ = 0;
};
