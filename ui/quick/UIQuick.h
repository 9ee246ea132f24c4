#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

// One shortcut button of the factory tab; it decides for itself whether it shows. What shows is `body` (the
// button's picture and texts), so the button's own object stays active and its timers keep running.
class UIQuick : public platform::Component {
public:
    UIQuick() : Component(false) {}

    platform::WeakRef<platform::GameObject> body;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnRefresh() = 0;

    bool IsShown() const {
        const platform::GameObject* b = body.get();
        return b != nullptr ? b->activeSelf() : gameObject()->activeSelf();
    }

protected:
    void SetShown(bool isOn) {
        if (platform::GameObject* b = body.get())
            b->SetActive(isOn);
        else
            gameObject()->SetActive(isOn);
    }
};
