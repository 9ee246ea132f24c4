/*
 * Checks the order in which HUDManager walks its elements, and that an element may remove itself
 * during the walk. Elements write each call into one journal that the test compares as a whole.
 * Stepping, messages and exit go from the newest to the oldest, while toggles go from the oldest
 * to the newest and reach one kind only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "support/FreshEngineTest.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/IHudElement.h"

namespace {

class Element : public IHudElement {
public:
    // The journal and the manager are held by reference, so both must outlive the element.
    Element(std::string n, std::vector<std::string>& j, HUDManager& m) : name(std::move(n)), journal(j), manager(m) {}
    // The same kind for every element puts them in one group, which tests reach as hudKinds[3] and
    // Toggle(3, ...).
    int kind() const override { return 3; }
    void Process() override {
        journal.push_back("process:" + name);
        if (endInProcess) OnExit();
    }
    // Takes itself out of the manager, which may be in the middle of its own loop at that moment.
    void OnExit() override {
        journal.push_back("exit:" + name);
        manager.Remove(this);
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        journal.push_back("event:" + name + ":" + msg->Msg);
        if (endInEvent) OnExit();
    }
    void Toggle(bool isOn) override { journal.push_back("toggle:" + name + (isOn ? ":on" : ":off")); }
    std::string name;
    std::vector<std::string>& journal;
    HUDManager& manager;
    bool endInProcess = false;
    bool endInEvent = false;
};

using HUDManagerTest = testsupport::FreshEngineTest;

TEST_F(HUDManagerTest, ElementsAreSteppedAndEndedNewestFirstAndMayEndThemselvesOnTheWay) {
    auto* manager = Place<HUDManager>("HUDManager");
    ASSERT_EQ(HUDManager::In(), manager);
    std::vector<std::string> journal;
    Element a("a", journal, *manager), b("b", journal, *manager), c("c", journal, *manager);
    manager->OnEnter();
    manager->Add(&a);
    manager->Add(&b);
    manager->Add(&c);
    // The middle element ends itself, the case where a careless loop would skip a neighbour or
    // step one twice. Element a must still be processed after b is gone.
    b.endInProcess = true;
    manager->Process();
    EXPECT_EQ(journal, (std::vector<std::string>{"process:c", "process:b", "exit:b", "process:a"}));
    EXPECT_EQ(manager->hudKinds[3].size(), 2u);

    journal.clear();
    manager->OnExit();
    // Element b left earlier, so it must not be ended a second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit:c", "exit:a"}));
    EXPECT_TRUE(manager->huds.empty());
    EXPECT_TRUE(manager->hudKinds.empty());
}

TEST_F(HUDManagerTest, MessagesReachTheNewestFirstAndTogglesTheOldestFirst) {
    auto* manager = Place<HUDManager>("HUDManager");
    std::vector<std::string> journal;
    Element a("a", journal, *manager), b("b", journal, *manager), c("c", journal, *manager);
    manager->OnEnter();
    manager->Toggle(3, true);  // no element of the kind yet
    manager->Add(&a);
    manager->Add(&b);
    manager->Add(&c);
    // The same self-removal as in Process, now during message delivery: a must still hear the
    // message after b has left.
    b.endInEvent = true;
    Tessary::EventMessage msg;
    msg.Msg = "RefreshBigset";
    manager->OnEvent(&msg);
    EXPECT_EQ(journal, (std::vector<std::string>{"event:c:RefreshBigset", "event:b:RefreshBigset", "exit:b",
                                                 "event:a:RefreshBigset"}));

    journal.clear();
    manager->Toggle(3, false);
    // No element has kind 4, so this adds nothing to the journal and leaves the other kind
    // untouched.
    manager->Toggle(4, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"toggle:a:off", "toggle:c:off"}));
}

}  // namespace
