/*
 * Holds what the story popup has left to play; the view drains it, and nullopt from either getter
 * means that no line remains.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopStoryParam.h"

// The scene's lines still to play, first in first out.
class UIPopStoryModel : public UI::UIPopupModel {
public:
    using UIPopupModel::OnEnter;

    // Null when BaseParam is unset or of another type.
    UIPopStoryParam* Param() const { return dynamic_cast<UIPopStoryParam*>(BaseParam); }

    void OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) override;
    void OnExit() override;
    std::optional<std::string> GetNextStoryKey();
    std::optional<std::string> GetPeekNextStroyKey() const;

    std::deque<std::string> storyQ;
};
