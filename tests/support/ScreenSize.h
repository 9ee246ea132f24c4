#pragma once

// The design screen the screen tests draw, and the frame step they run the program at. Test files take these with
// a using-declaration, which may stand in several of them when they compile as one batch.
namespace testsupport {

inline constexpr int W = 1080;
inline constexpr int H = 1920;
inline constexpr double FRAME = 1.0 / 60.0;

}  // namespace testsupport
