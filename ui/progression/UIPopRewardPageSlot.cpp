/*
 * Draws the single large reward of the reward page and tells the page when it may go on. OnRefresh
 * chooses between the plain icon and the card, keeps the reward and its new flag, and triggers
 * Appear or, for a pet already owned, Exchange. The animation's events then drive the rest:
 * OnShowRewardBurst reports the appearance as finished, at once or after a character story, and
 * the exchange events turn a duplicate pet into coins. OnCompleteDisappear hands control back to
 * the owner, which can refresh the slot with the next reward.
 */
#include "ui/progression/UIPopRewardPageSlot.h"

#include <algorithm>
#include <any>

#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "rules/RewardBox.h"
#include "tables/Define.h"
#include "tables/TableManagersData.h"
#include "tables/TablePetData.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesPet.h"
#include "ui/RewardObjectManager.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/progression/RewardCardLook.h"
#include "ui/progression/UIPopOpenRewardResultParam.h"
#include "ui/text/UIText.h"

namespace {

// A reference that is unset or whose object is gone is passed over, so a layout may lack some of
// these objects.
void Show(const platform::WeakRef<platform::GameObject>& object, bool on) {
    if (platform::GameObject* o = object.get()) o->SetActive(on);
}

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void UIPopRewardPageSlot::RegisterMessages() {
    using platform::MessageRegistry;
    MessageRegistry::Register<UIPopRewardPageSlot>("OnShowRewardBurst", [](UIPopRewardPageSlot& s, const std::any&) { s.OnShowRewardBurst(); });
    MessageRegistry::Register<UIPopRewardPageSlot>("OnExchangeImg", [](UIPopRewardPageSlot& s, const std::any&) { s.OnExchangeImg(); });
    MessageRegistry::Register<UIPopRewardPageSlot>("OnExchangeText", [](UIPopRewardPageSlot& s, const std::any&) { s.OnExchangeText(); });
    MessageRegistry::Register<UIPopRewardPageSlot>("OnCompleteDisappear", [](UIPopRewardPageSlot& s, const std::any&) { s.OnCompleteDisappear(); });
}

void UIPopRewardPageSlot::OnEnter(Action onCompleteDisappear, Action onCompleteAppearAnim, StoryAction onPlayManStory) {
    _onCompleteDisappear = std::move(onCompleteDisappear);
    _onCompleteAppearAnim = std::move(onCompleteAppearAnim);
    _onPlayManStory = std::move(onPlayManStory);
}

void UIPopRewardPageSlot::OnExit() {
    // With the callbacks emptied, a late animation event or a story that closes after the exit no
    // longer reaches the page.
    _onCompleteDisappear = nullptr;
    _onCompleteAppearAnim = nullptr;
    _onPlayManStory = nullptr;
}

bool UIPopRewardPageSlot::OnRefresh(const RewardInfo& rInfo, const RewardBox& rb) {
    const RewardType type = RewardCardLook::TypeOf(rInfo.key);
    const std::string target = RewardCardLook::TargetOf(rInfo.key);
    switch (type) {
        case RewardType::Gacha:
        case RewardType::Bigset:
        case RewardType::Asset:
        case RewardType::ETC:
            _isNew = false;
            Show(objAsset, true);
            Show(objCard, false);
            UI::UISprite::Set(iconReward.get(), rInfo.GetSprite());
            break;
        case RewardType::Manager:
        case RewardType::Pet: {
            _isNew = Holds(rb.newCards, target);
            // A duplicate pet has both objects on: the card shows first, and the coin icon is
            // ready for when OnExchangeText hides the card. A new pet has objAsset off, objCard
            // and imgNew on, and plays Appear.
            Show(objAsset, type == RewardType::Pet && !_isNew);
            Show(objCard, true);
            Show(imgNew, _isNew);
            if (type == RewardType::Pet && !_isNew) {
                // The amount is zero because this reward is built just to look up the coin's
                // sprite.
                UI::UISprite::Set(iconReward.get(),
                              RewardInfo::New(UIPopOpenRewardResultParam::PET_COIN_REWARD, Tessary::BigNum()).GetSprite());
            }
            const RewardCardLook look = RewardCardLook::Of(type, target);
            UI::UISprite::Set(frame.get(), look.frame);
            UI::UISprite::Set(imgInner.get(), look.innerFrame);
            UI::UISprite::Set(typeImage.get(), look.typeIcon);
            UI::UISprite::Set(imgCard.get(), look.portrait);
            if (platform::Image* glow = imgGlow.get()) glow->color(look.glow);
            break;
        }
        default:
            LogEx::W(Log::UI, "The reward page cannot draw " + rInfo.key + " (" + Tessary::EnumToString(type) + "); skipped");
            // Returning here leaves _rInfo as it was and starts no animation, so no event would
            // come to move the page on; the caller has to pass to the next reward itself.
            return false;
    }
    _rInfo = rInfo;
    if (UI::UIText* name = txtRewardName.get()) name->SetText(rInfo.GetName());
    if (UI::UIText* amount = txtRewardAmount.get()) amount->SetText(rInfo.ToAmount());
    // Triggered last, once the pictures, the texts and _rInfo that the animation's events rely on
    // are in place.
    OnPlay(type == RewardType::Pet && !_isNew ? State::Exchange : State::Appear);
    return true;
}

void UIPopRewardPageSlot::OnPlay(State state) {
    // Indexed by the value of State, so the order must follow the enum: Exchange is 2 and picks
    // the third name.
    static constexpr const char* NAMES[] = {"Appear", "Disappear", "Exchange"};
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(NAMES[static_cast<int>(state)]);
}

void UIPopRewardPageSlot::AppearFinished() const {
    if (_onCompleteAppearAnim) {
        // A copy is run because the callback may end in OnExit, which empties the member.
        const Action run = _onCompleteAppearAnim;
        run();
    }
}

void UIPopRewardPageSlot::OnShowRewardBurst() {
    if (SoundManager* sound = SoundManager::IsValid() ? SoundManager::Instance() : nullptr) sound->PlayRewardSfx(_rInfo.key);
    const RewardType type = RewardCardLook::TypeOf(_rInfo.key);
    if (IsRewardTypeCard(type)) {
        const std::string target = RewardCardLook::TargetOf(_rInfo.key);
        // A card already owned has no story to tell: it neither reports a story nor bursts, and
        // the page may go on at once.
        if (!_isNew) {
            AppearFinished();
            return;
        }
        // Told before the story opens, so the page can take the card off its list of new cards.
        if (_onPlayManStory) _onPlayManStory(target);
        // A card that has no story to tell goes on at once, or the page would wait for a story that never comes.
        if (!Tables::Managers::datas().ContainsKey(target) && !Tables::Pet::datas().ContainsKey(target)) {
            AppearFinished();
            return;
        }
        const platform::WeakRef<UIPopRewardPageSlot> self(this);
        // The appearance counts as finished when the story calls back, which keeps taps on the
        // page from advancing until then.
        UITool::ShowCharacterStory(target, nullptr, [self] {
            if (const UIPopRewardPageSlot* slot = self.get()) slot->AppearFinished();
        });
        return;
    }
    if (Tessary::RewardObjectManager* manager = Tessary::RewardObjectManager::In()) {
        // Without an icon there is no point to burst from; the burst is dropped, but the page is
        // still released below.
        if (const platform::Image* icon = iconReward.get()) manager->Burst(icon->transform()->position(), _rInfo, 10, 0.005f);
    }
    AppearFinished();
}

void UIPopRewardPageSlot::OnExchangeImg() {
    UI::UISprite::Set(iconReward.get(), RewardInfo::New(UIPopOpenRewardResultParam::PET_COIN_REWARD, Tessary::BigNum()).GetSprite());
}

void UIPopRewardPageSlot::OnExchangeText() {
    if (UI::UIText* name = txtRewardName.get())
        name->SetText(RewardInfo::New(UIPopOpenRewardResultParam::PET_COIN_REWARD, Tessary::BigNum()).GetName());
    // The amount is the fixed exchange rate from the Define table, not the amount of the reward
    // that was granted.
    if (UI::UIText* amount = txtRewardAmount.get())
        amount->SetText(StringEx::ToX(Tables::Define::GetWhole("PETCOIN_DUPLICATION_EXCHANGE")));
    // Uncovers the coin icon that OnRefresh had already switched on behind the card.
    Show(objCard, false);
}

void UIPopRewardPageSlot::OnCompleteDisappear() {
    if (_onCompleteDisappear) {
        // Copied for the same reason as in AppearFinished: showing the next reward may instead
        // finish the page and clear this callback.
        const Action run = _onCompleteDisappear;
        run();
    }
}
