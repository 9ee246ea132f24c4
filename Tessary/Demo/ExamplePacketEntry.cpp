#include "Tessary/Demo/ExamplePacketEntry.h"

namespace Tessary::Demo {

std::vector<std::unique_ptr<ExamplePacketEntry>> ExamplePacketEntry::CreateAll() {
    std::vector<std::unique_ptr<ExamplePacketEntry>> all;
    all.push_back(std::make_unique<Entry_Login>());
    all.push_back(std::make_unique<PacketEntry_GetFiles>());
    all.push_back(std::make_unique<PacketEntry_DownloadFiles>());
    all.push_back(std::make_unique<PacketEntry_SetFilesToUpload>());
    all.push_back(std::make_unique<PacketEntry_GetUserInventory>());
    all.push_back(std::make_unique<PacketEntry_SetVirtualCurrency>());
    all.push_back(std::make_unique<PacketEntry_Error>());
    return all;
}

}  // namespace Tessary::Demo
