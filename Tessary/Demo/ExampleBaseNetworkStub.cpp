/*
 * Keeps handlers in named slots and in dictionaries keyed by packet number, and logs what arrives.
 * RegisterHandler fills both stores; an error packet is printed and then passed to the error
 * handler.
 */
#include "Tessary/Demo/ExampleBaseNetworkStub.h"

#include "Tessary/Demo/ExamplePacketCommand.h"
#include "Tessary/Util/EnumTraits.h"
#include "Tessary/Util/Util.h"
#include "platform/engine/Debug.h"

namespace Tessary::Demo {

void ExampleBaseNetworkStub::ProcessReceived(ExamplePacket packet, const PacketResultError& error) {
    PrintPacket(packet, error);
    // The lookup uses ExamplePacket::Error whichever packet failed; the packet itself only reaches
    // the log.
    const auto it = StubErrorDictionary.find(ExamplePacket::Error);
    if (it == StubErrorDictionary.end()) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so such a
    // handler is skipped.
    if (const auto* handler = std::any_cast<RES_PacketError>(&it->second)) (*handler)(error);
}

void ExampleBaseNetworkStub::PrintPacket(ExamplePacket packet, const PacketResultError& error) {
    std::string& text = Util::GetStringBuilder();
    text += "===================\n";
    text += EnumTraits<ExamplePacket>::Name(packet);
    text += "\n===================\n";
    text += error.Error() + " : " + error.ErrorMessage() + "\n";
    for (const auto& [key, lines] : error.ErrorDetails()) {
        text += key + " : ";
        for (const std::string& line : lines) text += line + "\n";
    }
    platform::Debug::LogError(std::string(text));
}

// Empties the calls but keeps each slot's name and kind, so RegisterHandler can fill it again. The
// dictionaries are not touched.
void ExampleBaseNetworkStub::ClearSlots() {
    for (auto& [name, slot] : slots_) {
        if (name != "AfterRmiInvocation" && name != "BeforeRmiInvocation") slot.call.reset();
    }
}

void ExampleBaseNetworkStub::RegisterHandler(const ExamplePacketCommand& command, const std::string& name,
                                             bool isError) {
    const ExamplePacketCommand::Marked* marked = isError ? command.FindErrorHandler(name) : command.FindHandler(name);
    if (marked == nullptr) return;
    const auto slot = slots_.find(name);
    // A handler is taken only if a slot of that name exists and its kind equals the handler's
    // exact type; otherwise neither store changes.
    if (slot == slots_.end() || slot->second.kind != std::type_index(marked->call.type())) return;
    slot->second.call = marked->call;
    (isError ? StubErrorDictionary : StubDictionary)[marked->number] = marked->call;
}

// Null means an unknown name; a known slot without a handler gives a pointer to an empty any.
const std::any* ExampleBaseNetworkStub::GetSlot(std::string_view name) const {
    const auto it = slots_.find(name);
    return it != slots_.end() ? &it->second.call : nullptr;
}

void ExampleBaseNetworkStub::LogReceived(ExamplePacket packet) {
    LogInfo(std::string(EnumTraits<ExamplePacket>::Name(packet)) + " : ");
}

void ExampleBaseNetworkStub::LogInfo(const std::string& text) { platform::Debug::Log(text); }

}  // namespace Tessary::Demo
