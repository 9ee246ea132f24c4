/*
 * Converts the object's position through the main camera each frame and discards the result.
 */
#include "ui/button/UITestSideObject.h"

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace UI {

void UITestSideObject::Update() {
    if (platform::Camera* camera = platform::Camera::main()) (void)camera->WorldToViewportPoint(transform()->position());
}

}  // namespace UI
