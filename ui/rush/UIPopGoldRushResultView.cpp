/*
 * Shows a finished battle and pays its hammers once. OnEnter notes the stored best level before a
 * payment can change it, then starts the clip, whose events bring up the best mark and start the
 * count. The count is display only: the payment takes the full total from the parameter, however
 * far the number has run. The button and the sleep handler both go through Pay, where _paid lets
 * only the first of them through.
 */
#include "ui/rush/UIPopGoldRushResultView.h"

#include <algorithm>
#include <any>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/AppManager.h"
#include "flow/FlowNeighbours.h"
#include "flow/IPlayerState.h"
#include "flow/SoundManager.h"
#include "kinds/Contents.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "rules/IRewardFlyIn.h"
#include "rules/RewardBox.h"
#include "rules/RewardNeighbours.h"
#include "services/LogManager.h"
#include "ui/text/UIText.h"
#include "userdata/RushInfo.h"
#include "userdata/RushType.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/AnimationPlayer.h"
#include "world/GoldRush.h"

namespace {

UserData::RushInfo* RushRecord() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->rushInfo().get() : nullptr;
}

int StoredBest() {
    const UserData::RushInfo* rush = RushRecord();
    return rush != nullptr ? rush->GetHightLv(RushType::GoldRush) : 0;
}

void Write(const platform::WeakRef<UI::UIText>& text, const std::string& value) {
    if (UI::UIText* t = text.get()) t->SetText(value);
}

}  // namespace

// The clip's events are matched by these strings, so renaming one here but not in the clip would
// cut off its step.
void UIPopGoldRushResultView::RegisterMessages() {
    platform::MessageRegistry::Register<UIPopGoldRushResultView>(
        "OnActivateBest", [](UIPopGoldRushResultView& view, const std::any&) { view.OnActivateBest(); });
    platform::MessageRegistry::Register<UIPopGoldRushResultView>(
        "OnCountingHammer", [](UIPopGoldRushResultView& view, const std::any&) { view.OnCountingHammer(); });
}

void UIPopGoldRushResultView::OnEnter(UIPopGoldRushResultModel* model) {
    UIPopupViewT::OnEnter(model);
    // Kept as a copy, because Pay may overwrite the stored level while the popup still shows and
    // compares the old one.
    _bestBefore = StoredBest();
    _paid = false;
    _received = false;
    // Hidden until the clip's event decides on it in OnActivateBest.
    if (platform::GameObject* best = imgBest.get()) best->SetActive(false);
    LogManager::Send_GoldRushEnd(curLv());
    OnRefresh();
    PlayAtBuilding(SOUND_END);
    // The handler is bound to this view, so OnExit has to remove it with the same method and
    // object.
    AppManager::AddSleepInHandler(AppManager::SleepHandler::Of<&UIPopGoldRushResultView::OnSleepIn>(this));
    // Started last, as the clip's events use what is set above.
    if (AnimationPlayer* player = anim.get()) player->OnPlay(nullptr);
}

void UIPopGoldRushResultView::OnExit() {
    Tessary::UIStateManager::Send(EventName::UI::OnRefreshQuickButtons);
    AppManager::RemoveSleepInHandler(AppManager::SleepHandler::Of<&UIPopGoldRushResultView::OnSleepIn>(this));
    if (count.IsRunning()) StopCoroutine(count);
    if (AnimationPlayer* player = anim.get()) player->OnStop();
    UIPopupViewT::OnExit();
}

void UIPopGoldRushResultView::OnRefresh() {
    Write(txtHight, std::to_string(_bestBefore));
    Write(txtCur, std::to_string(curLv()));
    // The count has not begun here. With no hammers this 0 stays, since OnCountingHammer then
    // returns early.
    Write(txtHammer, StringEx::ToX(0));
}

void UIPopGoldRushResultView::OnActivateBest() {
    PlayAtBuilding(SOUND_BEST);
    // A tie counts: with a best of 12, reaching 12 shows the mark and reaching 11 does not.
    if (platform::GameObject* best = imgBest.get()) best->SetActive(curLv() >= _bestBefore);
}

void UIPopGoldRushResultView::OnCountingHammer() {
    const int total = goldHammer();
    // Also keeps 0 out of Counting, which divides by the total.
    if (total <= 0) return;
    // A repeated event starts the count over, so two routines do not write to the same text.
    if (count.IsRunning()) StopCoroutine(count);
    count = StartCoroutine(Counting(platform::WeakRef<UIPopGoldRushResultView>(this), total));
}

platform::Routine UIPopGoldRushResultView::Counting(platform::WeakRef<UIPopGoldRushResultView> self, int total) {
    // Each number stands for 0.5 / total s of game time; a frame longer than that shows the number reached, so a
    // large count still ends in half a second.
    const float step = COUNT_SEC / static_cast<float>(total);
    float elapsed = 0.0f;
    int shown = 0;
    for (;;) {
        // With 10 hammers a step is 0.05 s: the first pass shows 1 at once, and at 0.12 s the
        // result is 2 + 1 = 3. The min keeps a late frame from running past the total.
        const int reached = std::min(total, static_cast<int>(elapsed / step) + 1);
        // The view can go away while the routine waits for the next frame, so the reference is
        // tested on each pass before it is used.
        if (!self) co_return;
        if (reached != shown) {
            shown = reached;
            Write(self->txtHammer, StringEx::ToX(shown));
        }
        if (shown >= total) co_return;
        co_yield nullptr;
        elapsed += platform::Time::deltaTime();
    }
}

void UIPopGoldRushResultView::OnBtnClick() {
    if (_received) return;
    // Kept apart from _paid: after a payment made on going to the background, the button must
    // still fly the hammers and close the popup, while Pay does nothing more.
    _received = true;
    Pay();
    const platform::Transform* from = hammerTr.get();
    if (IRewardFlyIn* flyIn = RewardNeighbours::flyIn())
        flyIn->Play(from != nullptr ? from->position() : transform()->position(), REWARD_KEY, goldHammer());
    Tessary::EventStateManager::Send(EventName::Rush::OnRefreshGoldRush);
    OnCloseSelf();
}

void UIPopGoldRushResultView::Pay() {
    if (_paid) return;
    // Set before the reward goes out, so a call that arrives during the payment cannot pay again.
    _paid = true;
    RewardBox box;
    box.Add(REWARD_KEY, Tessary::BigNum(goldHammer()));
    box.ToUserData(Contents::GoldRush);
    // The level is stored along with the hammers, under the same flag; one below the old best
    // leaves the record alone.
    if (UserData::RushInfo* rush = RushRecord(); rush != nullptr && curLv() >= _bestBefore)
        rush->SetHightLv(RushType::GoldRush, curLv());
}

void UIPopGoldRushResultView::OnSleepIn(const SleepRec&) {
    // After the button's payment this does nothing, not even the save.
    if (_paid) return;
    Pay();
    // The game may not come back: what was paid goes to disk now.
    if (IPlayerState* player = FlowNeighbours::playerState()) player->Save();
}

int UIPopGoldRushResultView::curLv() const {
    const UIPopGoldRushResultParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->curLv : 0;
}

int UIPopGoldRushResultView::goldHammer() const {
    const UIPopGoldRushResultParam* param = Model != nullptr ? Model->Param() : nullptr;
    // A negative total reads as 0, so the payment cannot take hammers away.
    return param != nullptr ? std::max(0, param->goldHammer) : 0;
}

void UIPopGoldRushResultView::PlayAtBuilding(const char* key) {
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return;
    // Heard from the building when the scene has one, otherwise played without a position.
    if (const GoldRush* building = platform::Object::FindObjectOfType<GoldRush>()) {
        (void)sound->PlaySfx(key, building->transform()->position(), false);
    } else {
        sound->PlaySfx(key);
    }
}
