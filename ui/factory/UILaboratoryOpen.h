#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/factory/UILaboratoryState.h"

namespace UI {
class UINoti;
}

// An owned laboratory without a research: opens its research list.
class UILaboratoryOpen : public UILaboratoryState {
public:
    platform::WeakRef<UI::UINoti> noti;

    void OnRefresh() override;
    void OnBtnClickResearch();
};
