#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"

namespace Tessary::Window {

// The back key's action stack: while the component is in a scene, a back press (Escape on the desktop) runs the
// top action, which removes itself when it is done. Its state is static and starts afresh with each engine.
class AndroidBack : public MonoSingletonWithCreateDontDestory<AndroidBack> {
public:
    using Action = std::shared_ptr<std::function<void()>>;

    AndroidBack();

    static void Push(Action action);
    static void Pop();
    // Removes the top, whichever action it is.
    static void Pop(const Action& action);
    // Removes the top only when it is `action`.
    static void PopIf(const Action& action);
    // Removes that action wherever it stands (a window closed under another's action takes only its own).
    static void Remove(const Action& action);
    static Action Peek();
    // Counted: two locks need two unlocks, and an unlock never takes the count below 0.
    static void SetLock(bool isOn);
    static void Clear();
    static size_t count();
    static bool locked();
    static int lockInputCount() { return 0; }

protected:
    void Update() override;
};

}  // namespace Tessary::Window
