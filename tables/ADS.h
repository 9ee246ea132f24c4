#pragma once

#include <string>
#include <vector>

#include "tables/generated/TablesADS.h"
#include "kinds/WorldType.h"

// The advert drone's draw: one Drone row of the current world, by weight.
namespace Tables::ADS {

// The keys of the world's Drone rows in sheet order (built once for every world, kept for the run); empty for a
// world without one.
const std::vector<std::string>& GetDroneADKeys(WorldType type);
// The weights of those keys, in a list reused by every draw.
const std::vector<int>& _GetRandDroneRatios(WorldType type);
// A drone key drawn by weight; empty when the world has no drone row of positive weight.
std::string GetRandAdKey(WorldType type);

}  // namespace Tables::ADS
