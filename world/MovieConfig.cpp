/*
 * Reads the recording settings from JSON and announces a background chosen at run time; loading
 * itself sends no event.
 */
#include <nlohmann/json.hpp>

#include "world/MovieConfig.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/Event/EventName.h"

// A missing key keeps the current value, but a present key of the wrong type makes value() throw.
// Only productType skips a value that is not a string.
void MovieConfig::FromJson(const nlohmann::ordered_json& json) {
    UseMovieConfig = json.value("UseMovieConfig", UseMovieConfig);
    UseUpgradeWithoutCondition = json.value("UseUpgradeWithoutCondition", UseUpgradeWithoutCondition);
    dismantleBG = json.value("dismantleBG", dismantleBG);
    lang = json.value("lang", lang);
    if (const auto it = json.find("productType"); it != json.end() && it->is_string()) {
        const std::string name = it->get<std::string>();
        if (const auto type = Tessary::EnumTraits<ProductType>::FromName(name)) {
            productType = *type;
        } else {
            LogEx::E(Log::to, "MovieConfig: no product type {0}; {1} is kept", name,
                     Tessary::EnumToString(productType));
        }
    }
}

void MovieConfig::SetDismantleBG(const std::string& spriteName) {
    if (dismantleBG == spriteName) return;
    dismantleBG = spriteName;
    // Sent after the assignment, so a listener that reads dismantleBG gets the new name.
    Tessary::GameStateManager::Send(EventName::World::OnDismantleBGChanged);
}

bool MovieConfig::IsOn() {
    const MovieConfig* config = Instance();
    return config != nullptr && config->UseMovieConfig;
}
