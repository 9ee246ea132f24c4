#include "flow/PoolTemplates.h"

#include <string>
#include <utility>

#include "Tessary/Pool/Pool.h"
#include "Tessary/Sound/SoundObject.h"
#include "events/PachinkoBoardTemplates.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "ui/RewardObjectTemplates.h"
#include "ui/events/UIPopPachinkoTemplates.h"
#include "ui/hud/HudTemplates.h"
#include "world/FxTemplates.h"
#include "world/SaleUnitTemplates.h"

namespace {

// Looked up on every use: an emptied template registry (a new test) frees the one registered before.
const platform::Prefab& SoundObjectTemplate() {
    static constexpr const char* PATH = "Prefabs/Pool/Items/SoundObject";
    if (const platform::Prefab* found = platform::Prefab::Find(PATH)) return *found;
    return platform::Prefab::Register(PATH, [](platform::GameObject& root) {
        root.AddComponent<platform::AudioSource>();
        root.AddComponent<Tessary::SoundObject>();
    });
}

void RegisterPool(const char* name, int soundObjects) {
    const std::string path = std::string(PoolManager::POOL_PATH) + "/" + name;
    if (platform::Prefab::Find(path) != nullptr) return;
    platform::Prefab::Register(path, [name, soundObjects](platform::GameObject& root) {
        auto* pool = root.AddComponent<Tessary::Pool>();
        pool->Name = name;
        if (soundObjects > 0) pool->AddSpawner(&SoundObjectTemplate(), soundObjects);
        // A pool lists the templates registered under its folder when it is built.
        static constexpr std::pair<const char*, const char*> listed[] = {
            {PoolName::FX, FxTemplates::FOLDER},
            {PoolName::SeqObject, RewardObjectTemplates::FOLDER},
            {PoolName::UI, PoolTemplates::UI_ITEMS_FOLDER},
            {PoolName::Actor, SaleUnitTemplates::FOLDER},
            {PoolName::HUD, HudTemplates::FOLDER},
            {PoolName::UISlot, PoolTemplates::UI_SLOT_FOLDER},
        };
        for (const auto& [poolName, folder] : listed) {
            if (std::string(name) != poolName) continue;
            for (const std::string& path : platform::Prefab::PathsUnder(folder)) {
                pool->AddSpawner(platform::Prefab::Find(path));
            }
        }
    });
}

}  // namespace

void PoolTemplates::EnsureRegistered() {
    FxTemplates::EnsureRegistered();
    SaleUnitTemplates::EnsureRegistered();
    PachinkoBoardTemplates::EnsureRegistered();
    RewardObjectTemplates::EnsureRegistered();
    UIPopPachinkoTemplates::EnsureRegistered();
    HudTemplates::EnsureRegistered();
    for (const char* name :
         {PoolName::UI, PoolName::Actor, PoolName::FX, PoolName::SeqObject, PoolName::HUD, PoolName::UISlot}) {
        RegisterPool(name, 0);
    }
    RegisterPool(PoolName::SoundObject, SOUND_OBJECT_PRELOAD);
}
