#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopManagerSelectLabModel.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform
namespace UI {
class ActiveToggler;
class ManagerSelectLabScrollController;
class UISlotManagerSelectLab;
class UIText;
}  // namespace UI

// The manager choice for one laboratory's running research: the managers whose kind suits it, or the others,
// ordered by the research time they take off; placing, moving from another laboratory after a question, taking
// off, and the automatic choice.
class UIPopManagerSelectLabView : public UI::UIPopupViewT<UIPopManagerSelectLabModel> {
public:
    enum class State { Conformity = 0, NonConformity = 1 };

    platform::WeakRef<platform::Transform> slotsHolder;
    platform::WeakRef<UI::ActiveToggler> curMantoggler;
    platform::WeakRef<UI::ActiveToggler> btnToggler;
    State state = State::Conformity;
    platform::WeakRef<UI::UISlotManagerSelectLab> curMan;
    platform::WeakRef<UI::UIText> txtLabName;
    platform::WeakRef<platform::Image> imgConfirmityIcon;
    // The three factory kinds' icons, by research type.
    platform::WeakRef<UI::ActiveToggler> toggleTypeGroupIcons;
    std::vector<std::string> manKeys;
    platform::WeakRef<UI::ManagerSelectLabScrollController> scrollController;

    void OnEnter(UIPopManagerSelectLabModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    // The keys emptied and every cell handed back; the state calls it before the view's object goes.
    void Leave();

    void OnBtnConformity();
    void OnNonBtnConformity();
    void OnAutoEquipManager();
    void OnSelectManagerLab(const std::string& mKey);

    std::string labKey() const;

private:
    void Place(const std::string& mKey);
    void RefreshTypeIcons();
};
