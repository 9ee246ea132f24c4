#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"

namespace platform {

class GameObject;
class Transform;

// A loaded scene: a name, its build index (-1 for scenes made at run time and for the persistent scene) and its
// root objects in order. The engine owns scenes; a scene lives until it is unloaded.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // The scene of objects made persistent; never unloaded.
    bool isPersistent() const { return persistent_; }
    size_t rootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Ends when the scene is forgotten: hold WeakRef<Scene>(scene, scene->lifetime()) across hooks.
    const Lifetime& lifetime() const { return lifetime_; }
    bool isUnloading() const { return unloading_; }

private:
    friend class Engine;
    friend class Transform;

    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    bool persistent_ = false;
    bool unloading_ = false;
    std::vector<Transform*> roots_;
    Lifetime lifetime_;
};

}  // namespace platform
