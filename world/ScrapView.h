#pragma once

#include "platform/engine/WeakRef.h"
#include "world/UnitView.h"

namespace platform {
class SpriteRenderer;
}

// A scrap piece on screen: its row's sprite, mirrored one time in three.
class ScrapView : public UnitView {
public:
    platform::WeakRef<platform::SpriteRenderer> render;  // found on the object when not set

    void OnEnter(UnitModel* model) override;
    void Process() override { ZSort(); }

protected:
    void OnCreate() override;
};
