#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/events/UIPopEventRankResultModel.h"

namespace UI {
class UIText;
}

// The rank the event ended on; its button shows the rank reward, which was granted before it opened.
class UIPopEventRankResultView : public UI::UIPopupViewT<UIPopEventRankResultModel> {
public:
    platform::WeakRef<UI::UIText> txtRank;

    void OnEnter(UIPopEventRankResultModel* model) override;
    void OnBtnReceive();
};
