#pragma once

#include <string>

#include "platform/engine/SettingsAsset.h"

// The support mail's server, account and recipient: data/MailSettings.json, each overridden by the environment
// ("SCRAPLINE_SMTP_HOST", "SCRAPLINE_SMTP_PORT", "SCRAPLINE_SMTP_USER", "SCRAPLINE_SMTP_TO",
// "SCRAPLINE_SMTP_CA_FILE"). The password is never a setting: it comes from the environment alone.
class MailSettings : public platform::SettingsAsset {
public:
    std::string host;
    long port = 587;
    std::string user;
    std::string recipient;
    std::string caFile;  // empty: the system's certificate store

    void FromJson(const nlohmann::ordered_json& json) override;
    // The asset (or the defaults above) with the environment laid over it.
    static MailSettings Current();
};
