#pragma once

#include <string>

#include "Tessary/Log/LogEx.h"
#include "platform/engine/Component.h"
#include "platform/engine/Type.h"

namespace GM {

// The mode component each scene carries; the mode's states find it there. The hooks are empty in the base.
class GameMode : public platform::Component {
public:
    template <typename... Args>
    void L(const std::string& str, const Args&... args) const {
        LogEx::L(Log::to, "[GameMode][" + GetType().Name() + "] " + str, args...);
    }
    template <typename... Args>
    void I(const std::string&, const Args&...) const {}

protected:
    void Awake() override { OnCreate(); }
    void OnEnable() override { OnEnableMode(); }
    void OnDisable() override { OnDisableMode(); }
    void Start() override { OnStart(); }
    void OnDestroy() override { OnDestroyMode(); }

    virtual void OnCreate() {}
    virtual void OnEnableMode() {}
    virtual void OnDisableMode() {}
    virtual void OnStart() {}
    virtual void OnDestroyMode() {}
    virtual void Finish() {}
};

// The markers of the scenes whose mode keeps no behaviour of its own.
class Config : public GameMode {};
class Lobby : public GameMode {};
class MiniGame : public GameMode {};
class Event : public GameMode {};

}  // namespace GM
