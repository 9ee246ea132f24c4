#pragma once

#include <string>
#include <string_view>

// Takes the player out of the game to outside pages: the store page, a pre-filled support mail, the terms and
// the privacy policy, the maker's social pages. Every address comes from data/LinkSettings.json.
class LinkHelper {
public:
    enum class eSNSType { Youtube = 0, Facebook = 1, Instagram = 2 };

    static void GoStore();
    static void GoFeedback();
    static void GoTermsOfService();
    static void GoPrivacyPolicy();
    // The app link first, the web page when that cannot be opened; an unknown value opens nothing.
    static void GoSNS(eSNSType snsType);

    // Form-encodes a text for a mail link (UTF-8 bytes, letters and digits kept), then spells spaces "%20".
    static std::string EscapeURL(std::string_view url);
    // The feedback mail's address with its escaped subject and body.
    static std::string FeedbackAddress();
};
