/*
 * Lets the player fill, change or empty one manager slot of a factory. The parameter names the
 * factory and the slot, while the model's curManKey holds the manager shown. OnRefresh() draws all
 * of it and feeds the list of candidates; choices come back as messages to the state, which hands
 * them to the placing methods. Placing and removing both follow one pattern: take the factory's
 * stats, change the placement, redraw, then send the stats before and after so that the difference
 * can be shown.
 */
#include "ui/factory/UIPopManagerSelect.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/CachedDataManager.h"
#include "flow/PopupRequest.h"
#include "platform/render/Animator.h"
#include "rules/CondiManager.h"
#include "rules/Logic_Factory.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "ui/UISprite.h"
#include "ui/factory/ManagerSelectScrollController.h"
#include "ui/factory/UIManagerSkillContainer.h"
#include "ui/factory/UIPopConfirmPlaceManagerParam.h"
#include "ui/factory/UIPopManagerInfoParam.h"
#include "ui/factory/UISlotManager.h"
#include "ui/factory/UIStatModuler.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/ManagerPlacementSteps.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/FactoryStatContainer.h"
#include "world/FactoryStatOwner.h"
#include "world/Stat.h"
#include "world/UnitManager.h"

namespace {

}  // namespace

const std::string& UIPopManagerSelectView::facKey() const {
    // A static, so the returned reference stays valid when there is no model or parameter.
    static const std::string none;
    const UIPopManagerSelectParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->facKey : none;
}

// Falls back to slot 0 without a parameter; facKey() is empty in that case.
int UIPopManagerSelectView::slotIndex() const {
    const UIPopManagerSelectParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->slotIndex : 0;
}

const std::string& UIPopManagerSelectView::curManKey() const {
    static const std::string none;
    return Model != nullptr ? Model->curManKey : none;
}

// Changes the model only. The caller has to run OnRefresh() for the new manager to appear.
void UIPopManagerSelectView::SetCurManKey(const std::string& manKey) {
    if (Model != nullptr) Model->curManKey = manKey;
}

void UIPopManagerSelectView::OnEnter(UIPopManagerSelectModel* model) {
    UIPopupViewT::OnEnter(model);
    // Set before OnRefresh(), which passes it to the list, so each opening starts on the
    // Conformity list.
    state = UIPopFactoryManagerSelectView::State::Conformity;
    OnRefresh();
}

void UIPopManagerSelectView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    const std::string& fac = facKey();
    const auto facs = ManagerPlacementSteps::Factories();
    // Whether the slot is empty is decided by the factory data, not by curManKey. Both must
    // therefore be up to date before a refresh, or the block would show the wrong manager.
    const bool empty = facs == nullptr || !facs->GetManager(fac, slotIndex()).has_value();
    if (UI::ActiveToggler* t = manInfoToggler.get()) t->SetToggle(!empty);
    if (!empty) {
        const std::string man = curManKey();
        if (UI::UIManagerSkillContainer* skills = skillContainer.get()) skills->OnEnter(man, fac);
        if (UI::UISlotManager* slot = slotManager.get()) {
            // Held weakly because the slot keeps the callback and may call it after the view is
            // gone.
            slot->OnEnter(man, [self = platform::WeakRef<UIPopManagerSelectView>(this)] {
                if (self) self->OnClickManagerSlot();
            });
            slot->Refresh(false);
        }
        if (UI::UIStatModuler* block = stat.get()) block->OnRefresh(man, fac);
    }
    const auto* tblFac = Tables::Factory::Get(fac);
    if (tblFac == nullptr) return;  // logged by the table
    if (UI::UIText* title = textTitle.get())
        title->SetText(Logic_Factory::GetFactoryTypeName(tblFac->factoryType(), tblFac->manufactureType()));
    const ISprite* sprite = Tables::Factory::GetTypeSprite(fac);
    UI::UISprite::Set(imgTypeIcon.get(), sprite);
    UI::UISprite::Set(imgConformiySprite.get(), sprite);
    if (UI::ActiveToggler* icons = toggleTypeGroupIcons.get()) {
        // Everything goes off first, so that the icon of another factory type cannot stay lit
        // beside the right one.
        icons->SetToggleAll(false);
        icons->SetToggle(UIPopFactoryManagerSelectView::GetToggleIdx(tblFac->factoryType()), true);
    }
    const WorldType worldType = tblFac->worldType();
    // Accepts the world types numbered 0 to 3; a value such as 4 throws before the event icons and
    // the list are touched.
    if (static_cast<int>(worldType) < 0 || static_cast<int>(worldType) > 3) throw std::out_of_range("worldType");
    if (UI::ActiveToggler* icons = toggleEventGroupIcons.get()) icons->SetToggle(worldType != WorldType::Main);
    // The view's state is cast by number, so both State enums must give Conformity and
    // NonConformity the same values. Passing the current state keeps the chosen list through a
    // refresh.
    if (UI::ManagerSelectScrollController* list = scrollController.get())
        list->OnEnter(fac, static_cast<UI::ManagerSelectScrollController::State>(state));
}

void UIPopManagerSelectView::OnBtnConformity() {
    // A second press on the active button returns here and does not load the list again.
    if (state == UIPopFactoryManagerSelectView::State::Conformity) return;
    state = UIPopFactoryManagerSelectView::State::Conformity;
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(true);
    if (UI::ManagerSelectScrollController* list = scrollController.get())
        list->LoadData(UI::ManagerSelectScrollController::State::Conformity);
}

// The mirror of OnBtnConformity(): the state changes first, then the toggler and the list follow
// it.
void UIPopManagerSelectView::OnNonBtnConformity() {
    if (state == UIPopFactoryManagerSelectView::State::NonConformity) return;
    state = UIPopFactoryManagerSelectView::State::NonConformity;
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(false);
    if (UI::ManagerSelectScrollController* list = scrollController.get())
        list->LoadData(UI::ManagerSelectScrollController::State::NonConformity);
}

void UIPopManagerSelectView::OnClickManagerSlot() {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, UIPopManagerInfoParam::Create(curManKey()));
}

void UIPopManagerSelectView::OnPlayCloseAnim() {
    if (platform::Animator* a = anim.get()) a->SetTrigger(close);
}

// Empties the slot. An unknown factory or a slot without a manager ends it before anything is
// sent.
void UIPopManagerSelectView::OnBtnUnPlacementManager() {
    const std::string fac = facKey();
    // A copy, because curManKey() refers into the model and SetCurManKey() below clears that
    // string.
    const std::string man = curManKey();
    const auto facs = ManagerPlacementSteps::Factories();
    if (facs == nullptr || !facs->Get(fac) || !facs->GetManager(fac, slotIndex()).has_value()) return;
    // Has to be taken before RemoveManager(), as the later message compares it with the stats
    // after the removal.
    const FactoryStatContainer before = ManagerPlacementSteps::Stats(fac);
    facs->RemoveManager(fac, slotIndex());
    Tessary::GameStateManager::Send("RemoveManager", fac, man);
    // Cleared after the removal and before OnRefresh(), which then finds the slot empty and hides
    // the manager block.
    SetCurManKey(std::string());
    OnRefresh();
    Tessary::UIStateManager::Send("SpawnManagerSlot");
    const FactoryStatContainer after = ManagerPlacementSteps::Stats(fac);
    Tessary::UIStateManager::Send(EventName::UI::ShowFactoryStatChange, fac, before, after);
    ManagerPlacementSteps::PlacementChanged(fac);
    ManagerPlacementSteps::IncomeDirty();
    OnPlayCloseAnim();
}

// The skill slots, the manager slot and the list are released before the base class leaves.
void UIPopManagerSelectView::OnExit() {
    if (UI::UIManagerSkillContainer* skills = skillContainer.get()) skills->RecycleSlots();
    if (UI::UISlotManager* slot = slotManager.get()) slot->OnExit();
    if (UI::ManagerSelectScrollController* list = scrollController.get()) list->OnExit();
    UIPopupViewT::OnExit();
}

void UIPopManagerSelectState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopManagerSelectView* view = View();
    if (msg == nullptr || view == nullptr) return;
    const std::string& name = msg->Msg;
    std::string manKey;
    if (name == "ManagerLvUp" || name == EventName::UI::OnChangeLanguage) {
        view->OnRefresh();
    } else if (name == "PlacementManager" || name == "PlacementConfirmClickYes") {
        // A message that carries no manager key is dropped instead of placing an empty one.
        if (Tessary::TryCast(msg->InParams, manKey)) view->PlacementManager(manKey);
    } else if (name == "PlacementManagerWithAsk") {
        if (Tessary::TryCast(msg->InParams, manKey)) view->OnPlacementManagerWithAsk(manKey);
    }
}

void UIPopManagerSelectView::OnPlacementManagerWithAsk(const std::string& manKey) {
    const auto facs = ManagerPlacementSteps::Factories();
    if (facs == nullptr) return;
    // Places at once only if nobody is displaced: the slot is empty and the manager works nowhere.
    // If either fails, the confirm popup is opened, and PlacementConfirmClickYes in OnEvent()
    // leads to PlacementManager().
    if (!facs->GetManager(facKey(), slotIndex()).has_value() && !facs->IsPlacedManager(manKey)) {
        PlacementManager(manKey);
        return;
    }
    (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmPlaceManager, UIPopConfirmPlaceManagerParam::Create(manKey));
}

// Puts the manager into this slot, whoever sits there and wherever the manager worked before. If A
// sits here and B comes from another factory, removal is sent for A here and for B there, then B
// is placed, and both factories are told.
void UIPopManagerSelectView::PlacementManager(const std::string& manKey) {
    const auto facs = ManagerPlacementSteps::Factories();
    if (facs == nullptr) return;
    const std::string fac = facKey();
    const int slot = slotIndex();
    if (!facs->Get(fac)) return;
    const FactoryStatContainer before = ManagerPlacementSteps::Stats(fac);
    // The sitting manager and the previous factory are looked up before PlaceManager(), which
    // changes the data these answers come from.
    if (const auto sitting = facs->GetManager(fac, slot)) Tessary::GameStateManager::Send("RemoveManager", fac, *sitting);
    const std::optional<std::string> previous = facs->GetManagerPlaceFactory(manKey);
    if (previous) Tessary::GameStateManager::Send("RemoveManager", *previous, manKey);
    facs->PlaceManager(fac, slot, manKey);
    // Sent after the placement, so the factory that lost the manager redraws its slots from the
    // new data.
    if (previous) Tessary::EventStateManager::Send("SpawnManagerSlot", *previous);
    // OnRefresh() below reads this key for the skills, the slot and the stats, so it must already
    // name the new manager.
    SetCurManKey(manKey);
    Tessary::GameStateManager::Send("SpawnManager", fac, manKey, slot);
    Tessary::EventStateManager::Send("SpawnManagerSlot", fac);
    OnRefresh();
    const FactoryStatContainer after = ManagerPlacementSteps::Stats(fac);
    Tessary::UIStateManager::Send(EventName::UI::ShowFactoryStatChange, fac, before, after);
    ManagerPlacementSteps::PlacementChanged(fac);
    // The factory the manager left has changed as well and needs the same notice.
    if (previous) ManagerPlacementSteps::PlacementChanged(*previous);
    OnPlayCloseAnim();
    ManagerPlacementSteps::IncomeDirty();
}
