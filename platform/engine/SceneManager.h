#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace platform {

class Scene;

enum class LoadSceneMode {
    Single,    // replaces every loaded scene (the persistent scene stays)
    Additive,  // joins the loaded scenes; the active scene stays as it was
};

// Scenes are built in code: each is registered under a name and a build index with a builder that creates its root
// objects. Loading one makes a new scene, runs its builder with the creation hooks held back, then runs them for
// everything built (so components of one scene can find each other in Awake), and notifies the listeners.
//
// A synchronous load completes inside the call. An asynchronous load advances once per frame in the engine-services
// stage: its progress rises over three frames to 0.9 and holds there while allowSceneActivation is false; once it
// is allowed the scene activates on the next step and the operation completes. Asynchronous loads run one after
// another, in the order they were asked for. Loading an unknown scene logs an error; the asynchronous form answers
// an operation that has already failed, so no caller waits for ever.
class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;
    using LoadedListener = std::function<void(Scene& scene, LoadSceneMode mode)>;
    using UnloadedListener = std::function<void(Scene& scene)>;
    using ListenerId = uint64_t;

    // Registrations are the game's build list: they outlive engine resets. Registering a name again replaces it.
    static void Register(std::string name, int buildIndex, Builder builder);
    static bool Unregister(std::string_view name);
    static void UnregisterAll();
    static size_t registrationCount();
    static bool IsRegistered(std::string_view name);
    // The registered name at a build index, or empty.
    static std::string NameOfBuildIndex(int buildIndex);
    static int sceneCountInBuildSettings();

    // Synchronous loads; false (and a logged error) for an unknown scene.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    [[nodiscard]] static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                                        LoadSceneMode mode = LoadSceneMode::Single);
    [[nodiscard]] static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                                        LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene (destroying its objects) and completes after one frame; an unknown name fails at once.
    [[nodiscard]] static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // The first loaded scene of that name, or null.
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    // Loaded scenes (the persistent one not counted).
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Notifications, per engine: a fresh engine starts with none. Loaded fires after the scene's creation hooks;
    // unloaded fires after the scene's objects were destroyed, while the scene can still be read.
    static ListenerId AddSceneLoaded(LoadedListener listener);
    static ListenerId AddSceneUnloaded(UnloadedListener listener);
    static void RemoveListener(ListenerId id);
};

}  // namespace platform
