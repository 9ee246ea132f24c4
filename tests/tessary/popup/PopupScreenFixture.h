/*
 * Extends the bus fixture with what a popup needs before it can open: a registered template, a
 * root transform and a current screen.
 */
#pragma once

#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "tessary/popup/TestPopup.h"
#include "tessary/state/BusFixture.h"

namespace poptest {

struct Screen : Tessary::BaseUIState {};
struct OtherScreen : Tessary::BaseUIState {};

// A running screen with the test popup's template registered and a popup root to build views under.
class PopupScreenFixture : public bustest::BusFixture {
protected:
    void SetUp() override {
        BusFixture::SetUp();
        RegisterTemplate();
        root = platform::GameObject::Create("PopupRoot");
        // TestPopParam::Initialize copies this root, so it must be set before a test creates a
        // parameter.
        Root() = root->transform();
        screen = Tessary::UIStateManager::Instance()->SetNextStateImmediately<Screen>();
    }
    void TearDown() override {
        // Root() is static and outlives the test, so it is cleared here.
        Root() = nullptr;
        platform::Prefab::Unregister("UI/Popup/TestPop");
        BusFixture::TearDown();
    }

    platform::GameObject* root = nullptr;
    Screen* screen = nullptr;
};

}  // namespace poptest
