#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <exception>
#include <vector>

#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameStage.h"
#include "platform/engine/WeakRef.h"

namespace platform {

class Component;
class GameObject;
class ManualClock;
class Object;
class RoutineScheduler;
class Scene;
class Transform;

// The world: it owns every scene, scene object and component, and runs the frame loop (RunFrame holds the frame
// order, the one place it is written in code). One engine is current at a time; the scene-object calls
// (GameObject::Create, Object::Destroy, FindObjectOfType, ...) act on it. A test builds a fresh engine on a manual
// clock and steps it:
//     platform::Engine engine;            // manual clock
//     engine.StepFrames(10, 1.0 / 60);
// Destroying the engine destroys every object (running their disable and destroy hooks) and resets time and input.
class Engine {
public:
    // With no clock the engine runs on a manual clock (StepFrame advances it); the desktop passes a SteadyClock.
    explicit Engine(std::unique_ptr<FrameClock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine. When none was built, a headless one on a manual clock is made on first use, so that
    // code reaching the engine never crashes; tests and the program build their own.
    static Engine& Get();
    static bool Exists();
    // Increases with every engine built. Subsystems that keep static state compare it to know they face a new
    // engine (reset their state, add their frame systems again).
    uint64_t serial() const { return serial_; }

    // --- the frame ---
    // Runs one frame with the time the clock has moved since the last one.
    void RunFrame();
    // Manual clock only: advances it by `seconds`, then runs one frame.
    void StepFrame(double seconds = 1.0 / 60.0);
    void StepFrames(int count, double seconds = 1.0 / 60.0);
    // Null unless the engine runs on a manual clock.
    ManualClock* manualClock() const { return manualClock_; }
    const FrameClock& clock() const { return *clock_; }
    // The stage running now, or none between frames.
    bool inFrame() const { return inFrame_; }
    FrameStage stage() const { return stage_; }

    // Adds a step that runs once per frame at `stage` (after the engine's own work of that stage), in the order
    // added. Answers an id for RemoveFrameSystem. A step that throws is logged and the frame goes on.
    using FrameSystemId = uint64_t;
    // A system removed while its stage runs (itself or another) is skipped from then on, and the others keep
    // their turn.
    [[nodiscard]] FrameSystemId AddFrameSystem(FrameStage stage, std::string name, std::function<void()> step);
    void RemoveFrameSystem(FrameSystemId id);
    bool HasFrameSystem(std::string_view name) const;

    // Every timed routine of this engine, hosted or global.
    RoutineScheduler& routines() const { return *routines_; }
    // False once the engine's end has let its routines go (the objects themselves go after them).
    bool hasRoutines() const { return routines_ != nullptr; }

    // --- scenes ---
    // The scene new root objects go to. Before any scene is loaded it is an empty scene named "Untitled".
    Scene* activeScene() const { return activeScene_; }
    bool SetActiveScene(Scene* scene);
    // The scene of persistent objects; it lives as long as the engine.
    Scene* persistentScene() const { return persistentScene_; }
    // Loaded scenes in load order, the persistent scene excluded.
    std::vector<Scene*> loadedScenes() const;
    Scene* CreateScene(std::string name, int buildIndex = -1);
    // Destroys every object of the scene (hooks run now, memory at the end of the frame).
    void DestroySceneObjects(Scene* scene);
    // Destroys the scene's objects, runs `afterObjects` (while the scene can still be read) and forgets the scene.
    // The persistent scene is never unloaded; an unload asked for while the same scene is unloading does nothing.
    void UnloadScene(Scene* scene, const std::function<void(Scene&)>& afterObjects = {});

    // --- creation hooks held back while a template or a scene is being built ---
    // Between Begin and End, components added and objects activated do not run Awake/OnEnable; End runs them, in
    // creation order, for everything that is then active in the hierarchy. Pairs nest.
    void BeginDeferredAwake();
    void EndDeferredAwake();

    // --- application events, from the backend ---
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Delivered once; later calls do nothing.
    void SendApplicationQuit();
    bool isQuitting() const { return quitting_; }

    // --- what the scene-object calls use ---
    GameObject* CreateObject(std::string name, Transform* parent);
    void Destroy(Object* object, float delay);
    void DontDestroyOnLoad(Object* object);
    Component* FindFirstComponent(bool (*test)(const Component*), bool includeInactive) const;
    void FindAllComponents(bool (*test)(const Component*), bool includeInactive, std::vector<Component*>& out) const;
    GameObject* FindObjectByName(std::string_view name) const;
    size_t objectCount() const { return liveObjects_; }

    // Runs one hook of a component, catching what it throws: the error is logged with the object's name and the
    // component's type, and the caller goes on. Whatever is thrown (any type) stops here.
    template <class F>
    void Invoke(Component& component, std::string_view hook, F&& call);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct FrameSystem {
        FrameSystemId id;
        FrameStage stage;
        std::string name;
        std::shared_ptr<const std::function<void()>> step;  // shared so a running step survives its removal
        bool removed = false;                               // removed while a stage ran; dropped once no stage runs
    };
    struct DelayedDestroy {
        WeakRef<Object> target;
        double due;
    };

    void AdvanceTime();
    void RunStage(FrameStage stage);
    void RunFrameSystems(FrameStage stage);
    void RunStarts();
    void RunUpdates(bool late);
    void RunDestruction();
    void LogException(Component& component, std::string_view hook, std::string_view what);
    void LogFrameSystemError(FrameSystemId id, std::string_view what) const;
    bool OnMainThread() const;

    // Lifecycle plumbing used by GameObject, Component and Transform.
    void Register(Component& component);
    void AwakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyComponent(Component& component);
    void DestroyObject(GameObject& object);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void NoteDeferred(GameObject& object);
    void MoveRootToScene(Transform& root, Scene* scene);
    void RefreshActiveInHierarchy(GameObject& object);
    void StopRoutinesOf(Component& component);
    void ReleaseSlots(Component& component);

    static Engine* current_;
    // The engine made on first use. Deliberately never destroyed at exit: its teardown would run hooks while
    // other static state is already gone. It is destroyed when an engine is built on purpose.
    static Engine* implicit_;

    uint64_t serial_ = 0;
    std::unique_ptr<FrameClock> clock_;
    ManualClock* manualClock_ = nullptr;
    double startClock_ = 0.0;
    double lastClock_ = 0.0;
    bool inFrame_ = false;
    FrameStage stage_ = FrameStage::Input;
    bool quitting_ = false;

    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;  // live objects; order is not meaningful
    size_t liveObjects_ = 0;
    std::vector<Component*> allComponents_;  // creation order; null where destroyed until compacted
    std::vector<Component*> updateList_;     // the frame-call subset, creation order
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingStartSwap_;
    bool compactPending_ = false;

    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Component*> destroyedComponents_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;

    int deferredAwakeDepth_ = 0;
    std::vector<WeakRef<GameObject>> deferredObjects_;

    std::vector<FrameSystem> frameSystems_;
    FrameSystemId nextFrameSystemId_ = 1;
    int frameSystemWalks_ = 0;  // stages walking frameSystems_ now; removals wait until it is 0
    bool frameSystemsRemoved_ = false;
    const void* mainThread_ = nullptr;  // a thread-local's address on the thread that built the engine
};

template <class F>
void Engine::Invoke(Component& component, std::string_view hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogException(component, hook, e.what());
    } catch (...) {
        LogException(component, hook, "unknown exception");
    }
}

}  // namespace platform
