#pragma once

#include "world/UnitModel.h"

// A scrap piece; its key (a Scrap row) only chooses the sprite.
class ScrapModel : public UnitModel {
public:
    using UnitModel::UnitModel;
};
