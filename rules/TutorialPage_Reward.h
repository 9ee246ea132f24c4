#pragma once

#include "rules/TutorialPage.h"

// Pays the row's reward and shows it on the reward page; completes when the page closes. The reward is paid
// once per player: the page key is stamped in the play record with the grant, and a replay only shows it.
class TutorialPage_Reward : public TutorialPage {
public:
    void OnPlay() override;
};
