#pragma once

// The gold rush screen's template ("UIGoldRushView" in the UI pool's folder), built in code: the idle, countdown and
// battle panels over the rush holder, the countdown's clip from data/GoldRushAnimations.json.
class GoldRushTemplates {
public:
    static constexpr const char* CLIPS_ASSET = "GoldRushAnimations";

    static void Register();
};
