/*
 * Builds bracketed log tags and renders a slice of the captured call stack as text.
 */
#include "Tessary/Log/Dbg.h"

#include <vector>

#include "platform/engine/StackTrace.h"

std::string Dbg::Prefix(std::string_view header, std::span<const std::string_view> args) {
    std::string out;
    out.reserve(header.size() + 2 + args.size() * 8);
    out += '[';
    out += header;
    out += ']';
    for (const std::string_view arg : args) {
        out += '[';
        out += arg;
        out += ']';
    }
    return out;
}

// Inlining would remove this function's own frame and shift every index by one.
__attribute__((noinline)) std::string Dbg::GetCallStackInfo(int frame, int count) {
    const std::vector<platform::StackTrace::Frame> frames = platform::StackTrace::Capture();  // [0] is this function
    const int total = static_cast<int>(frames.size());
    // With 10 frames, frame 2 and count 3 give end 5, so frames 3 and 4 are written; count 0 gives
    // end 10.
    const int end = count == 0 || frame + count > total ? total : frame + count;
    std::string out;
    out.reserve(512);
    for (int i = frame + 1; i < end; ++i) {
        if (i < 0) continue;
        const platform::StackTrace::Frame& f = frames[static_cast<size_t>(i)];
        out += Tessary::StringFormat::Format("{0} (at {1}:{2})\n", f.method, f.file, f.line);
    }
    return out;
}
