#pragma once

#include <memory>
#include <vector>

#include "Tessary/Demo/ExamplePacketCommand.h"

namespace Tessary::Demo {

// The commands of the entry connection. None of them marks an operation.
class ExamplePacketEntry : public ExamplePacketCommand {
public:
    // One new instance of every command of this connection.
    static std::vector<std::unique_ptr<ExamplePacketEntry>> CreateAll();

protected:
    using ExamplePacketCommand::ExamplePacketCommand;
};

class Entry_Login : public ExamplePacketEntry {
public:
    Entry_Login() : ExamplePacketEntry("Entry_Login") {}
};
class PacketEntry_GetFiles : public ExamplePacketEntry {
public:
    PacketEntry_GetFiles() : ExamplePacketEntry("PacketEntry_GetFiles") {}
};
class PacketEntry_DownloadFiles : public ExamplePacketEntry {
public:
    PacketEntry_DownloadFiles() : ExamplePacketEntry("PacketEntry_DownloadFiles") {}
};
class PacketEntry_SetFilesToUpload : public ExamplePacketEntry {
public:
    PacketEntry_SetFilesToUpload() : ExamplePacketEntry("PacketEntry_SetFilesToUpload") {}
};
class PacketEntry_GetUserInventory : public ExamplePacketEntry {
public:
    PacketEntry_GetUserInventory() : ExamplePacketEntry("PacketEntry_GetUserInventory") {}
};
class PacketEntry_SetVirtualCurrency : public ExamplePacketEntry {
public:
    PacketEntry_SetVirtualCurrency() : ExamplePacketEntry("PacketEntry_SetVirtualCurrency") {}
};
class PacketEntry_Error : public ExamplePacketEntry {
public:
    PacketEntry_Error() : ExamplePacketEntry("PacketEntry_Error") {}
};

}  // namespace Tessary::Demo
