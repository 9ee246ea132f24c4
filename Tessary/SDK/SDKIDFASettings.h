/*
 * Holds the tracking-permission request's texts and advert network ids, filled from the JSON
 * alone, with no environment variables.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Tessary/SDK/BaseSDKSettings.h"

namespace Tessary {

// The tracking-permission request's texts and the advert networks it names.
class SDKIDFASettings : public BaseSDKSettings {
public:
    bool useLocalizationValues = false;
    std::vector<std::pair<std::string, std::string>> customizableMessage;  // language name to text, in order
    std::vector<std::string> skAdNetworkIds;

    void FromJson(const nlohmann::ordered_json& json) override {
        if (!json.is_object()) return;
        useLocalizationValues = json.value("useLocalizationValues", useLocalizationValues);
        if (const auto it = json.find("customizableMessage"); it != json.end() && it->is_object()) {
            // Clearing only once an object is found means an empty object empties the list, while
            // a missing or wrongly typed entry leaves it alone. The pairs follow the asset's
            // order, which ordered_json keeps.
            customizableMessage.clear();
            for (auto entry = it->begin(); entry != it->end(); ++entry) {
                if (entry->is_string()) customizableMessage.emplace_back(entry.key(), entry->get<std::string>());
            }
        }
        if (const auto it = json.find("skAdNetworkIds"); it != json.end() && it->is_array()) {
            skAdNetworkIds.clear();
            for (const auto& id : *it) {
                // Anything but text is skipped, as get would throw on it: ["a", 5, "b"] gives two
                // ids.
                if (id.is_string()) skAdNetworkIds.push_back(id.get<std::string>());
            }
        }
    }
};

}  // namespace Tessary
