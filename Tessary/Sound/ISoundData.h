#pragma once

#include <memory>
#include <string>

#include "Tessary/Sound/BaseSoundBindData.h"

namespace Tessary {

// Where the player gets the row of a sound key; the game binds its sound table here.
class ISoundData {
public:
    virtual ~ISoundData() = default;
    // The row of the key, or none.
    virtual std::shared_ptr<BaseSoundBindData> GetData(const std::string& key) = 0;
    // Whether the key's sound is placed in the world (spatialised); flat when the source does not say.
    virtual bool Has3dSound(const std::string&) { return false; }
};

}  // namespace Tessary
