/*
 * Runs the gold nut factory popup, where golden nuts raise the profit level and an advert turns
 * missing nuts into golden ones. OnRefresh() redraws everything from the user data, and both
 * buttons end in it after changing that data. The advert part is a small state machine: GetState()
 * works out the state, and Transition() applies it only when it differs from _state. A repeating
 * timer, running from OnEnter() to OnExit(), shows the cool-down and moves the state on when it
 * ends.
 */
#include "ui/progression/UIPopGoldNutFactoryView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/CachedDataManager.h"
#include "kinds/AssetKind.h"
#include "kinds/CondiAction.h"
#include "kinds/CondiCategory.h"
#include "kinds/CondiCheckType.h"
#include "kinds/Contents.h"
#include "platform/engine/RepeatingCall.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "rules/CondiManager.h"
#include "rules/Logic_Minigame.h"
#include "rules/Logic_Shop.h"
#include "services/ADImpression.h"
#include "services/LogManager.h"
#include "flow/SoundManager.h"
#include "tables/Define.h"
#include "tables/ProfitLv.h"
#include "ui/RewardObjectManager.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/Asset.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

namespace {

// Falls back to level 1 without user data, so the table lookups still get a level.
int ProfitLv() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->userInfo()->profitLv : 1;
}

// Without user data the balance reads as 0, which leads GetState() to NoMissingNut.
int Nuts(AssetKind kind) {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->asset()->Get(kind) : 0;
}

void SetText(const platform::WeakRef<UI::UIText>& text, const std::string& value) {
    if (UI::UIText* t = text.get()) t->SetText(value);
}

void Toggle(const platform::WeakRef<UI::Toggler>& toggler, bool isOn) {
    if (UI::Toggler* t = toggler.get()) t->SetToggle(isOn);
}

std::string Truncated(Tessary::BigNum value) { return value.ToStringTruncate(); }

}  // namespace

void UIPopGoldNutFactoryView::OnEnter(UIPopGoldNutFactoryModel* model) {
    UIPopupViewT::OnEnter(model);
    // GetState() never returns None, so this reset makes the first Transition() of each opening
    // set the togglers, whatever state the last opening ended in.
    _state = State::None;
    OnRefresh();
    platform::RepeatingCall::Start(*this, AD_TIMER, [this] { OnRefreshADLeftTime(); }, AD_TIMER_PERIOD);
    // Shows the cool-down at once instead of relying on the timer's first tick.
    OnRefreshADLeftTime();
}

void UIPopGoldNutFactoryView::OnExit() {
    // The timer's callback captures this view, so it is stopped before the base closes the popup.
    platform::RepeatingCall::Stop(*this, AD_TIMER);
    UIPopupViewT::OnExit();
}

void UIPopGoldNutFactoryView::OnRefresh() {
    const int level = ProfitLv();
    SetText(txtProfitLV, std::to_string(level));
    SetText(txtCurProfitEffectVal, Tessary::BigNumEx::ToX(Tables::ProfitLv::GetProfitRatio(level)));
    // The "next" figures are simply those of level + 1; at level 4 the popup compares 4 with 5.
    SetText(txtNextProfitEffecVal, Tessary::BigNumEx::ToX(Tables::ProfitLv::GetProfitRatio(level + 1)));

    const int require = Tables::ProfitLv::GetNextLvRequireCount(level);
    const int nuts = Nuts(AssetKind::GoldNut);
    // Having exactly the required count is enough: with 10 required, 10 nuts light the button and
    // the badge, 9 do not.
    const bool enough = nuts >= require;
    // Applied every time: the button's look starts normal whatever its stored value.
    if (UI::Toggler* gray = lvUpButtonGrayToggler.get()) {
        gray->_toggle = enough;
        gray->Apply();
    }
    if (UI::UINoti* noti = UINoti.get()) noti->Toggle(enough);
    SetText(goldenNutCount, Tessary::StringFormat::Format("{0}/{1}", nuts, require));

    const int missing = Nuts(AssetKind::MissingGoldNut);
    // Reads as what one advert gives over all that is missing. With a cap of 5, 8 missing nuts
    // show "5/8" and 3 show "3/3".
    SetText(txtMissingGoldNut, missing > 0 ? Tessary::StringFormat::Format("{0}/{1}", CalcMissingGoldNutAdReward(missing),
                                                                           missing)
                                           : std::string("0/0"));
    Transition(GetState());

    SetText(txtMinigameProfitCurVal, Truncated(Logic_Minigame::GetMinigameDamage(level)));
    SetText(txtMinigameProfitNextVal, Truncated(Logic_Minigame::GetMinigameDamage(level + 1)));
}

// Missing nuts are checked first: with none to win back, the advert's cool-down does not matter.
// Without a shop to ask, the advert counts as cooling down.
UIPopGoldNutFactoryView::State UIPopGoldNutFactoryView::GetState() const {
    if (!HasMissingGoldNut()) return State::NoMissingNut;
    UserData::UserDataCore* core = User::data();
    return core != nullptr && core->shop()->IsBuyable(AD_PRODUCT) ? State::AdPossible : State::AdCoolTime;
}

bool UIPopGoldNutFactoryView::HasMissingGoldNut() { return Nuts(AssetKind::MissingGoldNut) > 0; }

int UIPopGoldNutFactoryView::CalcMissingGoldNutAdReward(int n) {
    // The lower bound turns a negative count or cap into 0, so the result can be granted and
    // subtracted as it is.
    return std::max(0, std::min(n, Tables::Define::GetMissingNutAdCount()));
}

void UIPopGoldNutFactoryView::Transition(State state) {
    // Refreshes and timer ticks call this repeatedly. Leaving early on an unchanged state keeps
    // the advert impression to one per entry into AdPossible instead of one per call.
    if (state == _state) return;
    switch (state) {
        case State::None:
            break;
        case State::NoMissingNut:
            Toggle(missingNutToggler, false);
            break;
        case State::AdCoolTime:
            Toggle(missingNutToggler, true);
            // The advert block stays visible during the cool-down; only its button is switched
            // off.
            Toggle(btnRVToggler, false);
            break;
        case State::AdPossible:
            Toggle(missingNutToggler, true);
            Toggle(btnRVToggler, true);
            LogManager::SendAD_Impression(ADImpression::MISSING_GOLD_NUT);
            break;
        default:
            // Thrown before _state is assigned, so the view keeps its last valid state.
            throw std::out_of_range("state: " + std::to_string(static_cast<int>(state)));
    }
    _state = state;
}

// Runs on every tick. While at least 1 is left it only rewrites the countdown; below that it
// recomputes the state, which takes AdCoolTime to AdPossible once the product is buyable, without
// a full refresh.
void UIPopGoldNutFactoryView::OnRefreshADLeftTime() {
    UserData::UserDataCore* core = User::data();
    const int left = core != nullptr ? core->shop()->GetLeftCoolTime(AD_PRODUCT) : 0;
    if (left < 1) {
        Transition(GetState());
        return;
    }
    SetText(txtLeftTime, UITool::LeftTimeToTextWithNextLine(left));
}

void UIPopGoldNutFactoryView::OnClickBtn() {
    const int level = ProfitLv();
    // Looked up before the level rises: afterwards the same lookup would give the price of the
    // following level.
    const int require = Tables::ProfitLv::GetNextLvRequireCount(level);
    if (!Tables::ProfitLv::HasEnoughGoldNut(level, Nuts(AssetKind::GoldNut))) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_WealthLack"));
        return;
    }
    if (platform::ParticleSystem* fx = fxProfitLvUp.get()) fx->Play();
    User::SubAsset(AssetKind::GoldNut, require, Contents::ProfitLvUp);
    UserData::UserDataCore* core = User::data();
    if (core == nullptr) return;
    core->userInfo()->ProfitLvUp(1);
    LogManager::SetDirtyProperty();
    Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    Tessary::GameStateManager::Send(EventName::UI::RefreshFacHud);
    // Follows both the payment and the level-up, so that the count, the price and the ratios all
    // belong to the new level.
    OnRefresh();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("Sound_Sfx_Profit_LvUp");
    LogManager::Send_UA_PROFIT_LVUP();
    if (CondiManager* conditions = CondiManager::In()) {
        // Reads the level again from the user data, because the local level still holds the value
        // from before the raise.
        conditions->BroadCast(CondiCategory::GoldFactory, std::string(), CondiAction::ReachLv, CondiCheckType::Current,
                              Tessary::BigNum(core->userInfo()->profitLv));
    }
}

void UIPopGoldNutFactoryView::OnBtnAd() {
    // The fly-in's ends as they stand at the press: the answer may come after the popup has closed.
    const platform::Transform* from = goldNutRewardObjectStartFromAd.get();
    const platform::Transform* to = goldNutRewardObjectTarget.get();
    // A missing end falls back to a default Vector3, so the advert can still be watched and paid
    // out.
    const platform::Vector3 start = from != nullptr ? from->position() : platform::Vector3();
    const platform::Vector3 end = to != nullptr ? to->position() : platform::Vector3();
    // The callback holds the view weakly and otherwise uses only static helpers and captured
    // positions. The nuts are therefore paid even when the view is gone by then, and only the
    // redraw is dropped.
    Logic_Shop::Purchase(
        AD_PRODUCT,
        [self = platform::WeakRef<UIPopGoldNutFactoryView>(this), start, end](eResult result) {
            if (result != eResult::Success) return;
            // Counted when the answer comes, not at the press, so it fits the balance at that
            // moment. With 8 missing and a cap of 5, 5 are paid and 3 stay missing for a later
            // advert.
            const int n = CalcMissingGoldNutAdReward(Nuts(AssetKind::MissingGoldNut));
            if (n > 0) {
                User::AddAsset(AssetKind::GoldNut, n, Contents::MissingGoldNut);
                if (Tessary::RewardObjectManager* flyIn = Tessary::RewardObjectManager::In())
                    flyIn->Play(start, end, REWARD_KEY, Tessary::BigNum(n));
                // Takes off the same n that was added, so nuts move from missing to golden and
                // their sum stays the same.
                User::SubAsset(AssetKind::MissingGoldNut, n, Contents::MissingGoldNut);
            }
            // Runs after every successful answer, even when n was 0.
            if (CachedDataManager* cached = CachedDataManager::In()) cached->SetDirty();
            if (UIPopGoldNutFactoryView* view = self.get()) view->OnRefresh();
        },
        true, 1, nullptr);
}
