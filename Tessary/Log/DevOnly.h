#pragma once

// Development-only calls: in a debug build the call runs; in a release build it is neither evaluated nor emitted,
// arguments included, yet it still compiles, so the arguments stay type-checked and count as used.
#if defined(SCRAPLINE_DEVELOPMENT) && SCRAPLINE_DEVELOPMENT
#define SCRAPLINE_DEV_CALL(call) (call)
#else
#define SCRAPLINE_DEV_CALL(call) ((void)sizeof(((call), 0)))
#endif

namespace Tessary {

#if defined(SCRAPLINE_DEVELOPMENT) && SCRAPLINE_DEVELOPMENT
inline constexpr bool IS_DEVELOPMENT_BUILD = true;
#else
inline constexpr bool IS_DEVELOPMENT_BUILD = false;
#endif

}  // namespace Tessary
