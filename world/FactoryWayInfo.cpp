/*
 * Copies the children's positions at the time of the call, so moving them later changes nothing; a
 * holder without children gives an empty list.
 */
#include "world/FactoryWayInfo.h"

#include "platform/engine/Transform.h"

FactoryWayInfo FactoryWayInfo::New(int factoryIndex, const platform::Transform* holder) {
    FactoryWayInfo info;
    info.factoryIndex = factoryIndex;
    if (holder != nullptr) {
        std::vector<platform::Vector3> points;
        for (size_t i = 0; i < holder->childCount(); ++i) points.push_back(holder->GetChild(i)->position());
        info.wayPoints = std::move(points);
    }
    return info;
}
