#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/SystemLanguage.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"

// The developer commands that change the player's state for testing. They exist only while the game
// configuration's Cheat switch is on: with it off every command logs one warning and changes nothing, so a
// player's build that somehow reaches one stays as it was.
class CheatManager {
public:
    CheatManager() = delete;

    // Run by the title's game initialisation; nothing to prepare.
    static void Init() {}
    // The game configuration's Cheat switch; off while there is no configuration.
    static bool IsOn();
    // True when cheats are on; otherwise the refusal of `command` is logged once.
    static bool Allow(const char* command);

    // Currencies and items
    static void AddAsset(AssetKind kind, int value);
    static void AddAllGachaTickets(int value);
    static void AddBigSet(BigsetKind kind, const Tessary::BigNum& value);
    static void AddEventBigSet(const Tessary::BigNum& value);
    static void AddManager(const std::string& key, int count);
    // `count` draws, each a uniformly random row of the whole Managers table, granted together.
    static void AddManager(int count);
    static void AddAllPet();
    static void AddRushTicket();
    static void RemoveRushCard();
    static void ClearFindNewProductData();
    static void ClearAssets();
    static void ClearShopData();
    static void RemoveAllManager();
    static void RemoveAllPets();

    // Levels
    static void AllManagerLvUp(int amount);
    static void OpenAllResearch();
    static void AllResMaxLvUp();
    static void AllReLvUp(int adder);

    // Factories, staff and quests of the world
    static void AllFactoryLvUp(int amount);
    static void BuyAllFactory();
    static void SetAllStaff();
    static void SetAllStaffWork();
    static void SetAllManagers();
    static void AllQuestClear();
    static void UnlockAllContents();

    // Worlds: each move changes scene to the lobby and starts the new world at the switch.
    static void MoveNextWolrd();
    static void MovePrevWorld();
    // A level outside the World table is refused with a toast before any scene change.
    static void MoveWorldToLv(int worldLv);
    static void PlayStory();

    // Event pass and event world
    static void OpenEventPass();
    static void CloseEventPass();
    static void EventMilestoneLvUp(int cheatValue);
    static void EventModeTimeSpand(int hour);
    static void EventOffTimeSetNow();
    static void EventRewardReset();
    // A number naming no event world is refused.
    static void SetEventMode(int mode);
    // The rival scores and the player's rank of the running event, computed and shown nowhere.
    static void PrintEventRank();
    static void EventCheatTimeClear();
    static void StartNewPackageDiscount();
    static void StopPackageDiscount();

    // The game clock's scale; below 0 is refused, 0 freezes the game.
    static void SetGameSpeed(float scale);
    // Money as large as a big number goes: the largest mantissa at the largest signed 32-bit group count.
    static Tessary::BigNum ManyMoney();

    // Language
    static void OnChangeLang(platform::SystemLanguage lang);
    static void OnNextLang();
    static void OnPrevLang();

    static void PerMomeyLog() {}

private:
    static void ChangeLang(platform::SystemLanguage lang);
    static void OpenAllResearchUnchecked();
};
