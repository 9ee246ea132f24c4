/*
 * Draws one ranking bracket from the table row that its key names, and redraws it for the rank
 * passed to OnRefresh(int). The row's rank text and two rewards are written first; IsMySlot then
 * decides between the tall form, with rank, score and next bracket, and the short form with those
 * texts blank. OnRefresState picks the sprites by the same answer. A key without a table row
 * leaves the slot as it was.
 */
#include "ui/events/UISlotEventRank.h"

#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rules/EventPass.h"
#include "tables/RankReward.h"
#include "tables/TableRankRewardData.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/WeakWrites.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

void Show(const platform::WeakRef<platform::Image>& image, const std::vector<std::string>& sprites,
          std::size_t index) {
    // An index past the list's end or an image that is gone is skipped, so a short sprite list
    // leaves the old picture.
    if (platform::Image* i = image.get(); i != nullptr && index < sprites.size())
        i->sprite(platform::SpriteManifest::LoadSprite(sprites[index]));
}

}  // namespace

void UISlotEventRank::OnExit() { UISlot::OnExit(); }

void UISlotEventRank::OnRefresh(int myRank) {
    const auto* row = Tables::RankReward::Get(_rankRewardKey);
    if (row == nullptr) return;
    UI::WeakWrites::Write(txtRank, row->No() == PARTICIPANT_NO
                                       ? StringEx::ToLang("Lo_Participant")
                                       : Tessary::StringFormat::Format(StringEx::ToLang("Lo_TopRank"), row->Rank()));
    UI::UISprite::Set(rewardIcon_01.get(), row->rInfoNormal.GetSprite());
    UI::WeakWrites::Write(rewardAmount_01, row->rInfoNormal.ToAmount());
    UI::UISprite::Set(rewardIcon_02.get(), row->rInfoPremium.GetSprite());
    UI::WeakWrites::Write(rewardAmount_02, row->rInfoPremium.ToAmount());

    const bool mine = IsMySlot(myRank);
    if (UI::Toggler* toggler = toggleMe.get()) toggler->SetToggle(mine);
    if (platform::RectTransform* rect = layoutElem.get()) {
        // Only the height changes, to 300 or 150. The scroller's Arrange reads it back from this
        // rectangle, so rows must be refreshed before they are laid out.
        rect->sizeDelta({rect->sizeDelta().x, mine ? MINE_HEIGHT : OTHER_HEIGHT});
    }
    if (mine) {
        const WorldType wType = row->worldType();
        if (myRank == 1) {
            UI::WeakWrites::Write(txtNextInfo, StringEx::ToLang("Lo_BestRecord"));
        } else {
            const auto* upper = Tables::RankReward::GetNextUpperData(wType, myRank);
            UI::WeakWrites::Write(
                txtNextInfo,
                Tessary::StringFormat::Format(StringEx::ToLang("Lo_NextRank"), upper != nullptr ? upper->Rank() : 0,
                                              Tables::RankReward::GetNextUpperRankGap(wType, myRank)));
        }
        UI::WeakWrites::Write(currentRank,
                              Tessary::StringFormat::Format("{0} : {1}", StringEx::ToLang("Lo_CurrentRank"), myRank));
        const UserData::UserDataCore* core = User::data();
        UI::WeakWrites::Write(currentPoint, core != nullptr ? core->pass()->eventPass.exp.ToString() : std::string());
    } else {
        // Blanked rather than left, or a bracket the player has moved out of would go on showing
        // the old rank and score.
        UI::WeakWrites::Write(txtNextInfo, "");
        UI::WeakWrites::Write(currentRank, "");
        UI::WeakWrites::Write(currentPoint, "");
    }
    OnRefresState(mine);
}

bool UISlotEventRank::IsMySlot(int myRank) const {
    if (myRank == -1) return false;
    const auto* row = Tables::RankReward::Get(_rankRewardKey);
    // Compares row addresses, not contents: the slot is the player's only if the rank lookup
    // returns the very row this key names. A rank of -1 means unranked and matches no slot.
    return row != nullptr && Tables::RankReward::GetMyRankData(row->worldType(), myRank) == row;
}

void UISlotEventRank::OnRefresState(bool isMine) {
    const auto* row = Tables::RankReward::Get(_rankRewardKey);
    const std::size_t index = isMine || row == nullptr ? 0 : static_cast<std::size_t>(row->worldType());
    Show(bg, spBgs, index);
    Show(rewardBox_01, spRewardBoxBgs, index);
    Show(rewardBox_02, spRewardBoxBgs, index);
}
