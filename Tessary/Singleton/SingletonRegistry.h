#pragma once

namespace Tessary {

// Every singleton base enrols a reset of its per-type registration here the first time it registers an instance.
// ResetAll empties them all, so a test (or an engine reset) starts from no managers at all; the types stay
// enrolled and simply register again on their next access.
class SingletonRegistry {
public:
    using ResetHook = void (*)();

    // Adds a hook; a hook already enrolled is not added twice.
    static void Enrol(ResetHook hook);
    // Runs every hook, the most recently enrolled first, so that later managers let go before the ones they used.
    static void ResetAll();
};

}  // namespace Tessary
