#pragma once

// A mode state that loads a scene: the scene change asks it when the new scene is there before it opens the
// transition again.
class ISceneLoadable {
public:
    virtual ~ISceneLoadable() = default;
    // True once the state has no scene loader running.
    virtual bool IsSceneLoaded() = 0;
};
