/*
 * Fills the scroller with the world type's rank brackets on entry, and on refresh passes it the
 * player's rank and scrolls to that bracket. Refresh also sets the state toggler, on only while
 * the pass is Rewardable. OnExit gives the rows back, so a later OnEnter is needed before there is
 * anything to refresh.
 */
#include "ui/events/UITabEventInfoRank.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "rules/EventPass.h"
#include "tables/RankReward.h"
#include "tables/TableRankRewardData.h"
#include "ui/events/UITabEventInfoRankScroller.h"
#include "ui/toggler/Toggler.h"

void UITabEventInfoRank::OnEnter(WorldType worldType) {
    UITabEventInfo::OnEnter(worldType);
    if (UITabEventInfoRankScroller* s = scroller.get()) s->Generate(Tables::RankReward::GetDatas(_worldType));
}

void UITabEventInfoRank::OnRefresh() {
    const int myRank = Logic::EventPass::GetMyRank(_worldType);
    UITabEventInfoRankScroller* s = scroller.get();
    if (s != nullptr) s->OnRefresh(myRank);
    if (UI::Toggler* toggler = stateToggler.get()) toggler->SetToggle(Logic::EventPass::GetState() == PassState::Rewardable);
    // Comes after the scroller's OnRefresh, which sizes the content that this position belongs to.
    if (s != nullptr) s->SnapTo(FindMyRankRewardSlotIndex());
}

int UITabEventInfoRank::FindMyRankRewardSlotIndex() const {
    const int myRank = Logic::EventPass::GetMyRank(_worldType);
    if (myRank == -1) return 0;
    const auto* row = Tables::RankReward::GetMyRankData(_worldType, myRank);
    if (row == nullptr) {
        // Brackets that stop short of the rank: nothing to highlight, the list stays at its top.
        LogEx::W(Log::UI, "no rank bracket holds rank " + std::to_string(myRank));
        return 0;
    }
    // Bracket numbers start at 1 and rows at 0: No 4 is row 3. This holds only while the keys from
    // GetDatas come in No order without gaps.
    return row->No() - 1;
}

void UITabEventInfoRank::OnRefreshTypeView() {
    const int index = static_cast<int>(_worldType) - 1;
    if (!bg || index < 0 || static_cast<std::size_t>(index) >= spBgs.size()) return;
    bg->sprite(platform::SpriteManifest::LoadSprite(spBgs[static_cast<std::size_t>(index)]));
}

void UITabEventInfoRank::OnExit() {
    if (UITabEventInfoRankScroller* s = scroller.get()) s->Recycle();
}

void UITabEventInfoRank::OnBtnReceiveReward() { Logic::EventPass::OnBtnReceiveEvendEndReward(_worldType); }
