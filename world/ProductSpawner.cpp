/*
 * Takes a product from the actor pool, gives it a new model with its starting value and floor,
 * then enters and activates it at the holder.
 */
#include "world/ProductSpawner.h"

#include <memory>

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/Transform.h"
#include "world/ActorTemplates.h"
#include "world/ProduceFactory.h"
#include "world/Product.h"
#include "world/ProductModel.h"

void ProductSpawner::SpawnProduct(ProduceFactory& factory, const std::string& productKey, const Tessary::BigNum& value) {
    platform::Transform* holder = factory.GetProductHolder();
    if (holder == nullptr) return;
    auto* product = PoolManager::Spawn<GameUnit::Product>(ActorTemplates::PRODUCT, PoolName::Actor, holder);
    if (product == nullptr) return;
    auto model = std::make_unique<GameUnit::ProductModel>(product, productKey, factory.worldKey());
    model->SetStartValue(value);
    // This must come before Activate, which starts the drop at once toward that floor's first way
    // point.
    GameUnit::Product::SetNextFactory(*model, GameUnit::Product::FloorBelow(factory.GetIndex()));
    product->OnEnter(std::move(model));
    product->Activate(holder->position());
}
