#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"

namespace platform {

// The root of a UI tree drawn over the world (a screen-space overlay). Its object's rect transform is kept over
// the whole logical screen, so the world corners of the elements below it are logical screen pixels from the
// bottom-left. Canvases draw after every camera, by sorting layer, then order in layer, then creation; within a
// canvas the elements draw in hierarchy order (a later sibling over an earlier one). A canvas inside another's
// rect transform keeps the place its parent gives it.
class Canvas : public Component {
public:
    static constexpr bool COPYABLE = true;

    Canvas() : Component(false) {}
    Canvas(const Canvas&) = default;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) { sortingOrder_ = value; }

    // Puts the canvas over the logical screen again (the screen's size may have changed); the backend and the
    // pointer's hit test call it before they read the elements.
    void FitScreen();

protected:
    void Awake() override;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace platform
