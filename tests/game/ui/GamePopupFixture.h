/*
 * Supplies a minimal popup, made of a parameter, a model, a view and a state, plus a screen that
 * opens it and a camera that counts drag blocks. An open event carries its parameter to the
 * screen, which adds the popup state; the state hands the parameter to the model on entering.
 * Sounds, exits and camera calls are written to one shared journal, so tests can compare their
 * order across the classes. The fixture sets the popup root, the prefab and the camera before it
 * enters the screen, and takes them away again afterwards.
 */
#pragma once

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Event/SendParam.h"
#include "Tessary/Popup/UIBasePopupParamT.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/PlayNeighbours.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "tessary/state/BusFixture.h"
#include "ui/UIPopupModel.h"
#include "ui/UIPopupState.h"
#include "ui/UIPopupViewT.h"
#include "rules/ICameraManager.h"

// A game popup made of the four bases, writing its life into the journal, on a screen that opens it by
// "OpenUIPopGameTest" the single way and "OpenUIPopGameTestStacked" the stacking way.
namespace gamepop {

using bustest::Journal;

// The parameter has no access to the fixture, so the popup root is shared through this function.
// The reference is weak and does not keep the transform alive.
inline platform::WeakRef<platform::Transform>& Root() {
    static platform::WeakRef<platform::Transform> root;
    return root;
}

class UIPopGameTestParam : public Tessary::UI::UIBasePopupParamT<UIPopGameTestParam> {
public:
    void Initialize() override {
        UIBasePopupParamT::Initialize();
        // Read at initialization: a parameter initialized before the fixture sets Root would carry
        // an empty root.
        popupRoot = Root();
        popupName = "UIPopGameTest";
        // Path and name together spell UI/Popup/UIPopGameTest, the key under which the fixture
        // registers the prefab; the two must change together.
        popupPath = "UI/Popup/";
    }
    void OnExit() override {
        UIBasePopupParamT::OnExit();
        Journal().push_back("param.pooled");
        // Disposing comes last, because the object must not be used once it has been given back.
        Dispose(this);
    }
};

class UIPopGameTestModel : public UI::UIPopupModel {
public:
    // Null when the base parameter is missing or of another type.
    UIPopGameTestParam* Param() const { return dynamic_cast<UIPopGameTestParam*>(BaseParam); }
};

class UIPopGameTestView : public UI::UIPopupViewT<UIPopGameTestModel> {
public:
    void PlayOpenSound() override { Journal().push_back("sound:" + openSoundKey); }
    void PlayCloseSound() override { Journal().push_back("sound:" + closeSoundKey); }
    void OnExit() override {
        // Noted before the base exit runs, so the entry tells whether the view's object was
        // already destroyed when the exit reached it.
        Journal().push_back(std::string("view.exit") + (IsDestroyed() ? " destroyed" : " standing"));
        UIPopupViewT::OnExit();
    }
};

class UIPopGameTestState : public UI::UIPopupState<UIPopGameTestModel, UIPopGameTestView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopGameTestParam* param = UIPopGameTestParam::FromParams(StateParams);
        // An event sent without a parameter of this type still opens the popup, with a freshly
        // created one.
        if (param == nullptr) param = UIPopGameTestParam::Create();
        Model()->OnEnter<UIPopGameTestState>(param);
    }
};

// Counts the camera-drag blocks as the world camera does.
struct FakeCamera : ICameraManager {
    void MoveToTarget(const platform::Vector3&) override {}
    void BlockDrag(bool block) override {
        // A running balance: 0 means that each block has been freed, and a negative value means
        // more frees than blocks.
        blocks += block ? 1 : -1;
        Journal().push_back(block ? "drag.block" : "drag.free");
    }
    int blocks = 0;
};

struct Screen : Tessary::BaseUIState {
    void OnEvent(Tessary::EventMessage* msg) override {
        // The base handles the event first, so the back-key branch below looks at CurPopup as the
        // base has left it.
        BaseUIState::OnEvent(msg);
        if (msg->Msg == "OpenUIPopGameTest")
            AddSinglePopup(Tessary::StateClass::Of<UIPopGameTestState>(), msg->InParams);
        else if (msg->Msg == "OpenUIPopGameTestStacked")
            AddPopup(Tessary::StateClass::Of<UIPopGameTestState>(), msg->InParams);
        else if (msg->Msg == EventName::OnClickBackKey && CurPopup == nullptr)
            Journal().push_back("screen.noPopup");
    }
};

class GamePopupFixture : public bustest::BusFixture {
protected:
    void SetUp() override {
        BusFixture::SetUp();
        // The view is the one component added to the prefab's root, so the popup needs no art to
        // open.
        platform::Prefab::Register("UI/Popup/UIPopGameTest",
                                   [](platform::GameObject& root) { root.AddComponent<UIPopGameTestView>(); });
        root = platform::GameObject::Create("PopupRoot");
        Root() = root->transform();
        // The provider captures the fixture and returns its own camera member, so TearDown has to
        // clear it before the fixture goes away.
        PlayNeighbours::cameraManager([this]() -> ICameraManager* { return &camera; });
        screen = Tessary::UIStateManager::Instance()->SetNextStateImmediately<Screen>();
    }
    void TearDown() override {
        PlayNeighbours::cameraManager(nullptr);
        Root() = nullptr;
        platform::Prefab::Unregister("UI/Popup/UIPopGameTest");
        BusFixture::TearDown();
    }
    // Null when no popup is open or the current one is of another class.
    UIPopGameTestState* Top() const { return dynamic_cast<UIPopGameTestState*>(screen->CurPopup); }

    platform::GameObject* root = nullptr;
    Screen* screen = nullptr;
    FakeCamera camera;
};

}  // namespace gamepop
