/*
 * Queues the dialog keys of a story group on entry and hands them out in order, one per
 * GetNextStoryKey call.
 */
#include "ui/progression/UIPopStoryModel.h"

#include "tables/Story.h"

void UIPopStoryModel::OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) {
    UIPopupModel::OnEnter(popupStateType, param);
    storyQ.clear();
    // Without a story parameter the queue stays empty, and the view closes the scene on its first
    // OnPlay.
    if (const UIPopStoryParam* story = Param()) {
        const std::vector<std::string>& keys = Tables::Story::GetDialogKeys(story->groupKey);
        storyQ.assign(keys.begin(), keys.end());
    }
}

void UIPopStoryModel::OnExit() {
    storyQ.clear();
    UIPopupModel::OnExit();
}

std::optional<std::string> UIPopStoryModel::GetNextStoryKey() {
    if (storyQ.empty()) return std::nullopt;
    // Moved out first, because pop_front destroys the element.
    std::string key = std::move(storyQ.front());
    storyQ.pop_front();
    return key;
}

std::optional<std::string> UIPopStoryModel::GetPeekNextStroyKey() const {
    if (storyQ.empty()) return std::nullopt;
    return storyQ.front();
}
