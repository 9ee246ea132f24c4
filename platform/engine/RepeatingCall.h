#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Component;

// A call repeated on game time under a name on a host component: made at once, then once every `period` seconds
// of scaled game time. It runs as one of the host's routines, so it ends when the host's object is deactivated or
// destroyed (StopAllCoroutines ends it too). A host has at most one call per name: starting a name again replaces
// the earlier call. Calls belong to one engine; a new engine starts with none.
class RepeatingCall {
public:
    static void Start(Component& host, std::string name, std::function<void()> call, float period);
    static void Stop(const Component& host, std::string_view name);
    static bool IsRunning(const Component& host, std::string_view name);
};

}  // namespace platform
