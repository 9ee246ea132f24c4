/*
 * Shows one manager and runs its level-up. OnEnter() prepares the parts that need it once per
 * opening, then OnRefreshManagerLvUP() draws texts and stats and OnRefresh() draws portrait, pet,
 * card bar and price; both read the model's data. A click on the price button is checked in
 * OnClickBtnLvUp(), which either levels up at once or opens the purchase popup, whose answer comes
 * back to the same OnManagerLvUpSuccess(). That method checks again, pays, raises the level, tells
 * the rest of the game and redraws. OnExit() releases what the opening took.
 */
#include "ui/factory/UIPopManagerInfoView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/CachedDataManager.h"
#include "flow/SoundManager.h"
#include "kinds/Contents.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "rules/CondiManager.h"
#include "rules/Logic_EasyBuy.h"
#include "rules/Logic_Manager.h"
#include "rules/UnlockManager.h"
#include "services/LogManager.h"
#include "tables/ManagerUp.h"
#include "tables/Managers.h"
#include "tables/Pet.h"
#include "tables/TableManagersData.h"
#include "tables/TopBarType.h"
#include "tables/UnlockType.h"
#include "ui/ColorConfig.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/factory/UIManagerSkillContainer.h"
#include "ui/factory/UIPopActorSpine.h"
#include "ui/factory/UIPopCharacterInfoEffect.h"
#include "ui/factory/UIPopPetInfoParam.h"
#include "ui/lobby/UIPopPurchaseGoodsParam.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/ManagerAffiliation.h"
#include "ui/widget/UIButtonPayment.h"
#include "ui/widget/UIManagerStat.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// key() returns a reference to this when there is no model, so it has to be a lasting object and
// not a temporary.
const std::string EMPTY;

void HighlightTopBar(bool isOn) {
    Tessary::UIStateManager::Send("OnHighlightTopBar", static_cast<TopBarType>(UIPopManagerInfoView::TOP_BAR_HIGHLIGHT),
                                  isOn);
}

// A missing widget counts as unchanged, so its animation flag is simply false.
bool IsChangeStat(const UI::UIManagerStat* stat, const std::string& key) {
    return stat != nullptr && stat->GetPrivStat(key) != stat->GetCurStat(key);
}

// A key without a table row falls back to the main world.
WorldType WorldOf(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    return row != nullptr ? row->worldType() : WorldType::Main;
}

}  // namespace

// The reference points into the model. Methods that send messages or hand the key to a callback
// take a copy first.
const std::string& UIPopManagerInfoView::key() const { return Model != nullptr ? Model->data.key : EMPTY; }

void UIPopManagerInfoView::OnEnter(UIPopManagerInfoModel* model) {
    UIPopupViewT::OnEnter(model);
    if (!madeArrowTween) {
        // The tween is made once and reused. Building it again on a later opening would read the
        // position where the last bobbing was paused, say 26 instead of 20, and the marker would
        // climb a little each time.
        madeArrowTween = true;
        // An image that is already assigned is kept; otherwise the slider's own fill area supplies
        // the one that OnRefresh() colours.
        if (!fillImage) {
            platform::Slider* slider = expSlider.get();
            platform::RectTransform* fill = slider != nullptr ? slider->fillRect() : nullptr;
            if (fill != nullptr) fillImage = fill->gameObject()->GetComponent<platform::Image>();
        }
        platform::GameObject* marker = arrow.get();
        auto* rect = marker != nullptr ? marker->GetComponent<platform::RectTransform>() : nullptr;
        if (rect != nullptr) {
            const platform::Vector2 at = rect->anchoredPosition();
            // Moves up 10 units in one second and back again without end: a marker at y 20 swings
            // between 20 and 30. With auto-kill off the tween survives to be paused and played by
            // SetArrow().
            arrowTween = platform::TweenShortcuts::AnchorPos(rect, {at.x, at.y + 10.0f}, 1.0f)
                             .SetLoops(-1, platform::LoopType::Yoyo)
                             .SetAutoKill(false);
            arrowTween.Pause();
        }
    }
    const std::string manKey = key();
    if (UI::UIManagerSkillContainer* skills = skillContainer.get()) skills->OnEnter(manKey, std::string());
    if (UI::UIButtonPayment* payment = paymentLvUp.get()) {
        // The price text is left empty here; OnRefresh() fills it in for an owned manager. The
        // callback holds a weak reference, so a click that arrives after the view is gone does
        // nothing.
        payment->OnEnter(Logic_Manager::GetLvUpCurrencyType(manKey), std::string(),
                         [self = platform::WeakRef<UIPopManagerInfoView>(this)] {
                             if (self) self->OnClickBtnLvUp();
                         });
    }
    // Both change flags are false and the option is None, because opening the popup is not a level
    // change to be animated.
    OnRefreshManagerLvUP(false, false, UI::UIText::Option::None);
    OnRefresh();
    HighlightTopBar(true);
}

// Draws the parts that a level-up can animate: the level text and the two stats. Callers say what
// changed; the method does not compare anything itself.
void UIPopManagerInfoView::OnRefreshManagerLvUP(bool mainStatChange, bool subStatChange, UI::UIText::Option lvChange) {
    const std::string& manKey = key();
    // The owned look first: the texts it shows are drawn below.
    if (UI::Toggler* t = toggler.get()) t->SetToggle(Model != nullptr && Model->data.isHave());
    SetManagerInfoText(manKey, lvChange);
    if (UI::UIManagerStat* stat = mainStat.get()) stat->OnRefresh(manKey, mainStatChange);
    if (UI::UIManagerStat* stat = subStat.get()) stat->OnRefresh(manKey, subStatChange);
}

void UIPopManagerInfoView::SetManagerInfoText(const std::string& manKey, UI::UIText::Option option) {
    const auto* row = Tables::Managers::Get(manKey);
    if (row == nullptr) return;
    if (UI::UIText* t = textName.get()) t->SetText(StringEx::ToLang(row->nameKey()));
    if (UI::UIText* t = textJop.get()) t->SetText(StringEx::ToLang(row->jobKey()));
    // The level text is written for an owned manager only; otherwise it keeps its earlier content.
    if (Model != nullptr && Model->data.isHave()) {
        if (UI::UIText* t = textLv.get()) t->SetText(std::to_string(Model->data.curLv()), option);
    }
}

void UIPopManagerInfoView::SetGradeColor(const std::string& manKey) {
    UI::UISprite::Set(bgImage.get(), Tables::Managers::GetManagerPopupBackgroundSprite(manKey));
    const ColorConfig* colors = ColorConfig::Instance();
    // Grades count from 1 and the colour list from 0, so grade 3 takes entry 2. Grade 0 gives -1
    // and, like a grade past the end of the list, leaves the menu colours as they are.
    const int index = Tables::Managers::GetGrade(manKey) - 1;
    if (colors == nullptr || index < 0 || static_cast<size_t>(index) >= colors->gradeColor.size()) return;
    for (const auto& ref : menuImage)
        if (platform::Image* image = ref.get()) image->color(colors->gradeColor[static_cast<size_t>(index)]);
}

// Visibility and motion go together, so a hidden marker does not keep a running tween.
void UIPopManagerInfoView::SetArrow(bool shown) {
    if (platform::GameObject* marker = arrow.get()) marker->SetActive(shown);
    if (shown) {
        arrowTween.Play();
    } else {
        arrowTween.Pause();
    }
}

// Draws everything that depends on the manager's current data except the texts and stats handled
// by OnRefreshManagerLvUP(). An unknown key stops it before any of its own widgets is changed.
void UIPopManagerInfoView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    if (Model == nullptr) return;
    const UI::UIManagerData& data = Model->data;
    const std::string& manKey = data.key;
    const auto* row = Tables::Managers::Get(manKey);
    if (row == nullptr) return;  // logged by the table
    const bool owned = data.isHave();
    if (UI::Toggler* t = toggler.get()) t->SetToggle(owned);
    if (UIPopActorSpine* portrait = spineMan.get()) portrait->OnRefresh(row->spineKey());

    const std::string petKey = Tables::Managers::GetPetKey(manKey);
    const UserData::UserDataCore* user = User::data();
    // The pet's portrait needs a pet key, a pet the user has and a manager of the main world. The
    // pet button further down asks for the unlocked pet feature instead of the pet itself.
    const bool petShown = !petKey.empty() && user != nullptr && user->petInfo()->HasPet(petKey) &&
                          row->worldType() == WorldType::Main;
    if (UI::ActiveToggler* t = petSpineToggler.get()) t->SetToggle(petShown);
    if (petShown) {
        const auto* pet = Tables::Pet::Get(petKey);
        if (UIPopActorSpine* portrait = spinePet.get(); portrait != nullptr && pet != nullptr)
            portrait->OnRefresh(pet->spineKey());
    }

    if (UIPopCharacterInfoEffect* effect = Effect.get()) effect->OnRefresh(row->grade());
    SetGradeColor(manKey);
    if (UI::ActiveToggler* t = stroyToggler.get()) t->SetToggle(!row->storyGroupKey().empty());

    // Level, cards and price matter only for an owned manager; for the others just the marker is
    // switched off.
    if (owned) {
        const bool atMax = Tables::ManagerUp::IsMaxLv(data.curLv());
        UI::UIButtonPayment* payment = paymentLvUp.get();
        // The bar starts full, which is what a manager at the highest level shows, with the same
        // word in the card text and on the button.
        float bar = 1.0f;
        if (atMax) {
            if (UI::UIText* t = textExp.get()) t->SetText(StringEx::ToLang("Lo_UI_Max"));
            if (payment != nullptr) payment->OnRefresh(StringEx::ToLang("Lo_UI_Max"));
        } else {
            const int need = data.reqCount();
            // 3 cards out of 4 give 0.75. A need of 0 gives a full bar instead of a division by
            // zero.
            bar = need > 0 ? static_cast<float>(data.curCount()) / static_cast<float>(need) : 1.0f;
            if (UI::UIText* t = textExp.get()) t->SetFormat("{0}/{1}", data.curCount(), need);
            if (payment != nullptr) payment->OnRefresh(std::to_string(data.reqAssetCount()));
        }
        if (platform::Slider* slider = expSlider.get()) slider->value(bar);
        SetArrow(data.hasEnoughCard());
        // Follows the cards alone. A lack of currency is not shown here, since a click can still
        // lead to the purchase popup.
        if (UI::GrayToggler* gray = graytoggler.get()) gray->SetToggle(Logic_Manager::HasEnoughCardToLvUp(manKey));
        // The colour comes from the same fraction as the slider, so the two always agree.
        if (platform::Image* fill = fillImage.get()) fill->color(ColorConfig::Instance()->GetSliderColor(bar));
        if (UI::UIManagerSkillContainer* skills = skillContainer.get()) skills->RefreshSlots(std::string());
    } else {
        SetArrow(false);
    }
    if (UI::ActiveToggler* t = petButtonToggler.get()) t->SetToggle(IsActivePetBtn());
    if (UI::ManagerAffiliation* a = affiliation.get()) a->OnRefresh(manKey);
}

// Tells whether the button to the pet popup is shown. The user need not have the pet; the feature
// must be unlocked, and a missing UnlockManager counts as locked.
bool UIPopManagerInfoView::IsActivePetBtn() const {
    const std::string& manKey = key();
    const auto* row = Tables::Managers::Get(manKey);
    return row != nullptr && !Tables::Managers::GetPetKey(manKey).empty() && row->worldType() == WorldType::Main &&
           UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::Pet);
}

// The order of the checks decides the answer: highest level first, then cards, then currency. The
// first two end in a toast because nothing can be bought for them here; only a lack of currency
// goes on to the purchase popup.
void UIPopManagerInfoView::OnClickBtnLvUp() {
    if (Model == nullptr) return;
    const std::string manKey = key();
    if (Tables::ManagerUp::IsMaxLv(Model->data.curLv())) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_ReachMaxLv"));
        return;
    }
    if (!Logic_Manager::HasEnoughCardToLvUp(manKey)) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_WealthLack"));
        return;
    }
    if (Logic_Manager::HasEnoughAssetToLvUp(manKey)) {
        OnManagerLvUpSuccess();
        return;
    }
    OnOpenPopEasyBuy();
}

void UIPopManagerInfoView::OnOpenPopEasyBuy() {
    const std::string manKey = key();
    const CurrencyType type = Logic_Manager::GetLvUpCurrencyType(manKey);
    // The popup receives the amount Logic_EasyBuy works out for this price, not the level's price
    // itself.
    const int lack = Logic_EasyBuy::GetLackAssetPrice(type, Model->data.reqAssetCount());
    Tessary::UIStateManager::Send(
        EventName::UI::OpenUIPopPurchaseGoods,
        UIPopPurchaseGoodsParam::Create(
            type, Tessary::BigNum(lack),
            [self = platform::WeakRef<UIPopManagerInfoView>(this), manKey] {
                // The popup may have closed, or shown another manager, while the gems were spent.
                if (self && self->key() == manKey) self->OnManagerLvUpSuccess();
            },
            Contents::ManagerLvUp, EasyBuyAction::ManagerLvUp, WorldOf(manKey)));
}

void UIPopManagerInfoView::OnManagerLvUpSuccess() {
    if (Model == nullptr) return;
    const std::string manKey = key();
    UserData::UserDataCore* user = User::data();
    if (user == nullptr) return;
    // The easy-buy answer can come after the cards or the currency moved: the level is bought only while both
    // still cover it.
    if (!Logic_Manager::HasEnoughCardToLvUp(manKey) || !Logic_Manager::HasEnoughAssetToLvUp(manKey)) {
        LogEx::W(Log::UI, "manager level-up of " + manKey + " no longer paid for; nothing bought");
        // Draws the current cards and price, so the popup does not keep showing the figures from
        // before the refusal.
        OnRefresh();
        return;
    }
    // Both amounts are read while the manager is still at the old level. Asked for after LvUp(),
    // they could belong to the next step.
    const int cost = Model->data.reqAssetCount();
    const int cards = Model->data.reqCount();
    User::SubAsset(Logic_Manager::GetLvUpCostType(manKey), cost, Contents::ManagerLvUp);
    user->manInfo()->LvUp(manKey, cards);
    // The messages go out after both the payment and the new level are in the user's data, so
    // whoever reacts to them reads the finished state.
    Tessary::UIStateManager::Send("RefreshAsset");
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    Tessary::EventStateManager::Send(EventName::UI::ManagerLvUp, manKey);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("Sound_Sfx_Manager_LvUp");
    if (CondiManager::HasInstance()) CondiManager::In()->OnManagerLvUp(manKey);
    OnRefresh();
    // The two comparisons are arguments, so they are worked out before the call refreshes the stat
    // widgets. OnRefresh() above does not touch those widgets itself, so the difference is still
    // there to be seen.
    OnRefreshManagerLvUP(IsChangeStat(mainStat.get(), manKey), IsChangeStat(subStat.get(), manKey),
                         UI::UIText::Option::PlayAniOnChanged);
    if (UI::UIManagerSkillContainer* skills = skillContainer.get()) skills->OnSkillLvUpRefresh();
    UITool::Toast(StringEx::ToLang("Lo_UI_LvUP"));
    LogManager::SetDirtyProperty();
    LogManager::SendManagerLvUp(manKey);
}

// Needs an owned manager with a story group; without either the click does nothing.
void UIPopManagerInfoView::OnPlayManagerStory() {
    if (Model == nullptr || !Model->data.isHave()) return;
    const auto* row = Tables::Managers::Get(key());
    if (row == nullptr || row->storyGroupKey().empty()) return;
    UITool::ShowManagerStory(key(), nullptr, nullptr);
}

// Goes from the manager to its pet. The pet key is looked up while the model still names this
// manager, and the pet popup is requested before this one closes.
void UIPopManagerInfoView::OnBtnTransition() {
    const std::string petKey = Tables::Managers::GetPetKey(key());
    if (petKey.empty()) return;
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopPetInfo, UIPopPetInfoParam::Create(petKey));
    Tessary::UIStateManager::Send("OnManagerTabTransition");
    OnCloseSelf();
}

// Undoes the opening: the top bar highlight, the portraits, the skill slots and the price button
// are all released.
void UIPopManagerInfoView::OnExit() {
    HighlightTopBar(false);
    UIPopupViewT::OnExit();
    if (UIPopActorSpine* portrait = spineMan.get()) portrait->OnExit();
    if (UIPopActorSpine* portrait = spinePet.get()) portrait->OnExit();
    // Paused and kept, since madeArrowTween stops OnEnter() from making another.
    arrowTween.Pause();
    if (UI::UIManagerSkillContainer* skills = skillContainer.get()) skills->RecycleSlots();
    if (UI::UIButtonPayment* payment = paymentLvUp.get()) payment->OnExit();
}
