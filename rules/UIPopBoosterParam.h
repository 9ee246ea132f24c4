#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"
#include "kinds/WorldType.h"

// What the booster popup ("OpenUIPopBooster") is given: the world whose advert booster it offers.
class UIPopBoosterParam : public Tessary::UI::UIBasePopupParamT<UIPopBoosterParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopBooster";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopBoosterParam* Create(WorldType worldType);

    void Initialize() override;
    void OnExit() override;

    WorldType worldType = WorldType::Main;
};
