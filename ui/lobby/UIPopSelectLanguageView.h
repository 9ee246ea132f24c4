#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/lobby/UIPopSelectLanguageModel.h"
#include "ui/UIPopupViewT.h"

namespace platform {
class Transform;
}
class UISlotSelectLanguage;

// The supported languages, one row each in the application settings' order, the chosen one ticked.
class UIPopSelectLanguageView : public UI::UIPopupViewT<UIPopSelectLanguageModel> {
public:
    // Rows stand one under the other, this far apart.
    static constexpr float ROW_STEP = 116.0f;

    platform::WeakRef<platform::Transform> holder;
    std::vector<platform::WeakRef<UISlotSelectLanguage>> slots;

    void OnEnter(UIPopSelectLanguageModel* model) override;
    void OnRefresh() override;
    // Every row back to the row pool; the state calls it before the view's object goes, so the rows survive.
    void ReturnSlots();
};
