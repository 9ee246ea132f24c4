/*
 * Draws the library's products and pays their discovery rewards. A group cell takes a product
 * type, generates one slot for each of its products and lays them out with GridSpot; each slot
 * then derives its state from the play record and its texts and icon from the product table. A
 * claim goes the other way: it marks the product in the record, grants the gems, announces both
 * and redraws the slot. The record is the authority, and a slot's state is only what was last
 * drawn from it.
 */
#include "ui/library/UISlotLibraryProduct.h"

#include <algorithm>

#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "flow/ISpriteAtlas.h"
#include "flow/SpriteByName.h"
#include "kinds/Contents.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "rules/RewardBox.h"
#include "tables/Product.h"
#include "tables/TableProductData.h"
#include "rules/UIPopRewardPageParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

UserData::PlayInfo* Play() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->playInfo().get() : nullptr;
}

}  // namespace

platform::Vector3 GridSpot(int index, int columns, float stepX, float stepY) {
    // Keeps the division and remainder below from a zero or negative column count.
    const int perLine = std::max(columns, 1);
    const int column = index % perLine;
    const int line = index / perLine;
    return {(static_cast<float>(column) - static_cast<float>(perLine - 1) / 2.0f) * stepX,
            -static_cast<float>(line) * stepY - stepY / 2.0f, 0.0f};
}

void UISlotLibraryProduct::OnEnter(const std::string& productKey) { product = productKey; }

UISlotLibraryProduct::State UISlotLibraryProduct::GetState() const {
    const UserData::PlayInfo* play = Play();
    if (play == nullptr) return State::NotFound;
    // Asked before registration, so a product that is both registered and paid shows as paid.
    if (play->IsReceivedNewProductReward(product)) return State::Received;
    if (play->IsRegistNewProduct(product)) return State::Found;
    return State::NotFound;
}

platform::Vector2 UISlotLibraryProduct::IconSize(platform::Vector2 native) {
    // Each side is capped by itself, so a long icon can lose its proportions: 50 by 80 triples to
    // 150 by 240 and comes out as 150 by 180.
    return {std::min(native.x * ICON_SCALE, ICON_MAX), std::min(native.y * ICON_SCALE, ICON_MAX)};
}

void UISlotLibraryProduct::ShowState() {
    UI::ActiveToggler* looks = toggler.get();
    if (looks == nullptr) return;
    looks->exclusive(looks->GetElement(static_cast<int>(state)));
    looks->_toggle = true;
    looks->Apply();
}

void UISlotLibraryProduct::Transition(State next) {
    // There is no check for an unchanged state, so each refresh applies the look again.
    state = next;
    ShowState();
}

void UISlotLibraryProduct::OnRefresh() {
    Transition(GetState());
    const Tessary::Table::TableProductData* row = Tables::Product::Get(product);
    const ISprite* sprite = Tables::Product::GetSprite(product);
    platform::Sprite* picture = sprite != nullptr ? LoadSpriteByName(sprite->name()) : nullptr;
    for (const platform::WeakRef<platform::Image>& ref : icons) {
        platform::Image* icon = ref.get();
        if (icon == nullptr) continue;
        // A null picture is assigned too, so a reused slot does not keep the picture of its
        // earlier product.
        icon->sprite(picture);
        // Without its sprite the icon keeps the template's size and draws the placeholder.
        if (picture == nullptr) continue;
        auto* rect = dynamic_cast<platform::RectTransform*>(icon->transform());
        if (rect == nullptr) continue;
        const platform::Rect& pixels = picture->rect();
        rect->sizeDelta(IconSize({pixels.width, pixels.height}));
    }
    if (UI::UIText* text = txtGemReward.get()) {
        const int gems = row != nullptr ? row->findGemReward() : 0;
        text->SetText(Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_Multiple"), std::to_string(gems)));
    }
    if (UI::UIText* text = txtName.get()) text->SetText(row != nullptr ? row->GetName() : std::string());
}

void UISlotLibraryProduct::OnBtnReceiveReward() {
    // This is the state last drawn, which may be behind the record, so the record is asked again
    // below.
    if (state != State::Found) return;
    UserData::PlayInfo* play = Play();
    if (play == nullptr) return;
    if (play->IsReceivedNewProductReward(product)) {
        LogEx::W(Log::UI, TWICE_WARNING);
        return;
    }
    const Tessary::Table::TableProductData* row = Tables::Product::Get(product);
    const int gems = row != nullptr ? row->findGemReward() : 0;
    // Must come before ToUserData: in the other order that save would hold the gems without the
    // mark.
    play->ReceiveNewProductReward(product);
    RewardBox box;
    box.Add(REWARD_KEY, Tessary::BigNum(static_cast<double>(gems)));
    // The grant saves the record, the received mark with it.
    box.ToUserData(Contents::Library);
    Tessary::UIStateManager::Send("OpenUIRewardPage", UIPopRewardPageParam::Create(box, nullptr));
    // The library popup's state answers this message by refreshing its notice dot and its open
    // page.
    Tessary::UIStateManager::Send("RefreshAsset");
    OnRefresh();
}

void UISlotLibraryProductGroup::OnEnterCellView(const std::any& model) {
    // A model of another type leaves the cell's present type as it was.
    if (const auto* t = std::any_cast<ProductType>(&model)) type = *t;
    UserData::PlayInfo* play = Play();
    if (play == nullptr) return;
    // A later product found counts the type's first as found too.
    const std::vector<std::string>& keys = Tables::Product::GetProducts(type);
    // The empty check must come first, since front() on an empty vector is undefined. The call
    // happens on entry so that the slots, built later in OnRefreshCellView, read the record after
    // it.
    if (!keys.empty() && !play->IsRegistNewProduct(keys.front())) play->RegistNewProductFirst(type);
}

void UISlotLibraryProductGroup::OnRefreshCellView() {
    // A refresh rebuilds the slots and does not update them in place.
    GenerateSlots();
    if (UI::UIText* text = txtTypeName.get()) text->SetText(Tables::Product::GetTypeName(type));
}

void UISlotLibraryProductGroup::OnExitCellView() {
    Recycles();
    RecyclingScrollCell::OnExitCellView();
}

void UISlotLibraryProductGroup::GenerateSlots() {
    Recycles();
    platform::Transform* parent = holder.get();
    if (parent == nullptr) return;
    for (const std::string& key : Tables::Product::GetProducts(type)) {
        UISlotLibraryProduct* slot = UI::UISlot::Generate<UISlotLibraryProduct>(parent);
        if (slot == nullptr) continue;
        // Set before OnRefresh, which looks up the state, row and sprite by this key.
        slot->product = key;
        // The count of slots made so far is the index, so a slot that could not be generated
        // leaves no gap in the grid.
        slot->transform()->localPosition(GridSpot(static_cast<int>(slots.size()), columns, stepX, stepY));
        slot->OnRefresh();
        slots.emplace_back(slot);
    }
}

void UISlotLibraryProductGroup::Recycles() {
    for (const platform::WeakRef<UISlotLibraryProduct>& ref : slots)
        if (UISlotLibraryProduct* slot = ref.get()) slot->OnExit();
    // Cleared after the exits, so a second call cannot exit the same slots again.
    slots.clear();
}
