#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Singleton/SingletonTypeName.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Debug.h"

namespace Tessary {

// A settings asset reached through its type: loaded once, on first access, from the data folder under the type's
// short name ("GameConfig" for GameConfig.json). A missing asset answers nothing and is looked for again on the
// next access. T has a public parameterless constructor and reads its fields in FromJson; fields the file lacks
// keep their defaults.
template <typename T>
class ScriptableObjectSingleton {
public:
    virtual ~ScriptableObjectSingleton() = default;

    // The registered asset, loaded when there is none; OnCreated runs on every load that fills the registration.
    static T* Instance()
    {
        if (!instance) {
            instance = Load();
            if (instance) {
                static const bool enrolled = (SingletonRegistry::Enrol(&ResetRegistration), true);
                (void)enrolled;
                instance->OnCreated();
            }
        }
        return instance.get();
    }

    // Loads the asset again and tells whether it was found; the registration is neither read nor written.
    static bool IsValid() { return Load() != nullptr; }

    // The name the asset is stored under.
    static const std::string& AssetName() { return SingletonTypeName::Short<T>(); }

    virtual void OnCreated() {}

    // Reads the asset's fields from its JSON object.
    virtual void FromJson(const nlohmann::ordered_json& json) = 0;

private:
    static std::unique_ptr<T> Load()
    {
        const std::string& name = AssetName();
        const auto json = platform::DataFolder::LoadSettingsJson(name);
        if (!json)
            return nullptr;
        if (!json->is_object()) {
            platform::Debug::LogError(fmt::format("settings asset {} is not a JSON object; treated as missing", name));
            return nullptr;
        }
        auto asset = std::make_unique<T>();
        try {
            asset->FromJson(*json);
        } catch (const nlohmann::json::exception& e) {
            platform::Debug::LogError(
                fmt::format("settings asset {} has a field of the wrong kind; treated as missing: {}", name, e.what()));
            return nullptr;
        }
        return asset;
    }

    static void ResetRegistration() { instance.reset(); }

    static inline std::unique_ptr<T> instance;
};

}  // namespace Tessary
