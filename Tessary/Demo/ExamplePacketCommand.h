#pragma once

#include <any>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "Tessary/Demo/ExamplePacket.h"
#include "Tessary/Demo/ExamplePacketHandlers.h"

namespace Tessary::Demo {

// A command of a connection: the operations of it that handle a packet, or a packet's error, each marked with the
// packet's number. A command marks its operations in its constructor; Fun and FunError name the last handler and
// the last error handler marked.
class ExamplePacketCommand {
public:
    struct Marked {
        std::string operation;
        ExamplePacket number;
        std::any call;  // a RES_Packet<...> or a RES_PacketError
    };

    virtual ~ExamplePacketCommand() = default;

    std::string Name;
    std::optional<std::string> Fun;
    std::optional<std::string> FunError;

    // The marked operation of that name, or null.
    const Marked* FindHandler(const std::string& operation) const;
    const Marked* FindErrorHandler(const std::string& operation) const;

protected:
    explicit ExamplePacketCommand(std::string name) : Name(std::move(name)) {}

    template <class... Results>
    void MarkCommand(ExamplePacket number, std::string operation, std::type_identity_t<RES_Packet<Results...>> call) {
        Fun = operation;
        handlers_.push_back({std::move(operation), number, std::any(std::move(call))});
    }
    void MarkCommandError(ExamplePacket number, std::string operation, RES_PacketError call) {
        FunError = operation;
        errorHandlers_.push_back({std::move(operation), number, std::any(std::move(call))});
    }

private:
    std::vector<Marked> handlers_;
    std::vector<Marked> errorHandlers_;
};

}  // namespace Tessary::Demo
