#pragma once

#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/sdl/SdlSceneRenderer.h"

namespace testsupport {

// A screen test's picture, drawn when the test reads it rather than at every frame's Render stage: the tests step
// hundreds of frames and look at a few, and drawing every frame in software was most of their time. It is the
// picture of the current frame, drawn once however often the frame is read.
class DrawnOnRead {
public:
    explicit DrawnOnRead(platform::SdlSceneRenderer& renderer) : renderer_(&renderer) {}

    void Fresh() {
        const uint64_t serial = platform::Engine::Get().serial();
        const int64_t frame = platform::Time::frameCount();
        if (drawn_ && serial == serial_ && frame == frame_) return;
        renderer_->DrawFrame();
        drawn_ = true;
        serial_ = serial;
        frame_ = frame;
    }

private:
    platform::SdlSceneRenderer* renderer_;
    bool drawn_ = false;
    uint64_t serial_ = 0;
    int64_t frame_ = 0;
};

}  // namespace testsupport
