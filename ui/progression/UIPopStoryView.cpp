/*
 * Plays a story scene line by line. On entry it makes one speaker per actor and places them;
 * OnPlay then takes the next key from the model, sets the background, places the actor and hands
 * the line to its speaker, whose callback runs OnPlay again. An empty queue or a skip leads to
 * _CloseSelf, which runs the parameter's completion or else closes the popup. Positions come from
 * inHolders and outHolders, paired by index: one slot has a place on stage and one off it.
 */
#include "ui/progression/UIPopStoryView.h"

#include <algorithm>
#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tables/InOutType.h"
#include "tables/Story.h"
#include "tables/TableStoryData.h"
#include "tables/generated/TablesStory.h"
#include "ui/UISprite.h"
#include "ui/progression/UIStorySpeeker.h"

namespace {

// Null for a key the table lacks; callers skip such a line.
const Tessary::Table::TableStoryData* Line(const std::string& key) {
    return Tables::Story::datas().ContainsKey(key) ? Tables::Story::Get(key) : nullptr;
}

platform::Vector3 PositionOf(const platform::WeakRef<platform::RectTransform>& holder) {
    const platform::RectTransform* rt = holder.get();
    return rt != nullptr ? rt->position() : platform::Vector3();
}

}  // namespace

void UIPopStoryView::OnEnter(UIPopStoryModel* model) {
    UIPopupViewT::OnEnter(model);
    // Forgotten on entry, or ChangeBackgroundImg would skip a picture with the same name as the
    // last one shown.
    shownBg_.clear();
    // The order matters: deployment goes through the speakers made here, and OnPlay looks up the
    // actor of the first line among them.
    InitSpeekers();
    AllActorDeployment();
    if (SoundManager* sound = SoundManager::IsValid() ? SoundManager::Instance() : nullptr) {
        sound->PlayBgm("Sound_BGM_Story");
        sound->SetSnapShot("Bgm", "Story");
        sound->SetSnapShot("Sfx", "Story");
    }
    OnPlay();
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->isPlayStory = true;
}

// Turns the table's slot number, counted from one, into a holder index. With two pairs of holders,
// slot 2 gives 1, slot 3 is logged and held to 1, and slot 0 is logged and gives 0. With no
// holders it also returns 0, so callers must check the lists before indexing.
size_t UIPopStoryView::SlotOf(const Tessary::Table::TableStoryData& row) const {
    // The shorter list sets the limit, so one index is valid in both.
    const size_t count = std::min(inHolders.size(), outHolders.size());
    const int idx = row.slotNo() - 1;
    if (count == 0) return 0;
    if (idx < 0 || static_cast<size_t>(idx) >= count) {
        LogEx::W(Log::UI, "Story line " + row.Key() + " stands at slot " + std::to_string(row.slotNo()) +
                              ", which the stage lacks");
        return idx < 0 ? 0 : count - 1;
    }
    return static_cast<size_t>(idx);
}

void UIPopStoryView::InitSpeekers() {
    const UIPopStoryParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    const platform::Prefab* prefab = platform::Prefab::Find(prfSpeeker);
    const platform::WeakRef<UIPopStoryView> self(this);
    for (const std::string& key : Tables::Story::GetDialogKeys(param->groupKey)) {
        const auto* row = Line(key);
        // An actor with several lines gets one speaker, made from the first of those lines that
        // has a row.
        if (row == nullptr || speekers.contains(row->actor())) continue;
        const size_t slot = SlotOf(*row);
        platform::Transform* holder = slot < inHolders.size() ? inHolders[slot].get() : nullptr;
        // Without a holder the speaker is put under the view itself.
        platform::GameObject* copy =
            prefab != nullptr ? platform::Object::Instantiate(*prefab, holder != nullptr ? holder : transform()) : nullptr;
        UIStorySpeeker* speeker = copy != nullptr ? copy->GetComponent<UIStorySpeeker>() : nullptr;
        if (speeker == nullptr) {
            LogEx::E(Log::UI, "UIPopStory: no speaker template " + prfSpeeker);
            // Gives up on the remaining actors, since they use the same template; OnPlay passes
            // over the lines of actors without a speaker.
            return;
        }
        speeker->OnEnter(
            [self] {
                if (UIPopStoryView* view = self.get()) view->OnPlay();
            },
            key);
        speekers.emplace(row->actor(), speeker);
    }
}

void UIPopStoryView::AllActorDeployment() {
    for (const auto& [actor, ref] : speekers) {
        if (const UIStorySpeeker* speeker = ref.get()) ActorDeployment(speeker->storyKey);
    }
}

// Puts the actor where the line's movement starts; GetActorTargetPos gives where it ends. For In
// at slot 2 the index is 1: the actor starts at outHolders[1] and heads for inHolders[1]. Out runs
// the other way, and Exist starts on its place.
void UIPopStoryView::ActorDeployment(const std::string& storyKey) {
    const auto* row = Line(storyKey);
    if (row == nullptr) return;
    const auto found = speekers.find(row->actor());
    UIStorySpeeker* speeker = found != speekers.end() ? found->second.get() : nullptr;
    if (speeker == nullptr || inHolders.empty() || outHolders.empty()) return;
    const size_t i = SlotOf(*row);
    switch (row->inOutType()) {
        case InOutType::In:
            speeker->SetParent(inHolders[i].get());
            speeker->SetPos(PositionOf(outHolders[i]));
            // Odd indexes are flipped: slot 1 has index 0 and is not, slot 2 has index 1 and is.
            speeker->_FlipActor(i % 2 == 1);
            return;
        case InOutType::Out:
            speeker->SetPos(PositionOf(inHolders[i]));
            speeker->Flip();
            return;
        case InOutType::Exist:
            speeker->SetParent(inHolders[i].get());
            speeker->SetPos(PositionOf(inHolders[i]));
            speeker->_FlipActor(i % 2 == 1);
            return;
        // These leave the actor where earlier lines put it, so Move and KnockBack start from its
        // current place.
        case InOutType::None:
        case InOutType::KnockBack:
        case InOutType::Move:
            return;
    }
    // Reached by a value that none of the cases names; an enumerator added later needs a case here
    // and in GetActorTargetPos.
    throw std::out_of_range("inOutType: " + std::to_string(static_cast<int>(row->inOutType())));
}

platform::Vector3 UIPopStoryView::GetActorTargetPos(const Tessary::Table::TableStoryData& row) const {
    if (inHolders.empty() || outHolders.empty()) return {};
    const size_t i = SlotOf(row);
    switch (row.inOutType()) {
        case InOutType::In:
        case InOutType::Move:
            return PositionOf(inHolders[i]);
        case InOutType::Out:
        case InOutType::KnockBack:
            return PositionOf(outHolders[i]);
        case InOutType::None:
        case InOutType::Exist:
            return {};
    }
    throw std::out_of_range("inOutType: " + std::to_string(static_cast<int>(row.inOutType())));
}

void UIPopStoryView::ChangeBackgroundImg(const Tessary::Table::TableStoryData& row) {
    if (row.bgImg() == shownBg_) return;
    shownBg_ = row.bgImg();
    UI::UISprite::Set(imgBg.get(), Tables::Story::GetSprite(row.bgImg()));
}

void UIPopStoryView::OnPlay() {
    if (Model == nullptr) return;
    const std::optional<std::string> key = Model->GetNextStoryKey();
    if (!key) {
        _CloseSelf();
        return;
    }
    const auto* row = Line(*key);
    if (row == nullptr) {
        // A key without a row is passed over. The recursion ends because each call has already
        // taken a key off the queue.
        OnPlay();
        return;
    }
    ChangeBackgroundImg(*row);
    const auto found = speekers.find(row->actor());
    // Reset when the actor has no speaker, so a tap cannot reach the speaker of the previous line.
    curSpeeker = found != speekers.end() ? found->second : platform::WeakRef<UIStorySpeeker>();
    // Must come before the speaker plays, as it sets the starting position of the movement.
    ActorDeployment(*key);
    if (UIStorySpeeker* speeker = curSpeeker.get()) {
        // The current key has already left the queue, so the peek yields the line after this one,
        // or nullopt on the last.
        speeker->OnPlay(*key, GetActorTargetPos(*row), Model->GetPeekNextStroyKey());
    } else {
        OnPlay();
    }
}

void UIPopStoryView::_CloseSelf() {
    const UIPopStoryParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param != nullptr && param->onCompleteWithoutClose) {
        // The popup is not closed here when there is a completion; that is left to the completion.
        // It runs from a copy because the parameter's OnExit empties the original.
        const auto run = param->onCompleteWithoutClose;
        run();
        return;
    }
    OnCloseSelf();
}

void UIPopStoryView::_DestorySpeekers() {
    curSpeeker = {};
    for (auto& [actor, ref] : speekers) {
        if (UIStorySpeeker* speeker = ref.get()) {
            // Cleared before the speaker's exit, so that leaving cannot start another line on a
            // view that is closing.
            speeker->onPlay = nullptr;
            speeker->OnExit();
            platform::Object::Destroy(speeker->gameObject());
        }
    }
    speekers.clear();
}

void UIPopStoryView::OnBtn() {
    if (UIStorySpeeker* speeker = curSpeeker.get()) speeker->OnClickBtn();
}

void UIPopStoryView::OnBtnClickSkip() { _CloseSelf(); }

void UIPopStoryView::OnExit() {
    // Done while the view is still entered; the base's exit comes last.
    _DestorySpeekers();
    Tessary::GameStateManager::Send(EventName::Sound::OnCloseStory);
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->isPlayStory = false;
    UIPopupViewT::OnExit();
}
