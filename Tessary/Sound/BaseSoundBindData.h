#pragma once

#include <string>

namespace Tessary {

// One sound as the player needs it: which clip, through which mixer strip, how loud, how many extra copies may
// sound at once.
class BaseSoundBindData {
public:
    std::string resourceName;  // clip file name
    std::string resoucePath;   // sub-folder under the clip folder
    std::string mixerName;     // "Master", "Bgm" or "Sfx"
    std::string mixerGroupName;
    float volume = 1.0f;
    int overlapMax = 0;
};

}  // namespace Tessary
