/*
 * Spawns a single icon, so onArrived runs once, on its landing; without a manager onArrived is not
 * called at all.
 */
#include "ui/SeqFlyIn.h"

#include "ui/RewardObjectManager.h"

void SeqFlyIn::Fly(const std::string& templateName, const ISprite* sprite, const platform::Vector3& startPos,
                   platform::Transform* target, std::function<void()> onArrived) {
    if (Tessary::RewardObjectManager* manager = Tessary::RewardObjectManager::In()) {
        manager->Spawn(templateName, sprite, startPos, target, 1, std::move(onArrived), nullptr);
    }
}
