/*
 * Runs an icon's trip from the pool and back: Spawn takes it out, OnEnter gives it a sprite,
 * OnExit returns it.
 */
#include "ui/RewardObject.h"

#include "flow/ISpriteAtlas.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/SpriteByName.h"
#include "platform/render/SpriteRenderer.h"

namespace Tessary {

RewardObject* RewardObject::Spawn(const std::string& templateName) {
    return PoolManager::Spawn<RewardObject>(templateName, PoolName::SeqObject, nullptr);
}

void RewardObject::OnEnter(const ISprite* icon) {
    if (icon == nullptr || render == nullptr) return;
    if (const platform::Sprite* sprite = LoadSpriteByName(icon->name())) {
        render->sprite(sprite);
    }
}

void RewardObject::OnExit() {
    // The motion ends before the icon is back in the pool, where the next Spawn may take it.
    End();
    Recycle();
}

void RewardObject::Recycle() { PoolManager::Despawn(PoolName::SeqObject, this); }

}  // namespace Tessary
