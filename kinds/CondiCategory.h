/*
 * Numbers the subjects a progress condition can count; CondiInfo pairs one with a target and an
 * action, and starts from None until a row fills it.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// What a progress condition counts.
enum class CondiCategory : int32_t {
    None = 0,
    Bigset = 1,
    Asset = 2,
    ADS = 3,
    Factory = 4,
    Manager = 5,
    Staff = 6,
    Junk = 7,
    Research = 8,
    GoldFactory = 9,
    Tutorial = 10,
    World = 11,
    Product = 12,
    Truck = 13,
    Quest = 14,
    GoldRush = 15,
};
TESSARY_ENUM(CondiCategory, None, Bigset, Asset, ADS, Factory, Manager, Staff, Junk, Research, GoldFactory, Tutorial,
             World, Product, Truck, Quest, GoldRush)
