#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/Contents.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"
#include "userdata/HashDictionary.h"

namespace UserData {
class UserDataCore;
}

// The one way into the player's live state: opening, saving and the whole-state JSON of the cloud copy.
class User {
public:
    User() = delete;

    // The live container; none until Init.
    static UserData::UserDataCore* data();

    // A new, empty container (no file, no records). Tests start with none: the reset drops it.
    static void Init();
    // Opens the save file named by the game configuration and takes its records; true when it was loaded.
    static bool Open();
    // Saves when there is a container; false when there is none or the pass was refused or failed.
    static bool Save();
    static void Load();
    static void Print();
    static std::string ToJson();
    // Imports a whole-state JSON into the live records, then runs the after-open steps. A text that does not
    // read completely changes nothing: the error is logged and false returned.
    static bool FromJson(const std::string& text);
    static void DataLoadMigration();
    // The records' after-open migrations; each record adds its step here as it gains what it migrates.
    static void OnOpenProcess();
    static void VersionMatchProcess(std::string_view current);

    // A world entered for the first time: its slot, factories and currencies start over.
    static void NewWorld(const std::string& worldKey);
    static void OnArrivedNewWorld(const std::string& worldKey);
    static void OnEnterMiniGame(const std::string& worldKey);
    // Ends the current event in the records, in a fixed order.
    static void ClearEventMode(int64_t now);
    // Products still on the belts when a world is left or the program quits go back to the produce factory as the
    // scrap they were made of, set straight into the wallet (no condition, analytics or message).
    static void RestoreProductToScrap();
    static void AddManager(const std::string& key, int count, Contents contents);
    static void AddManagers(const UserData::HashDictionary<std::string, int>& managers, Contents contents);
    static void AddPet(const std::string& key, Contents contents);
    // The counts are not used: a pet is owned once.
    static void AddPets(const UserData::HashDictionary<std::string, int>& pets, Contents contents);
    // A perk: the amount (taken whole) is stored under the key only when the key is not present yet.
    static void AddEtc(const std::string& key, const Tessary::BigNum& amount, Contents contents);

    // Grants and spends that count for conditions and analytics; changing a record directly raises nothing.
    // None checks that the player has enough: callers ask HasEnough first. A name that is no kind is an error.
    static void AddAsset(AssetKind kind, int amount, Contents contents);
    static void AddAsset(const std::string& kind, int amount, Contents contents);
    static void SubAsset(AssetKind kind, int amount, Contents contents);
    static void SubAsset(const std::string& kind, int amount, Contents contents);
    static void AddBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents contents);
    static void AddBigset(const std::string& kind, const Tessary::BigNum& amount, Contents contents);
    static void SubBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents contents);
    static void SubBigset(const std::string& kind, const Tessary::BigNum& amount, Contents contents);
    // The kinds whose change refreshes the analytics user properties.
    static bool IsLogPropertyRefreshableAsset(AssetKind kind);

private:
    static void Reset();
    static std::unique_ptr<UserData::UserDataCore>& Data();
};
