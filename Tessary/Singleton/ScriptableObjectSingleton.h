#pragma once

#include <string>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SettingsAsset.h"
#include "platform/engine/Type.h"

namespace Tessary {

// A settings asset reached through its type: loaded from the engine's asset store on first access, under the
// type's short name at the root of the data folder ("GameConfig" for data/GameConfig.json). A missing asset
// answers nothing and is looked for again on the next access. T has a public parameterless constructor and reads
// its fields in FromJson; fields the file lacks keep their defaults. The asset store owns the asset, so a test
// that resets the store resets the singletons too (SingletonRegistry::ResetAll).
template <typename T>
class ScriptableObjectSingleton : public platform::SettingsAsset {
public:
    // The registered asset, loaded when there is none; OnCreated runs on every load that fills the registration.
    static T* Instance() {
        if (instance == nullptr) {
            instance = platform::Resources::Load<T>(AssetName());
            if (instance != nullptr) {
                static const bool enrolled = (SingletonRegistry::Enrol(&ResetRegistration), true);
                (void)enrolled;
                instance->OnCreated();
            }
        }
        return instance;
    }

    // Loads the asset again and tells whether the load found it; the registration is neither read nor written.
    // A load on every call, so repeated readers use Instance.
    static bool IsValid() { return platform::Resources::Load<T>(AssetName()) != nullptr; }

    // The name the asset is stored under: the type's name without its namespace.
    static const std::string& AssetName() { return platform::Type::Of<T>().Name(); }

    virtual void OnCreated() {}

private:
    static void ResetRegistration() { instance = nullptr; }

    static inline T* instance = nullptr;
};

}  // namespace Tessary
