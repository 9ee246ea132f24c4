#pragma once

#include <memory>
#include <vector>

#include "Tessary/Demo/ExampleBaseNetworkProxy.h"
#include "Tessary/Demo/ExampleBaseNetworkStub.h"

namespace Tessary {
class EventMessage;
}

namespace Tessary::Demo {

// A connection to one server: its proxy, its stub and the commands whose handlers the stub calls.
class ExampleBaseNetworkConnect {
public:
    virtual ~ExampleBaseNetworkConnect() = default;

    virtual ExampleBaseNetworkProxy* BaseProxy() const = 0;
    virtual ExampleBaseNetworkStub* BaseStub() const = 0;
    virtual void OnConnect() = 0;
    virtual void OnDisconnect() = 0;
    virtual void OnEvent(EventMessage* eventMessage) = 0;

protected:
    // Fills the command list once and registers each command's handler and error handler with the stub; false
    // when the connection has no commands at all.
    template <class Command>
    static bool RegisterCommands(std::vector<std::unique_ptr<Command>>& commands, ExampleBaseNetworkStub& stub) {
        if (!commands.empty()) return true;
        std::vector<std::unique_ptr<Command>> all = Command::CreateAll();
        if (all.empty()) return false;
        commands = std::move(all);
        for (const auto& command : commands) {
            if (command->Fun) stub.RegisterHandler(*command, *command->Fun, false);
            if (command->FunError) stub.RegisterHandler(*command, *command->FunError, true);
        }
        return true;
    }
};

}  // namespace Tessary::Demo
