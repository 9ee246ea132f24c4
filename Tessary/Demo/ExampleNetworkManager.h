#pragma once

#include <memory>
#include <string>

#include "Tessary/Demo/ExampleNetworkConnectEntry.h"
#include "Tessary/Demo/ExampleNetworkConnectGame.h"
#include "Tessary/Singleton/Singleton.h"

namespace Tessary::Demo {

// An example of a client talking to an entry server and a game server. It opens no connection: every send comes
// straight back to the same connection's stub. The game never initialises it.
class ExampleNetworkManager : public Singleton<ExampleNetworkManager> {
public:
    std::unique_ptr<ExampleNetworkConnectEntry> Entry;
    std::unique_ptr<ExampleNetworkConnectGame> Game;
    std::string PlayFabId;  // an account id of an outside service; nothing sets or reads it

    void Initialize();

    ExampleBaseNetworkConnect* Current() const { return current; }
    // Disconnects the connection in use, then connects the new one.
    void Current(ExampleBaseNetworkConnect* connection);
    void ConnectEntry();
    void ConnectGame();
    ExampleNetworkProxyEntry* EntryProxy() const { return Entry ? Entry->Proxy.get() : nullptr; }
    ExampleNetworkProxyGame* GameProxy() const { return Game ? Game->Proxy.get() : nullptr; }
    void Login() {}
    void OnEvent(EventMessage* eventMessage);

private:
    ExampleBaseNetworkConnect* current = nullptr;
};

}  // namespace Tessary::Demo
