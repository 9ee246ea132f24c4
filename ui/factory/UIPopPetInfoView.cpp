/*
 * Shows one pet and buys it or levels it up through a single payment button. A press reaches
 * OnClickBtnLvUp, which turns away a pet at the top level or a player short of coins;
 * OnPetLvUpProcess then reads the price and takes one of the two paths, and
 * OnPetChangeCommonProcess sends the notices and redraws for both. Level and ownership are read
 * from the user data at the time of use, so a redraw after the change shows the new values.
 * OnEnter and OnExit switch the top bar's pet coin highlight on and off as a pair.
 */
#include "ui/factory/UIPopPetInfoView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/CachedDataManager.h"
#include "flow/SoundManager.h"
#include "kinds/AssetKind.h"
#include "kinds/Contents.h"
#include "platform/ui/Image.h"
#include "rules/Logic_Pet.h"
#include "rules/RewardBox.h"
#include "services/LogManager.h"
#include "tables/Pet.h"
#include "tables/PetUp.h"
#include "tables/TopBarType.h"
#include "ui/ColorConfig.h"
#include "ui/UIPopNotificationParam.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/factory/UIPopActorSpine.h"
#include "ui/factory/UIPopCharacterInfoEffect.h"
#include "ui/factory/UIPopManagerInfoParam.h"
#include "rules/UIPopRewardPageParam.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "ui/widget/UIPetStat.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The reference leads into the model's parameter or to the static empty string; copy the key where
// it has to outlast the parameter.
const std::string& KeyOf(const UIPopPetInfoModel* model) {
    static const std::string none;
    return model != nullptr ? model->petKey() : none;
}

}  // namespace

int UIPopPetInfoView::level() const {
    const UserData::UserDataCore* user = User::data();
    return user != nullptr ? user->petInfo()->GetLv(KeyOf(Model)) : 0;
}

bool UIPopPetInfoView::owned() const {
    const UserData::UserDataCore* user = User::data();
    return user != nullptr && user->petInfo()->HasPet(KeyOf(Model));
}

void UIPopPetInfoView::OnEnter(UIPopPetInfoModel* model) {
    UIPopupViewT::OnEnter(model);
    if (UI::UIButtonPayment* payment = paymentLvUp.get()) {
        // The button keeps a weak reference instead of a bare pointer, so a press that comes after
        // the view has gone does nothing.
        payment->OnEnter(CurrencyType::PetCoin, std::string(), [self = platform::WeakRef<UIPopPetInfoView>(this)] {
            if (self) self->OnClickBtnLvUp();
        });
    }
    SetManagerInfoText(UI::UIText::Option::None);
    // The stat is drawn here and after a purchase or level-up, but not in OnRefresh: a plain
    // refresh leaves it as it is.
    if (UI::UIPetStat* stat = petStat.get()) stat->OnRefresh(KeyOf(Model), false);
    OnRefresh();
    Tessary::UIStateManager::Send(EventName::UI::OnSwitchingTopBar, TopBarType::ShowPetCoin);
    Tessary::UIStateManager::Send("OnHighlightTopBar", TopBarType::PetCoin, true);
}

// Sets the names and the level. A pet not owned keeps its level text untouched, and the option
// reaches the level alone: None on entry, PlayAniOnChanged after a change.
void UIPopPetInfoView::SetManagerInfoText(UI::UIText::Option option) {
    const auto* row = Tables::Pet::Get(KeyOf(Model));
    if (row == nullptr) return;  // logged by the table
    // The owned look first: the level it shows is drawn below.
    if (UI::Toggler* t = toggler.get()) t->SetToggle(owned());
    if (UI::UIText* t = textName.get()) t->SetText(StringEx::ToLang(row->nameKey()));
    if (UI::UIText* t = textJop.get()) t->SetText(StringEx::ToLang(row->subNameKey()));
    if (owned()) {
        if (UI::UIText* t = textLv.get()) t->SetText(std::to_string(level()), option);
    }
}

void UIPopPetInfoView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    const std::string& key = KeyOf(Model);
    const auto* row = Tables::Pet::Get(key);
    if (row == nullptr) return;
    const bool isOwned = owned();
    if (UI::Toggler* t = toggler.get()) t->SetToggle(isOwned);
    if (UIPopActorSpine* portrait = spinePet.get()) portrait->OnRefresh(row->spineKey());
    UI::UISprite::Set(bgImage.get(), Tables::Pet::GetPetPopupBackgroundSprite(key));
    // Grades count from 1, the colour list from 0, as the manager popup reads it.
    const ColorConfig* colors = ColorConfig::Instance();
    const int index = Tables::Pet::GetGrade(key) - 1;
    // Grade 1 gives index 0. Grade 0 gives -1 and is stopped before the cast to size_t, which
    // would turn it into a huge number; a grade beyond the list is stopped by the size. Either way
    // the images keep their colour.
    if (colors != nullptr && index >= 0 && static_cast<size_t>(index) < colors->gradeColor.size()) {
        for (const auto& ref : menuImage)
            if (platform::Image* image = ref.get()) image->color(colors->gradeColor[static_cast<size_t>(index)]);
    }
    if (UI::ActiveToggler* t = stroyToggler.get()) t->SetToggle(!row->storyGroupKey().empty());
    if (UIPopCharacterInfoEffect* e = effect.get()) e->OnRefresh(row->grade());
    if (UI::UIText* t = txtLvUp.get()) t->SetText(StringEx::ToLang(isOwned ? "Lo_UI_LvUP" : "Lo_UI_Purchase"));
    // A pet not owned has level 0, so the purchase price is the table's cost for going on from
    // level 0. At the top level the text replaces the price, and no next cost is looked up.
    const int lv = level();
    const bool atMax = Tables::PetUp::IsMaxLv(lv);
    if (UI::UIButtonPayment* payment = paymentLvUp.get())
        payment->OnRefresh(atMax ? StringEx::ToLang("Lo_UI_Max") : std::to_string(Tables::PetUp::GetNextLevelReqPetCoin(lv)));
    // These are the same two tests that OnClickBtnLvUp makes; change them together, or the
    // button's look and its effect part ways.
    if (UI::GrayToggler* gray = graytoggler.get()) gray->SetToggle(!atMax && Logic_Pet::HasEnoughPetCoinToLvUp(key));
}

void UIPopPetInfoView::OnClickBtnLvUp() {
    // OnBuyPet uses the pet's row without a test of its own and relies on this one.
    if (Tables::Pet::Get(KeyOf(Model)) == nullptr) return;
    // The top level is tested before the coins, so a finished pet gets its own message even when
    // the player has too few.
    if (Tables::PetUp::IsMaxLv(level())) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_ReachMaxLv"));
    } else if (Logic_Pet::HasEnoughPetCoinToLvUp(KeyOf(Model))) {
        OnPetLvUpProcess();
    } else {
        UITool::Toast(StringEx::ToLang("Lo_Toast_WealthLack"));
    }
}

void UIPopPetInfoView::OnPetLvUpProcess() {
    // The price is read before anything changes, because level() reads the live record and would
    // give a later level's price after the change. At level 3 the cost is the one listed for level
    // 3, for the button and the charge alike.
    const int cost = Tables::PetUp::GetNextLevelReqPetCoin(level());
    if (owned()) {
        OnPetLvUp(cost);
    } else {
        OnBuyPet(cost);
    }
    OnPetChangeCommonProcess();
}

// Reached when owned() was true, which also rules out missing user data. The coins go first, then
// the level rises, and the log entry is sent once the record has changed.
void UIPopPetInfoView::OnPetLvUp(int cost) {
    const std::string key = KeyOf(Model);
    User::SubAsset(AssetKind::PetCoin, cost, Contents::PetLvUp);
    User::data()->petInfo()->LvUp(key);
    UITool::Toast(StringEx::ToLang("Lo_UI_LvUP"));
    LogManager::Send_PetLvUp(key);
}

// The pet is delivered as a reward: one unit of the row's rewardKey goes into a box, and
// ToUserData hands it over before the reward page opens with the same box. The pet therefore does
// not depend on the page being closed.
void UIPopPetInfoView::OnBuyPet(int cost) {
    const auto* row = Tables::Pet::Get(KeyOf(Model));
    User::SubAsset(AssetKind::PetCoin, cost, Contents::BuyPet);
    RewardBox box;
    box.Add(row->rewardKey(), Tessary::BigNum(1));
    box.ToUserData(Contents::BuyPet);
    Tessary::UIStateManager::Send(EventName::UI::OpenUIRewardPage, UIPopRewardPageParam::Create(box, nullptr));
    // The world is told the row's manager key, not the pet's own key.
    Tessary::GameStateManager::Send(EventName::World::PlacementPet, row->managerKey());
}

// Runs after the record has changed. The cached data is marked dirty before PetLvUp is sent, so
// listeners that use the cache find it marked already. A purchase sends that event too.
void UIPopPetInfoView::OnPetChangeCommonProcess() {
    const std::string key = KeyOf(Model);
    Tessary::UIStateManager::Send("RefreshAsset");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("Sound_Sfx_Manager_LvUp");
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    Tessary::EventStateManager::Send(EventName::UI::PetLvUp, key);
    OnRefresh();
    SetManagerInfoText(UI::UIText::Option::PlayAniOnChanged);
    // The flag is true when the stat's previous and current values differ: 10 and 12 give true, 12
    // and 12 give false. The comparison is worked out before OnRefresh is entered.
    if (UI::UIPetStat* stat = petStat.get()) stat->OnRefresh(key, stat->GetPrivStat(key) != stat->GetCurStat(key));
}

// Opens the popup of the manager tied to this pet. The key is taken and the messages are sent
// before this popup closes itself.
void UIPopPetInfoView::OnBtnTransition() {
    const std::string manKey = Tables::Pet::GetMankey(KeyOf(Model));
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, UIPopManagerInfoParam::Create(manKey));
    Tessary::UIStateManager::Send(EventName::UI::OnManagerTabTransition);
    OnCloseSelf();
}

void UIPopPetInfoView::OnBtnInformation() {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopNotification,
                                  UI::UIPopNotificationParam::Create(StringEx::ToLang("Lo_Noti_Pet")));
}

void UIPopPetInfoView::OnPlayPetStory() {
    const auto* row = Tables::Pet::Get(KeyOf(Model));
    // OnRefresh shows the story button by the group key alone, so a pet not owned may still have
    // it; ownership is settled here.
    if (row == nullptr || !owned() || row->storyGroupKey().empty()) return;
    UITool::ShowPetStory(KeyOf(Model), nullptr, nullptr);
}

// Ends what OnEnter began: the highlight goes off again, and portrait and payment button are
// closed before the base class finishes the view.
void UIPopPetInfoView::OnExit() {
    Tessary::UIStateManager::Send("OnSwitchingTopBarBefore");
    Tessary::UIStateManager::Send("OnHighlightTopBar", TopBarType::PetCoin, false);
    if (UIPopActorSpine* portrait = spinePet.get()) portrait->OnExit();
    if (UI::UIButtonPayment* payment = paymentLvUp.get()) payment->OnExit();
    UIPopupViewT::OnExit();
}
