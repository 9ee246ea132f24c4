/*
 * Converts between languages, their names, their stored numbers and locale names. The name table
 * is indexed by enum value, so the name and number lookups depend on its order and length. Locale
 * names take another path: they are cut down to a lower-case language code and looked up in a code
 * table, except that Chinese is settled by what follows the code.
 */
#include "platform/engine/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>

namespace platform {
namespace {

// The position must equal the enum value: SerboCroatian is 31 and sits at index 31. A new language
// needs its name at the matching place and a larger array size, or the range checks below reject
// its number.
constexpr std::array<std::string_view, 43> NAMES = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

struct CodeLanguage {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes as locales spell them; Chinese is decided by script or region below.
constexpr CodeLanguage CODES[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        // tolower is undefined for negative values other than EOF, so a char that may be signed
        // goes through unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

SystemLanguage ChineseOf(const std::string& rest) {
    // rest is what follows "zh" up to the encoding, lower case: "_tw", "_hant_hk", "-hans", "".
    for (const auto* traditional : {"hant", "tw", "hk", "mo"}) {
        // A match anywhere is enough: "_tw" and "_hant_hk" both give Traditional, while "_cn",
        // "-hans" and an empty rest fall through to Simplified.
        if (rest.find(traditional) != std::string::npos) {
            return SystemLanguage::ChineseTraditional;
        }
    }
    return SystemLanguage::ChineseSimplified;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<int>(language);
    if (index < 0 || index >= static_cast<int>(NAMES.size())) {
        return "Unknown";
    }
    return NAMES[static_cast<size_t>(index)];
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        // Case counts, so "english" finds nothing. "Unknown" is in the table and comes back as a
        // language, not as nothing.
        if (NAMES[i] == name) {
            return static_cast<SystemLanguage>(i);
        }
    }
    return std::nullopt;
}

std::optional<SystemLanguage> SystemLanguageFromNumber(int number) {
    // 42 is accepted as Unknown; 43 and -1 give nothing.
    if (number < 0 || number >= static_cast<int>(NAMES.size())) {
        return std::nullopt;
    }
    return static_cast<SystemLanguage>(number);
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Drop the encoding and the modifier: "sr_RS.UTF-8@latin" -> "sr_RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Compared before lower-casing, so a plain "c" is not English. "C.UTF-8" is, as its encoding
    // is already gone.
    if (locale == "C" || locale == "POSIX") {
        return SystemLanguage::English;
    }
    const auto lower = Lower(locale);
    const auto split = lower.find_first_of("_-");
    // Without a separator split is npos and the whole text is the code: "pt_BR" gives "pt", "ko"
    // stays "ko".
    const auto code = lower.substr(0, split);
    if (code == "zh") {
        // substr would throw if given npos, hence the empty string for a bare "zh".
        return ChineseOf(split == std::string::npos ? std::string() : lower.substr(split));
    }
    for (const auto& entry : CODES) {
        if (entry.code == code) {
            return entry.language;
        }
    }
    // An empty locale ends here too, since no code in the table is empty.
    return SystemLanguage::Unknown;
}

}  // namespace platform
