/*
 * Runs one quest slot as a small state machine over the quest's stored progress. OnEnter binds a
 * key and goes through Transition to OnRefresh, which redraws the slot and then acts by state. A
 * progress refresh starts a tween on the bar, and CompleteProgressing settles the slot when the
 * tween ends. OnExit clears the slot and hands it back to the pool, so OnEnter must bind it again
 * before reuse.
 */
#include "ui/tabs/UISubQuest.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "kinds/CondiCategory.h"
#include "platform/render/Animator.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Slider.h"
#include "tables/Quest.h"
#include "tables/Reward.h"
#include "tables/TableQuestData.h"
#include "tables/TableWorldInfoData.h"
#include "tables/World.h"
#include "tables/WorldInfo.h"
#include "ui/UISprite.h"
#include "ui/progression/UIPopQuestInfoParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Quest.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// An empty key, as a recycled slot has, gives no quest; callers then treat the slot as incomplete
// with an empty bar.
std::shared_ptr<UserData::Quest> Entry(const std::string& key) {
    UserData::UserDataCore* core = User::data();
    return core != nullptr && !key.empty() ? core->quests()->Get(key) : nullptr;
}

// Cuts the fraction instead of rounding, so 9.9 of 10 reads as 9 and does not look finished.
std::string Whole(const Tessary::BigNum& value) {
    return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(value))));
}

}  // namespace

bool UISubQuest::IsComplete() const {
    const std::shared_ptr<UserData::Quest> quest = Entry(key);
    return quest != nullptr && quest->progress >= quest->require;
}

// 30 of 120 gives 0.25 and 150 of 120 gives 1. A ratio that is not finite as a double also reads
// as full.
float UISubQuest::Fill() const {
    const std::shared_ptr<UserData::Quest> quest = Entry(key);
    if (quest == nullptr) return 0.0f;
    if (static_cast<double>(quest->require) <= 0.0) return 1.0f;
    const double ratio = static_cast<double>(quest->progress / quest->require);
    return std::isfinite(ratio) ? static_cast<float>(std::clamp(ratio, 0.0, 1.0)) : 1.0f;
}

void UISubQuest::StopShine() {
    if (platform::ShineEffect* shine = shiny.get()) {
        shine->Stop();
        shine->Reset();
    }
}

void UISubQuest::ShowCompleteSprite() {
    // A layout without a completion sprite keeps the world's slot frame.
    if (spComplete != nullptr) UI::UISprite::Set(imgSlot.get(), spComplete);
}

void UISubQuest::SetMarker(bool isOn) {
    if (UI::ActiveToggler* marker = toggler.get()) marker->SetToggle(isOn);
}

void UISubQuest::FireTrigger(const char* name) {
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(name);
}

void UISubQuest::OnEnter(const std::string& questKey, State newState) {
    key = questKey;
    // A reused slot may still shine and show the last quest's bar, so both are reset before the
    // new state is drawn.
    StopShine();
    if (platform::Slider* bar = slider.get()) bar->value(0.0f);
    Transition(newState);
}

void UISubQuest::Transition(State newState) {
    // Asking for the state already held draws nothing; a caller that needs a redraw anyway calls
    // OnRefresh directly.
    if (newState == state) return;
    state = newState;
    OnRefresh(newState);
}

void UISubQuest::Refresh() {
    const Tessary::Table::TableQuestData* row = Tables::Quest::Get(key);
    const std::shared_ptr<UserData::Quest> quest = Entry(key);
    // Without a table row or a quest record the previous texts and icons stay.
    if (row == nullptr || quest == nullptr) return;
    // This puts the world's frame back on each redraw, so the completion sprite has to be set
    // after Refresh.
    if (const auto* info = Tables::WorldInfo::Get(Tables::World::GetWorldType(row->worldKey())))
        UI::UISprite::Set(imgSlot.get(), Tables::Quest::GetSlotSprite(info->subQuestSprite()));
    UI::UISprite::Set(imgRewardIcon.get(), Tables::Reward::GetSprite(row->rewardKey()));
    UI::UISprite::Set(imgQuestIcon.get(), Tables::Quest::GetQuestIcon(key));
    std::string progress;
    std::string require;
    // Bigset quests use BigNum's own truncated text, the others plain whole numbers.
    if (row->condiCategory() == CondiCategory::Bigset) {
        Tessary::BigNum p = quest->progress;
        Tessary::BigNum r = quest->require;
        progress = p.ToStringTruncate();
        require = r.ToStringTruncate();
    } else {
        progress = Whole(quest->progress);
        require = Whole(quest->require);
    }
    if (UI::UIText* count = txtQuestCount.get()) count->SetText(Tessary::StringFormat::Format("{0} / {1}", progress, require));
    if (UI::UIText* info = txtQuestInfo.get())
        info->SetText(Tessary::StringFormat::Format(StringEx::ToLang(row->localizeKey()), require));
}

void UISubQuest::OnRefresh(State newState) {
    Refresh();
    switch (newState) {
        case State::Appear:
        case State::Complete:
            SetMarker(false);
            // Reads the field, not the argument, so callers must set state before they call
            // OnRefresh with Appear or Complete.
            FireTrigger(state == State::Appear ? "Appear" : "Complete");
            break;
        case State::Progressing:
            OnProgressing();
            break;
        // Settles at once from the stored progress: the state becomes Complete or Progressing,
        // with no tween and no animator trigger.
        case State::Non: {
            const bool complete = IsComplete();
            if (complete) {
                state = State::Complete;
                if (platform::ShineEffect* shine = shiny.get()) shine->Play();
                ShowCompleteSprite();
            } else {
                if (platform::Slider* bar = slider.get()) bar->value(Fill());
                state = State::Progressing;
                StopShine();
            }
            SetMarker(complete);
            break;
        }
        case State::Recycleing:
            break;
        default:
            throw std::out_of_range("state");
    }
}

void UISubQuest::OnProgressing() {
    platform::Slider* bar = slider.get();
    if (bar == nullptr) {
        // Without a bar there is nothing to animate, so the slot settles immediately.
        CompleteProgressing();
        return;
    }
    // Stops an earlier tween on this bar, so that two do not write to it at once. The new one
    // starts from the value the bar shows now.
    platform::TweenRegistry::Kill(bar);
    // The callbacks run later, so they hold weak references and do nothing once the bar or the
    // slot is gone.
    const platform::WeakRef<platform::Slider> target = slider;
    const platform::WeakRef<UISubQuest> self(this);
    platform::TweenRegistry::To<float>(
        [target] { return target.get() != nullptr ? target.get()->value() : 0.0f; },
        [target](float v) {
            if (platform::Slider* s = target.get()) s->value(v);
        },
        Fill(), PROGRESS_TIME)
        .SetTarget(bar)
        .OnComplete([self] {
            if (UISubQuest* slot = self.get()) slot->CompleteProgressing();
        });
}

void UISubQuest::CompleteProgressing() {
    // Completion is checked when the tween ends, so progress made while it ran counts too.
    if (!IsComplete()) {
        state = State::Progressing;
        return;
    }
    // The Complete trigger fires only when the slot turns complete; a further refresh of a
    // finished quest skips it.
    if (state != State::Complete) {
        state = State::Complete;
        OnRefresh(State::Complete);
    }
    // These steps follow OnRefresh because it restores the world's frame and switches the marker
    // off.
    if (platform::ShineEffect* shine = shiny.get()) shine->Play();
    ShowCompleteSprite();
    SetMarker(true);
}

void UISubQuest::OnExit() {
    key.clear();
    StopShine();
    if (platform::Slider* bar = slider.get()) {
        bar->value(0.0f);
        // The tween was registered with the bar as its target, so this ends it before the slot can
        // serve another quest.
        platform::TweenRegistry::Kill(bar);
    }
    // A pooled slot rests in Recycleing, which lets the next OnEnter pass Transition's same-state
    // check.
    state = State::Recycleing;
    if (PoolManager::IsValid()) PoolManager::Despawn(PoolName::UI, this);
}

void UISubQuest::OnBtnClick() {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopQuestInfo, UIPopQuestInfoParam::Create(key));
}
