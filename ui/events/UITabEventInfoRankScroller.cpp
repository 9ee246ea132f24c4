/*
 * Keeps one slot per bracket and lays them out by hand in a column. Generate makes the slots and
 * hands them their keys, OnRefresh lets each draw itself and then arranges them, and SnapTo
 * scrolls once the content has its size. The order matters because a slot's height is settled only
 * by its refresh.
 */
#include "ui/events/UITabEventInfoRankScroller.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/events/UISlotEventRank.h"

float UITabEventInfoRankScroller::Spacing() const { return layoutGroup ? layoutGroup->spacing : 0.0f; }

void UITabEventInfoRankScroller::Generate(const std::vector<std::string>& rankRewardKeys) {
    Recycle();
    for (const std::string& key : rankRewardKeys) {
        auto* slot = UI::UISlot::Generate<UISlotEventRank>(contents.get());
        if (slot == nullptr) continue;
        slot->_rankRewardKey = key;
        slots.emplace_back(slot);
    }
}

void UITabEventInfoRankScroller::OnRefresh(int myRank) {
    for (const auto& slot : slots) {
        if (UISlotEventRank* s = slot.get()) s->OnRefresh(myRank);
    }
    Arrange();
}

void UITabEventInfoRankScroller::Arrange() {
    const float top = layoutGroup ? layoutGroup->padding.top : 0.0f;
    const float bottom = layoutGroup ? layoutGroup->padding.bottom : 0.0f;
    // With top padding 10, spacing 5 and heights 300 and 150, the rows' centres are at -160 and
    // -390 and the cursor ends at 465. Slots that are gone take neither height nor spacing.
    float at = top;
    bool first = true;
    for (const auto& slot : slots) {
        UISlotEventRank* s = slot.get();
        if (s == nullptr) continue;
        const float height = s->layoutElem ? s->layoutElem->sizeDelta().y : UISlotEventRank::OTHER_HEIGHT;
        if (!first) at += Spacing();
        first = false;
        // The content hangs from its top edge; a row stands at the middle of its own span.
        s->transform()->localPosition(platform::Vector3(0.0f, -(at + height * 0.5f), 0.0f));
        at += height;
    }
    if (platform::RectTransform* content = contents.get())
        content->sizeDelta({content->sizeDelta().x, at + bottom});
}

void UITabEventInfoRankScroller::Recycle() {
    for (const auto& slot : slots) {
        if (UISlotEventRank* s = slot.get()) s->OnExit();
    }
    slots.clear();
}

void UITabEventInfoRankScroller::SnapTo(int index) {
    platform::RectTransform* content = contents.get();
    if (index == 0 || content == nullptr) return;
    // Uses the short height for each step, as only the player's own bracket is tall and the rows
    // above it are short. With spacing 10, row 3 is at 480.
    const float step = Spacing() + UISlotEventRank::OTHER_HEIGHT;
    const float top = layoutGroup ? layoutGroup->padding.top : 0.0f;
    const float bottom = layoutGroup ? layoutGroup->padding.bottom : 0.0f;
    const float view = rectScrollView ? rectScrollView->rect().height : 0.0f;
    const float most = static_cast<float>(slots.size()) * step + bottom + top - view;
    // The inner max keeps the upper bound from falling below 0 when the rows are shorter than the
    // view; std::clamp has undefined behaviour if its bounds cross.
    content->anchoredPosition({0.0f, std::clamp(static_cast<float>(index) * step, 0.0f, std::max(0.0f, most))});
}
