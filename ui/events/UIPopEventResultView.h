#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/events/UIPopEventResultModel.h"

namespace platform {
class Image;
class ParticleSystem;
class Transform;
}  // namespace platform
namespace UI {
class Toggler;
class UIText;
}  // namespace UI
class UISlotEventReward;

// The pass rewards waiting at the end of an event, normal and premium (the premium ones locked without the
// pass), the pass on offer, and the button that receives them and then the rank reward.
class UIPopEventResultView : public UI::UIPopupViewT<UIPopEventResultModel> {
public:
    // The reward slots stand in rows inside their holder.
    static constexpr int COLUMNS = 4;
    static constexpr float SLOT_STEP_X = 210.0f;
    static constexpr float SLOT_STEP_Y = 270.0f;

    platform::WeakRef<UI::UIText> txtTitle;
    platform::WeakRef<UI::UIText> txtPrice;
    platform::WeakRef<platform::Transform> freeHolder;
    platform::WeakRef<platform::Transform> passHolder;
    platform::WeakRef<UI::Toggler> passToggler;
    std::vector<platform::WeakRef<platform::Image>> imgs;
    // Sprite paths by position in imgs, one list per event world type.
    std::vector<std::string> goldmineSprites;
    std::vector<std::string> galaxySprites;
    std::vector<std::string> diamineSprites;
    platform::WeakRef<platform::ParticleSystem> starParticle;
    platform::WeakRef<platform::ParticleSystem> lightParticle;
    std::vector<platform::WeakRef<UISlotEventReward>> _slots;

    void OnEnter(UIPopEventResultModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
    void OnBtnGetReward();
    void OnBtnBuyPass();
    // "PURCHASE_EVENT_PASS": the premium looks open, the price and the pass mark follow.
    void OnPurchaseEventPass();

    WorldType worldType() const;

private:
    void ReturnSlots();
    // Rows of COLUMNS from the holder's top; a holder with a rectangle grows to hold them.
    static void Arrange(platform::Transform* holder, const std::vector<UISlotEventReward*>& slots);
};
