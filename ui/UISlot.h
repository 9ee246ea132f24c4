#pragma once

#include <string>

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Type.h"

namespace platform {
class Transform;
}

namespace UI {

// A list row that lives in the pool "Pool_UISlot": its list makes it with Generate and gives it back with OnExit.
class UISlot : public platform::Component {
public:
    // Row templates sit in this folder; the row pool lists every template registered there when it is built.
    static constexpr const char* TEMPLATE_FOLDER = "Prefabs/PoolItems/UISlot";

    UISlot() : Component(false) {}

    virtual void OnExit();
    virtual void OnRefresh() {}

    // A row of type T from the row pool whose template is named like T's class, under the holder; none (logged
    // by the pool) when the pool has no such template.
    template <class T>
    static T* Generate(platform::Transform* holder) {
        return Generate<T>(platform::Type::Of<T>().Name(), holder);
    }
    template <class T>
    static T* Generate(const std::string& templateName, platform::Transform* holder) {
        return PoolManager::Spawn<T>(templateName, PoolName::UISlot, holder);
    }
};

}  // namespace UI
