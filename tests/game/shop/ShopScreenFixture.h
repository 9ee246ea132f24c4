#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/State/BaseUISubState.h"
#include "flow/PoolManager.h"
#include "kinds/FactoryType.h"
#include "tables/Managers.h"
#include "game/lobby/LobbyRunFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/ScreenProbe.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/progression/UIPopRewardPageState.h"
#include "ui/widget/UISlot.h"
#include "userdata/Asset.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace shoptest {

// The shipped game standing in the lobby's main world on a wall clock that walks with the frames (from 12:00 UTC,
// a day in March), and a small panel on the lobby's canvas that holds the slots a test takes from the slot pool by
// the Shop rows' template names, as the shop tab does.
class ShopScreenFixture : public lobbytest::LobbyRunFixture {
protected:
    void SetUp() override {
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan());
        run.afterFrame = [this](double seconds) { clock->Advance(platform::TimeSpan::FromSecondsDouble(seconds)); };
        run.Launch();
        GameConfig::Instance()->SkipTutorial = true;
        BeforeStart();
        ASSERT_TRUE(run.ReachRunningWorld()) << Said();
        platform::GameObject* canvas = platform::GameObject::Find("UIRootLobby");
        ASSERT_NE(canvas, nullptr);
        // Under the popups' root, first: over the lobby's own screens (which would take the taps), under every
        // popup.
        platform::Transform* screen = canvas->transform()->Find("Popup");
        ASSERT_NE(screen, nullptr);
        panel = platform::GameObject::CreateWith<platform::RectTransform>("ShopTestPanel", screen);
        panel->transform()->SetSiblingIndex(0);
        Seconds(2.0);  // the world's arrival and its transition over
        auto* rt = static_cast<platform::RectTransform*>(panel->transform());
        rt->anchorMin({0.0f, 0.0f});
        rt->anchorMax({1.0f, 1.0f});
        rt->sizeDelta({0.0f, 0.0f});
    }
    // Between the program's registration and its start.
    virtual void BeforeStart() {}
    void TearDown() override {
        LobbyRunFixture::TearDown();
        platform::WallClock::Install(nullptr);
    }

    // A slot of the row's template, entered and drawn, at `x` from the middle of the screen.
    template <class T>
    T* Slot(const std::string& key, float x = 0.0f) {
        const Tessary::Table::TableShopData* row = Tables::Shop::Get(key);
        EXPECT_NE(row, nullptr) << key;
        if (row == nullptr) return nullptr;
        T* slot = UI::UISlot::Generate<T>(row->prefabName(), panel->transform());
        EXPECT_NE(slot, nullptr) << row->prefabName();
        if (slot == nullptr) return nullptr;
        Place(*slot, x);
        slot->OnEnter(key);
        slot->OnRefresh();
        Frames(1);  // laid out and started, as a rebuilt shop is by the time a finger comes
        return slot;
    }
    template <class T>
    static void Place(T& slot, float x) {
        slot.gameObject()->transform()->localPosition({x, 0.0f, 0.0f});
    }

    // Taps the element at the path below the object, as a finger would, and lets a frame pass.
    void Tap(const platform::Component& on, const std::string& below) {
        Frames(1);
        const testsupport::ScreenProbe probe(testsupport::ScreenProbe::Of(*on.gameObject()).path() + "/" + below);
        ASSERT_TRUE(probe.Shown()) << probe.path();
        probe.Tap(*run.engine);
        Frames(2);
    }
    static std::string TextAt(const platform::Component& on, const std::string& below) {
        return testsupport::ScreenProbe(testsupport::ScreenProbe::Of(*on.gameObject()).path() + "/" + below).Text();
    }
    static bool ShownAt(const platform::Component& on, const std::string& below) {
        return testsupport::ScreenProbe(testsupport::ScreenProbe::Of(*on.gameObject()).path() + "/" + below).Shown();
    }

    template <class TState>
    static TState* Top() {
        const auto open = Popups();
        return open.empty() ? nullptr : dynamic_cast<TState*>(open.back());
    }
    // A granted purchase shows its reward on a page over the shop: a finger taps it away once it has played.
    void TapAwayRewardPage() {
        Seconds(1.0);
        UIPopRewardPageState* page = Top<UIPopRewardPageState>();
        ASSERT_NE(page, nullptr) << Said();
        Tap(*page->View(), "BtnNext");
        Seconds(1.0);
        EXPECT_EQ(Top<UIPopRewardPageState>(), nullptr);
    }
    // Whether a toast line with the text stands on the screen.
    static bool Toasted(const std::string& text) {
        platform::GameObject* root = platform::GameObject::Find("UIRootLobby");
        if (root == nullptr) return false;
        for (const platform::Label* label : root->GetComponentsInChildren<platform::Label>())
            if (label->text() == text) return true;
        return false;
    }

    // A manager of today's daily offer of the main world: the player's first rare one, offered anew.
    static std::string OfferedManager() {
        const std::vector<std::string> rares = Tables::Managers::GetManagers(1, FactoryType::None, WorldType::Main);
        if (rares.empty()) return {};
        User::AddManager(rares.front(), 1, Contents::ShopDailyManager);
        ShopRecord().ResetDailyManager(WorldType::Main);
        const std::vector<std::string> offer = ShopRecord().GetDailyManagers(WorldType::Main);
        return offer.empty() ? std::string() : offer.front();
    }

    static UserData::UserDataCore& Data() { return *User::data(); }
    static UserData::Shop& ShopRecord() { return *Data().shop(); }
    static int Held(AssetKind kind) { return Data().asset()->Get(kind); }
    static void Hold(AssetKind kind, int amount) { Data().asset()->Set(kind, amount); }

    platform::ManualWallClock* clock = nullptr;
    platform::GameObject* panel = nullptr;
};

}  // namespace shoptest
