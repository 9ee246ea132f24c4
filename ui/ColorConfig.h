#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Collections/OrderedMap.h"
#include "Tessary/Singleton/ScriptableObjectSingleton.h"
#include "platform/render/Color.h"
#include "tables/ShopCategory.h"

// The UI's shared colours, data/ColorConfig.json, loaded once by its type name and kept for the run. Colours are
// written "#RRGGBB" or "#RRGGBBAA"; one that does not read is logged and keeps its default.
class ColorConfig : public Tessary::ScriptableObjectSingleton<ColorConfig> {
public:
    platform::Color fullColor = platform::Color::white();
    platform::Color lackColor = platform::Color::white();
    std::vector<platform::Color> gradeColor;
    platform::Color valueUpColor = platform::Color::white();
    platform::Color valueDownColor = platform::Color::white();
    std::vector<platform::Color> glowColor;
    platform::Color actionGageColor = platform::Color::white();
    platform::Color actionGageAutoColor = platform::Color::white();
    Tessary::OrderedMap<std::string, platform::Color> colors;
    std::map<ShopCategory, platform::Color> shopCategoryColors;
    platform::Color bubbleGage_Auto_NonRcvable = platform::Color::white();
    platform::Color bubbleGage_Auto_Rcvable = platform::Color::white();
    platform::Color bubbleGage_NonRcvable = platform::Color::white();
    platform::Color bubbleGage_Rcvable = platform::Color::white();
    platform::Color eventMilstoneComplete = platform::Color::white();
    platform::Color eventMilstoneNonComplete = platform::Color::white();
    std::vector<platform::Color> eventDescColor;
    std::vector<platform::Color> particleStarColor;
    std::vector<platform::Color> particleLightColor;
    platform::Color experimentGageCharging = platform::Color::white();
    platform::Color experimentGageMax = platform::Color::white();
    platform::Color endWorldColor = platform::Color::white();

    // fullColor once the bar is full, else lackColor.
    const platform::Color& GetSliderColor(float value) const { return value >= 1.0f ? fullColor : lackColor; }

    void FromJson(const nlohmann::ordered_json& json) override;
};
