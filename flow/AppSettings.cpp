/*
 * Loads the language settings asset on first use and answers questions about supported languages
 * from it. The languages and their display names are two lists matched by index, so their order
 * must agree. Lookups go through In() and fall back to -1, an empty result or the wished language
 * when the asset cannot be loaded.
 */
#include "flow/AppSettings.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

namespace {

AppSettings* held = nullptr;

void Forget() { held = nullptr; }

// Accepts a language as a whole number or as a name; an unknown one, or a value of another type,
// throws rather than picking a default.
platform::SystemLanguage ReadLanguage(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) {
        if (auto l = platform::SystemLanguageFromNumber(value.get<int>())) return *l;
    } else if (value.is_string()) {
        if (auto l = platform::SystemLanguageFromName(value.get<std::string>())) return *l;
    }
    throw nlohmann::json::type_error::create(302, "not a language", &value);
}

}  // namespace

// A field absent from the JSON keeps its present value. The language list is cleared before
// reading, so a second read replaces it instead of adding to it.
void AppSettings::FromJson(const nlohmann::ordered_json& json) {
    if (json.contains("defaultLanguage")) defaultLanguage = ReadLanguage(json.at("defaultLanguage"));
    if (json.contains("supportedLanguages")) {
        supportedLanguages.clear();
        for (const auto& v : json.at("supportedLanguages")) supportedLanguages.push_back(ReadLanguage(v));
    }
    supportedLanguageNames = json.value("supportedLanguageNames", supportedLanguageNames);
}

AppSettings* AppSettings::In() {
    // A failed load leaves the pointer null, so the next call tries again.
    if (held == nullptr) {
        held = platform::Resources::Load<AppSettings>(ASSET_NAME);
        static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&Forget), true);
        (void)enrolled;
    }
    return held;
}

int AppSettings::GetSupportedLanguageIndex(platform::SystemLanguage language) {
    const AppSettings* s = In();
    if (s == nullptr) return -1;
    const auto it = std::find(s->supportedLanguages.begin(), s->supportedLanguages.end(), language);
    return it == s->supportedLanguages.end() ? -1 : static_cast<int>(it - s->supportedLanguages.begin());
}

bool AppSettings::CheckSupportedLanguage(platform::SystemLanguage language) {
    return GetSupportedLanguageIndex(language) >= 0;
}

std::string AppSettings::GetSupportedLanguageName(platform::SystemLanguage language) {
    const int index = GetSupportedLanguageIndex(language);
    const AppSettings* s = In();
    // The name list may be shorter than the language list; a language without a name gives an
    // empty string.
    if (index < 0 || s == nullptr || static_cast<size_t>(index) >= s->supportedLanguageNames.size()) return {};
    return s->supportedLanguageNames[static_cast<size_t>(index)];
}

std::string AppSettings::MakeLangAssetName(platform::SystemLanguage language) {
    std::string name(platform::SystemLanguageName(language));
    // Taking unsigned char matters: tolower is undefined for negative values other than EOF.
    // "Korean" becomes "korean".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::vector<platform::SystemLanguage> AppSettings::GetSupportedLanguages() {
    const AppSettings* s = In();
    return s != nullptr ? s->supportedLanguages : std::vector<platform::SystemLanguage>{};
}

platform::SystemLanguage AppSettings::ConvertSupportLanguage(platform::SystemLanguage wished) {
    if (CheckSupportedLanguage(wished)) return wished;
    const AppSettings* s = In();
    // The default is returned without checking that it is in the supported list.
    return s != nullptr ? s->defaultLanguage : wished;
}

platform::SystemLanguage AppSettings::ConvertSupportLanguage() {
    return ConvertSupportLanguage(platform::Application::systemLanguage());
}

// Splits the code into major, three-digit minor-and-patch groups by division: 1203045 gives 12,
// the rest 3045 gives 3 and 45, so "12.3.45". Parts are not zero-padded.
std::string AppSettings::GetVersionFromBundle(int code) {
    return std::to_string(code / 100000) + "." + std::to_string((code % 100000) / 1000) + "." +
           std::to_string((code % 100000) % 1000);
}
