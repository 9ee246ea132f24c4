#pragma once

#include <string>
#include <vector>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"
#include "kinds/ProductType.h"
#include "platform/engine/SystemLanguage.h"

// The settings for recording promotional videos, data/MovieConfig.json. While UseMovieConfig is on, a few visual
// rules of the world follow it instead of the tables: the produce factory's product line, the dismantle factory's
// background and (with UseUpgradeWithoutCondition) which products may upgrade. The shipped file leaves it off.
class MovieConfig : public Tessary::ScriptableObjectSingleton<MovieConfig> {
public:
    bool UseMovieConfig = false;
    bool UseUpgradeWithoutCondition = false;
    ProductType productType = ProductType::Fan;
    std::string dismantleBG;
    // The language last chosen by the cheats, for the recording; not read from the file.
    platform::SystemLanguage CurLang = platform::SystemLanguage::English;
    // The recording's language, by name (English, Korean, Japanese, ChineseTraditional, German, French,
    // Portuguese, Spanish); applied by the recording command.
    std::string lang = "English";
    // The background sprites offered for preview, and the one chosen for the editor view.
    std::vector<std::string> dismantleSprites = {"Dismantle_Bg_01", "Dismantle_Bg_02", "Dismantle_Bg_03",
                                                 "Dismantle_Bg_04", "Dismantle_Bg_05", "Dismantle_Bg_06",
                                                 "Dismantle_Bg_Event_01", "Dismantle_Bg_Event_02",
                                                 "Dismantle_Bg_Event_03"};
    std::string bgPreview;

    void FromJson(const nlohmann::ordered_json& json) override;

    // A new background choice; the running dismantle factory shows it at once ("OnDismantleBGChanged").
    void SetDismantleBG(const std::string& spriteName);

    // The switch of the loaded asset; off without one.
    static bool IsOn();
};
