#include "Tessary/Demo/ExampleNetworkManager.h"

namespace Tessary::Demo {

void ExampleNetworkManager::Initialize() {
    current = nullptr;
    Entry = std::make_unique<ExampleNetworkConnectEntry>();
    Game = std::make_unique<ExampleNetworkConnectGame>();
}

void ExampleNetworkManager::Current(ExampleBaseNetworkConnect* connection) {
    if (current != nullptr) current->OnDisconnect();
    current = connection;
    if (current != nullptr) current->OnConnect();
}

void ExampleNetworkManager::ConnectEntry() {
    if (current != nullptr && current == Entry.get()) return;
    Current(Entry.get());
}

void ExampleNetworkManager::ConnectGame() {
    if (current != nullptr && current == Game.get()) return;
    Current(Game.get());
}

void ExampleNetworkManager::OnEvent(EventMessage* eventMessage) {
    if (current != nullptr) current->OnEvent(eventMessage);
}

}  // namespace Tessary::Demo
