/*
 * Builds the mail settings in layers, where a later layer replaces only the fields it has a value
 * for. Current() works on its own copy, so the environment's values never reach the loaded asset.
 */
#include "services/MailSettings.h"

#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

namespace {

// An unset variable and one set to empty text both leave the value alone, so the environment can
// replace a setting but not blank it.
void FromEnvironment(const char* name, std::string& value) {
    if (const char* set = std::getenv(name); set != nullptr && *set != '\0') value = set;
}

}  // namespace

// Each field is its own fallback: an absent key keeps the present value, while a present key of
// the wrong type makes the json library throw.
void MailSettings::FromJson(const nlohmann::ordered_json& json) {
    host = json.value("host", host);
    port = json.value("port", port);
    user = json.value("user", user);
    recipient = json.value("recipient", recipient);
    caFile = json.value("caFile", caFile);
}

MailSettings MailSettings::Current() {
    MailSettings settings;
    if (const auto* loaded = platform::Resources::Load<MailSettings>("MailSettings")) settings = *loaded;
    FromEnvironment("SCRAPLINE_SMTP_HOST", settings.host);
    FromEnvironment("SCRAPLINE_SMTP_USER", settings.user);
    FromEnvironment("SCRAPLINE_SMTP_TO", settings.recipient);
    FromEnvironment("SCRAPLINE_SMTP_CA_FILE", settings.caFile);
    std::string port;
    FromEnvironment("SCRAPLINE_SMTP_PORT", port);
    long parsed = 0;
    // Only 1 to 65535 replaces the port: "465" does, while "0", "70000" and "abc" keep the one
    // from the asset or the default.
    if (!port.empty() && std::from_chars(port.data(), port.data() + port.size(), parsed).ec == std::errc() &&
        parsed > 0 && parsed < 65536)
        settings.port = parsed;
    return settings;
}
