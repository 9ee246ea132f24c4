/*
 * Gives factory widget tests a player with records, a wallet and a screen that catches what the
 * widgets send. A widget's event reaches the screen's OnEvent, which notes its name and then sorts
 * the parameter into a confirm purchase, a goods purchase or a toast. The captured values are
 * static, so tests read them without holding the screen, and the fixture clears them before and
 * after each test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/UIStateManager.h"
#include "support/FakeRecordNeighbours.h"
#include "flow/ToastParam.h"
#include "ui/factory/UIPopConfirmBuyParam.h"
#include "ui/lobby/UIPopPurchaseGoodsParam.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/GameRecordTables.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace factorywidget {

// A screen that takes the purchase popups' parameters as their popups would, and hears everything else.
class PurchaseScreen : public Tessary::BaseUIState {
public:
    static inline std::vector<std::string> heard;
    static inline std::vector<std::string> toasts;
    // Borrowed pointers to the last parameter of each kind; null means that no such popup was
    // asked for since the last Clear.
    static inline UIPopConfirmBuyParam* confirm = nullptr;
    static inline UIPopPurchaseGoodsParam* goods = nullptr;

    static void Clear() {
        heard.clear();
        toasts.clear();
        confirm = nullptr;
        goods = nullptr;
    }

    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUIState::OnEvent(msg);
        heard.push_back(msg->Msg);
        // The first matching type wins and ends the handling, so a purchase parameter is never
        // tried as a toast.
        if (Take(msg, confirm) || Take(msg, goods)) return;
        ToastParam toast;
        if (Tessary::TryCast(msg->InParams, toast)) toasts.push_back(toast.text);
    }

private:
    template <class T>
    static bool Take(Tessary::EventMessage* msg, T*& into) {
        // The cast goes into a local first, so a failed or null cast leaves an earlier capture
        // untouched.
        T* param = nullptr;
        if (!Tessary::TryCast(msg->InParams, param) || param == nullptr) return false;
        // Marks the parameter as opened, since no real popup is there to do it.
        param->isOpened = true;
        into = param;
        return true;
    }
};

// The player's records on the shipped tables, a wallet to set, and the capturing screen.
class FactoryWidgetTest : public testsupport::RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        // The tables are installed before the user is initialized and opened, and the data pointer
        // is fetched after both.
        RecordNeighbours::tables(std::make_shared<GameRecordTables>());
        User::Init();
        User::Open();
        data = User::data();
        PurchaseScreen::Clear();
        (void)Tessary::UIStateManager::Instance()->SetNextStateImmediately<PurchaseScreen>();
    }
    void TearDown() override {
        PurchaseScreen::Clear();
        RecordTest::TearDown();
    }
    // Sets the balance outright rather than adding to it, so a test need not know what the player
    // starts with.
    void Wallet(BigsetKind kind, double amount) { data->bigset()->Set(kind, Tessary::BigNum(amount)); }
    Tessary::BigNum Balance(BigsetKind kind) const { return data->bigset()->Get(kind); }

    UserData::UserDataCore* data = nullptr;
};

}  // namespace factorywidget
