#pragma once

#include <optional>
#include <string>

// What the resource cache reads of the Spine table: where a row's skeleton lies, as its skeleton asset's name and
// the folder it loads from. The table layer implements it.
class ISpineTable {
public:
    struct Skeleton {
        std::string name;
        std::string path;
    };
    virtual ~ISpineTable() = default;
    // None for a key without a row (the table has logged the miss).
    virtual std::optional<Skeleton> SkeletonOf(const std::string& key) const = 0;
};
