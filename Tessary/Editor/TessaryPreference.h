#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tessary {

// The table tool's own preferences, in "TessarySetting/TessarySetting.asset". The sheet service's client id and
// secret are never stored here (nor in the repository, nor logged): the file keeps both empty and the properties
// read SCRAPLINE_TABLE_CLIENT_ID and SCRAPLINE_TABLE_SECRET from the environment.
class TessaryPreference {
public:
    static constexpr const char* FileName = "TessarySetting.asset";

    bool isInitialize = false;
    std::string dbClientID;  // "DB"; stays empty in the file
    std::string dbSecret;    // stays empty in the file

    // Loaded on first use; a broken file throws and the next call tries again.
    static TessaryPreference& Instance();
    static void Save();

    static bool IsInitialize();
    static void IsInitialize(bool value);
    static std::string DB_CLIENT_ID();
    static std::string DB_SECRET();
    // Ignored: the account is set in the environment, never kept.
    static void DB_CLIENT_ID(const std::string&) {}
    static void DB_SECRET(const std::string&) {}

    nlohmann::ordered_json ToJson() const;
    void FromJson(const nlohmann::ordered_json& json);

private:
    static std::unique_ptr<TessaryPreference>& Slot();
    static void Reset();
};

}  // namespace Tessary
