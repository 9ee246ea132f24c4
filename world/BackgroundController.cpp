#include "world/BackgroundController.h"

#include <stdexcept>

#include "flow/ResourceManager.h"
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
            (void)ResourceManager::In()->GetInstance<platform::Transform>(BG_Galaxy, ResourceManager::PATH_PREFAB,
                                                                        background_);
            return;
        }
    }
    throw std::out_of_range("_wType");
}
