#pragma once

#include <string>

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

    void FromJson(const nlohmann::ordered_json& json) override;

    // A new background choice; the running dismantle factory shows it at once ("OnDismantleBGChanged").
    void SetDismantleBG(const std::string& spriteName);

    // The switch of the loaded asset; off without one.
    static bool IsOn();
};
