#pragma once

namespace platform {
class GameObject;
}

// The world scenes' cameras: the rig "CameraManager" with the main (kit) camera, its boundaries and drag pan, the
// UI, HUD, world-HUD, pachinko and product-follow cameras; the input manager tapping the clickable layer through
// the main camera; and the screen-size watcher. Answers the rig.
struct WorldCameraRig {
    static platform::GameObject* Build();
};
