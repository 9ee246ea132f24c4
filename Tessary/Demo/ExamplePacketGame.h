#pragma once

#include <memory>
#include <vector>

#include "Tessary/Demo/ExamplePacketCommand.h"

namespace Tessary::Demo {

// The commands of the game connection. None of them marks an operation.
class ExamplePacketGame : public ExamplePacketCommand {
public:
    // One new instance of every command of this connection.
    static std::vector<std::unique_ptr<ExamplePacketGame>> CreateAll();

protected:
    using ExamplePacketCommand::ExamplePacketCommand;
};

class PacketGame_Login : public ExamplePacketGame {
public:
    PacketGame_Login() : ExamplePacketGame("PacketGame_Login") {}
};
class PacketGame_GetFiles : public ExamplePacketGame {
public:
    PacketGame_GetFiles() : ExamplePacketGame("PacketGame_GetFiles") {}
};
class PacketGame_DownloadFiles : public ExamplePacketGame {
public:
    PacketGame_DownloadFiles() : ExamplePacketGame("PacketGame_DownloadFiles") {}
};
class PacketGame_SetFilesToUpload : public ExamplePacketGame {
public:
    PacketGame_SetFilesToUpload() : ExamplePacketGame("PacketGame_SetFilesToUpload") {}
};
class PacketGame_GetUserInventory : public ExamplePacketGame {
public:
    PacketGame_GetUserInventory() : ExamplePacketGame("PacketGame_GetUserInventory") {}
};
class PacketGame_SetVirtualCurrency : public ExamplePacketGame {
public:
    PacketGame_SetVirtualCurrency() : ExamplePacketGame("PacketGame_SetVirtualCurrency") {}
};
class PacketGame_Error : public ExamplePacketGame {
public:
    PacketGame_Error() : ExamplePacketGame("PacketGame_Error") {}
};
class PacketGame_GetUserData : public ExamplePacketGame {
public:
    PacketGame_GetUserData() : ExamplePacketGame("PacketGame_GetUserData") {}
};
class PacketGame_UpdateUserData : public ExamplePacketGame {
public:
    PacketGame_UpdateUserData() : ExamplePacketGame("PacketGame_UpdateUserData") {}
};
class PacketGame_PurchaseItem : public ExamplePacketGame {
public:
    PacketGame_PurchaseItem() : ExamplePacketGame("PacketGame_PurchaseItem") {}
};

}  // namespace Tessary::Demo
