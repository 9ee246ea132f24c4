/*
 * Builds the parameter that opens the reward page, with its own copy of the rewards.
 */
#include "rules/UIPopRewardPageParam.h"

#include "flow/PopupScreen.h"

UIPopRewardPageParam* UIPopRewardPageParam::Create(const RewardBox& rewardBox,
                                                   Tessary::UI::PopupCallback::Handler closeAction) {
    UIPopRewardPageParam* param = UIBasePopupParamT::Create();
    param->rewardBox.Copy(rewardBox);
    param->onCloseCallback = Tessary::UI::PopupCallback(std::move(closeAction));
    return param;
}

void UIPopRewardPageParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = PopupScreen::PopupRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Starts from an empty box; Create fills it afterwards.
    rewardBox = RewardBox();
}

void UIPopRewardPageParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes last: the base's exit still needs the param.
    Dispose(this);
}
