#include "Tessary/Window/UIWorldCamera.h"

#include "platform/render/Camera.h"

namespace Tessary::Window {

namespace {

platform::WeakRef<platform::Camera>& Held() {
    static platform::WeakRef<platform::Camera> camera;  // weak: it reads as none once the camera is gone
    return camera;
}

}  // namespace

platform::Camera* UIWorldCamera::cam() { return Held().get(); }

void UIWorldCamera::cam(platform::Camera* camera) { Held() = camera; }

void UIWorldCamera::Awake() { cam(GetComponent<platform::Camera>()); }

}  // namespace Tessary::Window
