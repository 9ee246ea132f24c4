#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopUserLvUpModel.h"

namespace platform {
class GameObject;
}
namespace UI {
class UIText;
}

// The player level notice on arriving in a new world.
class UIPopUserLvUpView : public UI::UIPopupViewT<UIPopUserLvUpModel> {
public:
    UI::UIText* txtUserLv = nullptr;
    std::vector<platform::WeakRef<platform::GameObject>> objects;  // the notice's decoration

    void OnEnter(UIPopUserLvUpModel* model) override;
    void OnRefresh() override;
    void OnBtnClick();
};
