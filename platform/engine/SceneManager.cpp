/*
 * Registers, loads and unloads scenes and tells listeners about it. Direct and queued loads share
 * Activate, which creates the scene, unloads those it replaces, runs the builder and then
 * notifies. Queued loads and finished unloads wait in a per-engine state that Step advances once
 * per frame; TheScenes rebuilds that state and hooks Step in when the engine's serial changes.
 * Hooks, builders and listeners may call back into this code, so listeners and registrations are
 * copied and scenes are held through weak references while foreign code runs.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScopeExit.h"

namespace platform {
namespace {

struct Registration {
    std::string name;
    int buildIndex = -1;
    SceneManager::Builder builder;
};

// Built on first use, so registering from a static initializer works too. Pointers into it last
// only until the next change to the list, which may move or erase entries.
std::vector<Registration>& Registry() {
    static std::vector<Registration> registry;
    return registry;
}

const Registration* FindByName(std::string_view name) {
    for (const auto& r : Registry()) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

const Registration* FindByIndex(int buildIndex) {
    for (const auto& r : Registry()) {
        if (r.buildIndex == buildIndex) return &r;
    }
    return nullptr;
}

struct PendingLoad {
    std::shared_ptr<AsyncOperation> op;
    // The name is kept, not the builder, so the load uses whatever is registered under it when it
    // activates.
    std::string name;
    LoadSceneMode mode;
};

struct PendingUnload {
    std::shared_ptr<AsyncOperation> op;
    // Set by the first Step after the request; the second Step then completes the operation.
    bool stepped = false;
};

// Per-engine state: listeners and operations in flight. Rebuilt when a new engine appears.
struct ScenesState {
    uint64_t serial = 0;
    SceneManager::ListenerId nextId = 1;
    std::vector<std::pair<SceneManager::ListenerId, SceneManager::LoadedListener>> loaded;
    std::vector<std::pair<SceneManager::ListenerId, SceneManager::UnloadedListener>> unloaded;
    std::deque<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
};

void Step();

// Going through here is what notices a new engine: the old one's listeners and queued operations
// are dropped, ids restart at 1 and Step is registered once with the new engine.
ScenesState& TheScenes() {
    static ScenesState state;
    Engine& engine = Engine::Get();
    if (state.serial != engine.serial()) {
        state = ScenesState{};
        state.serial = engine.serial();
        (void)engine.AddFrameSystem(FrameStage::EngineServices, "SceneManager", Step);
    }
    return state;
}

// Handed to Engine::UnloadScene as its callback. An exception from one listener is logged and the
// rest still run. A listener removed during the round is still called in it, because the copy
// holds it.
void NotifyUnloaded(Scene& scene) {
    // A copy: a listener may add or remove listeners.
    auto listeners = TheScenes().unloaded;
    for (auto& [id, listener] : listeners) {
        try {
            listener(scene);
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("A scene-unloaded listener threw: {}", e.what()), scene.name());
        } catch (...) {
            Debug::LogError("A scene-unloaded listener threw: unknown exception", scene.name());
        }
    }
}

void NotifyLoaded(Scene& scene, LoadSceneMode mode) {
    auto listeners = TheScenes().loaded;
    const WeakRef<Scene> alive(&scene, scene.lifetime());
    for (auto& [id, listener] : listeners) {
        if (!alive) return;  // an earlier listener unloaded it
        try {
            listener(scene, mode);
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("A scene-loaded listener threw: {}", e.what()), scene.name());
        } catch (...) {
            Debug::LogError("A scene-loaded listener threw: unknown exception", scene.name());
        }
    }
}

void Unload(Engine& engine, Scene* scene) { engine.UnloadScene(scene, NotifyUnloaded); }

// The one load path, synchronous or at the activation of an asynchronous load. The registration is a copy: hooks
// and the builder may register scenes. Answers false when a load asked for by a hook meanwhile replaced this one.
bool Activate(const Registration reg, LoadSceneMode mode) {
    Engine& engine = Engine::Get();
    const auto weak = [](Scene* s) { return s ? WeakRef<Scene>(s, s->lifetime()) : WeakRef<Scene>(); };
    const WeakRef<Scene> previousActive = weak(engine.activeScene());
    // Scenes are checked again before each use: a hook may unload them, or load another scene in their place.
    std::vector<WeakRef<Scene>> replaced;
    if (mode == LoadSceneMode::Single) {
        // Gathered before CreateScene, so the new scene can't end up among those to unload.
        for (Scene* old : engine.loadedScenes()) replaced.push_back(weak(old));
    }

    Scene* scene = engine.CreateScene(reg.name, reg.buildIndex);
    const WeakRef<Scene> self = weak(scene);
    // Made active before the old scenes go, so their unload hooks already see the new one as
    // active.
    engine.SetActiveScene(scene);
    for (const auto& old : replaced) {
        if (Scene* s = old.get()) Unload(engine, s);
    }
    // Say B replaces A and a hook of A loads C in Single mode: C's activation unloads B, so this
    // call stops before building into a scene that is gone.
    if (!self) return false;

    engine.BeginDeferredAwake();
    {
        // The held-back creation hooks run at the end of this block, on every path out of it and
        // before the listeners hear of the scene.
        const ScopeExit awaken([&engine] { engine.EndDeferredAwake(); });
        try {
            // A builder that throws doesn't undo the load: what it built so far stays and the
            // listeners are still notified. An empty builder gives an empty scene.
            if (reg.builder) reg.builder(*scene);
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("Scene \"{}\" failed while building: {}", reg.name, e.what()), reg.name);
        } catch (...) {
            Debug::LogError(fmt::format("Scene \"{}\" failed while building: unknown exception", reg.name), reg.name);
        }
        // Still inside the deferred block, so the creation hooks of an additive scene run with the
        // earlier active scene restored. If there was none, or it was unloaded meanwhile, the new
        // scene stays active.
        if (mode == LoadSceneMode::Additive) {
            if (Scene* p = previousActive.get()) engine.SetActiveScene(p);
        }
    }
    if (!self) return false;
    NotifyLoaded(*scene, mode);
    return true;
}

// Completes due unloads first, then advances only the load at the front, so a load held at 0.9 by
// allowSceneActivation holds back those queued behind it. At most one queued load activates per
// step.
void Step() {
    ScenesState& s = TheScenes();
    // Unloads asked for during the previous frame complete now, after the walk: a completion may ask for more.
    std::vector<std::shared_ptr<AsyncOperation>> completed;
    for (auto& u : s.unloads) {
        if (u.stepped) completed.push_back(u.op);
        u.stepped = true;
    }
    std::erase_if(s.unloads, [&](const PendingUnload& u) {
        return std::find(completed.begin(), completed.end(), u.op) != completed.end();
    });
    for (const auto& op : completed) op->Complete();

    if (s.loads.empty()) return;
    PendingLoad& load = s.loads.front();
    // From 0 the progress goes 0.3, 0.6, 0.9 in three steps, and the fourth may activate. The
    // small tolerance accepts a float sum that lands just under 0.9 and saves an extra step.
    if (load.op->progress() < 0.9f - 1e-4f) {
        load.op->SetProgress(std::min(0.9f, load.op->progress() + 0.3f));
        return;
    }
    load.op->SetProgress(0.9f);
    if (!load.op->allowSceneActivation()) return;
    // Taken off the queue before activation, because hooks may queue more loads or reset the state
    // while it runs.
    PendingLoad done = std::move(load);
    s.loads.pop_front();
    if (const Registration* reg = FindByName(done.name)) {
        if (Activate(*reg, done.mode)) {
            done.op->Complete();
        } else {
            done.op->Fail("another scene load replaced it while it activated");
        }
    } else {
        // Unregistered while it loaded.
        Debug::LogError(fmt::format("Scene '{}' is no longer registered; its load failed", done.name));
        done.op->Fail("scene not registered");
    }
}

std::shared_ptr<AsyncOperation> FailedOperation(const std::string& reason) {
    auto op = std::make_shared<AsyncOperation>();
    op->Fail(reason);
    return op;
}

std::shared_ptr<AsyncOperation> QueueLoad(const Registration& reg, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    TheScenes().loads.push_back(PendingLoad{op, reg.name, mode});
    return op;
}

}  // namespace

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    auto& registry = Registry();
    // Replacing moves the scene to the end of the list. If A and B share index 2 and A came first,
    // registering A again leaves B answering for index 2.
    std::erase_if(registry, [&](const Registration& r) { return r.name == name; });
    if (buildIndex >= 0) {
        for (const auto& r : registry) {
            if (r.buildIndex == buildIndex) {
                Debug::LogWarning(
                    fmt::format("Build index {} of scene \"{}\" is also taken by \"{}\"; the first "
                                "registered answers for the index",
                                buildIndex, name, r.name));
            }
        }
    }
    registry.push_back(Registration{std::move(name), buildIndex, std::move(builder)});
}

// A load already queued under the name still goes through its progress and fails when it would
// activate, unless the name is registered again by then.
bool SceneManager::Unregister(std::string_view name) {
    return std::erase_if(Registry(), [&](const Registration& r) { return r.name == name; }) > 0;
}

void SceneManager::UnregisterAll() { Registry().clear(); }

size_t SceneManager::registrationCount() { return Registry().size(); }

bool SceneManager::IsRegistered(std::string_view name) { return FindByName(name) != nullptr; }

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    const Registration* reg = FindByIndex(buildIndex);
    return reg ? reg->name : std::string();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(
        std::count_if(Registry().begin(), Registry().end(), [](const Registration& r) { return r.buildIndex >= 0; }));
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const Registration* reg = FindByName(name);
    if (!reg) {
        Debug::LogError(fmt::format("Scene '{}' couldn't be loaded because it has not been registered", name));
        return false;
    }
    TheScenes();
    return Activate(*reg, mode);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const Registration* reg = FindByIndex(buildIndex);
    if (!reg) {
        Debug::LogError(
            fmt::format("Scene with build index {} couldn't be loaded because it has not been registered", buildIndex));
        return false;
    }
    TheScenes();
    return Activate(*reg, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const Registration* reg = FindByName(name);
    if (!reg) {
        Debug::LogError(fmt::format("Scene '{}' couldn't be loaded because it has not been registered", name));
        return FailedOperation(fmt::format("scene '{}' is not registered", name));
    }
    return QueueLoad(*reg, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const Registration* reg = FindByIndex(buildIndex);
    if (!reg) {
        Debug::LogError(
            fmt::format("Scene with build index {} couldn't be loaded because it has not been registered", buildIndex));
        return FailedOperation(fmt::format("no scene at build index {}", buildIndex));
    }
    return QueueLoad(*reg, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Debug::LogError(fmt::format("Scene '{}' couldn't be unloaded because it is not loaded", name));
        return FailedOperation(fmt::format("scene '{}' is not loaded", name));
    }
    // The unloading and its listeners run inside this call; only the completion waits for Step.
    // The scene pointer must not be used afterwards.
    Unload(Engine::Get(), scene);
    auto op = std::make_shared<AsyncOperation>();
    TheScenes().unloads.push_back(PendingUnload{op, false});
    return op;
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) { return Engine::Get().SetActiveScene(scene); }

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* s : Engine::Get().loadedScenes()) {
        if (s->name() == name) return s;
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (Scene* s : Engine::Get().loadedScenes()) {
        if (s->buildIndex() == buildIndex) return s;
    }
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(Engine::Get().loadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    const auto scenes = Engine::Get().loadedScenes();
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)] : nullptr;
}

SceneManager::ListenerId SceneManager::AddSceneLoaded(LoadedListener listener) {
    ScenesState& s = TheScenes();
    // Both lists draw ids from one counter, so an id names a listener in only one of them and
    // RemoveListener can search both.
    const ListenerId id = s.nextId++;
    s.loaded.emplace_back(id, std::move(listener));
    return id;
}

SceneManager::ListenerId SceneManager::AddSceneUnloaded(UnloadedListener listener) {
    ScenesState& s = TheScenes();
    const ListenerId id = s.nextId++;
    s.unloaded.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveListener(ListenerId id) {
    ScenesState& s = TheScenes();
    std::erase_if(s.loaded, [id](const auto& p) { return p.first == id; });
    std::erase_if(s.unloaded, [id](const auto& p) { return p.first == id; });
}

}  // namespace platform
