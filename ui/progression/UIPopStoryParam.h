#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What a story scene is opened with ("OpenPopStory"): the scene's group of lines and what runs when its last line
// has played, before the popup closes. The opener sets the close callback as well. Shown over the other popups.
class UIPopStoryParam : public Tessary::UI::UIBasePopupParamT<UIPopStoryParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopStory";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopStoryParam* Create(const std::string& groupKey, Tessary::UI::PopupCallback::Handler onCompleteWithoutClose);
    using UIBasePopupParamT::Create;

    void Initialize() override;
    // The completion is dropped before the base's exit runs the close callback.
    void OnExit() override;

    std::string groupKey;
    Tessary::UI::PopupCallback::Handler onCompleteWithoutClose;
};
