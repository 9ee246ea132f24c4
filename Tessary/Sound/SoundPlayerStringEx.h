/*
 * Settles how a path ends: AddSlash keeps an existing slash, RemoveSlash drops just one, and an
 * empty path becomes "/" or stays empty.
 */
#pragma once

#include <string>

namespace Tessary {

struct SoundPlayerStringEx {
    static std::string AddSlash(const std::string& path) {
        return !path.empty() && path.back() == '/' ? path : path + "/";
    }
    static std::string RemoveSlash(const std::string& path) {
        return !path.empty() && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    }
};

}  // namespace Tessary
