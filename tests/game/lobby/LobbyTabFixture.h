/*
 * Adds a recording sub-state to the launched lobby, so tests can assert which messages an action
 * sent. SetUp starts the game first and adds the spy afterwards, so messages sent during the
 * launch are not in its lists. Tests empty the lists with Clear, act, and then read the counts.
 * The fixture holds a plain pointer to the spy and does not delete it.
 */
#pragma once

#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/BaseUISubState.h"
#include "game/lobby/LobbyRunFixture.h"
#include "rules/UnlockManager.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "flow/ToastParam.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UINavigationState.h"
#include "ui/lobby/UINavigationView.h"

namespace lobbytest {

// Hears every message of the UI bus, newest sub-state first, so before anything else takes it.
class BusSpy : public Tessary::BaseUISubState {
public:
    // A toast lands in both lists: its name goes to heard like that of any other message, its text
    // to toasts only when the parameter casts to ToastParam.
    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUISubState::OnEvent(msg);
        if (msg == nullptr) return;
        heard.push_back(msg->Msg);
        ToastParam toast;
        if (msg->Msg == "OnToast" && Tessary::TryCast(msg->InParams, toast)) toasts.push_back(toast.text);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& m : heard) n += m == name ? 1 : 0;
        return n;
    }
    std::vector<std::string> heard;
    std::vector<std::string> toasts;
};

// The shipped lobby with a spy on the UI bus and the navigation at hand.
class LobbyTabFixture : public LobbyRunFixture {
protected:
    void SetUp() override {
        LobbyRunFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so without this check
        // the spy would be added to a lobby that never came up.
        if (HasFatalFailure()) return;
        spy = UI()->AddSubStateImmediately<BusSpy>();
        ASSERT_NE(spy, nullptr);
    }
    static UINavigationState* Navigation() { return UI()->GetSubState<UINavigationState>(); }
    static UINavigationView* NavigationView() { return UIManager::Instance()->UINavigationView(); }
    static testsupport::ScreenProbe Tab(int index, const std::string& part = {}) {
        return testsupport::ScreenProbe("UIRootLobby/Canvas/UINavigationView/Bar/Tabs/Tab" + std::to_string(index) +
                                        (part.empty() ? "" : "/" + part));
    }
    // ASSERT_NE needs a void function, and its failure leaves only this helper while the calling
    // test goes on.
    static void Open(UnlockType type) {
        const auto* row = Tables::Unlock::Get(type);
        ASSERT_NE(row, nullptr) << static_cast<int>(type);
        UnlockManager::In()->Unlock(row->Key());
    }
    // Past the change lock of the last tab change.
    void WaitChange() { Seconds(0.5); }
    void Clear() {
        spy->heard.clear();
        spy->toasts.clear();
    }

    BusSpy* spy = nullptr;
};

}  // namespace lobbytest
