#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The languages a device can report. The numbers are stored in preferences ("Lang") and must never change;
// new languages only ever go after Unknown.
enum class SystemLanguage : int {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The enumerator's name as written above ("ChineseTraditional"); "Unknown" for a number outside the list.
std::string_view SystemLanguageName(SystemLanguage language);
// The language whose name is exactly `name`; nothing for any other text.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);
// A stored number read back: the language when the number is one of the list, nothing otherwise.
std::optional<SystemLanguage> SystemLanguageFromNumber(int number);
// The language of a POSIX locale name such as "ko_KR.UTF-8", "pt_BR", "zh_TW" or "zh_Hant_HK". "C" and "POSIX"
// are English (their messages are English); an empty or unrecognised name is Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace platform
