#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/rush/UIPopGoldRushManagerSelectModel.h"

namespace UI {
class ActiveToggler;
class ManagerSelectRushScrollController;
class UIMainRushManagerSlotController;
class UIText;
}  // namespace UI

// The gold rush's manager seats: the seat row, the rush's attack, and the managers that suit the rush or the
// others; placing into the first empty seat, taking out, buying seats, and filling every seat at once.
class UIPopGoldRushManagerSelectView : public UI::UIPopupViewT<UIPopGoldRushManagerSelectModel> {
public:
    enum class State { Conformity = 0, NonConformity = 1 };

    void OnEnter(UIPopGoldRushManagerSelectModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    // The list's cells and the seats handed back; the state calls it before the view's object goes.
    void Leave();

    // Buttons.
    void OnBtnConformity();
    void OnNonBtnConformity();
    void OnClickAutoAssignManager();

    // "PlacementRushManager": the manager into the first empty seat.
    void PlacementManager(const std::string& manKey);
    int GetEmptySlotIdx() const;

    State state() const { return _state; }

    platform::WeakRef<UI::ManagerSelectRushScrollController> scrollController;
    platform::WeakRef<UI::ActiveToggler> toggler;
    platform::WeakRef<UI::UIMainRushManagerSlotController> slotCon;
    platform::WeakRef<UI::UIText> txtRushDmg;

private:
    State _state = State::Conformity;
};
