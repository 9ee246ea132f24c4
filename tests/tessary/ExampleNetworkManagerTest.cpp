/*
 * Exercises the path from a marked packet command to a called handler, and the switching between
 * the entry and game connections. A command marks a function under a name, RegisterCommands enters
 * it in a stub that declares a slot of that name, and ProcessReceived later calls it for a value
 * of the marked type. Sending goes through the proxies, whose effect is read from captured log
 * lines. The fixture resets the singleton registry around each test so that no connection carries
 * over.
 */
#include "Tessary/Demo/ExampleNetworkManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/LogCapture.h"

using namespace Tessary::Demo;

namespace {

// A command kind of the test's own whose one command marks a handler and an error handler.
class TestCommand : public ExamplePacketCommand {
public:
    static std::vector<std::unique_ptr<TestCommand>> CreateAll();

    // Both lambdas capture this, so a command has to stay at one address while a stub may call it.
    // Holding commands by unique_ptr gives that: the vector can grow or be moved without moving
    // the command itself.
    TestCommand() : ExamplePacketCommand("TestCommand") {
        MarkCommand<int>(ExamplePacket::Login, "OnLogin", [this](int level) { logins.push_back(level); });
        MarkCommandError(ExamplePacket::Error, "OnFailed",
                         [this](const PacketResultError& e) { errors.push_back(e.Error()); });
    }
    std::vector<int> logins;
    std::vector<std::string> errors;
};

std::vector<std::unique_ptr<TestCommand>> TestCommand::CreateAll() {
    std::vector<std::unique_ptr<TestCommand>> all;
    all.push_back(std::make_unique<TestCommand>());
    return all;
}

// A stub with a slot for the login handler and one for the error handler.
class SlottedStub : public ExampleBaseNetworkStub {
public:
    // With false, neither marked name has a slot, and the registration that follows leaves both of
    // the stub's dictionaries empty.
    explicit SlottedStub(bool withSlots) {
        if (withSlots) {
            DeclareSlot<RES_Packet<int>>("OnLogin");
            DeclareSlot<RES_PacketError>("OnFailed");
        }
        DeclareSlot<RES_Packet<>>("AfterRmiInvocation");
    }
};

struct TestConnection : ExampleBaseNetworkConnect {
    explicit TestConnection(bool withSlots) : stub(withSlots) {
        // Clearing has to come before registration, which fills the slots. The slot names stay
        // declared through it, since RegisterCommands still finds OnLogin and OnFailed afterwards.
        stub.ClearSlots();
        RegisterCommands(commands, stub);
    }
    ExampleBaseNetworkProxy* BaseProxy() const override { return nullptr; }
    // The interface wants a mutable stub from a const method, and the stub is held by value, so
    // its constness has to be cast away here.
    ExampleBaseNetworkStub* BaseStub() const override { return const_cast<SlottedStub*>(&stub); }
    void OnConnect() override {}
    void OnDisconnect() override {}
    void OnEvent(Tessary::EventMessage*) override {}

    SlottedStub stub;
    std::vector<std::unique_ptr<TestCommand>> commands;
};

class ExampleNetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting before Instance gives the test a new manager, which is why Current can be
        // expected to start as null.
        Tessary::SingletonRegistry::ResetAll();
        manager = ExampleNetworkManager::Instance();
        manager->Initialize();
    }
    // The fixture's own shared_ptr keeps the manager object alive past this reset, until the
    // fixture is destroyed.
    void TearDown() override { Tessary::SingletonRegistry::ResetAll(); }

    std::shared_ptr<ExampleNetworkManager> manager;
};

TEST_F(ExampleNetworkManagerTest, ConnectingTwiceConnectsOnceAndSwitchingDisconnectsTheOther) {
    EXPECT_EQ(manager->Current(), nullptr);
    // The flag is used as a probe: a real connect puts it back to false, so finding it still true
    // after the second ConnectEntry shows that the call changed nothing.
    manager->Entry->isNetworkComplete = true;
    manager->ConnectEntry();
    EXPECT_EQ(manager->Current(), manager->Entry.get());
    EXPECT_FALSE(manager->Entry->isNetworkComplete);
    manager->Entry->isNetworkComplete = true;
    manager->ConnectEntry();  // already the entry connection: no second connect
    EXPECT_TRUE(manager->Entry->isNetworkComplete);
    manager->ConnectGame();
    EXPECT_EQ(manager->Current(), manager->Game.get());
    // Both proxies can be reached whichever connection is current; here the game connection is.
    EXPECT_EQ(manager->EntryProxy(), manager->Entry->Proxy.get());
    EXPECT_EQ(manager->GameProxy(), manager->Game->Proxy.get());
}

TEST_F(ExampleNetworkManagerTest, TheFrameworksCommandsRegisterNoHandlerSoEverySendIsOnlyLogged) {
    EXPECT_EQ(manager->Entry->PacCommands.size(), 7u);
    EXPECT_EQ(manager->Game->PacCommands.size(), 10u);
    EXPECT_EQ(manager->Entry->PacCommands.front()->Name, "Entry_Login");
    for (const ExampleBaseNetworkStub* stub : {manager->Entry->BaseStub(), manager->Game->BaseStub()}) {
        EXPECT_TRUE(stub->StubDictionary.empty());
        EXPECT_TRUE(stub->StubErrorDictionary.empty());
    }
    // Capturing starts only now, so the two lines counted below belong to the two sends and not to
    // the setup.
    platform::LogCapture log;
    manager->EntryProxy()->ProcessSend(ExamplePacket::Login, 5);
    manager->GameProxy()->ProcessSend(ExamplePacket::Error, 1, std::string("a"), 2.5);
    ASSERT_EQ(log.Lines().size(), 2u);
    // The line holds the packet name and a separator but none of the values, whether one was sent
    // or three.
    EXPECT_EQ(log.Lines()[0].text, "Login : ");
    EXPECT_EQ(log.Lines()[1].text, "Error : ");
}

TEST_F(ExampleNetworkManagerTest, AnErrorIsReportedWithItsDetailsEachTextOnItsOwnLine) {
    platform::LogCapture log;
    manager->EntryProxy()->ProcessSend(ExamplePacket::Login, PacketResultError("Denied", "wrong password"));
    manager->GameProxy()->ProcessSend(ExamplePacket::Error,
                                      PacketResultError("Invalid", "bad fields", {{"name", {"too long", "taken"}}}));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "===================\nLogin\n===================\nDenied : wrong password\n");
    // The field name stands only before its first text: name with "too long" and "taken" gives
    // "name : too long" and then "taken" alone on the next line.
    EXPECT_EQ(log.Lines()[1].text,
              "===================\nError\n===================\nInvalid : bad fields\nname : too long\ntaken\n");
}

TEST_F(ExampleNetworkManagerTest, AMarkedHandlerIsRegisteredOnlyWhereTheStubHasItsSlot) {
    TestConnection slotted(true);
    TestCommand& command = *slotted.commands.front();
    EXPECT_EQ(command.Fun, "OnLogin");
    EXPECT_EQ(command.FunError, "OnFailed");
    // A delegate is found only under its own value type: for the same Login packet, int yields the
    // handler and std::string yields null.
    ASSERT_NE(slotted.stub.GetDelegate<int>(ExamplePacket::Login), nullptr);
    EXPECT_EQ(slotted.stub.GetDelegate<std::string>(ExamplePacket::Login), nullptr);  // another kind
    EXPECT_TRUE(slotted.stub.GetSlot("OnLogin")->has_value());

    platform::LogCapture log;
    // The 3 reaches the int handler. The string under the same packet finds no handler of its type
    // and is dropped without an exception, so logins ends up holding 3 alone.
    slotted.stub.ProcessReceived(ExamplePacket::Login, 3);
    slotted.stub.ProcessReceived(ExamplePacket::Login, std::string("ignored"));
    // The error handler registered under Error answers for every packet.
    slotted.stub.ProcessReceived(ExamplePacket::Login, PacketResultError("Late", ""));
    EXPECT_EQ(command.logins, (std::vector<int>{3}));
    EXPECT_EQ(command.errors, (std::vector<std::string>{"Late"}));
    // Every packet received is logged by name, and an error with its report.
    size_t named = 0;
    for (const auto& line : log.Lines()) named += line.text.find("Login") != std::string::npos ? 1 : 0;
    // One line for each of the three packets; the error counts too, because it arrived under
    // Login.
    EXPECT_EQ(named, 3u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Late : "));

    TestConnection bare(false);
    EXPECT_TRUE(bare.stub.StubDictionary.empty());
    EXPECT_TRUE(bare.stub.StubErrorDictionary.empty());
    // Null means that the name was never declared. A declared slot gives a valid pointer, whose
    // has_value then tells whether a handler was put in.
    EXPECT_EQ(bare.stub.GetSlot("OnLogin"), nullptr);
}

}  // namespace
