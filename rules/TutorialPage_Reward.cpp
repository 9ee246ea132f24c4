#include "rules/TutorialPage_Reward.h"

#include <memory>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/IRewardGrant.h"
#include "rules/ProgressionNeighbours.h"
#include "rules/RewardBox.h"
#include "tables/TableTutorialData.h"
#include "rules/UIPopRewardPageParam.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void TutorialPage_Reward::OnPlay() {
    TutorialPage::OnPlay();
    if (!tblTuto) return;
    const RewardInfo reward{tblTuto->rewardKey(), Tessary::BigNum(tblTuto->rewardQuantity())};
    RewardBox box;
    box.Add(reward);
    UserData::UserDataCore* core = User::data();
    UserData::PlayInfo* play = core ? core->playInfo().get() : nullptr;
    IRewardGrant* grant = ProgressionNeighbours::rewardGrant();
    if (play && grant && !play->rewardedTutorialPages.IsRegist(tutoKey)) {
        // Stamped first, so that the grant's own save carries it.
        play->rewardedTutorialPages.Regist(tutoKey);
        grant->Grant({reward}, Contents::Tutorial);
    }
    // The page is the reward module's to show: while the tutorial's presentation is not there the tutorial passes
    // at once (the machine completes this page), and a lone page would stay over the lobby.
    if (!MissingPresentation().empty()) return;
    const std::weak_ptr<TutorialPage> self = weak_from_this();
    Tessary::UIStateManager::Send(EventName::UI::OpenUIRewardPage, UIPopRewardPageParam::Create(box, [self] {
                                      const std::shared_ptr<TutorialPage> page = self.lock();
                                      if (page && !page->HasExited()) page->CompletePage();
                                  }));
}
