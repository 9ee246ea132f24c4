#include "Tessary/Demo/ExamplePacketGame.h"

namespace Tessary::Demo {

std::vector<std::unique_ptr<ExamplePacketGame>> ExamplePacketGame::CreateAll() {
    std::vector<std::unique_ptr<ExamplePacketGame>> all;
    all.push_back(std::make_unique<PacketGame_Login>());
    all.push_back(std::make_unique<PacketGame_GetFiles>());
    all.push_back(std::make_unique<PacketGame_DownloadFiles>());
    all.push_back(std::make_unique<PacketGame_SetFilesToUpload>());
    all.push_back(std::make_unique<PacketGame_GetUserInventory>());
    all.push_back(std::make_unique<PacketGame_SetVirtualCurrency>());
    all.push_back(std::make_unique<PacketGame_Error>());
    all.push_back(std::make_unique<PacketGame_GetUserData>());
    all.push_back(std::make_unique<PacketGame_UpdateUserData>());
    all.push_back(std::make_unique<PacketGame_PurchaseItem>());
    return all;
}

}  // namespace Tessary::Demo
