#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

class FactoryModel;

// What the factory panel is given: the factory it shows. It stands in the lobby's factory tab view.
class UIPopFactoryParam : public Tessary::UI::UIBasePopupParamT<UIPopFactoryParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopFactoryParam>;
    static constexpr const char* POPUP_NAME = "UIPopFactory";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopFactoryParam* Create(FactoryModel* facModel);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::string facKey;
    FactoryModel* facModel = nullptr;
};
