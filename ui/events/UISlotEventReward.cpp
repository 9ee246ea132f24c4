/*
 * Shows one reward and the looks that go with its progress. OnEnter only stores the reward, track
 * and tap handler; OnRefresh draws the content and the track's background, while Transition sets
 * the three togglers. The lock depends on the track and on the premium pass, which can change
 * without a state change, so OnRefreshLock can also be called alone. OnExit drops the handler and
 * the state.
 */
#include "ui/events/UISlotEventReward.h"

#include <stdexcept>

#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rules/EventPass.h"
#include "tables/RewardType.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"

namespace {

void Set(const platform::WeakRef<UI::Toggler>& toggler, bool isOn) {
    if (UI::Toggler* t = toggler.get()) t->SetToggle(isOn);
}

}  // namespace

void UISlotEventReward::OnEnter(const RewardInfo& rInfo, EventRewardType rewardType, Action onBtnBody) {
    _rInfo = rInfo;
    _rewardType = rewardType;
    _onBtnBody = std::move(onBtnBody);
}

void UISlotEventReward::OnExit() {
    _onBtnBody = nullptr;
    // A slot taken again starts from no state, so its first transition always draws.
    _state = State::None;
    UISlot::OnExit();
}

void UISlotEventReward::OnRefresh() {
    const auto* row = Tables::Reward::Get(_rInfo.key);
    if (UI::UIText* text = txtName.get()) text->text(_rInfo.GetName());
    if (UI::UIText* text = txtCount.get()) text->text(_rInfo.GetCount());
    if (platform::Image* icon = iconReward.get()) {
        UI::UISprite::Set(icon, _rInfo.GetSprite());
        if (auto* rect = dynamic_cast<platform::RectTransform*>(icon->transform())) {
            const bool pet = row != nullptr && row->rewardType() == RewardType::Pet;
            // Pet rewards get a larger icon, 180 against 140, set 15 units lower; a key with no
            // table row is sized as an ordinary reward.
            rect->sizeDelta(pet ? platform::Vector2{180.0f, 180.0f} : platform::Vector2{140.0f, 140.0f});
            rect->anchoredPosition(pet ? platform::Vector2{0.0f, -10.0f} : platform::Vector2{0.0f, 5.0f});
        }
    }
    OnRefreshType();
}

void UISlotEventReward::Transition(State state) {
    // Checked before anything is stored, so a bad value throws with the slot's state and looks
    // untouched.
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > static_cast<int>(State::Show))
        throw std::out_of_range("UISlotEventReward state " + std::to_string(static_cast<int>(state)));
    if (_state == state) return;
    _state = state;
    // Each change starts from the same base: unlocked, grey toggler on, done off. A premium reward
    // moved to Complete without the pass ends with done on, grey on and unlock off; UnComplete
    // turns grey off.
    Set(unlockToggler, true);
    Set(grayToggler, true);
    Set(doneToggler, false);
    switch (state) {
        case State::None:
        case State::Received:
        case State::Show:
            return;
        case State::UnComplete:
            Set(grayToggler, false);
            OnRefreshLock();
            return;
        case State::Complete:
            Set(doneToggler, true);
            OnRefreshLock();
            return;
    }
}

void UISlotEventReward::OnRefreshLock() { Set(unlockToggler, IsUnlocked()); }

void UISlotEventReward::OnBtnBody() {
    if (_onBtnBody) _onBtnBody();
}

void UISlotEventReward::OnRefreshType() {
    const auto index = static_cast<std::size_t>(_rewardType);
    if (index >= bgs.size()) return;
    platform::Sprite* sprite = platform::SpriteManifest::LoadSprite(bgs[index]);
    if (platform::Image* image = bg.get()) image->sprite(sprite);
    for (const auto& shade : bgShades)
        if (platform::Image* image = shade.get()) image->sprite(sprite);
}

bool UISlotEventReward::IsUnlocked() const {
    return _rewardType == EventRewardType::Normal || Logic::EventPass::HasPass();
}
