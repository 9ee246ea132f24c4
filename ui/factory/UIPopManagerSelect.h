#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupModel.h"
#include "ui/UIPopupState.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopFactoryManagerSelectView.h"
#include "ui/factory/UIPopManagerSelectParam.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform
namespace UI {
class ActiveToggler;
class ManagerSelectScrollController;
class UIManagerSkillContainer;
class UISlotManager;
class UIStatModuler;
class UIText;
}  // namespace UI

class UIPopManagerSelectModel : public UI::UIPopupModel {
public:
    using UIPopupModel::OnEnter;
    UIPopManagerSelectParam* Param() const { return dynamic_cast<UIPopManagerSelectParam*>(BaseParam); }
    void OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) override {
        UIPopupModel::OnEnter(popupStateType, param);
        const UIPopManagerSelectParam* own = Param();
        curManKey = own != nullptr ? own->manKey : std::string();
    }

    // The manager shown as placed in the slot.
    std::string curManKey;
};

// The choice of a manager for one slot of a factory: the manager in it with its skills and stats, the list of
// owned managers that suit the factory or not, placing one (moving it from another factory after a question) and
// taking the slot's manager off.
class UIPopManagerSelectView : public UI::UIPopupViewT<UIPopManagerSelectModel> {
public:
    // Declared for the layout; the view's state uses the placement popup's enumeration.
    enum class State { Conformity = 0, NonConformity = 1 };
    static constexpr const char* close = "Close";

    void OnEnter(UIPopManagerSelectModel* model) override;
    void OnRefresh() override;
    void OnExit() override;

    // Buttons.
    void OnBtnConformity();
    void OnNonBtnConformity();
    void OnClickManagerSlot();
    void OnPlayCloseAnim();
    void OnBtnUnPlacementManager();
    // The state's placement messages, carried out on the view's factory and slot.
    void OnPlacementManagerWithAsk(const std::string& manKey);
    void PlacementManager(const std::string& manKey);

    const std::string& facKey() const;
    int slotIndex() const;
    const std::string& curManKey() const;
    void SetCurManKey(const std::string& manKey);

    platform::WeakRef<UI::ActiveToggler> manConformityHolder;
    platform::WeakRef<UI::ActiveToggler> toggler;
    platform::WeakRef<UI::ActiveToggler> manInfoToggler;
    platform::WeakRef<UI::UIText> textTitle;
    platform::WeakRef<platform::Image> imgTypeIcon;
    platform::WeakRef<platform::Image> imgConformiySprite;
    platform::WeakRef<UI::UISlotManager> slotManager;
    platform::WeakRef<UI::UIStatModuler> stat;
    platform::WeakRef<UI::UIManagerSkillContainer> skillContainer;
    platform::WeakRef<UI::ActiveToggler> toggleTypeGroupIcons;
    platform::WeakRef<UI::ActiveToggler> toggleEventGroupIcons;
    platform::WeakRef<platform::Animator> anim;
    UIPopFactoryManagerSelectView::State state = UIPopFactoryManagerSelectView::State::Conformity;
    platform::WeakRef<UI::ManagerSelectScrollController> scrollController;
};

class UIPopManagerSelectState : public UI::UIPopupState<UIPopManagerSelectModel, UIPopManagerSelectView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopManagerSelectState>(UIPopManagerSelectParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override;
};
