#pragma once

#include <string>
#include <vector>

#include "kinds/FactoryType.h"
#include "kinds/WorldType.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopFactoryManagerSelectModel.h"
#include "world/FactoryStatContainer.h"

class Factory;

namespace platform {
class Image;
}  // namespace platform

namespace Tessary::Table {
class TableFactoryData;
}  // namespace Tessary::Table

namespace UI {
class ActiveToggler;
class ManagerSelectScrollController;
class UIFactoryPagination;
class UIMainFactoryManagerSlotController;
class UIText;
}  // namespace UI

// The placement popup of one factory: its slot row, the owned managers that suit it or not, placing, moving from
// another factory after a confirmation, taking off, filling every slot, buying slots, and paging to the
// neighbouring floors. Closing shows what the changes did to the factory's stats.
class UIPopFactoryManagerSelectView : public UI::UIPopupViewT<UIPopFactoryManagerSelectModel> {
public:
    enum class State { Conformity = 0, NonConformity = 1 };

    void OnEnter(UIPopFactoryManagerSelectModel* model) override;
    void OnRefresh() override;
    void OnExit() override;

    // Buttons.
    void OnClickAutoAssignManager();
    void OnBtnConformity();
    void OnNonBtnConformity();
    void OnClickPrevFactory();
    void OnClickNextFactory();

    // Messages the state hands on.
    void CheckPlacementManager(const std::string& manKey);
    void PlacementManager(const std::string& manKey);
    void OnBtnUnPlacementManager(int slotIdx, const std::string& manKey, const std::string& placeFacKey);
    void OnJumpScroll(const std::string& manKey, float duration);

    int GetEmptySlotIdx() const;
    void SwapData(Factory& factory);
    void _MoveFactory(int floorIndex);
    void SetFacTypeSprite(const Tessary::Table::TableFactoryData& tblFac);
    void ToggleFacTypeByWorldType(WorldType worldType);
    // std::out_of_range for a type outside the enum.
    static int GetToggleIdx(FactoryType factoryType);

    const std::string& facKey() const { return _facKey; }
    State state() const { return _state; }

    platform::WeakRef<UI::ActiveToggler> toggler;
    platform::WeakRef<UI::ManagerSelectScrollController> scrollController;
    platform::WeakRef<platform::Image> imgTypeIcon;
    platform::WeakRef<platform::Image> imgConformiySprite;
    platform::WeakRef<UI::ActiveToggler> toggleTypeGroupIcons;
    platform::WeakRef<UI::ActiveToggler> toggleEventGroupIcons;
    platform::WeakRef<UI::UIText> textTitle;
    platform::WeakRef<UI::ActiveToggler> toggleAuto;
    platform::WeakRef<UI::UIText> txtAutoState;
    platform::WeakRef<UI::UIText> txtReqManagerLv;
    platform::WeakRef<UI::UIMainFactoryManagerSlotController> slotCon;
    platform::WeakRef<UI::UIFactoryPagination> pagination;

private:
    // The shown factory and what it was like when it was first shown (the opening, or the paging to it).
    void Show(const std::string& facKey, const FactoryStatContainer& before, std::vector<std::string> mans);
    int FloorOf(const std::string& facKey) const;
    void Page(int step);

    State _state = State::Conformity;
    std::string _facKey;
    FactoryStatContainer _beforeStat;
    std::vector<std::string> _mans;
};
