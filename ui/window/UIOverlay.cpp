/*
 * Looks up the overlay canvas by name; none for another canvas type.
 */
#include "ui/window/UIOverlay.h"

UIOverlay* UIOverlay::In() { return dynamic_cast<UIOverlay*>(UICanvas::Get(canvasName)); }
