#pragma once

#include <string>

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/Type.h"
#include "platform/engine/Vector3.h"
#include "ui/widget/UIRectComponent.h"

namespace UI {

// A list row living in the row pool: its list takes it under its holder and gives it back with OnExit.
class UISlot : public UIRectComponent {
public:
    // A row of the template named like T's class, under holder at its local origin; none when the pool has none.
    template <class T>
    static T* Generate(platform::Transform* holder) {
        return Generate<T>(platform::Type::Of<T>().Name(), holder);
    }
    template <class T>
    static T* Generate(const std::string& templateName, platform::Transform* holder) {
        if (!PoolManager::IsValid()) return nullptr;
        return PoolManager::Spawn<T>(templateName, PoolName::UISlot, holder);
    }

    virtual void OnExit();
    virtual void OnRefresh() {}

protected:
    UISlot() = default;
    explicit UISlot(bool receivesFrameCalls) : UIRectComponent(receivesFrameCalls) {}
};

}  // namespace UI
