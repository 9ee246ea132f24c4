/*
 * Runs the placement popup for one factory at a time. Opening and paging both end in Show, which
 * stores the factory key with its "before" snapshot and redraws. Placing and removing update the
 * user data, tell the world by messages, refresh the popup, and then report the changed factories
 * and mark income dirty. OnExit compares the snapshot with the current stats and sends the
 * difference on to be shown. The widgets are weak references and are tested before use.
 */
#include "ui/factory/UIPopFactoryManagerSelectView.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/CachedDataManager.h"
#include "flow/PopupRequest.h"
#include "platform/ui/Image.h"
#include "rules/CondiManager.h"
#include "rules/Logic_Factory.h"
#include "rules/Logic_SortigManager.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/TableFactoryData.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/factory/ManagerSelectScrollController.h"
#include "ui/factory/UIFactoryPagination.h"
#include "ui/factory/UIMainFactoryManagerSlotController.h"
#include "ui/factory/UIPopConfirmPlaceManagerParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/ManagerPlacementSteps.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/CameraManager.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/FactoryStatOwner.h"
#include "world/Stat.h"
#include "world/UnitManager.h"

namespace {

// A language text with a broken placeholder is logged and shown unformatted, so the error does not
// escape and cut a refresh short.
template <class... Args>
std::string FactoryManagerSelectViewFill(const std::string& format, const Args&... args) {
    try {
        return Tessary::StringFormat::Format(format, args...);
    } catch (const Tessary::FormatError&) {
        LogEx::W(Log::UI, "the text \"" + format + "\" does not format");
        return format;
    }
}

}  // namespace

void UIPopFactoryManagerSelectView::OnEnter(UIPopFactoryManagerSelectModel* model) {
    UIPopupViewT::OnEnter(model);
    const UIPopFactoryManagerSelectParam* param = model != nullptr ? model->Param() : nullptr;
    // Has to be set before Show, because the refresh inside it passes _state to the manager list.
    _state = State::Conformity;
    if (param != nullptr) {
        Show(param->facKey, param->beforeStat, param->mans);
    } else {
        Show(std::string(), FactoryStatContainer(), {});
    }
    // The callbacks hold a weak reference instead of this, so a page click that arrives after the
    // view is gone does nothing.
    const platform::WeakRef<UIPopFactoryManagerSelectView> self(this);
    if (UI::UIFactoryPagination* pages = pagination.get()) {
        pages->OnEnter(
            [self] {
                if (self) self->OnClickPrevFactory();
            },
            [self] {
                if (self) self->OnClickNextFactory();
            });
    }
}

void UIPopFactoryManagerSelectView::Show(const std::string& facKey, const FactoryStatContainer& before,
                                         std::vector<std::string> mans) {
    // The key is stored before the redraw because OnRefresh reads _facKey for its lookups. _state
    // is left alone, so paging keeps the list the player had chosen.
    _facKey = facKey;
    _beforeStat = before;
    _mans = std::move(mans);
    if (UI::UIMainFactoryManagerSlotController* row = slotCon.get()) row->OnEnter(facKey);
    OnRefresh();
}

void UIPopFactoryManagerSelectView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    if (UI::UIMainFactoryManagerSlotController* row = slotCon.get()) row->Refresh();
    const auto* tblFac = Tables::Factory::Get(_facKey);
    // The slot row is already refreshed at this point; the title, icons, auto state and list keep
    // what they showed before.
    if (tblFac == nullptr) return;  // logged by the table
    if (UI::UIText* title = textTitle.get())
        title->SetText(Logic_Factory::GetFactoryTypeName(tblFac->factoryType(), tblFac->manufactureType()));
    SetFacTypeSprite(*tblFac);
    ToggleFacTypeByWorldType(tblFac->worldType());
    const auto facs = ManagerPlacementSteps::Factories();
    // A factory without user data counts as level 1, which still gives a valid input for the
    // evolution lookup below.
    const int level = facs != nullptr && facs->Get(_facKey) ? facs->GetLv(_facKey) : 1;
    const int evLv = Tables::FactoryEvolution::GetEvolutionLv(tblFac->evLvUpType(), level);
    const bool isAuto = Logic_Factory::IsFactoryAuto(_facKey);
    if (UI::ActiveToggler* t = toggleAuto.get()) t->SetToggle(isAuto);
    if (UI::UIText* t = txtAutoState.get()) t->SetText(StringEx::ToLang(isAuto ? "Lo_Common_On" : "Lo_Common_Off"));
    if (UI::UIText* t = txtReqManagerLv.get())
        t->SetText(FactoryManagerSelectViewFill(StringEx::ToLang("Lo_UI_NeedMagerLV"), tblFac->GetReqAutoLv(evLv)));
    // The cast relies on both State enums numbering their members alike: Conformity is 0 and
    // NonConformity is 1 here. Change them together.
    if (UI::ManagerSelectScrollController* list = scrollController.get())
        list->OnEnter(_facKey, static_cast<UI::ManagerSelectScrollController::State>(_state));
}

void UIPopFactoryManagerSelectView::SetFacTypeSprite(const Tessary::Table::TableFactoryData& tblFac) {
    const ISprite* sprite = Tables::Factory::GetTypeSprite(_facKey);
    UI::UISprite::Set(imgTypeIcon.get(), sprite);
    UI::UISprite::Set(imgConformiySprite.get(), sprite);
    if (UI::ActiveToggler* icons = toggleTypeGroupIcons.get()) {
        const int idx = GetToggleIdx(tblFac.factoryType());
        // Switch all icons off first: paging from a Sale factory (2) to a Dismantle one (0) could
        // otherwise leave both lit.
        icons->SetToggleAll(false);
        icons->SetToggle(idx, true);
    }
}

int UIPopFactoryManagerSelectView::GetToggleIdx(FactoryType factoryType) {
    switch (factoryType) {
        case FactoryType::Dismantle:
            return 0;
        case FactoryType::Manufacture:
            return 1;
        case FactoryType::Sale:
            return 2;
        case FactoryType::Pachinko:
            return 3;
        // These two types have no icon of their own. They are logged and fall back to index 0, the
        // one Dismantle uses.
        case FactoryType::None:
        case FactoryType::Produce:
            LogEx::E(Log::UI, "올수없는 타입 {facType}");
            return 0;
    }
    throw std::out_of_range("facType");
}

void UIPopFactoryManagerSelectView::ToggleFacTypeByWorldType(WorldType worldType) {
    bool isEvent = false;
    switch (worldType) {
        case WorldType::Main:
            isEvent = false;
            break;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            isEvent = true;
            break;
        default:
            // A new WorldType needs a case above. Without one this throws out of OnRefresh, before
            // the auto state and the list are updated.
            throw std::out_of_range("worldType");
    }
    if (UI::ActiveToggler* icons = toggleEventGroupIcons.get()) icons->SetToggle(isEvent);
}

int UIPopFactoryManagerSelectView::GetEmptySlotIdx() const {
    const UI::UIMainFactoryManagerSlotController* row = slotCon.get();
    // Gives -1 when the slot row is gone; PlacementManager treats any negative index as no free
    // slot.
    return row != nullptr ? row->GetEmptySlotIdx() : -1;
}

void UIPopFactoryManagerSelectView::CheckPlacementManager(const std::string& manKey) {
    const auto facs = ManagerPlacementSteps::Factories();
    if (facs == nullptr || !facs->Get(_facKey)) return;
    if (!facs->HasEmptySlot(_facKey)) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_FullManagers"));
        return;
    }
    // Tested before IsPlacedManager, which is not told the factory. In the other order a manager
    // already sitting here could lead to a question about moving it.
    if (facs->Get(_facKey)->HasPlacedManager(manKey)) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_ManagerAlreadyPlaced"));
        return;
    }
    // Sitting in another factory: nothing changes yet. A yes comes back as
    // "PlacementConfirmClickYes", and the state then calls PlacementManager.
    if (facs->IsPlacedManager(manKey)) {
        (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmPlaceManager,
                                 UIPopConfirmPlaceManagerParam::Create(manKey));
        return;
    }
    PlacementManager(manKey);
}

void UIPopFactoryManagerSelectView::PlacementManager(const std::string& manKey) {
    const auto facs = ManagerPlacementSteps::Factories();
    if (facs == nullptr || !facs->Get(_facKey)) return;
    const int slot = GetEmptySlotIdx();
    // A confirmation answered after the slots filled up another way places nothing.
    if (slot < 0) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_FullManagers"));
        return;
    }
    // A local copy, so the messages and the refresh below all name the same factory even if
    // _facKey changes meanwhile.
    const std::string facKey = _facKey;
    // The slot index comes from the row but the occupant from user data. Should the two disagree,
    // the occupant's removal is announced before the slot is overwritten.
    if (const auto sitting = facs->GetManager(facKey, slot))
        Tessary::GameStateManager::Send("RemoveManager", facKey, *sitting);
    // Must be read before PlaceManager, after which the lookup would no longer give the old
    // factory. Moving M from A to slot 2 of B sends RemoveManager(A, M), stores the placement,
    // then sends SpawnManagerSlot(A), SpawnManager(B, M, 2) and SpawnManagerSlot(B).
    const std::optional<std::string> previous = facs->GetManagerPlaceFactory(manKey);
    if (previous) Tessary::GameStateManager::Send("RemoveManager", *previous, manKey);
    facs->PlaceManager(facKey, slot, manKey);
    if (previous) Tessary::EventStateManager::Send("SpawnManagerSlot", *previous);
    Tessary::GameStateManager::Send("SpawnManager", facKey, manKey, slot);
    Tessary::EventStateManager::Send("SpawnManagerSlot", facKey);
    OnRefresh();
    ManagerPlacementSteps::PlacementChanged(facKey);
    // A move changes the factory left behind too, so both are reported; income is marked once,
    // after both.
    if (previous) ManagerPlacementSteps::PlacementChanged(*previous);
    ManagerPlacementSteps::IncomeDirty();
}

void UIPopFactoryManagerSelectView::OnBtnUnPlacementManager(int slotIdx, const std::string& manKey,
                                                            const std::string& placeFacKey) {
    const auto facs = ManagerPlacementSteps::Factories();
    // Works on the factory named in the message, which need not be the one shown.
    if (facs == nullptr || !facs->Get(placeFacKey)) return;
    // User data changes first, so the refresh below already finds the slot empty.
    facs->RemoveManager(placeFacKey, slotIdx);
    Tessary::GameStateManager::Send("RemoveManager", placeFacKey, manKey);
    OnRefresh();
    // The world's slot markers of that factory follow, as they do for a placement.
    Tessary::EventStateManager::Send("SpawnManagerSlot", placeFacKey);
    ManagerPlacementSteps::PlacementChanged(placeFacKey);
    ManagerPlacementSteps::IncomeDirty();
}

void UIPopFactoryManagerSelectView::OnJumpScroll(const std::string& manKey, float duration) {
    if (UI::ManagerSelectScrollController* list = scrollController.get()) list->OnJumpScroll(manKey, duration);
}

void UIPopFactoryManagerSelectView::OnClickAutoAssignManager() {
    const auto* tblFac = Tables::Factory::Get(_facKey);
    if (tblFac == nullptr) return;
    const WorldType worldType = tblFac->worldType();
    // With nobody to place, the popup stays open after the toast; otherwise it fills the slots and
    // closes itself.
    if (Logic_SortigManager::GetFactoryPlacableMans(worldType, _facKey).empty()) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_NoManager"));
        return;
    }
    const std::string facKey = _facKey;
    Logic_Factory::AutoEquipManagers(worldType, facKey);
    OnRefresh();
    ManagerPlacementSteps::PlacementChanged(facKey);
    ManagerPlacementSteps::IncomeDirty();
    OnCloseSelf();
}

void UIPopFactoryManagerSelectView::OnBtnConformity() {
    // A second press on the active tab returns here, so the list is not loaded again.
    if (_state == State::Conformity) return;
    _state = State::Conformity;
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(true);
    if (UI::ManagerSelectScrollController* list = scrollController.get())
        list->LoadData(UI::ManagerSelectScrollController::State::Conformity);
}

void UIPopFactoryManagerSelectView::OnNonBtnConformity() {
    if (_state == State::NonConformity) return;
    _state = State::NonConformity;
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(false);
    if (UI::ManagerSelectScrollController* list = scrollController.get())
        list->LoadData(UI::ManagerSelectScrollController::State::NonConformity);
}

// Returns -1 when the factory has no model, which makes Page give up.
int UIPopFactoryManagerSelectView::FloorOf(const std::string& facKey) const {
    const FactoryModel* model = ManagerPlacementSteps::ModelOf(facKey);
    return model != nullptr ? model->GetFloorIndex() : -1;
}

// One step in the direction, wrapping at both ends; a single locked floor next to the current one is stepped over,
// and a floor without a factory is passed over in the same direction.
void UIPopFactoryManagerSelectView::Page(int step) {
    if (!UnitManager::HasInstance()) return;
    const UnitManager* units = UnitManager::In();
    const int highest = units->GetHighestFacFloorIndex();
    const int from = FloorOf(_facKey);
    if (highest < 0 || from < 0) return;
    // Corrects a single step past either end. With highest 5, -1 becomes 5, 6 becomes 0 and 3
    // stays 3.
    const auto wrap = [highest](int floor) { return floor < 0 ? highest : (floor > highest ? 0 : floor); };
    const auto factoryAt = [units](int floor) -> Factory* {
        const auto it = units->floorFactories().find(floor);
        return it != units->floorFactories().end() ? it->second.get() : nullptr;
    };
    // Leaving by an end skips the lock test. With highest 5, a step up from 5 goes to 0 even if
    // that factory is locked.
    const bool atEnd = (step < 0 && from == 0) || (step > 0 && from == highest);
    int target = wrap(from + step);
    if (!atEnd) {
        const Factory* next = factoryAt(target);
        const auto facs = ManagerPlacementSteps::Factories();
        const bool locked = next != nullptr && facs != nullptr && next->GetModel() != nullptr &&
                            !facs->IsActivation(next->GetModel()->key());
        // From floor 3 with floor 4 locked, a step up gives 5. Floor 5 is not tested for a lock in
        // turn.
        if (locked) target = wrap(target + step);
    }
    // At most highest + 1 moves, which is one full lap: with highest 5, six moves. The bound ends
    // the search when no floor has a factory.
    for (int tries = 0; factoryAt(target) == nullptr && tries <= highest; ++tries) target = wrap(target + step);
    if (factoryAt(target) == nullptr) return;
    _MoveFactory(target);
}

void UIPopFactoryManagerSelectView::OnClickPrevFactory() { Page(-1); }

void UIPopFactoryManagerSelectView::OnClickNextFactory() { Page(+1); }

void UIPopFactoryManagerSelectView::_MoveFactory(int floorIndex) {
    // The camera moves before the lookups, so it goes to the floor even when no factory is found
    // there to show.
    if (CameraManager::HasInstance()) CameraManager::In()->MoveFactory(floorIndex);
    if (!UnitManager::HasInstance()) return;
    const auto& floors = UnitManager::In()->floorFactories();
    const auto it = floors.find(floorIndex);
    if (it == floors.end() || !it->second) return;
    SwapData(*it->second);
}

void UIPopFactoryManagerSelectView::SwapData(Factory& factory) {
    FactoryModel* model = factory.GetModel();
    if (model == nullptr) return;
    // A fresh snapshot, as a new opening for that factory would take.
    UIPopFactoryManagerSelectParam* fresh = UIPopFactoryManagerSelectParam::Create(model->key());
    FactoryStatContainer before = fresh->beforeStat;
    std::vector<std::string> mans = fresh->mans;
    // Copy stats and managers out before this call, since OnExit disposes of the parameter. It was
    // created just to take the snapshot and is never opened as a popup here.
    fresh->OnExit();
    // Replaces the "before" data without sending a stat change for the factory being left; OnExit
    // compares the factory shown last.
    Show(model->key(), before, std::move(mans));
}

void UIPopFactoryManagerSelectView::OnExit() {
    if (UI::UIMainFactoryManagerSlotController* row = slotCon.get()) row->RecycleSlots();
    if (UI::ManagerSelectScrollController* list = scrollController.get()) list->OnExit();
    FactoryModel* model = ManagerPlacementSteps::ModelOf(_facKey);
    // True when there were no managers at the start and there are none now. If _mans held one
    // manager who has since been taken off, this is false and the change is still sent.
    const bool neverManned = _mans.empty() && (model == nullptr || model->managers().empty());
    if (!neverManned && model != nullptr) {
        FactoryStatContainer after;
        // Read at closing, so it includes what was placed or removed while this factory was shown.
        after.Contain(model->statOwner());
        Tessary::UIStateManager::Send(EventName::UI::ShowFactoryStatChange, _facKey, _beforeStat, after);
    }
    if (UI::UIFactoryPagination* pages = pagination.get()) pages->OnExit();
    UIPopupViewT::OnExit();
}
