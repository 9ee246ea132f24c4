#pragma once

#include <string>

namespace Tessary {

// A project folder picked in the authoring tool, kept as its path relative to the project.
struct FolderField {
    std::string path;

    bool operator==(const FolderField&) const = default;
};

}  // namespace Tessary
