#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"

class ProduceFactory;

// Puts a new product of a key on the line at the produce factory's product holder, carrying a start value.
class IProductSpawner {
public:
    virtual ~IProductSpawner() = default;
    virtual void SpawnProduct(ProduceFactory& factory, const std::string& productKey, const Tessary::BigNum& value) = 0;
};
