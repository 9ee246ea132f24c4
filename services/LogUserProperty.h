/*
 * Holds the 15 property names as compile-time text, each spelled exactly like its constant. The
 * text is what goes to LogManager::SetUserProperty as the property, so renaming a constant alone
 * leaves the reported name as it was, while editing the text changes the name under which the
 * value is reported.
 */
#pragma once

// The names of the analytics user properties.
struct LogUserProperty {
    static constexpr const char* TOTAL_PLAYTIME_MIN = "TOTAL_PLAYTIME_MIN";
    static constexpr const char* PLAY_DAY = "PLAY_DAY";
    static constexpr const char* LAST_USE_DATE = "LAST_USE_DATE";
    static constexpr const char* USERLEVEL = "USERLEVEL";
    static constexpr const char* LAST_QUEST = "LAST_QUEST";
    static constexpr const char* TOTAL_GET_GEM = "TOTAL_GET_GEM";
    static constexpr const char* TOTAL_GET_GOLDHAMMER = "TOTAL_GET_GOLDHAMMER";
    static constexpr const char* MONEY_BALANCE = "MONEY_BALANCE";
    static constexpr const char* GOLDHAMMER_BALANCE = "GOLDHAMMER_BALANCE";
    static constexpr const char* GEM_BALANCE = "GEM_BALANCE";
    static constexpr const char* MANAGER_HOLD = "MANAGER_HOLD";
    static constexpr const char* PROFIT_RATE = "PROFIT_RATE";
    static constexpr const char* MANAGER_HIGH_LV = "MANAGER_HIGH_LV";
    static constexpr const char* RESEARCH_TOTAL_LV = "RESEARCH_TOTAL_LV";
    static constexpr const char* RESEARCHPOINTS_BALANCE = "RESEARCHPOINTS_BALANCE";
};
