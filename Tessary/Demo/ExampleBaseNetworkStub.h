#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Tessary/Demo/ExamplePacket.h"
#include "Tessary/Demo/ExamplePacketHandlers.h"
#include "Tessary/Demo/PacketResultError.h"
#include "Tessary/Util/EnumTraits.h"

namespace Tessary::Demo {

class ExamplePacketCommand;

// The receiving end of a connection: a handler per packet number (and an error handler), called with what arrives.
// A stub class may declare named callable slots; a command's handler of the same name and kind is stored in its
// slot when the connection registers its commands.
class ExampleBaseNetworkStub {
public:
    virtual ~ExampleBaseNetworkStub() = default;

    std::map<ExamplePacket, std::any> StubDictionary;       // RES_Packet<...> by packet
    std::map<ExamplePacket, std::any> StubErrorDictionary;  // RES_PacketError by packet

    // Logs the packet's name, then calls the handler of this kind registered under it, if any.
    template <class T1>
    void ProcessReceived(ExamplePacket packet, T1 result1) {
        LogReceived(packet);
        if (const auto* handler = GetDelegate<T1>(packet)) (*handler)(std::move(result1));
    }
    template <class T1, class T2>
    void ProcessReceived(ExamplePacket packet, T1 result1, T2 result2) {
        LogReceived(packet);
        if (const auto* handler = GetDelegate<T1, T2>(packet)) (*handler)(std::move(result1), std::move(result2));
    }
    template <class T1, class T2, class T3>
    void ProcessReceived(ExamplePacket packet, T1 result1, T2 result2, T3 result3) {
        LogReceived(packet);
        if (const auto* handler = GetDelegate<T1, T2, T3>(packet))
            (*handler)(std::move(result1), std::move(result2), std::move(result3));
    }
    // Logs the error report, then calls the error handler registered under Error, whichever packet failed.
    virtual void ProcessReceived(ExamplePacket packet, const PacketResultError& error);

    // The handler under the packet when it is of this kind, else null.
    template <class... Results>
    const RES_Packet<Results...>* GetDelegate(ExamplePacket packet) const {
        const auto it = StubDictionary.find(packet);
        return it != StubDictionary.end() ? std::any_cast<RES_Packet<Results...>>(&it->second) : nullptr;
    }

    void PrintPacket(ExamplePacket packet, const PacketResultError& error);
    template <class T>
    void PrintPacket(ExamplePacket packet, const T& /*result*/) {
        LogInfo("===================\n" + std::string(EnumTraits<ExamplePacket>::Name(packet)) +
                "\n===================\n");
    }

    // Empties every callable slot but the two invocation hooks.
    void ClearSlots();
    // Stores a command's marked handler (or error handler) of that name in the slot of that name and kind, and
    // under its packet number; anything missing skips it without a report.
    void RegisterHandler(const ExamplePacketCommand& command, const std::string& name, bool isError);
    // The slot of that name (empty std::any while unset), or null.
    const std::any* GetSlot(std::string_view name) const;

protected:
    template <class Kind>
    void DeclareSlot(std::string name) {
        slots_.insert_or_assign(std::move(name), Slot{std::type_index(typeid(Kind)), {}});
    }

private:
    struct Slot {
        std::type_index kind;
        std::any call;
    };
    static void LogReceived(ExamplePacket packet);
    static void LogInfo(const std::string& text);

    std::map<std::string, Slot, std::less<>> slots_;
};

}  // namespace Tessary::Demo
