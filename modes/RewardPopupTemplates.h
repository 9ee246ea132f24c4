#pragma once

// The templates of the reward presentation ("UI/Popup/": the reward page, the reward box, the reward result, the
// gacha info and the story scene) and of the reward tile of the row pool, built in code, with the by-name
// handlers of their animation events.
class RewardPopupTemplates {
public:
    static void Register();
};
