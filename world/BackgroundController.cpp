/*
 * Entering a world stores its type and builds that world's background; main and the two mines
 * return without adding one.
 */
#include "world/BackgroundController.h"

#include <stdexcept>

#include "flow/ResourceManager.h"
#include "flow/WorldHolder.h"
#include "platform/engine/GameObject.h"
#include "world/FactoryTemplates.h"

void BackgroundController::OnEnter(WorldType wType) {
    _wType = wType;
    GenerateBg();
}

void BackgroundController::GenerateBg() {
    switch (_wType) {
        case WorldType::Main:
        case WorldType::GoldMine:
        case WorldType::DiamondMine: return;
        case WorldType::Galaxy: {
            FactoryTemplates::EnsureRegistered();
            WorldHolder* holder = WorldHolder::In();
            // The flag decides, not the pointer: if a given background has been destroyed, the
            // parent is null and the world holder is not used in its place.
            platform::Transform* parent =
                ownHolder_ ? background_.get() : (holder != nullptr ? holder->background.get() : nullptr);
            (void)ResourceManager::In()->GetInstance<platform::Transform>(BG_Galaxy, ResourceManager::PATH_PREFAB,
                                                                        parent);
            return;
        }
    }
    throw std::out_of_range("_wType");
}
