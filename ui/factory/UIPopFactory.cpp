/*
 * Runs the factory popup: it shows one factory's stats, managers and level-up price, buys levels
 * and scrolls to other floors. The factory comes from the popup's parameter, which SwapData
 * rewrites on scrolling, so the methods read it again instead of storing it. A level-up goes from
 * OnBtnLvUp, which checks, to OnLvUp, which pays and raises the level, and ends in OnRefresh.
 * OnEnter and OnExit pair up the camera boundary, the camera focus, the HUD and the focus
 * messages. The state at the end turns messages into full or partial refreshes.
 */
#include "ui/factory/UIPopFactory.h"

#include <algorithm>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/CachedDataManager.h"
#include "flow/RuntimeDataManager.h"
#include "kinds/Contents.h"
#include "platform/ui/Slider.h"
#include "rules/CondiManager.h"
#include "rules/Logic_Factory.h"
#include "rules/StatCalcFactory.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/TableFactoryData.h"
#include "ui/UISprite.h"
#include "ui/button/ButtonRepeater.h"
#include "ui/factory/UIBuyFactoryButton.h"
#include "ui/factory/UIFactoryStat.h"
#include "ui/factory/UIMainFactoryManagerSlotController.h"
#include "ui/hud/HUDManager.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "world/CameraManager.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/UnitManager.h"

namespace {

// The factory info HUD's kind in the HUD registry.
constexpr int HUD_FACTORY_INFO = 3;

// Null while there is no user data, so callers check before use.
std::shared_ptr<UserData::FactoryInfo> Facs() {
    UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->facInfo() : nullptr;
}

bool IsXMax() {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr && data->userConfig()->lvUpState == UserData::LvUpType::xMax;
}

// Formats a text from the language table; a broken placeholder logs a warning and shows the raw
// text, so one bad translation cannot abort the rest of a refresh.
template <class... Args>
std::string Fill(const std::string& format, const Args&... args) {
    try {
        return Tessary::StringFormat::Format(format, args...);
    } catch (const Tessary::FormatError&) {
        LogEx::W(Log::UI, "the text \"" + format + "\" does not format");
        return format;
    }
}

void ToggleFactoryHud(bool isOn) {
    if (HUDManager* hud = HUDManager::In()) hud->Toggle(HUD_FACTORY_INFO, isOn);
}

}  // namespace

FactoryModel* UIPopFactoryView::facModel() const {
    const UIPopFactoryParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->facModel : nullptr;
}

// Returns a reference into the parameter, hence the static empty string when there is none.
// SwapData changes the string behind it, so code that sends messages or changes data takes a copy.
const std::string& UIPopFactoryView::facKey() const {
    static const std::string none;
    const UIPopFactoryParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->facKey : none;
}

// A factory the player does not have counts as level 1, which keeps the cost and stat lookups in
// range.
int UIPopFactoryView::level() const {
    const auto facs = Facs();
    return facs != nullptr && facs->Get(facKey()) ? facs->GetLv(facKey()) : 1;
}

// The number of levels one press buys, at least 1 even if none is affordable; OnBtnLvUp therefore
// still has to compare the cost with the balance.
int UIPopFactoryView::LvUpCount() const {
    return std::max(1, Logic_Factory::GetNextPossibleLv(facKey(), level(), Logic_Factory::GetCostType(facKey())));
}

// Binds the widgets to the factory now in the parameter. OnEnter and SwapData share it, so the
// parameter must already hold the right factory.
void UIPopFactoryView::EnterWidgets() {
    FactoryModel* model = facModel();
    if (UI::UIFactoryStat* stat = mainStat.get()) stat->OnEnter(model, UI::UIFactoryStat::UIStatKind::Main);
    if (UI::UIFactoryStat* stat = subStat.get()) stat->OnEnter(model, UI::UIFactoryStat::UIStatKind::Sub);
    if (UI::UIMainFactoryManagerSlotController* row = slotCon.get()) row->OnEnter(facKey());
    if (UI::UIButtonPayment* payment = uiButtonPayment.get()) {
        // Weak, because the button may call back after the view is gone.
        payment->OnEnter(Logic_Factory::GetCurrencyType(facKey()), std::string(),
                         [self = platform::WeakRef<UIPopFactoryView>(this)] {
                             if (self) self->OnBtnLvUp();
                         });
    }
    if (UI::UIBuyFactoryButton* buy = buyFactory.get()) buy->OnEnter(facKey());
}

void UIPopFactoryView::OnEnter(UIPopFactoryModel* model) {
    UIPopupViewT::OnEnter(model);
    EnterWidgets();
    OnRefresh();
    FactoryModel* fac = facModel();
    if (CameraManager::HasInstance()) {
        // True while the popup is open; OnExit sets it back to false.
        CameraManager::In()->RefreshBottomBoundary(true);
        if (fac != nullptr) CameraManager::In()->FocusFactory(fac->GetFloorIndex());
    }
    ToggleFactoryHud(false);
    Tessary::UIStateManager::Send("FocusFactory");
}

// Works in two parts: name, icon and buy button for any known factory, then level, stats, managers
// and level-up only for an active one.
void UIPopFactoryView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    const std::string& key = facKey();
    const auto* tblFac = Tables::Factory::Get(key);
    if (tblFac == nullptr) return;  // logged by the table
    const auto facs = Facs();
    const bool active = facs != nullptr && facs->IsActivation(key);
    if (UI::ActiveToggler* t = unlockStateToggler.get()) t->SetToggle(active);
    if (UI::UIText* t = txtFactoryName.get())
        t->SetText(Logic_Factory::GetFactoryTypeName(tblFac->factoryType(), tblFac->manufactureType()));
    UI::UISprite::Set(factoryTypeIcon.get(), Tables::Factory::GetTypeSprite(key));
    if (UI::UIBuyFactoryButton* buy = buyFactory.get()) buy->OnRefresh(key);
    // A locked factory has no level to show, so the widgets below keep their old values until it
    // is bought.
    if (!active) return;

    const auto evType = tblFac->evLvUpType();
    const int lv = level();
    const int evLv = Tables::FactoryEvolution::GetEvolutionLv(evType, lv);
    if (UI::UIText* t = txtFactoryLv.get()) t->SetText(Fill("Lv.{0}", lv));
    if (platform::Slider* bar = sliderEvolutionBar.get()) bar->value(Tables::FactoryEvolution::GetProgress(evType, lv));
    if (UI::UIFactoryStat* stat = mainStat.get()) stat->Refresh();
    if (UI::UIFactoryStat* stat = subStat.get()) stat->Refresh();
    if (UI::UIMainFactoryManagerSlotController* row = slotCon.get()) row->Refresh();
    const bool isAuto = Logic_Factory::IsFactoryAuto(key);
    if (UI::ActiveToggler* t = toggleAuto.get()) t->SetToggle(isAuto);
    if (UI::UIText* t = txtAutoState.get()) t->SetText(StringEx::ToLang(isAuto ? "Lo_Common_On" : "Lo_Common_Off"));
    if (UI::UIText* t = txtReqManagerLv.get())
        t->SetText(Fill(StringEx::ToLang("Lo_UI_NeedMagerLV"), tblFac->GetReqAutoLv(evLv)));
    UI::UISprite::Set(iconMainStat.get(), Tables::Factory::GetFactoryMainStatIcon(key));
    if (UI::UIText* t = txtEvolutionRate.get())
        t->SetText(Fill(StringEx::ToLang("Lo_UI_Multiple"), Tables::FactoryEvolution::GetEvRate(evType, evLv)));
    OnToggleLvUpType();

    // Unlike LvUpCount this may be 0, which blanks the count and switches the level-up button off.
    const int n = Logic_Factory::GetNextPossibleLv(key, lv, Logic_Factory::GetCostType(key));
    if (platform::Slider* prev = sliderEvolutionBarPrev.get()) {
        // The preview bar shows where the level-up would lead. At level 20 with n = 5 and the next
        // evolution at 25, it is drawn full rather than with the progress counted from level 25;
        // with n = 3 it shows the progress at 23.
        prev->value(lv + n == Tables::FactoryEvolution::GetNextRequireLv(evType, lv)
                        ? 1.0f
                        : Tables::FactoryEvolution::GetProgress(evType, lv + n));
    }
    if (UI::UIText* t = txtLvUpPossibleCount.get()) t->SetText(n > 0 ? StringEx::ToPlus(n) : std::string());
    if (UI::ActiveToggler* t = lvUpBtnToggler.get()) t->SetToggle(n > 0);
    // Price and next stat need at least one level to describe: at level 10 with n = 0 they are
    // those of level 11.
    const int m = std::max(n, 1);
    if (UI::UIButtonPayment* payment = uiButtonPayment.get())
        payment->OnRefresh(Logic_Factory::GetLvUpCost(key, lv, m).ToStringTruncate());
    if (UI::UIText* t = txtNextMainStat.get()) {
        std::vector<std::string> managers;
        // Only the manager keys are passed on to the stat calculation.
        if (const FactoryModel* model = facModel())
            for (const auto& entry : model->managers()) managers.push_back(entry.first);
        const UserData::UserDataCore* data = User::data();
        const int profitLv = data != nullptr ? data->userInfo()->profitLv : 1;
        // The evolution level is taken at the target level, so a step that crosses an evolution
        // previews the stat with that evolution included.
        t->SetText(StatCalcFactory::GetMainStat(key, lv + m, Tables::FactoryEvolution::GetEvolutionLv(evType, lv + m),
                                                managers, profitLv)
                       .ToStringTruncate());
    }
}

// Kept apart from OnRefresh so that the toggle message can update this one widget.
void UIPopFactoryView::OnToggleLvUpType() {
    if (UI::ActiveToggler* t = lvUpTypeToggler.get()) t->SetToggle(IsXMax());
}

// Checks a press before anything is paid; the button repeater can bring it here many times in a
// row, so level, count and cost are worked out anew on each call.
void UIPopFactoryView::OnBtnLvUp() {
    const std::string key = facKey();
    const auto* tblFac = Tables::Factory::Get(key);
    const auto facs = Facs();
    const UserData::UserDataCore* data = User::data();
    if (tblFac == nullptr || facs == nullptr || data == nullptr || !facs->Get(key)) return;
    const int lv = level();
    const int m = LvUpCount();
    const BigsetKind costType = Logic_Factory::GetCostType(key);
    // Needed because LvUpCount returns 1 even when not one level is affordable.
    if (data->bigset()->Get(costType) < Logic_Factory::GetLvUpCost(key, lv, m)) return;
    const bool hasManager = facs->Get(key)->managers.Count() > 0;
    // This matters only for a press that lands exactly on the next evolution: from level 20 with m
    // = 5 and the evolution at 25 it applies, with m = 4 it does not. A factory without managers
    // has no automation to lose and goes through.
    if (lv + m == Tables::FactoryEvolution::GetNextRequireLv(tblFac->evLvUpType(), lv) && hasManager &&
        !Logic_Factory::IsEnoughNextAutoLv(key, m)) {
        // The managers would lose the automation at the next evolution: the repeat stops and nothing is bought.
        if (ButtonRepeater* r = repeater.get()) r->OnStopPressing();
        return;
    }
    OnLvUp();
}

// Pays and raises the level without checking the balance; OnBtnLvUp has to do that first.
void UIPopFactoryView::OnLvUp() {
    const std::string key = facKey();
    const auto* tblFac = Tables::Factory::Get(key);
    UserData::UserDataCore* data = User::data();
    if (tblFac == nullptr || data == nullptr) return;
    const int lv = level();
    const int m = LvUpCount();
    const BigsetKind costType = Logic_Factory::GetCostType(key);
    // Worked out before the level rises, since the cost depends on the starting level.
    const Tessary::BigNum cost = Logic_Factory::GetLvUpCost(key, lv, m);
    // Compared and sent while the factory still has its old level; after LvUp the same test would
    // look at the evolution that follows.
    if (lv + m == Tables::FactoryEvolution::GetNextRequireLv(tblFac->evLvUpType(), lv))
        Tessary::GameStateManager::Send("OnFactoryEvLvUp", key);
    User::SubBigset(costType, cost, Contents::FactoryLvUp);
    data->facInfo()->LvUp(key, m);
    // This popup's state answers with a refresh of the buy button; the level-up widgets are redone
    // by OnRefresh below.
    Tessary::UIStateManager::Send("RefreshBigset");
    Tessary::EventStateManager::Send("FactoryLvUp", key);
    // Marked before OnRefresh, which reads the stats again for the new level.
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    OnRefresh();
    if (CondiManager::HasInstance()) CondiManager::In()->OnFactoryLvUp(key, m);
}

// Saves the switch between level-up types first, so that listeners to the message and the refresh
// after it read the new setting.
void UIPopFactoryView::OnBtnLvUpType() {
    if (UserData::UserDataCore* data = User::data()) data->userConfig()->ToggleLvUpState();
    Tessary::UIStateManager::Send("OnToggleFacLvUpType");
    OnRefresh();
}

// Once the factory is bought, the refresh gets past the active check and fills the widgets it had
// left out. The HUD and the camera boundary are then set again as in OnEnter.
void UIPopFactoryView::OnBuyFactory() {
    OnRefresh();
    ToggleFactoryHud(false);
    if (CameraManager::HasInstance()) CameraManager::In()->RefreshBottomBoundary(true);
}

void UIPopFactoryView::OnRefreshBuyFactory() {
    if (UI::UIBuyFactoryButton* buy = buyFactory.get()) buy->OnRefresh(facKey());
}

// Moves by one floor in the given direction and shows the factory found there.
void UIPopFactoryView::Scroll(int step) {
    const FactoryModel* model = facModel();
    if (model == nullptr || !UnitManager::HasInstance()) return;
    const UnitManager* units = UnitManager::In();
    const int highest = units->GetHighestFacFloorIndex();
    const int floor = model->GetFloorIndex();
    // With 4 as the highest floor, -1 becomes 4 and 5 becomes 0.
    const auto wrap = [highest](int f) { return f < 0 ? highest : (f > highest ? 0 : f); };
    const auto modelAt = [units](int f) -> FactoryModel* {
        // An entry in the map may hold an empty pointer, which counts as no factory.
        const auto it = units->floorFactories().find(f);
        return it != units->floorFactories().end() && it->second ? it->second->GetModel() : nullptr;
    };
    // Past either end it wraps; a floor without a factory is passed over in the same direction.
    int target = wrap(floor + step);
    // The tries are bounded by the number of floors, so the search ends even if no floor has a
    // factory. With floors 0 to 4 and only 1 and 4 filled, a step up from 1 tries 2 and 3 and
    // stops at 4.
    for (int tries = 0; modelAt(target) == nullptr && tries <= highest; ++tries) target = wrap(target + step);
    FactoryModel* next = modelAt(target);
    if (next == nullptr) return;
    if (CameraManager::HasInstance()) CameraManager::In()->FocusFactory(target);
    SwapData(*next);
}

// Up means the lower floor index here, down the higher one.
void UIPopFactoryView::OnBtnScrollUp() { Scroll(-1); }

void UIPopFactoryView::OnBtnScrollDown() { Scroll(+1); }

// Shows another factory in the open popup without closing it. The widgets are let go before
// EnterWidgets binds them again.
void UIPopFactoryView::SwapData(FactoryModel& model) {
    UIPopFactoryParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    // Model and key must change together: some widgets are entered with the one, some with the
    // other.
    param->facModel = &model;
    param->facKey = model.key();
    if (UI::UIMainFactoryManagerSlotController* row = slotCon.get()) row->RecycleSlots();
    if (UI::UIBuyFactoryButton* buy = buyFactory.get()) buy->OnExit();
    EnterWidgets();
    OnRefresh();
}

// Undoes what OnEnter set up, with the base exit last because the steps before it still use the
// view's widgets.
void UIPopFactoryView::OnExit() {
    if (UI::UIBuyFactoryButton* buy = buyFactory.get()) buy->OnExit();
    if (UI::UIButtonPayment* payment = uiButtonPayment.get()) payment->OnExit();
    // The factory HUD comes back only if the player's level-up button setting for it is on;
    // otherwise it stays hidden.
    if (RuntimeDataManager::HasInstance() && RuntimeDataManager::In()->isOnHudLvUpButton)
        ToggleFactoryHud(true);
    if (UI::UIMainFactoryManagerSlotController* row = slotCon.get()) row->RecycleSlots();
    if (CameraManager::HasInstance()) {
        CameraManager::In()->RefreshBottomBoundary(false);
        CameraManager::In()->FocusCancel();
    }
    Tessary::UIStateManager::Send("UnFocusFactory");
    UIPopupViewT::OnExit();
}

// Picks the smallest refresh that fits each message; names not listed go no further than the base
// class.
void UIPopFactoryState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopFactoryView* view = View();
    if (msg == nullptr || view == nullptr) return;
    const std::string& name = msg->Msg;
    // A new language, a manager's level or a new manager slot can change texts and stats all over
    // the popup, so all of it is redone.
    if (name == EventName::UI::OnChangeLanguage || name == "ManagerLvUp" || name == "SpawnManagerSlot") {
        view->OnRefresh();
    } else if (name == "OnToggleFacLvUpType") {
        view->OnToggleLvUpType();
    } else if (name == "BuyFactory") {
        view->OnBuyFactory();
    } else if (name == "RefreshBigset" || name == "RefreshMoney" || name == "RefreshGold") {
        // Currency messages redo just the buy button; the level-up price and count wait for the
        // next full refresh.
        view->OnRefreshBuyFactory();
    }
}
