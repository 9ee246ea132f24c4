#pragma once

#include <string>
#include <vector>

namespace platform {

// Every static registry of the program (templates, by-name messages, scene registrations, resources, application
// switches, the data root, shared preferences, and those of the layers above, which enrol here on first use) can be
// emptied in one call and asked whether it holds anything. Tests empty them all after each case and check that
// no case left one holding entries that point into it.
class StaticRegistries {
public:
    using Reset = void (*)();
    using IsEmpty = bool (*)();

    // Enrolling the same name again does nothing.
    static void Enrol(std::string name, Reset reset, IsEmpty isEmpty);
    // The most recently enrolled first, so that later registries let go before the ones they used.
    static void ResetAll();
    // Names of the registries that hold anything, in enrolment order.
    static std::vector<std::string> NonEmpty();
};

}  // namespace platform
