#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "tables/ResearchType.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopResearchListModel.h"

namespace platform {
class Transform;
}  // namespace platform
namespace UI {
class ActiveToggler;
class UINoti;
class UIText;
}  // namespace UI
class UISlotResearch;

// The researches of one laboratory, a tab per research type: what is locked, what can be discovered and what can
// be started there.
class UIPopResearchListView : public UI::UIPopupViewT<UIPopResearchListModel> {
public:
    // The tab panels, by research type.
    platform::WeakRef<UI::ActiveToggler> toggler;
    ResearchType researchType = ResearchType::Dismantle;
    std::vector<platform::WeakRef<UISlotResearch>> resSlot;
    platform::WeakRef<platform::Transform> holder;
    // The distance between two rows' centres, top down from the holder's top; the layout sets it.
    float rowStep = 224.0f;
    platform::WeakRef<UI::UIText> txtTotalLv;
    // The tabs' red dots, by research type.
    std::vector<platform::WeakRef<UI::UINoti>> noti;

    void OnEnter(UIPopResearchListModel* model) override;
    void OnRefresh() override;
    void OnExit() override;

    void OnBtnClickBottom(int index);
    void OnGenerateSlots();
    void RemoveSlots();
    void OnRefreshNoti(ResearchType current);
    // Asks to start the research in this list's laboratory; the list closes when it starts.
    void OnBtnClickPurchase(const std::string& resKey);

    std::string labKey() const;
};
