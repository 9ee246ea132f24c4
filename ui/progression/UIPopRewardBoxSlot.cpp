/*
 * Draws one reward of an opened box on its tile and reports back as the tile's animation advances.
 * The owner passes its callbacks and the box to OnEnter, draws with OnRefresh and starts an
 * animation with OnPlay. Animation events then come back through the names registered here and run
 * the stored callbacks. A tap goes through OnClickNextReward, which may put a character story
 * before the appear completion. The reward kept by OnRefresh is what the tap and the burst work
 * on, so the refresh has to come first.
 */
#include "ui/progression/UIPopRewardBoxSlot.h"

#include <algorithm>
#include <any>

#include "Tessary/BigNum/BigNumEx.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "tables/TableManagersData.h"
#include "tables/generated/TablesManagers.h"
#include "ui/RewardObjectManager.h"
#include "ui/UITool.h"
#include "ui/progression/RewardCardLook.h"
#include "ui/progression/UIRewardSlot.h"
#include "ui/text/UIText.h"

void UIPopRewardBoxSlot::RegisterMessages() {
    using platform::MessageRegistry;
    // The handlers are found by these strings, so renaming one means renaming the event in the
    // animation too. The event's payload is ignored.
    MessageRegistry::Register<UIPopRewardBoxSlot>("OnShowRewardBurst", [](UIPopRewardBoxSlot& s, const std::any&) { s.OnShowRewardBurst(); });
    MessageRegistry::Register<UIPopRewardBoxSlot>("OnCompleteAppearAnim", [](UIPopRewardBoxSlot& s, const std::any&) { s.OnCompleteAppearAnim(); });
    MessageRegistry::Register<UIPopRewardBoxSlot>("OnCompleteAppear", [](UIPopRewardBoxSlot& s, const std::any&) { s.OnCompleteAppear(); });
    MessageRegistry::Register<UIPopRewardBoxSlot>("OnCompleteDisappear", [](UIPopRewardBoxSlot& s, const std::any&) { s.OnCompleteDisappear(); });
}

void UIPopRewardBoxSlot::Run(const Action& action) {
    if (action) {
        // Runs a copy, because the callback may lead to OnExit or OnEnter, which overwrite the
        // very member that action refers to while it is still executing.
        const Action run = action;
        run();
    }
}

void UIPopRewardBoxSlot::OnEnter(Action onCompleteAppearAnim, Action onCompleteAppear, Action onCompleteDisappear,
                                 StoryAction onPlayStory, const RewardBox& rb) {
    _onCompleteAppearAnim = std::move(onCompleteAppearAnim);
    _onCompleteAppear = std::move(onCompleteAppear);
    _onCompleteDisappear = std::move(onCompleteDisappear);
    _onPlayStory = std::move(onPlayStory);
    _rb.Copy(rb);
}

void UIPopRewardBoxSlot::OnExit() {
    // An animation event that arrives after this finds empty completions, which Run skips.
    _onCompleteAppearAnim = nullptr;
    _onCompleteAppear = nullptr;
    _onCompleteDisappear = nullptr;
}

void UIPopRewardBoxSlot::OnRefresh(const RewardInfo& rInfo) {
    _rInfo = rInfo;
    if (UI::UIText* name = txtRewardName.get()) name->SetText(rInfo.GetName());
    if (UI::UIText* amount = txtRewardAmount.get()) amount->SetText(Tessary::BigNumEx::ToX(rInfo.amount));
    if (UIRewardSlot* tile = slot.get()) {
        const std::string target = RewardCardLook::TargetOf(rInfo.key);
        tile->OnEnter(rInfo.key, nullptr);
        // The tile is marked new when the reward's target is among the box's newCards, which is
        // why OnEnter has to store the box before a refresh.
        tile->Refresh(rInfo, std::find(_rb.newCards.begin(), _rb.newCards.end(), target) != _rb.newCards.end(), false);
    }
}

void UIPopRewardBoxSlot::OnPlay(State state) {
    // Indexed by the value of State, so the order must follow the enum: Disappear is 1 and picks
    // the second name.
    static constexpr const char* NAMES[] = {"Appear", "Disappear", "Last"};
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(NAMES[static_cast<int>(state)]);
}

void UIPopRewardBoxSlot::OnClickNextReward() {
    if (RewardCardLook::TypeOf(_rInfo.key) != RewardType::Manager) {
        OnCompleteAppear();
        return;
    }
    const std::string target = RewardCardLook::TargetOf(_rInfo.key);
    // The owner hears of a manager here even when no story follows, since the checks for a story
    // row and a new card come later.
    if (_onPlayStory) _onPlayStory(target);
    const auto* row = Tables::Managers::datas().ContainsKey(target) ? Tables::Managers::Get(target) : nullptr;
    const bool isNew = std::find(_rb.newCards.begin(), _rb.newCards.end(), target) != _rb.newCards.end();
    if (row == nullptr || row->storyGroupKey().empty() || !isNew) {
        OnCompleteAppear();
        return;
    }
    // The story can outlast this slot, so its closing callback holds a weak reference and does
    // nothing once the slot is gone.
    const platform::WeakRef<UIPopRewardBoxSlot> self(this);
    UITool::ShowCharacterStory(target, nullptr, [self] {
        if (UIPopRewardBoxSlot* s = self.get()) s->OnCompleteAppear();
    });
}

void UIPopRewardBoxSlot::OnShowRewardBurst() {
    // Managers get no burst of objects, but their completion and sound still run below.
    if (RewardCardLook::TypeOf(_rInfo.key) != RewardType::Manager) {
        if (Tessary::RewardObjectManager* manager = Tessary::RewardObjectManager::In()) {
            const UIRewardSlot* tile = slot.get();
            manager->Burst(tile != nullptr ? tile->transform()->position() : transform()->position(), _rInfo, 10, 0.005f);
        }
    }
    Run(_onCompleteAppearAnim);
    if (SoundManager* sound = SoundManager::IsValid() ? SoundManager::Instance() : nullptr) sound->PlayRewardSfx(_rInfo.key);
}

void UIPopRewardBoxSlot::OnCompleteAppearAnim() { Run(_onCompleteAppearAnim); }
void UIPopRewardBoxSlot::OnCompleteAppear() { Run(_onCompleteAppear); }
void UIPopRewardBoxSlot::OnCompleteDisappear() { Run(_onCompleteDisappear); }
