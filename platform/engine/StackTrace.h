#pragma once

#include <string>
#include <vector>

namespace platform {

// The call stack as the program sees it now: function names, and file and line where the program carries debug
// information (the toolchain's symboliser reads it when the build has it; only exported names otherwise).
class StackTrace {
public:
    struct Frame {
        std::string method;
        std::string file;
        int line = 0;
    };

    // The frames from the caller of Capture outwards: [0] is the function that called Capture.
    static std::vector<Frame> Capture();
};

}  // namespace platform
