/*
 * Drives the event's milestone bar: a row of progress cells, texts for rank, level and time left,
 * and a balloon over the cell being worked on. The level comes from the user's pass record, while
 * prevLv holds the level the cells were last coloured for, which is how RefreshMilestone notices a
 * level-up. OnEnter comes first, as it stores the world key and builds the cells; OnExit gives the
 * cells back and stops the timed calls.
 */
#include "ui/events/UIMilestone.h"

#include <algorithm>

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "core/time/TimeTools.h"
#include "platform/engine/RepeatingCall.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rules/EventPass.h"
#include "rules/QuestManager.h"
#include "tables/EventPass.h"
#include "tables/World.h"
#include "ui/events/UIMilestoneBalloon.h"
#include "ui/events/UIMilestoneReward.h"
#include "ui/events/UIPopEventInfoParam.h"
#include "ui/events/UISlotMileStoneProgress.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/EventPass.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

UserData::EventPass* UIMilestoneRecord() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? &core->pass()->eventPass : nullptr;
}

int PassLv() {
    const UserData::EventPass* record = UIMilestoneRecord();
    return record != nullptr ? record->lv : 0;
}

// Falls back to Main when there is no user data or no event world is current.
WorldType CurEventType() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->world()->GetCurEventWorldType().value_or(WorldType::Main) : WorldType::Main;
}

}  // namespace

WorldType UIMilestone::_worldType() const { return Tables::World::GetWorldType(_worldKey); }

void UIMilestone::OnEnter(const std::string& worldKey) {
    // Stored first, because _worldType() works the type out from the key at each call.
    _worldKey = worldKey;
    const int bgIndex = static_cast<int>(_worldType()) - 1;
    if (imgBg && bgIndex >= 0 && static_cast<std::size_t>(bgIndex) < spritesBg.size())
        imgBg->sprite(platform::SpriteManifest::LoadSprite(spritesBg[static_cast<std::size_t>(bgIndex)]));
    // MakeCells also sets prevLv to the present level, so the RefreshMilestone after it does not
    // play a level-up just for opening the bar.
    MakeCells();
    RefreshMilestone();
    RefreshLeftTime();
    OnRefreshAdditionalMarble();
    if (UIMilestoneReward* r = reward.get()) r->OnEnter(_worldType());
    platform::RepeatingCall::Start(*this, LEFT_TIME_CALL, [this] { RefreshLeftTime(); }, 1.0f);
    // Entering again drops a placement still pending, so the one-second wait starts anew and two
    // do not overlap.
    if (_balloonCall.IsRunning()) StopCoroutine(_balloonCall);
    _balloonCall = StartCoroutine(SetBalloonPosLater(platform::WeakRef<UIMilestone>(this)));
    if (UIMilestoneBalloon* b = balloon.get()) b->OnEnter();
}

void UIMilestone::OnExit() {
    ReturnCells();
    if (UIMilestoneBalloon* b = balloon.get()) b->OnExit();
    platform::RepeatingCall::Stop(*this, LEFT_TIME_CALL);
    if (_balloonCall.IsRunning()) StopCoroutine(_balloonCall);
}

// The weak reference is taken by value, so the coroutine keeps its own copy over the wait and can
// tell afterwards whether the milestone still exists.
platform::Routine UIMilestone::SetBalloonPosLater(platform::WeakRef<UIMilestone> self) {
    co_yield Tessary::YieldCache::WaitForSeconds(1.0f);
    if (self) self->OnSetBalloonPos();
}

void UIMilestone::ReturnCells() {
    for (const auto& cell : imgProgress) {
        if (UISlotMileStoneProgress* c = cell.get()) c->OnExit();
    }
    imgProgress.clear();
}

// One cell per pass level of the current event, side by side across the progress row.
void UIMilestone::MakeCells() {
    // Without this, entering twice would lay a second row over the first.
    ReturnCells();
    prevLv = PassLv();
    const int count = Tables::EventPass::GetMaxLv(CurEventType());
    // The test avoids dividing by zero when the event has no levels; the loop then makes no cells.
    const float step = count > 0 ? progressWidth / static_cast<float>(count) : 0.0f;
    for (int i = 0; i < count; ++i) {
        auto* cell = UI::UISlot::Generate<UISlotMileStoneProgress>(progressHolder.get());
        if (cell == nullptr) continue;
        // The middle of cell i, with the row centred on 0. For a width of 600 and 6 levels the
        // step is 100, and the cells lie at -250, -150 and so on up to 250.
        const float x = -progressWidth * 0.5f + step * (static_cast<float>(i) + 0.5f);
        cell->transform()->localPosition(platform::Vector3(x, 0.0f, 0.0f));
        if (platform::RectTransform* rect = cell->rect.get()) rect->sizeDelta({step, rect->sizeDelta().y});
        // At level 3 the cells 0, 1 and 2 are coloured as reached.
        cell->SetColor(i < prevLv);
        imgProgress.emplace_back(cell);
    }
}

// Both arguments are ignored; the level is read again from the pass record.
void UIMilestone::Refresh(const Tessary::BigNum&, int) { RefreshMilestone(); }

// Holds from the moment the record's level changes until RefreshMilestone brings prevLv up to it.
bool UIMilestone::IsLvUp() const { return PassLv() != prevLv; }

void UIMilestone::RefreshMilestone() {
    const WorldType wType = _worldType();
    const int lv = PassLv();
    if (UI::UIText* text = txtRank.get())
        text->SetText(Logic::EventPass::GetMyRankString(wType), UI::UIText::Option::PlayAniOnChanged);
    if (UI::UIText* text = txtProgress.get()) {
        text->SetText(Tessary::StringFormat::Format("{0} / {1}", lv, Tables::EventPass::GetList(wType).size()),
                      UI::UIText::Option::PlayAniOnChanged);
    }
    if (lv != prevLv) {
        // Only the cells reached since the last refresh change, and the level-up plays once however many levels.
        const int end = std::min(lv, static_cast<int>(imgProgress.size()));
        // Going from level 2 to 5 colours cells 2, 3 and 4. The upper bound keeps a level beyond
        // the row inside the vector.
        for (int i = std::max(prevLv, 0); i < end; ++i) {
            if (UISlotMileStoneProgress* cell = imgProgress[static_cast<std::size_t>(i)].get()) cell->SetCompleteColor();
        }
        prevLv = lv;
        if (UIMilestoneReward* r = reward.get()) r->OnLvUP();
        if (UIMilestoneBalloon* b = balloon.get()) b->OnLvUp();
    }
    if (UIMilestoneBalloon* b = balloon.get()) b->OnRefresh();
}

void UIMilestone::RefreshLeftTime() {
    UserData::EventPass* record = UIMilestoneRecord();
    if (record == nullptr) return;
    const int left = record->passTime.GetLeftTime();
    if (UI::UIText* text = txtLeftTime.get()) {
        text->text(Tessary::StringFormat::Format(
            "{0} : {1}", StringEx::ToLang("Lo_Time_LeftTime"),
            TimeTools::ToTextColon(platform::TimeSpan::FromSeconds(left), StringEx::ToLang("Lo_Time_Day"))));
    }
    // Exactly WARNING_TIME_SEC left already counts as a warning. The repeating call comes through
    // here once a second, so the change needs no other trigger.
    Transition(left <= WARNING_TIME_SEC ? LeftTimeAnimKind::Warning : LeftTimeAnimKind::Idle);
}

void UIMilestone::OnRefreshAdditionalMarble() {
    const int n = QuestManager::GetEventPassQuestMissingMarbieBonusCount();
    // The marble hint is for players without the pass who have missed at least one bonus.
    if (UI::Toggler* toggler = marbleToggler.get()) toggler->SetToggle(n > 0 && !Logic::EventPass::HasPass());
    if (UI::UIText* text = txtMarbleCount.get()) text->SetText(StringEx::ToX(n), UI::UIText::Option::PlayAniOnChanged);
}

// Puts the balloon over its cell, then shifts the body against it near the ends of the row. It
// needs the cells made by MakeCells and does nothing while there are none.
void UIMilestone::OnSetBalloonPos() {
    UIMilestoneBalloon* b = balloon.get();
    if (b == nullptr || imgProgress.empty()) return;
    const auto cellX = [this](int i) {
        const UISlotMileStoneProgress* cell = imgProgress[static_cast<std::size_t>(i)].get();
        // A cell that is gone counts as lying at 0, the middle of the row.
        return cell != nullptr ? cell->transform()->localPosition().x : 0.0f;
    };
    const int count = static_cast<int>(imgProgress.size());
    const int lv = PassLv();
    // Cells count from 0, so index lv is the cell of the next level: at level 3, the fourth. At
    // the top level there is no next one, and the last cell is taken.
    int index = Tables::EventPass::IsMax(_worldType(), lv) ? lv - 1 : lv;
    if (count < 3) {
        // The body's stop needs the third-last cell.
        LogEx::W(Log::UI, "the milestone has " + std::to_string(count) + " cells; its balloon stays on the first");
        index = 0;
        b->Max_PosX = cellX(0);
    } else {
        b->Max_PosX = cellX(count - 3);
    }
    // The early return guarantees at least one cell, so the clamp's upper bound is not below its
    // lower one.
    const float x = cellX(std::clamp(index, 0, count - 1));
    if (platform::RectTransform* at = b->rtBalloon.get()) {
        const platform::Vector3 p = at->localPosition();
        at->localPosition(platform::Vector3(x, p.y, 0.0f));
    }
    // The body is held back at both ends of the row, so that over the first cells it does not hang out past the
    // bar's left edge any more than past its right one: the third cell is its stop on the left.
    const float minPosX = count < 3 ? x : cellX(2);
    if (platform::RectTransform* body = b->rtBody.get()) {
        // With ten cells 100 apart, the stops are cell 7 at 250 and cell 2 at -250. A balloon at
        // 450 shifts its body by -200, one at -450 by 200, and one between the stops by nothing.
        // The right stop is tested first, which decides in rows of three or four cells, where the
        // two stops cross.
        if (x >= b->Max_PosX)
            body->anchoredPosition(platform::Vector2(b->Max_PosX - x, body->anchoredPosition().y));
        else if (x < minPosX)
            body->anchoredPosition(platform::Vector2(minPosX - x, body->anchoredPosition().y));
        else
            body->anchoredPosition(platform::Vector2(0.0f, 0.0f));
    }
}

void UIMilestone::OnBtnReward() {
    // Opens the same popup as OnBtnRank, for the same world; the tab type in the parameter is the
    // difference.
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventInfo,
                                  UIPopEventInfoParam::Create(_worldType(), EventInfoTabType::Reward));
}

void UIMilestone::OnBtnRank() {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventInfo,
                                  UIPopEventInfoParam::Create(_worldType(), EventInfoTabType::Rank));
}
