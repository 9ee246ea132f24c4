#include "Tessary/Demo/ExamplePacketCommand.h"

namespace Tessary::Demo {

namespace {

const ExamplePacketCommand::Marked* FindLast(const std::vector<ExamplePacketCommand::Marked>& marked,
                                             const std::string& operation) {
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
        if (it->operation == operation) return &*it;
    }
    return nullptr;
}

}  // namespace

const ExamplePacketCommand::Marked* ExamplePacketCommand::FindHandler(const std::string& operation) const {
    return FindLast(handlers_, operation);
}

const ExamplePacketCommand::Marked* ExamplePacketCommand::FindErrorHandler(const std::string& operation) const {
    return FindLast(errorHandlers_, operation);
}

}  // namespace Tessary::Demo
