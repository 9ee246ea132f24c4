/*
 * Builds one row per product of the found product's type, places the rows by hand and glides the
 * content to the new one. OnEnter builds the rows before it starts the glide, since the glide
 * picks its target out of `slots`. When the tween completes it plays that row, whose callback ends
 * in OnShowNewProductComplete, where taps and the button come back. The callbacks hold weak
 * references, so one that arrives after the popup has gone does nothing.
 */
#include "ui/progression/UIPopProductFindView.h"

#include <algorithm>

#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tables/Product.h"
#include "tables/TableProductData.h"
#include "ui/progression/UISlotProductFind.h"

namespace {

const std::string& NewProduct(const UIPopProductFindModel* model) {
    // Static, so the returned reference stays valid after the call when there is no param.
    static const std::string none;
    const UIPopProductFindParam* param = model != nullptr ? model->Param() : nullptr;
    return param != nullptr ? param->newProductKey : none;
}

}  // namespace

void UIPopProductFindView::OnEnter(UIPopProductFindModel* model) {
    UIPopupViewT::OnEnter(model);
    // Taps on the ladder wait for the reveal.
    if (platform::Image* image = scrollViewImage.get()) image->raycastTarget(false);
    OnRefresh();
    const UIPopProductFindParam* param = model != nullptr ? model->Param() : nullptr;
    // Without a param the glide runs as for grade 1; OnRefresh must come first, because the target
    // row is looked up in `slots`.
    DoScrollAnimation(param != nullptr ? param->grade() : 1);
    SetSnapshot("ProductFind");
}

void UIPopProductFindView::OnRefresh() {
    GenerateSlot();
    if (platform::RectTransform* button = rectButton.get()) button->localScale(platform::Vector3(0.0f, 0.0f, 0.0f));
}

void UIPopProductFindView::GenerateSlot() {
    // Recycling first keeps a repeated refresh from stacking a second ladder on the old one; a key
    // without a row then leaves the ladder empty.
    RecycleSlots();
    const std::string& key = NewProduct(Model);
    const auto* row = Tables::Product::Get(key);
    if (row == nullptr) return;
    platform::Transform* holder = scrollRect.get();
    platform::WeakRef<UIPopProductFindView> self(this);
    for (const std::string& product : Tables::Product::GetProducts(row->productType())) {
        UISlotProductFind* slot = UI::UISlot::Generate<UISlotProductFind>(SLOT_TEMPLATE, holder);
        if (slot == nullptr) continue;
        slot->OnEnter(product, row->grade(), [self] {
            if (UIPopProductFindView* v = self.get()) v->OnShowNewProductComplete();
        });
        slot->OnRefresh();
        // Rows stack down from the content's top edge, `spacing` apart, as the ladder's layout would set them.
        const float step = slot->height + Spacing();
        // `slots` still counts only the rows above this one, so the row is added after it is
        // placed. With height 100 and spacing 10 the first three centres lie at -50, -160 and
        // -270.
        slot->transform()->localPosition(
            {0.0f, -(static_cast<float>(slots.size()) * step + slot->height / 2.0f), 0.0f});
        slots.emplace_back(slot);
    }
}

void UIPopProductFindView::RecycleSlots() {
    for (const auto& ref : slots)
        if (UISlotProductFind* slot = ref.get()) slot->OnExit();
    slots.clear();
}

float UIPopProductFindView::Spacing() const {
    const platform::VerticalLayoutGroup* layout = layoutGroup.get();
    return layout != nullptr ? layout->spacing : 0.0f;
}

// Where the glide begins, a few rows short of the target. With height 100 and spacing 10, grade 2
// starts at -30, grades 3 and 4 both at 80 (k is held at 1), and grade 5 at 190 (k = 2).
float UIPopProductFindView::ScrollStart(int grade, float slotHeight, float spacing) {
    if (grade <= 2) return -spacing - SCROLL_MARGIN;
    const int k = std::max(grade - 3, 1);
    return spacing * static_cast<float>(k - 1) + slotHeight * static_cast<float>(k) - SCROLL_MARGIN;
}

// The target row's top edge less one spacing and the margin. With height 100 and spacing 10, grade
// 5 has its top 440 down, and the glide ends at 30 + 400 - 20 = 410.
float UIPopProductFindView::ScrollEnd(int grade, float slotHeight, float spacing) {
    return spacing * static_cast<float>(grade - 2) + slotHeight * static_cast<float>(grade - 1) - SCROLL_MARGIN;
}

float UIPopProductFindView::ScrollDuration(int grade) {
    // Higher grades glide longer: 0.25 s for grade 1, 0.85 s for grade 5.
    return SCROLL_SEC + SCROLL_SEC_PER_GRADE * static_cast<float>(grade - 1);
}

platform::Vector2 UIPopProductFindView::GetSlotPos(float slotSizeY, int idx) const {
    // Gives the same offset as ScrollEnd when idx is grade - 1.
    return {0.0f, Spacing() * static_cast<float>(idx - 1) + static_cast<float>(idx) * slotSizeY - SCROLL_MARGIN};
}

void UIPopProductFindView::DoScrollAnimation(int grade) {
    platform::RectTransform* content = scrollRect.get();
    // Rows are found by position, so grade 3 takes slots[2]; this relies on the products coming in
    // grade order from 1 without gaps. The clamp keeps a grade of 0 from wrapping round in the
    // unsigned cast.
    const size_t index = static_cast<size_t>(std::max(grade - 1, 0));
    UISlotProductFind* slot = index < slots.size() ? slots[index].get() : nullptr;
    if (content == nullptr) return;
    const float h = slot != nullptr ? slot->height : 0.0f;
    const float sp = Spacing();
    // An earlier glide has to go before the start position is set, or it would keep moving the
    // content.
    platform::TweenRegistry::Kill(content);
    content->anchoredPosition({0.0f, ScrollStart(grade, h, sp)});
    platform::WeakRef<UISlotProductFind> opening(slot);
    (void)platform::TweenShortcuts::AnchorPos(content, {0.0f, ScrollEnd(grade, h, sp)}, ScrollDuration(grade))
        .SetEase(platform::Ease::OutBack)
        .SetDelay(SCROLL_DELAY)
        .OnComplete([opening] {
            if (UISlotProductFind* s = opening.get()) s->OnPlay();
        });
    if (soundCo.IsRunning()) StopCoroutine(soundCo);
    soundCo = StartCoroutine(ScrollSoundCo());
}

platform::Routine UIPopProductFindView::ScrollSoundCo() {
    // Waits as long as the tween's own delay, so the sound starts with the movement; change both
    // through SCROLL_DELAY.
    const platform::WaitForSeconds wait(SCROLL_DELAY);
    co_yield wait;
    if (SoundManager::IsValid()) SoundManager::Instance()->PlaySfx(SCROLL_SOUND);
}

void UIPopProductFindView::OnShowNewProductComplete() {
    if (platform::Image* image = scrollViewImage.get()) image->raycastTarget(true);
    platform::RectTransform* button = rectButton.get();
    if (button == nullptr) return;
    button->localScale(platform::Vector3(0.0f, 0.0f, 0.0f));
    (void)platform::TweenShortcuts::Scale(button, platform::Vector3(1.0f, 1.0f, 1.0f), BUTTON_POP_SEC)
        .SetEase(platform::Ease::OutBack);
}

void UIPopProductFindView::SetSnapshot(const char* snapshot) {
    if (!SoundManager::IsValid()) return;
    SoundManager::Instance()->SetSnapShot("Sfx", snapshot);
    SoundManager::Instance()->SetSnapShot("Bgm", snapshot);
}

void UIPopProductFindView::OnExit() {
    SetSnapshot("World");
    // Tweens and the sound are stopped before the rows are recycled and the base closes.
    if (platform::RectTransform* button = rectButton.get()) platform::TweenRegistry::Kill(button, true);
    if (platform::RectTransform* content = scrollRect.get()) platform::TweenRegistry::Kill(content, true);
    if (soundCo.IsRunning()) StopCoroutine(soundCo);
    soundCo = {};
    RecycleSlots();
    UIPopupViewT::OnExit();
}
