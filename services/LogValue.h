/*
 * Collects the fixed words of the events as compile-time text, so that one spelling serves every
 * place that uses a constant. As the words are reported data, editing a text changes what the
 * events carry, while renaming a constant does not.
 */
#pragma once

// The texts the events carry as category and value.
struct LogValue {
    static constexpr const char* TEMRS = "TEMRS";
    static constexpr const char* PRE_ATT = "PRE_ATT";
    static constexpr const char* ATT = "ATT";
    static constexpr const char* LOADING = "LOADING";
    static constexpr const char* TUTORIAL = "TUTORIAL";
    static constexpr const char* MINIGAME = "MINIGAME";
    static constexpr const char* WORLDSTORY = "WORLDSTORY";
    static constexpr const char* QUEST = "QUEST";
    static constexpr const char* GET = "GET";
    static constexpr const char* USE = "USE";
    static constexpr const char* LEVELUP = "LEVELUP";
    static constexpr const char* IMPRESSION = "IMPRESSION";
    static constexpr const char* TRY = "TRY";
    static constexpr const char* FAIL = "FAIL";
    static constexpr const char* WATCH = "WATCH";
    static constexpr const char* SUCCESS = "SUCCESS";
    static constexpr const char* SHOW = "SHOW";
    static constexpr const char* CONFIRM = "CONFIRM";
    static constexpr const char* DENY = "DENY";
    static constexpr const char* START = "START";
    static constexpr const char* END = "END";
    // The same text as LogResourceType::MANAGER but a separate constant: changing one does not
    // change the other.
    static constexpr const char* MANAGER = "MANAGER";
    static constexpr const char* RV = "RV";
    static constexpr const char* IV = "IV";
    static constexpr const char* REVIEW = "REVIEW";
    static constexpr const char* RESEARCH = "RESEARCH";
    static constexpr const char* GOLDRUSH = "GOLDRUSH";
};
