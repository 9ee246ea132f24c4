/*
 * Fills and resets the reward box popup's parameter, from the caller's keys, rewards and
 * completion handler to the disposal on exit.
 */
#include "rules/UIPopOpenRewardBoxParam.h"

#include "flow/PopupScreen.h"

UIPopOpenRewardBoxParam* UIPopOpenRewardBoxParam::Create(const std::string& gachaKey, const RewardBox& rewardBox,
                                                         const std::string& shopKey,
                                                         Tessary::UI::PopupCallback::Handler onComplete) {
    UIPopOpenRewardBoxParam* param = UIBasePopupParamT::Create();
    param->gachaKey = gachaKey;
    param->shopKey = shopKey;
    param->rewardBox.Copy(rewardBox);
    // Assigned rather than added, so it replaces any callback the parameter held.
    param->onCloseCallback = Tessary::UI::PopupCallback(std::move(onComplete));
    return param;
}

void UIPopOpenRewardBoxParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = PopupScreen::PopupRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    gachaKey.clear();
    shopKey.clear();
    // Starts from an empty box, so rewards of an earlier opening cannot show up again.
    rewardBox = RewardBox();
}

void UIPopOpenRewardBoxParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Disposed only after the base exit has finished with it.
    Dispose(this);
}
