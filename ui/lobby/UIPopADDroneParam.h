#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"
#include "platform/engine/WeakRef.h"

class UIADDrone;

// What the drone's offer is given: the advert row it offers and the drone that brought it. The drone handle reads
// as none once that drone has gone back to its pool, so a late close or reward reaches no later flight.
class UIPopADDroneParam : public Tessary::UI::UIBasePopupParamT<UIPopADDroneParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopADDrone";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopADDroneParam* Create(const std::string& adKey, platform::WeakRef<UIADDrone> drone);
    using UIBasePopupParamT::Create;

    void Initialize() override;
    void OnExit() override;

    std::string adKey;
    platform::WeakRef<UIADDrone> drone;
};
