#pragma once

#include <cstdint>
#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the offline-reward popup ("OpenUIOfflineReward") is given: the world and the absence it pays, from the off
// time to the moment it was offered. Its close callbacks run in the order they were added; the popup pays through
// SubState::Offline::ReceiveOfflineReward when it closes.
class UIPopOfflineRewardParam : public Tessary::UI::UIBasePopupParamT<UIPopOfflineRewardParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopOfflineReward";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopOfflineRewardParam* Create(const std::string& worldKey, int64_t openTs, int64_t offTs);

    void Initialize() override;
    void OnExit() override;

    std::string worldKey;
    int64_t openTs = 0;
    int64_t offTs = 0;
};
