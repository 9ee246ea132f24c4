#pragma once

// The kind of a world: the main line or one of the three timed event worlds.
enum class WorldType { Main = 0, GoldMine = 1, Galaxy = 2, DiamondMine = 3 };
