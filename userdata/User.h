#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
    // Ends the current event in the records, in a fixed order.
    static void ClearEventMode(int64_t now);

private:
    static void Reset();
    static std::unique_ptr<UserData::UserDataCore>& Data();
};
