#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Camera.h"

namespace platform {

// The root of a UI tree drawn over the world (a screen-space overlay). Its object's rect transform is kept over
// the whole logical screen, so the world corners of the elements below it are logical screen pixels from the
// bottom-left. Canvases draw after every camera, by sorting layer, then order in layer, then creation; within a
// canvas the elements draw in hierarchy order (a later sibling over an earlier one). A canvas inside another's
// rect transform keeps the place its parent gives it.
//
// Render modes: ScreenSpaceOverlay (the default) and ScreenSpaceCamera both keep the canvas over the logical screen
// (the camera one names the camera it belongs to); WorldSpace leaves the canvas's transform alone, so its elements
// stand in the world, and the pointer reaches them through `worldCamera` (the main camera when none is given).
class Canvas : public Component {
public:
    static constexpr bool COPYABLE = true;
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas() : Component(false) {}
    Canvas(const Canvas&) = default;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) { sortingOrder_ = value; }
    // Every canvas here sorts by its own layer and order, nested or not; the flag records that a sorting component
    // asked for it.
    bool overrideSorting() const { return overrideSorting_; }
    void overrideSorting(bool value) { overrideSorting_ = value; }
    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode value) { renderMode_ = value; }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void worldCamera(Camera* value) { worldCamera_ = value; }
    // The camera the pointer goes through for a world-space canvas: its own, else the main one; null for the
    // screen-space modes or when there is none.
    Camera* pointerCamera() const;

    // Puts a screen-space canvas over the logical screen again (the screen's size may have changed); the backend
    // and the pointer's hit test call it before they read the elements. A world-space canvas stays as it is.
    void FitScreen();

protected:
    void Awake() override;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> worldCamera_;
};

}  // namespace platform
