#pragma once

namespace RaroroduVodize {

// Whether a broadcast insists on at least one listener.
enum class TypeOfMessage { requireReceiver = 0, dontRequireReceiver = 1 };

}  // namespace RaroroduVodize
