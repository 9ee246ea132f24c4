/*
 * Resolves a tab's place on each call, so a `worldPlace` that is gone falls back to the view.
 */
#include "ui/tabs/UITabView.h"

#include "platform/engine/Transform.h"

platform::Transform* UITabView::OwnerTransform() const {
    if (platform::Transform* place = worldPlace.get()) return place;
    return transform();
}
