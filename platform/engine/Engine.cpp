#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScopeExit.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {

Engine* Engine::current_ = nullptr;
Engine* Engine::implicit_ = nullptr;

namespace {
uint64_t nextSerial = 1;

// Objects of a subtree, parent before children, stopping below objects that `descend` refuses.
template <class Pred>
void CollectSubtree(GameObject& top, Pred descend, std::vector<GameObject*>& out) {
    top.transform()->Walk([&](Transform& t) {
        GameObject* go = t.gameObject();
        if (&t != top.transform() && !descend(*go)) return false;
        out.push_back(go);
        return true;
    });
}
}  // namespace

namespace {
thread_local const char threadMarker = 0;
}

namespace {
// The objects of a subtree being activated or deactivated, kept between calls so that a warm switch allocates
// nothing. One pair per nesting level: a hook may switch other objects while the walk is running.
struct SubtreeScratch {
    std::vector<platform::GameObject*> objects;
    std::vector<platform::WeakRef<platform::GameObject>> refs;
};
class SubtreeLease {
public:
    SubtreeLease() {
        auto& pool = Pool();
        if (Depth() >= pool.size()) pool.push_back(std::make_unique<SubtreeScratch>());
        scratch_ = pool[Depth()++].get();
    }
    ~SubtreeLease() {
        scratch_->objects.clear();
        scratch_->refs.clear();
        --Depth();
    }
    SubtreeLease(const SubtreeLease&) = delete;
    SubtreeLease& operator=(const SubtreeLease&) = delete;
    std::vector<platform::GameObject*>& objects() { return scratch_->objects; }
    std::vector<platform::WeakRef<platform::GameObject>>& refs() {
        scratch_->refs.assign(scratch_->objects.begin(), scratch_->objects.end());
        return scratch_->refs;
    }

private:
    static std::vector<std::unique_ptr<SubtreeScratch>>& Pool() {
        thread_local std::vector<std::unique_ptr<SubtreeScratch>> pool;
        return pool;
    }
    static size_t& Depth() {
        thread_local size_t depth = 0;
        return depth;
    }
    SubtreeScratch* scratch_;
};
}  // namespace

Engine::Engine(std::unique_ptr<FrameClock> clock) : serial_(nextSerial++), mainThread_(&threadMarker) {
    if (current_ && current_ == implicit_) {
        std::unique_ptr<Engine> previous(implicit_);  // an engine made on first use gives way to one built on purpose
        implicit_ = nullptr;
    }
    if (current_) Debug::LogWarning("A second engine was built; it replaces the current one");
    current_ = this;

    if (clock) {
        clock_ = std::move(clock);
    } else {
        auto manual = std::make_unique<ManualClock>();
        manualClock_ = manual.get();
        clock_ = std::move(manual);
    }
    startClock_ = lastClock_ = clock_->Now();
    routines_ = std::make_unique<RoutineScheduler>();
    Time::state() = Time::State{};
    Input::Reset();

    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent->persistent_ = true;
    persistentScene_ = persistent.get();
    scenes_.push_back(std::move(persistent));
    activeScene_ = CreateScene("Untitled", -1);
}

Engine::~Engine() {
    // Everything goes, with its hooks, so that registrations made in hooks are undone before the next engine.
    Engine* previous = current_;
    current_ = this;
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) DestroySceneObjects(it->get());
    routines_.reset();  // coroutine frames go while the objects they point at still exist
    destroyedComponents_.clear();
    delayedDestroys_.clear();
    graveyard_.clear();
    objects_.clear();
    frameSystems_.clear();
    current_ = previous == this ? nullptr : previous;
    Time::state() = Time::State{};
    Input::Reset();
}

bool Engine::OnMainThread() const { return mainThread_ == &threadMarker; }

Engine& Engine::Get() {
    if (!current_) {
        implicit_ = std::make_unique<Engine>().release();
    }
    return *current_;
}

bool Engine::Exists() { return current_ != nullptr; }

// ---------------------------------------------------------------------------------------------------------------
// The frame. This is the one place the frame order is written in code; platform/README.md describes it.

void Engine::RunFrame() {
    if (inFrame_) {
        Debug::LogError("RunFrame was called from inside a frame; ignored");
        return;
    }
    assert(OnMainThread() && "the engine runs on the thread that built it");
    inFrame_ = true;
    const ScopeExit frameOver([this] { inFrame_ = false; });
    AdvanceTime();
    RunStage(FrameStage::Input);
    RunStage(FrameStage::FixedStep);
    RunStage(FrameStage::Update);
    RunStage(FrameStage::Routines);
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Animation);
    RunStage(FrameStage::Triggers);
    RunStage(FrameStage::LateUpdate);
    RunStage(FrameStage::EngineServices);
    RunStage(FrameStage::Render);
    RunStage(FrameStage::EndOfFrame);
    RunStage(FrameStage::Destruction);
}

void Engine::RunStage(FrameStage stage) {
    assert(inFrame_ && (stage == FrameStage::Input || stage > stage_) && "stages run once each, in order");
    stage_ = stage;
    switch (stage) {
        case FrameStage::Input:
            Input::BeginFrame();
            RunFrameSystems(stage);
            break;
        case FrameStage::FixedStep: {
            Time::State& t = Time::state();
            t.fixedAccumulator += t.delta;
            while (t.fixedAccumulator + 1e-9 >= t.fixedDeltaTime) {
                t.fixedAccumulator -= t.fixedDeltaTime;
                t.fixedTime += t.fixedDeltaTime;
                routines_->StepFixed();
                RunFrameSystems(stage);
            }
            break;
        }
        case FrameStage::Update:
            RunStarts();
            RunUpdates(false);
            RunFrameSystems(stage);
            break;
        case FrameStage::Routines:
            routines_->StepFrame();
            RunFrameSystems(stage);
            break;
        case FrameStage::EndOfFrame:
            routines_->StepEndOfFrame();
            RunFrameSystems(stage);
            break;
        case FrameStage::LateUpdate:
            RunUpdates(true);
            RunFrameSystems(stage);
            break;
        case FrameStage::Destruction:
            RunFrameSystems(stage);
            RunDestruction();
            break;
        default:
            RunFrameSystems(stage);
            break;
    }
}

void Engine::AdvanceTime() {
    Time::State& t = Time::state();
    const double now = clock_->Now();
    const double elapsed = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    const double step = std::min(elapsed, static_cast<double>(t.maximumDeltaTime));
    t.unscaledDelta = step;
    t.delta = step * t.timeScale;
    t.unscaledTime += step;
    t.time += t.delta;
    t.realtime = now - startClock_;
    ++t.frameCount;
}

void Engine::StepFrame(double seconds) {
    if (!manualClock_) {
        Debug::LogError("StepFrame needs the manual clock; running the frame on the engine's own clock");
    } else {
        manualClock_->Advance(seconds);
    }
    RunFrame();
}

void Engine::StepFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) StepFrame(seconds);
}

void Engine::RunFrameSystems(FrameStage stage) {
    // Index loop: a system may add another (it runs from the next visit of its stage on, or now if later here).
    // Removals only mark the entry while the walk runs, so no system loses its turn to another's removal.
    ++frameSystemWalks_;
    const ScopeExit walked([this] {
        if (--frameSystemWalks_ == 0 && frameSystemsRemoved_) {
            frameSystemsRemoved_ = false;
            std::erase_if(frameSystems_, [](const FrameSystem& s) { return s.removed; });
        }
    });
    for (size_t i = 0; i < frameSystems_.size(); ++i) {
        if (frameSystems_[i].removed || frameSystems_[i].stage != stage || !*frameSystems_[i].step) continue;
        const FrameSystemId id = frameSystems_[i].id;
        const auto step = frameSystems_[i].step;  // the system may remove itself while it runs
        try {
            (*step)();
        } catch (const std::exception& e) {
            LogFrameSystemError(id, e.what());
        } catch (...) {
            LogFrameSystemError(id, "unknown exception");
        }
    }
}

void Engine::LogFrameSystemError(FrameSystemId id, std::string_view what) const {
    const auto it =
        std::find_if(frameSystems_.begin(), frameSystems_.end(), [id](const FrameSystem& s) { return s.id == id; });
    Debug::LogError(
        fmt::format("Frame system {} threw: {}", it == frameSystems_.end() ? std::string("?") : it->name, what));
}

Engine::FrameSystemId Engine::AddFrameSystem(FrameStage stage, std::string name, std::function<void()> step) {
    const FrameSystemId id = nextFrameSystemId_++;
    frameSystems_.push_back(
        FrameSystem{id, stage, std::move(name), std::make_shared<const std::function<void()>>(std::move(step))});
    return id;
}

void Engine::RemoveFrameSystem(FrameSystemId id) {
    if (frameSystemWalks_ > 0) {
        for (FrameSystem& s : frameSystems_) {
            if (s.id == id) s.removed = frameSystemsRemoved_ = true;
        }
        return;
    }
    std::erase_if(frameSystems_, [id](const FrameSystem& s) { return s.id == id; });
}

bool Engine::HasFrameSystem(std::string_view name) const {
    return std::any_of(frameSystems_.begin(), frameSystems_.end(),
                       [name](const FrameSystem& s) { return !s.removed && s.name == name; });
}

void Engine::RunStarts() {
    assert(inFrame_ && stage_ == FrameStage::Update && "starts run once, in the update stage");
    // Components added before this point start now; Starts may add more, which start in this pass too.
    pendingStartSwap_.clear();
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->IsDestroyed() || c->started_) continue;
        if (!c->awoken_ || !c->isActiveAndEnabled()) {
            pendingStartSwap_.push_back(c);  // starts once it is enabled and active
            continue;
        }
        c->started_ = true;
        c->pendingStart_ = false;
        Invoke(*c, "Start", [c] { c->Start(); });
    }
    pendingStart_.swap(pendingStartSwap_);
    pendingStartSwap_.clear();
}

void Engine::RunUpdates(bool late) {
    assert(inFrame_ && stage_ == (late ? FrameStage::LateUpdate : FrameStage::Update) && "updates run in their stage");
    // Components added during this pass wait for the next frame: the pass ends where the list ended.
    const size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_ || c->IsDestroyed()) continue;
        if (late) {
            Invoke(*c, "LateUpdate", [c] { c->LateUpdate(); });
        } else {
            Invoke(*c, "Update", [c] { c->Update(); });
        }
    }
}

void Engine::RunDestruction() {
    assert(inFrame_ && stage_ == FrameStage::Destruction && "memory goes only in the destruction stage");
    // 1. Delayed destroys whose time has come, in the order they were asked for.
    if (!delayedDestroys_.empty()) {
        const double now = Time::state().time;
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            if (!d.target) return true;
            if (d.due > now + 1e-9) return false;
            due.push_back(d);
            return true;
        });
        for (const DelayedDestroy& d : due) {
            if (Object* o = d.target.get()) Destroy(o, 0.0f);
        }
    }
    // 2. The lists drop the slots of what was destroyed, before any memory goes: they hold plain pointers.
    if (compactPending_) {
        compactPending_ = false;
        std::erase(allComponents_, nullptr);
        std::erase(updateList_, nullptr);
        for (size_t i = 0; i < allComponents_.size(); ++i) allComponents_[i]->allSlot_ = i;
        for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = i;
        assert(std::none_of(pendingStart_.begin(), pendingStart_.end(),
                            [](Component* c) { return c && c->started_ && !c->IsDestroyed(); }) &&
               "a started component has left the start list");
        std::erase_if(pendingStart_, [](Component* c) { return !c || c->IsDestroyed(); });
    }
    // Taken out first: a destructor may destroy more, which then goes at the end of the next frame.
    std::vector<Component*> components;
    components.swap(destroyedComponents_);
    std::vector<std::unique_ptr<GameObject>> objects;
    objects.swap(graveyard_);
    // 3. Destroyed components leave their (live) objects.
    for (Component* c : components) {
        GameObject* go = c->gameObject_;
        if (!go || go->IsDestroyed()) continue;  // goes with its object below
        std::unique_ptr<Component> owned;
        for (auto& p : go->components_) {
            if (p.get() == c) owned = std::move(p);
        }
        std::erase(go->components_, nullptr);
        owned.reset();
    }
    // 4. Destroyed objects are freed, with their components.
    objects.clear();
}

void Engine::LogException(Component& component, std::string_view hook, std::string_view what) {
    const std::string objectName = component.gameObject_ ? component.gameObject_->name() : std::string("?");
    Debug::LogError(fmt::format("{} of {} on \"{}\" threw: {}", hook, component.GetType().FullName(), objectName, what),
                    objectName);
}

// ---------------------------------------------------------------------------------------------------------------
// Scenes

bool Engine::SetActiveScene(Scene* scene) {
    if (!scene || scene->persistent_ || !scene->loaded_) return false;
    activeScene_ = scene;
    return true;
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) {
        if (!s->persistent_ && s->loaded_) out.push_back(s.get());
    }
    return out;
}

Scene* Engine::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return scenes_.back().get();
}

void Engine::DestroySceneObjects(Scene* scene) {
    if (!scene) return;
    // Roots may be added by hooks that run while the scene goes; repeat until it is empty.
    while (!scene->roots_.empty()) {
        std::vector<Transform*> roots = scene->roots_;
        for (Transform* root : roots) {
            if (!root->IsDestroyed()) DestroyObject(*root->gameObject());
        }
    }
}

void Engine::UnloadScene(Scene* scene, const std::function<void(Scene&)>& afterObjects) {
    if (!scene || scene->persistent_ || scene->unloading_ || !scene->loaded_) return;
    // While it unloads, hooks and listeners may load or unload other scenes; this one stays until the end.
    scene->unloading_ = true;
    DestroySceneObjects(scene);
    if (afterObjects) afterObjects(*scene);
    scene->loaded_ = false;
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        for (const auto& s : scenes_) {
            if (s.get() != scene && !s->persistent_ && s->loaded_) {
                activeScene_ = s.get();
                break;
            }
        }
        if (!activeScene_) activeScene_ = CreateScene("Untitled", -1);
    }
    std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
}

// ---------------------------------------------------------------------------------------------------------------
// Objects and components

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    assert(OnMainThread() && "scene objects are made on the engine's thread");
    if (parent && parent->IsDestroyed()) {
        Debug::LogError("An object was created under a destroyed parent; it is made a root instead", name);
        parent = nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++liveObjects_;

    auto transform = std::make_unique<Transform>();
    Transform* t = transform.get();
    t->cloner_ = &detail::CloneAs<Transform>;
    t->gameObject_ = go;
    go->transform_ = t;
    go->components_.push_back(std::move(transform));
    if (parent) {
        t->parent_ = parent;
        t->scene_ = parent->scene_;
        parent->children_.push_back(t);
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        t->scene_ = activeScene_;
        activeScene_->roots_.push_back(t);
    }
    Register(*t);
    t->awoken_ = true;  // a transform has no hooks of its own
    if (deferredAwakeDepth_ > 0) NoteDeferred(*go);
    return go;
}

void Engine::Register(Component& c) {
    assert(c.allSlot_ == SIZE_MAX && c.updateSlot_ == SIZE_MAX && "a component is registered once");
    c.allSlot_ = allComponents_.size();
    allComponents_.push_back(&c);
    if (c.receivesFrameCalls_) {
        c.updateSlot_ = updateList_.size();
        updateList_.push_back(&c);
        c.pendingStart_ = true;
        pendingStart_.push_back(&c);
    }
}

void Engine::NoteDeferred(GameObject& object) {
    if (object.deferredAwake_) return;
    object.deferredAwake_ = true;
    deferredObjects_.emplace_back(&object);
}

void Engine::BeginDeferredAwake() { ++deferredAwakeDepth_; }

void Engine::EndDeferredAwake() {
    assert(deferredAwakeDepth_ > 0 && "EndDeferredAwake answers a BeginDeferredAwake");
    if (deferredAwakeDepth_ == 0) return;
    if (--deferredAwakeDepth_ > 0) return;
    // Awake may build more objects (not deferred any more); take the list as it stands.
    std::vector<WeakRef<GameObject>> objects;
    objects.swap(deferredObjects_);
    for (const auto& ref : objects) {
        if (GameObject* go = ref.get()) go->deferredAwake_ = false;
    }
    for (const auto& ref : objects) {
        GameObject* go = ref.get();
        if (!go || !go->activeInHierarchy_) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->IsDestroyed() || c->awoken_) continue;
            if (go->IsDestroyed() || !go->activeInHierarchy_) break;
            AwakeComponent(*c);
        }
    }
}

void Engine::AwakeComponent(Component& c) {
    if (c.awoken_ || c.IsDestroyed()) return;
    c.awoken_ = true;
    Invoke(c, "Awake", [&c] { c.Awake(); });
    if (!c.IsDestroyed() && c.enabled_ && c.gameObject_->activeInHierarchy_) EnableComponent(c);
}

void Engine::EnableComponent(Component& c) {
    if (c.enabledCalled_ || c.IsDestroyed()) return;
    c.enabledCalled_ = true;
    Invoke(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Engine::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    Invoke(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::Activate(GameObject& object) {
    SubtreeLease lease;
    std::vector<GameObject*>& subtree = lease.objects();
    CollectSubtree(
        object, [](GameObject& go) { return go.activeSelf_; }, subtree);
    for (GameObject* go : subtree) go->activeInHierarchy_ = true;
    if (deferredAwakeDepth_ > 0) {
        for (GameObject* go : subtree) NoteDeferred(*go);
        return;
    }
    const std::vector<WeakRef<GameObject>>& refs = lease.refs();
    for (const auto& ref : refs) {
        GameObject* go = ref.get();
        // Index loop: hooks may add components; a hook may also deactivate the object again.
        for (size_t i = 0; go && i < go->components_.size(); ++i) {
            if (go->IsDestroyed() || !go->activeInHierarchy_) break;
            Component* c = go->components_[i].get();
            if (c->IsDestroyed()) continue;
            if (!c->awoken_) {
                AwakeComponent(*c);
            } else if (c->enabled_) {
                EnableComponent(*c);
            }
        }
    }
}

void Engine::Deactivate(GameObject& object) {
    SubtreeLease lease;
    std::vector<GameObject*>& subtree = lease.objects();
    CollectSubtree(
        object, [](GameObject& go) { return go.activeInHierarchy_; }, subtree);
    for (GameObject* go : subtree) go->activeInHierarchy_ = false;
    const std::vector<WeakRef<GameObject>>& refs = lease.refs();
    for (const auto& ref : refs) {
        GameObject* go = ref.get();
        for (size_t i = 0; go && i < go->components_.size(); ++i) {
            if (go->IsDestroyed() || go->activeInHierarchy_) break;
            Component* c = go->components_[i].get();
            if (c->IsDestroyed()) continue;
            DisableComponent(*c);
            StopRoutinesOf(*c);
        }
    }
}

void Engine::RefreshActiveInHierarchy(GameObject& object) {
    const Transform* parent = object.transform_->parent_;
    const bool should = object.activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (should == object.activeInHierarchy_) return;
    if (should) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Engine::StopRoutinesOf(Component& component) {
    if (routines_) routines_->StopAll(component);
}

void Engine::Destroy(Object* object, float delay) {
    assert(OnMainThread() && "objects are destroyed on the engine's thread");
    // A destroy asked for while the same thing is being destroyed (from its own OnDisable or OnDestroy) does nothing.
    if (!object || object->IsDestroyed() || object->destroying_) return;
    if (delay > 0.0f) {
        delayedDestroys_.push_back(DelayedDestroy{WeakRef<Object>(object, object->lifetime()),
                                                  Time::state().time + static_cast<double>(delay)});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObject(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c) && c->gameObject_ && c->gameObject_->transform_ == c) {
            Debug::LogError("A transform cannot be destroyed on its own; destroy its object instead", c->name());
            return;
        }
        DestroyComponent(*c);
    }
}

void Engine::DestroyComponent(Component& c) {
    if (c.IsDestroyed() || c.destroying_) return;
    c.destroying_ = true;
    c.ownDestroyRunning_ = true;  // a destroy of its object meanwhile leaves this component to finish here
    DisableComponent(c);
    StopRoutinesOf(c);
    if (c.awoken_) Invoke(c, "OnDestroy", [&c] { c.OnDestroy(); });
    c.ownDestroyRunning_ = false;
    if (c.IsDestroyed()) return;
    c.EndLifetime();
    ReleaseSlots(c);
    destroyedComponents_.push_back(&c);
}

void Engine::DestroyObject(GameObject& object) {
    if (object.IsDestroyed() || object.destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(
        object, [](GameObject&) { return true; }, subtree);
    // The components whose destruction this call carries, parent before children, in the order they were added;
    // a component already being destroyed on its own finishes there. From here on a destroy of any of them (or of
    // the objects) does nothing.
    // Plain pointers are safe here: memory goes only at the end of the frame; liveness is checked before each use.
    std::vector<Component*> owned;
    for (GameObject* go : subtree) {
        go->destroying_ = true;
        go->activeInHierarchy_ = false;  // the objects read as inactive from here on
        for (auto& c : go->components_) {
            if (c->IsDestroyed() || c->destroying_) continue;
            c->destroying_ = true;
            owned.push_back(c.get());
        }
    }

    // 1. Disable what is enabled.
    for (Component* c : owned) {
        if (c->IsDestroyed()) continue;
        DisableComponent(*c);
        StopRoutinesOf(*c);
    }
    // 2. Destroy hooks, same order.
    for (Component* c : owned) {
        if (!c->IsDestroyed() && c->awoken_) Invoke(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    if (object.IsDestroyed()) return;  // a hook destroyed an ancestor: it went with it

    // 3. Leave the hierarchy at once, so that parents and scenes no longer list it.
    Transform* t = object.transform_;
    std::vector<Transform*>& siblings = t->parent_ ? t->parent_->children_ : t->scene_->roots_;
    std::erase(siblings, t);
    t->parent_ = nullptr;

    // 4. Every holder now reads null; the memory goes at the end of the frame.
    std::vector<GameObject*> all;
    CollectSubtree(
        object, [](GameObject&) { return true; }, all);
    for (GameObject* go : all) {
        if (go->IsDestroyed()) continue;
        for (auto& c : go->components_) {
            if (c->IsDestroyed() || c->ownDestroyRunning_) continue;
            c->EndLifetime();
            ReleaseSlots(*c);
        }
        go->EndLifetime();
        go->transform_->scene_ = nullptr;  // its scene may be unloaded before the memory goes
        --liveObjects_;
        // Swap the object out of the live list into the graveyard.
        const size_t slot = go->slot_;
        graveyard_.push_back(std::move(objects_[slot]));
        if (slot != objects_.size() - 1) {
            objects_[slot] = std::move(objects_.back());
            objects_[slot]->slot_ = slot;
        }
        objects_.pop_back();
    }
}

void Engine::ReleaseSlots(Component& c) {
    assert((c.allSlot_ >= allComponents_.size() || allComponents_[c.allSlot_] == &c ||
            allComponents_[c.allSlot_] == nullptr) &&
           "a component's slot is its own");
    if (c.updateSlot_ < updateList_.size() && updateList_[c.updateSlot_] == &c) updateList_[c.updateSlot_] = nullptr;
    if (c.allSlot_ < allComponents_.size() && allComponents_[c.allSlot_] == &c) allComponents_[c.allSlot_] = nullptr;
    compactPending_ = true;
}

void Engine::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject_;
    }
    if (!go || go->IsDestroyed()) return;
    MoveRootToScene(*go->transform_->root(), persistentScene_);
}

void Engine::MoveRootToScene(Transform& root, Scene* scene) {
    if (root.scene_ == scene) return;
    std::erase(root.scene_->roots_, &root);
    scene->roots_.push_back(&root);
    root.Walk([scene](Transform& t) {
        t.scene_ = scene;
        return true;
    });
}

Component* Engine::FindFirstComponent(bool (*test)(const Component*), bool includeInactive) const {
    for (Component* c : allComponents_) {
        if (!c || c->IsDestroyed()) continue;
        if (!includeInactive && !c->gameObject_->activeInHierarchy_) continue;
        if (test(c)) return c;
    }
    return nullptr;
}

void Engine::FindAllComponents(bool (*test)(const Component*), bool includeInactive,
                               std::vector<Component*>& out) const {
    for (Component* c : allComponents_) {
        if (!c || c->IsDestroyed()) continue;
        if (!includeInactive && !c->gameObject_->activeInHierarchy_) continue;
        if (test(c)) out.push_back(c);
    }
}

GameObject* Engine::FindObjectByName(std::string_view name) const {
    GameObject* found = nullptr;
    for (const auto& scene : scenes_) {
        for (Transform* root : scene->roots_) {
            root->Walk([&](Transform& t) {
                if (found || !t.gameObject()->activeInHierarchy_) return false;
                if (t.gameObject()->name_ == name) found = t.gameObject();
                return !found;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Application events

namespace {
template <class F>
void ForEachAwakeComponent(const std::vector<Component*>& list, F&& f) {
    // By index over the list as it was: hooks may add components, which hear the next event.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || c->IsDestroyed() || !c->hasAwoken() || !c->gameObject()->activeInHierarchy()) continue;
        f(*c);
    }
}
}  // namespace

void Engine::SendApplicationPause(bool paused) {
    ForEachAwakeComponent(
        allComponents_, [&](Component& c) { Invoke(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachAwakeComponent(
        allComponents_, [&](Component& c) { Invoke(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void Engine::SendApplicationQuit() {
    if (quitting_) return;
    quitting_ = true;
    ForEachAwakeComponent(allComponents_,
                          [&](Component& c) { Invoke(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

}  // namespace platform
