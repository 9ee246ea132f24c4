#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

// A template of scene objects: a builder that fills a fresh root object (components, children) and the name
// that root carries. Templates are registered under resource paths ("UI/Popup/UIPopSettings"); the name is the
// path's last part. Instantiating runs the builder on a new object named "name(Clone)", then the creation hooks
// of everything it built, as if the copy had arrived whole.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab(std::string path, Builder builder);

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    void Build(GameObject& root) const;

    // Registers (or replaces) the template at `path`. Registrations outlive engine resets, as assets do.
    static const Prefab& Register(std::string path, Builder builder);
    // The template at `path`, or null. Never logs: the caller knows what a miss means.
    static const Prefab* Find(std::string_view path);
    // Paths of the templates directly in `folder` or below it ("UI/Popup" finds "UI/Popup/UIPopSettings").
    static std::vector<std::string> PathsUnder(std::string_view folder);
    static bool Unregister(std::string_view path);
    static void UnregisterAll();

private:
    std::string path_;
    std::string name_;
    Builder builder_;
};

}  // namespace platform
