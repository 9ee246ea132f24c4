/*
 * Runs an endless falling strip with a fixed set of boxes. OnEnter() gives each box a random
 * reward and picks the first as current; Update() then moves the boxes, hands the current role on
 * and recycles those that leave at the bottom. A queue holds the order in which boxes become
 * current, while a one-entry stack remembers the box recycled last, above which the next one is
 * placed. Each change of the current box is announced with its reward key.
 */
#include "ui/events/UIPachinkoScrollingObjects.h"

#include <optional>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "events/PachinkoConfig.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"
#include "platform/ui/RectTransform.h"
#include "tables/Pachinko.h"
#include "ui/events/UIPachinkoScrollingBox.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

std::optional<WorldType> CurEventWorldType() {
    UserData::UserDataCore* core = User::data();
    const auto world = core != nullptr ? core->world() : nullptr;
    return world ? world->GetCurEventWorldType() : std::nullopt;
}

float Height(const UIPachinkoScrollingBox& box) {
    const platform::RectTransform* rect = box.rect.get();
    return rect != nullptr ? rect->rect().height : 0.0f;
}

platform::Vector2 At(const UIPachinkoScrollingBox& box) {
    const platform::RectTransform* rect = box.rect.get();
    return rect != nullptr ? rect->anchoredPosition() : platform::Vector2();
}

void Place(UIPachinkoScrollingBox& box, platform::Vector2 at) {
    if (platform::RectTransform* rect = box.rect.get()) rect->anchoredPosition(at);
}

}  // namespace

void UIPachinkoScrollingObjects::PlayAnim() {
    if (platform::Animator* animator = anim.get()) animator->SetTrigger("IN");
}

platform::Transform* UIPachinkoScrollingObjects::GetEffectHolder() {
    return effectHolder ? effectHolder.get() : transform();
}

void UIPachinkoScrollingObjects::Refresh(UIPachinkoScrollingBox& box) {
    const std::optional<WorldType> type = CurEventWorldType();
    const std::string key = type ? Tables::Pachinko::GetRandRewardKey(*type) : std::string();
    if (!key.empty()) box.OnRefesh(key);
}

void UIPachinkoScrollingObjects::OnEnter() {
    pachinkoGiftBoxS.clear();
    nowPachinkoGiftBoxQ.clear();
    nowPachinkoGiftBox = nullptr;
    change = false;
    started_ = false;
    // A last box that exists also guarantees that the queue below is not empty when its front is
    // taken.
    if (scrollBoxs.empty() || !scrollBoxs.back()) return;
    // The last box counts as the topmost one at the start, so scrollBoxs must list the boxes from
    // bottom to top.
    pachinkoGiftBoxS.push_back(scrollBoxs.back().get());
    for (const auto& ref : scrollBoxs) {
        if (UIPachinkoScrollingBox* box = ref.get()) {
            Refresh(*box);
            nowPachinkoGiftBoxQ.push_back(box);
        }
    }
    nowPachinkoGiftBox = nowPachinkoGiftBoxQ.front();
    nowPachinkoGiftBoxQ.pop_front();
    started_ = true;
    Tessary::GameStateManager::Send(EventName::Event::ChangeScrollReward, nowPachinkoGiftBox->pachinkoKey);
}

void UIPachinkoScrollingObjects::HandOver() {
    // The old box joins the back before the front is taken, so the queue cannot run empty even
    // with a single box.
    nowPachinkoGiftBoxQ.push_back(nowPachinkoGiftBox);
    nowPachinkoGiftBox = nowPachinkoGiftBoxQ.front();
    nowPachinkoGiftBoxQ.pop_front();
    Tessary::GameStateManager::Send(EventName::Event::ChangeScrollReward, nowPachinkoGiftBox->pachinkoKey);
    // Blocks further hand-overs until a box has been recycled.
    change = true;
}

void UIPachinkoScrollingObjects::Update() {
    if (!started_ || nowPachinkoGiftBox == nullptr) return;
    const float step = PachinkoConfig::ScrollingSpeed() * platform::Time::deltaTime();
    for (const auto& ref : scrollBoxs) {
        UIPachinkoScrollingBox* box = ref.get();
        if (box == nullptr) continue;
        // With a height of 100 the hand-over comes at (-14 - 100) * 0.6 = -68.4 and recycling at
        // -114. The current box thus passes its role on before its reward is redrawn.
        if (At(*nowPachinkoGiftBox).y <= (offset - Height(*nowPachinkoGiftBox)) * HAND_OVER && !change) HandOver();
        const float height = Height(*box);
        if (At(*box).y <= offset - height && !pachinkoGiftBoxS.empty()) {
            // One box is popped and one pushed, so the stack keeps exactly one entry.
            UIPachinkoScrollingBox* above = pachinkoGiftBoxS.back();
            pachinkoGiftBoxS.pop_back();
            Place(*box, {At(*above).x, At(*above).y + height});
            Refresh(*box);
            pachinkoGiftBoxS.push_back(box);
            // Allows the next hand-over.
            change = false;
        }
        const platform::Vector2 at = At(*box);
        Place(*box, {at.x, at.y - step});
        // Only the boxes passing the strip's window are seen.
        const platform::RectTransform* window = dynamic_cast<const platform::RectTransform*>(transform());
        // Positions are measured from the window's middle: a height of 200 shows boxes from -100
        // to 100. Hidden boxes keep falling, because the strip moves them.
        const float half = window != nullptr ? window->rect().height / 2.0f : 0.0f;
        const bool inside = window == nullptr || (at.y - step <= half && at.y - step >= -half);
        if (box->gameObject()->activeSelf() != inside) box->gameObject()->SetActive(inside);
    }
}
