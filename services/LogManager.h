#pragma once

#include <cstdint>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/Contents.h"
#include "services/LogData.h"
#include "tables/RewardType.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"

// The game's analytics. Every reportable moment is one named operation below that builds one event (a LOG_ key
// of the log-event table with LP_ parameters in a fixed order) and hands it to Send; the tables decide whether
// it goes out and under which names, the configuration's EnableLogEvent switch turns all of it off. An event that
// goes out reaches, in order, the analytics service (typed parameters), the social SDK (its name) and the
// attribution SDK (a text map), each when its wrapper exists; the user properties, when marked, go first.
class LogManager {
public:
    // Marks the properties for the first event of the run.
    static void Initialize();
    static void SetDirtyProperty();
    static bool isDirtyProperty();

    static void Send(LogData logData);
    // Sends the 15 user properties (each only while logging is on and the analytics wrapper exists) and clears
    // the mark.
    static void PropertyUpdate();
    static void SetUserProperty(const std::string& property, const std::string& data);
    // The event as a developer reads it; nothing sends it.
    static std::string _SendLocal(const std::string& eventName, const LogData::Parameters& parameterList);

    // --- user inflow ---
    static void SendTermsShow();
    static void SendTermsAgree();
    static void SendATTPreShow();
    static void SendATTPreConfirm();
    static void SendATTShow();
    // The device's tracking-authorisation status, 0 to 3 (3 authorised); any other throws
    // std::invalid_argument naming "status".
    static void SendATTStatus(int status);
    static void SendLoadingStart();
    static void SendLoadingComplete();
    static void SendTutorialStart(const std::string& tutoKey);
    static void SendTutorialComplete(const std::string& tutoKey);

    // --- play ends ---
    static void SendMiniGameComplete(const std::string& playedWorldKey, int curGetGoldNut);
    static void SendWorldStoryComplete(const std::string& playedWorldKey);
    // isShowAd: the reward was multiplied by a watched advert.
    static void SendQuestComplete(const std::string& questKey, RewardType rewardType, const std::string& rewardTargetKey,
                                  bool isImpression, bool isShowAd);
    static void Send_ResearchComplete(const std::string& resKey, int gemCost);
    static void Send_GoldRushEnd(int curLv);
    static void Send_EventEnd();

    // --- currencies ---
    static void SendAddAsset(AssetKind kind, int amount, Contents contents);
    static void SendAddAsset_PachinkoBall(AssetKind kind, int amount, Contents contents);
    static void SendSubAsset(AssetKind kind, int amount, Contents contents);
    static void SendSubAsset_PachinkoBall(AssetKind kind, int amount, Contents contents);
    static void SendAddBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents contents);
    // Spending a big-number currency is not reported.
    static void SendSubBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents contents);

    // --- managers and pets ---
    static void SendGetManager(const std::string& manKey, int count, Contents contents);
    static void SendManagerLvUp(const std::string& manKey);
    static void Send_GetPet(const std::string& petKey, Contents contents);
    static void Send_PetLvUp(const std::string& petKey);

    // --- adverts (placements from ADImpression or the shop rows) ---
    static void SendAD_Impression(const std::string& impression);
    static void SendAD_TRY(const std::string& impression);
    static void SendAD_FAIL(const std::string& impression, const std::string& network);
    static void SendAD_WATCH(const std::string& impression, const std::string& network, double revenue);

    // --- real-money purchases ---
    static void Send_IAP_TRY(const std::string& shopKey);
    // The social SDK's purchase event for the store product bought under the in-app key.
    static void SendIAP(const std::string& inappKey, const std::string& productId);
    static void Send_IAP_SUCCESS(const std::string& inappKey, const std::string& productId);
    static void Send_IAP_FAIL(const std::string& inappKey);

    // --- store review ---
    static void Send_Review_Show(const std::string& worldKey);
    static void Send_Review_Confirm(const std::string& worldKey);
    static void Send_Review_Deny(const std::string& worldKey);

    // --- user-acquisition milestones ---
    static void Send_UA_WorldClear(const std::string& playedWorldKey);
    static void Send_UA_PROFIT_LVUP();
    static void Send_UA_AD_VIEW();

    static void Reset();

private:
    static void _Send(LogData& logData);
};
