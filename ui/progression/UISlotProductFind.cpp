/*
 * Shows one product against a base grade and, for the product at that grade, plays a timed reveal.
 * OnEnter fixes the state; OnRefresh draws from it and fires the animation at once, except for the
 * opening slot, which waits for a separate OnPlay call. That call starts a coroutine that sets the
 * name at half time and runs the completion callback at the end, unless OnExit stops it first.
 */
#include "ui/progression/UISlotProductFind.h"

#include <algorithm>

#include "flow/ISpriteAtlas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tables/Product.h"
#include "tables/TableProductData.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

const char* UISlotProductFind::TriggerName(State s) {
    switch (s) {
        case State::UnLock:
            return "UnLock";
        case State::Opening:
            return "Opening";
        case State::Lock:
            return "Lock";
    }
    return "";
}

UISlotProductFind::State UISlotProductFind::GetState(const std::string& key, int baseGrade) {
    const auto* row = Tables::Product::Get(key);
    // A key without a row counts as grade 0: with a base grade of 3 it comes out as UnLock, and
    // OnRefresh then leaves its name blank.
    const int grade = row != nullptr ? row->grade() : 0;
    if (grade == baseGrade) return State::Opening;
    return grade < baseGrade ? State::UnLock : State::Lock;
}

void UISlotProductFind::OnEnter(const std::string& key, int baesGrade, std::function<void()> complete) {
    productKey = key;
    onComplete = std::move(complete);
    state = GetState(key, baesGrade);
}

void UISlotProductFind::OnRefresh() {
    const auto* row = Tables::Product::Get(productKey);
    const int grade = row != nullptr ? row->grade() : 0;
    const size_t count = row != nullptr ? Tables::Product::GetProducts(row->productType()).size() : 0;
    // The arrow is hidden where the grade equals the number of products of the type: with five
    // products, grade 4 has one and grade 5 has none. A missing row compares 0 with 0 and hides it
    // too.
    if (platform::GameObject* a = arrow.get()) a->SetActive(static_cast<size_t>(grade) != count);
    if (platform::Image* icon = imgIcon.get()) {
        UI::UISprite::Set(icon, Tables::Product::GetSprite(productKey));
        SpirteSizeCorrection();
    }
    if (UI::UIText* name = txtName.get()) name->text(state == State::UnLock && row != nullptr ? row->GetName() : "");
    if (state != State::Opening) OnPlay();
}

platform::Vector2 UISlotProductFind::IconSize(float w, float h) {
    // A 60 x 40 sprite becomes 180 x 120. Once either scaled side reaches the cap, both are set to
    // it, so 100 x 50 becomes 270 x 270 and not 270 x 135.
    if (w * ICON_SCALE >= ICON_MAX || h * ICON_SCALE >= ICON_MAX) return {ICON_MAX, ICON_MAX};
    return {w * ICON_SCALE, h * ICON_SCALE};
}

void UISlotProductFind::SpirteSizeCorrection() {
    platform::Image* icon = imgIcon.get();
    // Without its sprite the icon keeps the template's size and draws the placeholder.
    if (icon == nullptr || icon->sprite() == nullptr) return;
    auto* rect = dynamic_cast<platform::RectTransform*>(icon->transform());
    if (rect == nullptr) return;
    const platform::Rect& pixels = icon->sprite()->rect();
    rect->sizeDelta(IconSize(pixels.width, pixels.height));
}

void UISlotProductFind::OnPlay() {
    if (platform::Animator* a = anim.get()) a->SetTrigger(TriggerName(state));
    if (state != State::Opening) return;
    // Playing again restarts the reveal, so an earlier run can't call the completion as well.
    if (revealCo.IsRunning()) StopCoroutine(revealCo);
    revealCo = StartCoroutine(Reveal(platform::WeakRef<UISlotProductFind>(this)));
}

platform::Routine UISlotProductFind::Reveal(platform::WeakRef<UISlotProductFind> self) {
    const platform::WaitForSeconds half(REVEAL_SEC / 2.0f);
    co_yield half;
    // The slot may be gone after either wait, so the weak reference is tested before each call.
    if (self) self->OnProductSetName();
    co_yield half;
    if (self) self->OnComplete();
}

void UISlotProductFind::OnProductSetName() {
    const auto* row = Tables::Product::Get(productKey);
    if (UI::UIText* name = txtName.get()) name->text(row != nullptr ? row->GetName() : "");
}

void UISlotProductFind::OnComplete() {
    if (onComplete) onComplete();
}

void UISlotProductFind::OnExit() {
    if (revealCo.IsRunning()) StopCoroutine(revealCo);
    revealCo = {};
    if (platform::Animator* a = anim.get()) a->ResetTrigger(TriggerName(state));
    onComplete = nullptr;
    UI::UISlot::OnExit();
}
