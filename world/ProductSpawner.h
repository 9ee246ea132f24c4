#pragma once

#include "world/IProductSpawner.h"

// Puts products on the line: each from the actor pool under the produce factory's product holder, heading for the
// floor below it.
class ProductSpawner : public IProductSpawner {
public:
    void SpawnProduct(ProduceFactory& factory, const std::string& productKey, const Tessary::BigNum& value) override;
};
