#pragma once

#include "flow/ISpineTable.h"

// The resource cache's view of the Spine table: each request reads the row afresh.
class SpineTableSource : public ISpineTable {
public:
    std::optional<Skeleton> SkeletonOf(const std::string& key) const override;
};
