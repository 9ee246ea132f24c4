/*
 * Opens outside addresses through the platform, reading them from LinkSettings at the moment of
 * the call. The support mail is built here as a mailto link, with its subject and body escaped so
 * that spaces, line breaks and ampersands in them cannot break the address.
 */
#include "services/LinkHelper.h"

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "services/LinkSettings.h"

namespace {

bool Open(const std::string& address) { return platform::Application::OpenURL(address); }

// Plain text with real line breaks; FeedbackAddress escapes it together with the rest of the body.
std::string DeviceLines() {
    return fmt::format("Device Model : {}\n\nDevice OS : {}\n\nBundle Version : {}\n\n________",
                       platform::Application::deviceModel(), platform::Application::operatingSystem(),
                       platform::Application::version());
}

}  // namespace

void LinkHelper::GoStore() { Open(LinkSettings::Current().GOOGLE_STORE_URL); }
void LinkHelper::GoTermsOfService() { Open(LinkSettings::Current().TermsOfService); }
void LinkHelper::GoPrivacyPolicy() { Open(LinkSettings::Current().PrivacyPolicy); }

std::string LinkHelper::FeedbackAddress() {
    const std::string subject = EscapeURL(fmt::format("{}. Feed Back", platform::Application::productName()));
    const std::string body = EscapeURL("Please write it here. \n\n\n\n________" + DeviceLines());
    // The mail address is joined as the settings spell it; escaping it would turn its "@" into
    // "%40".
    return "mailto:" + LinkSettings::Current().Support_Email + "?subject=" + subject + "&body=" + body;
}

void LinkHelper::GoFeedback() { Open(FeedbackAddress()); }

void LinkHelper::GoSNS(eSNSType snsType) {
    const LinkSettings& links = LinkSettings::Current();
    switch (snsType) {
        case eSNSType::Youtube:
            if (!Open(links.YOUTUBE_URL)) Open(links.YOUTUBE_URL);
            return;
        case eSNSType::Facebook:
            if (!Open(links.FACEBOOK_SCHEME_AOS)) Open(links.FACEBOOK_URL);
            return;
        case eSNSType::Instagram:
            if (!Open(links.INSTARGRAM_SCHEME)) Open(links.INSTRGRAM_URL);
            return;
    }
}

// Works byte by byte, so a line break becomes "%0A" and a two-byte UTF-8 letter such as "é"
// becomes "%C3%A9".
std::string LinkHelper::EscapeURL(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        // The unsigned value keeps bytes from 0x80 up within 128 to 255, so they print as two hex
        // digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                          byte == '-' || byte == '_' || byte == '.' || byte == '*';
        if (kept) {
            escaped += c;
        } else if (byte == ' ') {
            escaped += "%20";  // form encoding's "+", spelt the way mail clients read it
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}
