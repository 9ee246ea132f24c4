#pragma once

// Wires the world's cameras to their neighbours: the column they read (the unit registry), and the camera the
// factory column and the play states reach (the scene's CameraManager, when there is one).
struct CameraRegistrations {
    static void Register();
};
