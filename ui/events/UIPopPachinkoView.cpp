/*
 * Runs the pachinko screen: it dresses the popup for the current event world, forwards button
 * presses to the game as events, and plays the results the state passes back. The reward boxes are
 * kept in slot order, so a landed ball's slot number picks the box to animate and the place for
 * its effect. Spawned effects are remembered until Leave hands them back. The automatic-drop
 * choice is kept in the local settings, not in the view, so it carries over to the next opening.
 */
#include "ui/events/UIPopPachinkoView.h"

#include <optional>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/Pachinko.h"
#include "ui/events/IPachinkoRewardBox.h"
#include "ui/events/PachinkoSprites.h"
#include "ui/events/UIPachinkoRewardEffect.h"
#include "ui/tabs/UISubQuestHandler.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Asset.h"
#include "kinds/AssetKind.h"
#include "userdata/LocalDataSetting.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

// Empty without user data or a world, as well as when the world itself reports no event type.
std::optional<WorldType> CurEventWorldType() {
    UserData::UserDataCore* core = User::data();
    const auto world = core != nullptr ? core->world() : nullptr;
    return world ? world->GetCurEventWorldType() : std::nullopt;
}

// Missing user data counts as zero balls, so the hint then shows the lack-of-marbles text.
int BallsHeld() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr && core->asset() ? core->asset()->Get(AssetKind::PachinkoBall) : 0;
}

}  // namespace

void UIPopPachinkoView::OnEnter(UIPopPachinkoModel* model) {
    UIPopupViewT::OnEnter(model);
    if (const std::optional<WorldType> type = CurEventWorldType()) {
        // Types count from 1, so type 3 gives index 2. A type of 0 gives -1, and that or a type
        // past the list leaves the banner as built.
        const int idx = static_cast<int>(*type) - 1;
        if (idx >= 0 && idx < static_cast<int>(bgSprites.size())) {
            PachinkoSprites::Show(imgBg.get(), bgSprites[static_cast<size_t>(idx)]);
        }
    }
    OnEnterRewardBox();
    if (UISubQuestHandler* quests = subQuest.get()) {
        UserData::UserDataCore* core = User::data();
        const auto world = core != nullptr ? core->world() : nullptr;
        // Without a world the handler is entered with an empty event key.
        quests->OnEnter(world ? world->GetCurEventWorldKey() : std::string());
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_PACHINKO);
        sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_PACHINKO);
        sound->PlayBgm(BGM);
    }
    if (UI::Toggler* t = toggler.get()) t->SetToggle(LocalDataSetting::pachinkoAuto());
    ShowReservationExit(false);
    ChangeTouchText();
}

// Finds each box's reward component, then hands out the event world's normal reward keys from the
// first box on.
void UIPopPachinkoView::OnEnterRewardBox() {
    rewardBoxs.clear();
    for (const auto& ref : rewardBoxTr) {
        platform::GameObject* box = ref.get();
        IPachinkoRewardBox* reward = nullptr;
        if (box != nullptr) {
            // The lookup goes through all components because the fixed boxes and the strip use
            // different classes; the first that implements the interface wins.
            for (platform::Component* c : box->GetComponents<platform::Component>()) {
                if ((reward = dynamic_cast<IPachinkoRewardBox*>(c)) != nullptr) break;
            }
        }
        // Null is stored too: skipping a box would shift every later one to the wrong slot.
        rewardBoxs.push_back(reward);
    }
    const std::optional<WorldType> type = CurEventWorldType();
    if (!type) return;
    const std::vector<std::string>& keys = Tables::Pachinko::GetNormalRewardKeys(*type);
    size_t i = 0;
    for (; i < keys.size() && i < rewardBoxs.size(); ++i) {
        if (rewardBoxs[i] != nullptr) rewardBoxs[i]->OnRefresh(keys[i]);
    }
    // The first box past the keys is entered without one. With 4 keys and 5 boxes, i stops at 4,
    // the strip; with 5 keys, i is 5 and no box is entered this way.
    if (i < rewardBoxs.size() && rewardBoxs[i] != nullptr) rewardBoxs[i]->OnEnter();
}

// Called by the state before its base exit and again from OnExit, so it must stay harmless to
// repeat. Clearing the list keeps an effect from being exited twice.
void UIPopPachinkoView::Leave() {
    if (UISubQuestHandler* quests = subQuest.get()) quests->OnExit();
    for (const auto& ref : effects) {
        if (UIPachinkoRewardEffect* effect = ref.get()) effect->OnExit();
    }
    effects.clear();
}

void UIPopPachinkoView::OnExit() {
    Leave();
    // The event world puts its own music back when no game plays.
    Tessary::GameStateManager::Send(EventName::Sound::OnClosePachinko);
    UIPopupViewT::OnExit();
}

void UIPopPachinkoView::OnClose() { Tessary::UIStateManager::Send(EventName::ClearPopup); }

void UIPopPachinkoView::OnClickDropBall() { Tessary::GameStateManager::Send(EventName::Event::OnClickDropBall); }

void UIPopPachinkoView::OnClickToggleDropTypeState() {
    // The saved setting, not the toggler, is what gets flipped. It is stored before the event goes
    // out, so a listener that reads it sees the new value.
    const bool on = !LocalDataSetting::pachinkoAuto();
    LocalDataSetting::pachinkoAuto(on);
    if (UI::Toggler* t = toggler.get()) t->SetToggle(on);
    Tessary::GameStateManager::Send(EventName::Event::ToggleDropType);
}

// Asks for an exit without closing: the popup stays until the state receives the close event.
void UIPopPachinkoView::OnReservationExit() {
    ShowReservationExit(true);
    Tessary::GameStateManager::Send(EventName::Event::OnReservationClose);
}

void UIPopPachinkoView::OnClickCancelClose() {
    Tessary::GameStateManager::Send(EventName::Event::OnClickCancelClose);
    ShowReservationExit(false);
}

void UIPopPachinkoView::ClosePachinko() { OnClose(); }

void UIPopPachinkoView::ShowReservationExit(bool on) {
    if (platform::GameObject* go = reservationExit.get()) go->SetActive(on);
}

void UIPopPachinkoView::OnPachinkoRewardEffect(int slotIdx, int ballTypeRatio, const std::string& pachinkoKey) {
    // A slot outside the boxes, or one without a reward component, is dropped here before any
    // animation, effect or sound.
    if (slotIdx < 0 || slotIdx >= static_cast<int>(rewardBoxs.size())) return;
    IPachinkoRewardBox* box = rewardBoxs[static_cast<size_t>(slotIdx)];
    if (box == nullptr) return;
    box->PlayAnim();
    auto* effect =
        PoolManager::Spawn<UIPachinkoRewardEffect>(UIPachinkoRewardEffect::NAME, PoolName::UI, box->GetEffectHolder());
    // The pool may give nothing; the box still animates and the goal sound still plays.
    if (effect != nullptr) {
        effects.emplace_back(effect);
        effect->OnEnter(pachinkoKey, ballTypeRatio);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SOUND_GOAL);
}

void UIPopPachinkoView::ChangeTouchText() {
    if (platform::Label* text = textGetTouch.get()) {
        // One ball is enough for the touch text; the lack text needs a count below 1.
        text->text(StringEx::ToLang(BallsHeld() < 1 ? "Lo_Toast_MarbleLack" : "Lo_Pachinko_Touch"));
    }
}

void UIPopPachinkoView::OnActivateTouchText(bool flag) {
    // The text is refreshed even when the hint is being hidden, so it follows the current ball
    // count.
    ChangeTouchText();
    if (platform::GameObject* go = imgGetTouch.get()) go->SetActive(flag);
}

void UIPopPachinkoView::RefreshQuestProgress(const std::string& questKey) {
    if (UISubQuestHandler* quests = subQuest.get()) quests->RefreshQuestProgress(questKey);
}

void UIPopPachinkoView::OnCompleteQuest(const std::string& questKey) {
    if (UISubQuestHandler* quests = subQuest.get()) quests->ChangeSubQuestSlot(questKey);
}
