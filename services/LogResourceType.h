#pragma once

// What a resource event is about.
struct LogResourceType {
    static constexpr const char* MANAGER = "MANAGER";
    static constexpr const char* PET = "PET";
};
