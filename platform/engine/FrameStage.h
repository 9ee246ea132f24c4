#pragma once

namespace platform {

// The stages of one frame, in the order they run. Engine::RunFrame is the single place that runs them;
// platform/README.md describes each. Subsystems step at their stage through Engine::AddFrameSystem.
enum class FrameStage {
    Input,           // fed input takes effect
    FixedStep,       // zero or more fixed steps; routines waiting for the next fixed step
    Update,          // Start of new components, then Update of every enabled, active component
    Routines,        // routines waiting for the next frame, for seconds, for a predicate or another routine
    Tweens,          // tweens
    Animation,       // skeletal and clip animation; their events fire here
    Triggers,        // trigger overlap pass
    LateUpdate,      // LateUpdate of every enabled, active component
    EngineServices,  // asynchronous operations (scene loads, asset unloads) advance once per frame
    Render,          // the backend draws the retained model
    EndOfFrame,      // routines waiting for the end of the frame
    Destruction,     // delayed destroys that came due; memory of everything destroyed this frame is freed
};

}  // namespace platform
