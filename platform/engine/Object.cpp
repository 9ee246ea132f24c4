#include "platform/engine/Object.h"

#include <atomic>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScopeExit.h"

namespace platform {
namespace {
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++) {}

Object::~Object() = default;

void Object::Destroy(Object* object, float delay) {
    if (!IsAlive(object)) return;
    Engine::Get().Destroy(object, delay);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!IsAlive(object)) return;
    Engine::Get().DontDestroyOnLoad(object);
}

namespace {

// Builds a template's copy with the creation hooks held back; the placement, when given, is set before they run.
GameObject* BuildFromTemplate(const Prefab& prefab, Transform* parent, const Vector3* position,
                              const Quaternion* rotation) {
    Engine& engine = Engine::Get();
    engine.BeginDeferredAwake();
    GameObject* root = nullptr;
    {
        const ScopeExit awaken([&engine] { engine.EndDeferredAwake(); });
        root = engine.CreateObject(prefab.name() + "(Clone)", parent);
        // A copy of the path: the builder may register templates, replacing this one.
        const std::string path = prefab.path();
        try {
            prefab.Build(*root);
        } catch (const std::exception& e) {
            Debug::LogError("Template \"" + path + "\" failed while building: " + e.what(), root->name());
        } catch (...) {
            Debug::LogError("Template \"" + path + "\" failed while building: unknown exception", root->name());
        }
        if (position) root->transform()->position(*position);
        if (rotation) root->transform()->rotation(*rotation);
    }
    return root;
}

}  // namespace

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
    return BuildFromTemplate(prefab, parent, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    if (original.IsDestroyed()) {
        Debug::LogError("A destroyed object cannot be copied", original.name());
        return nullptr;
    }
    Engine& engine = Engine::Get();
    engine.BeginDeferredAwake();
    CloneMap map;
    std::vector<Component*> copied;
    GameObject* root = GameObject::CloneTree(original, parent, true, map, copied);
    if (!parent) {
        root->transform()->position(original.transform()->position());
        root->transform()->rotation(original.transform()->rotation());
    }
    for (Component* c : copied) {
        engine.Invoke(*c, "RemapReferences", [&] { c->RemapReferences(map); });
    }
    engine.EndDeferredAwake();
    return root;
}

GameObject* Object::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return BuildFromTemplate(prefab, parent, &position, &rotation);
}

}  // namespace platform
