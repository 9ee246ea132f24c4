#pragma once

#include "platform/engine/Vector2.h"

namespace platform {

// What a pointer event tells its handler, in logical pixels from the lower left.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
};

// Components that take pointer events implement these; the event system sends each event to the nearest
// enabled handler of its kind on the hit object or above it, whether or not a button there is interactable.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
// Press and release on one target.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};
// The pressed target becomes the selected one; the one before is deselected.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(const PointerEventData& eventData) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(const PointerEventData& eventData) = 0;
};
// A drag begins once the held pointer has moved past the event system's threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform
