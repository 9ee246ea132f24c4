#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/ResearchType.h"

// Research rules: which researches a tab shows, their cost, duration and instant price, starting one and its
// completion alarms. A key without a Research row has been logged by the table; the rules then refuse (no cost,
// no time, no start).
struct Logic_Research {
    // The researches a tab shows: the type's root, then what every research the player has reveals. One list,
    // refilled by every call; empty (logged) for a type without researches.
    static const std::vector<std::string>& GetResearchs(ResearchType type);
    // Some laboratory is idle and some research is discoverable at the player's total research level.
    static bool HasNewDiscoverRes();
    // Some laboratory's current research is exactly this one.
    static bool IsResearching(const std::string& rKey);
    static int GetResearchCost(const std::string& key, int lv);
    static int GetCurResCost(const std::string& labKey);
    // Seconds at the player's level of the research, with the delay research.
    static int GetResearchTime(const std::string& resKey);
    // With the manager's reduction; no manager takes the full time.
    static int GetResearchDelay(const std::string& manKey, const std::string& researchKey);
    static int GetResearchDelay(const std::string& lKey);

    // Gems to finish now: one minute's price up to a minute, then minutes priced in four bands.
    static int GetImmediatelyCost(int leftTime);
    static int GetImmediatelyCostPer10Min(int leftTime);
    static int GetImmediatelyCostPer1H(int leftTime, int cost, int correction);
    static int GetImmediatelyCostPer1D(int leftTime, int cost, int correction);
    static int GetImmediatelyCostExcess1D(int leftTime, int cost);

    // Pays, sets the research in the laboratory (clearing its manager, placing the best free one when the player
    // chose so), tells the screens, plays the sound and raises the start condition.
    static void OnStartResearch(const std::string& labKey, const std::string& resKey, int cost);

    // Shows the completion alarm of the research.
    static std::function<void()> GetResearchCompleteAction(const std::string& researchKey);
    // One "SetResearchAlarm" on both buses for every laboratory with an unfinished research, with the seconds it
    // has left (0 for one that finished while the player was away).
    static void SetAllResearchAlarms();

    static std::string ConvertEffectValueToString(const std::string& resKey, int lv);
    static std::string GetResearchNameAndLv(const std::string& resKey, int lv);
    static std::string GetCurLvToMaxLv(const std::string& resKey);

private:
    static std::vector<std::string> findResearchs;
};
