#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Tessary {

// The table tool's extra settings, in "TessarySetting/TessaryExSetting.asset".
class TessaryExSetting {
public:
    static constexpr const char* FileName = "TessaryExSetting.asset";

    bool isInitialize = false;

    // Loaded on first use; a broken file throws and the next call tries again.
    static TessaryExSetting& Instance();
    static void Save();

    static bool IsInitialize();
    static void IsInitialize(bool value);

    nlohmann::ordered_json ToJson() const;
    void FromJson(const nlohmann::ordered_json& json);

private:
    static std::unique_ptr<TessaryExSetting>& Slot();
    static void Reset();
};

}  // namespace Tessary
