#pragma once

#include <any>
#include <string>
#include <vector>

#include "kinds/ProductType.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollCell.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform
namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// The place of the index-th of a grid's slots under its holder: lines of `columns` centred across, top down from
// the holder's origin.
platform::Vector3 GridSpot(int index, int columns, float stepX, float stepY);

// One product of the library: not found yet, found with its gem reward waiting, or paid.
class UISlotLibraryProduct : public UI::UISlot {
public:
    enum class State { Received = 0, NotFound = 1, Found = 2 };
    // The icon's native size is tripled, each side kept within this.
    static constexpr float ICON_SCALE = 3.0f;
    static constexpr float ICON_MAX = 180.0f;
    static constexpr const char* REWARD_KEY = "Reward_Asset_Gem";
    static constexpr const char* TWICE_WARNING = "이미 받은 발견보상을 또 받으려고함!! 어떻게 가능한지 확인할것!";

    std::vector<platform::WeakRef<platform::Image>> icons;
    platform::WeakRef<UI::UIText> txtName;
    platform::WeakRef<UI::UIText> txtGemReward;
    platform::WeakRef<UI::ActiveToggler> toggler;  // its group in State order
    State state = State::NotFound;
    std::string product;

    void OnEnter(const std::string& productKey);
    void OnRefresh() override;
    State GetState() const;
    void Transition(State next);
    // The icon's size for a sprite of this native size.
    static platform::Vector2 IconSize(platform::Vector2 native);
    // The gem reward of a found product, once.
    void OnBtnReceiveReward();

private:
    void ShowState();
};

// One product type of the library's list: its name over a slot for each of its products.
class UISlotLibraryProductGroup : public platform::RecyclingScrollCell {
public:
    platform::WeakRef<UI::UIText> txtTypeName;
    platform::WeakRef<platform::Transform> holder;
    std::vector<platform::WeakRef<UISlotLibraryProduct>> slots;
    ProductType type = ProductType::Fan;
    // Where the slots stand under the holder: this many to a line, each this far from the last.
    int columns = 4;
    float stepX = 245.0f;
    float stepY = 450.0f;

    // The model is a ProductType.
    void OnEnterCellView(const std::any& model) override;
    void OnRefreshCellView() override;
    void OnExitCellView() override;
    void GenerateSlots();
    void Recycles();
};
