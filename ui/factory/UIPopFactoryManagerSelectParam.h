#pragma once

#include <string>
#include <vector>

#include "Tessary/Popup/UIBasePopupParamT.h"
#include "world/FactoryStatContainer.h"

// What the manager placement popup ("OpenUIPopFactoryManagerSelect") is given: the factory whose slots it fills,
// with its stats and managers as they stood when the popup was asked for, so closing can show what changed.
class UIPopFactoryManagerSelectParam : public Tessary::UI::UIBasePopupParamT<UIPopFactoryManagerSelectParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopFactoryManagerSelectParam>;
    static constexpr const char* POPUP_NAME = "UIPopFactoryManagerSelect";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // The snapshot is taken from the world's factory of that key; without one it stays empty.
    static UIPopFactoryManagerSelectParam* Create(const std::string& facKey);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::string facKey;
    FactoryStatContainer beforeStat;
    std::vector<std::string> mans;
};
