#pragma once

#include <map>
#include <string>

namespace platform {

// A named set of fader positions of one mixer, by strip name, in decibels; strips it does not name sit at 0 dB.
struct AudioMixerSnapshot {
    std::string name;
    std::map<std::string, float> volumesDb;
};

}  // namespace platform
