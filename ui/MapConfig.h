#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"
#include "platform/render/Color.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "ui/MapState.h"

namespace platform {
class Sprite;
}

// The world map's look: each cell state's colours and pin, the current world's pulse, and the chapter fades and pin
// motions of the world map screen.
class MapConfig : public Tessary::ScriptableObjectSingleton<MapConfig> {
public:
    struct MapInfo {
        platform::Color worldMapcolor{0, 0, 0, 0};
        const platform::Sprite* imgIcon = nullptr;
        platform::Color lineColor{0, 0, 0, 0};
    };

    std::map<UI::MapState, MapInfo> mapInfos;
    float colorDuration = 1.0f;
    platform::Ease easingGraph = platform::Ease::Linear;
    platform::Color curWorldcolor = platform::Color::white();
    std::vector<platform::Color> mapSideColor;
    platform::Ease fadeInType = platform::Ease::Linear;
    float fadeInTime = 0.0f;
    platform::Ease fadeOutType = platform::Ease::Linear;
    float fadeOutTime = 0.0f;
    float fadeInOutDelay = 0.0f;
    float worldFalshTime = 0.0f;
    platform::AnimationCurve worldCurve;
    platform::Ease pinEaseing = platform::Ease::Linear;
    float pinDuration = 0.0f;
    float pinMoveDuration = 0.0f;
    float pinJumpPower = 0.0f;
    int pinJumpCount = 0;
    std::string managerKey;

    // The state's entry; a state without one reads as transparent black colours and no sprite.
    MapInfo GetMapInfo(UI::MapState state) const;

    void FromJson(const nlohmann::ordered_json& json) override;
};
