#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// Frame timing probe: the target frame rate alternates 60 and 10 every 5 s, and five routines each measure about
// a second of one kind of wait and log what they measured, for ever.
class FrameTest : public platform::Component {
public:
    void Start() override;

private:
    platform::Routine AlternateFrameRate();
    platform::Routine ScaledSeconds();
    platform::Routine FixedSteps();
    platform::Routine Frames();
    platform::Routine EndOfFrames();
    platform::Routine RealSeconds();
};
