#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Canvas.h"

namespace UI {

// A screen drawn on its own canvas: it is drawn exactly while the canvas is enabled, from entry to exit.
template <class T>
class IUIBaseView : public platform::Component {
public:
    IUIBaseView() : Component(false) {}

    const T* Model = nullptr;
    platform::WeakRef<platform::Canvas> Canvas;

    virtual void OnEnter(const T* model) {
        Model = model;
        OnActive();
    }
    virtual void OnExit() { OnInactive(); }
    virtual void OnActive() {
        if (platform::Canvas* c = Canvas.get()) c->enabled(true);
    }
    virtual void OnInactive() {
        if (platform::Canvas* c = Canvas.get()) c->enabled(false);
    }
};

}  // namespace UI
