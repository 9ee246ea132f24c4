#pragma once

#include <string>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Popup/UIBasePopupModel.h"
#include "Tessary/Popup/UIBasePopupParamT.h"
#include "Tessary/Popup/UIBasePopupState.h"
#include "Tessary/Popup/UIBasePopupViewT.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "tessary/state/BusFixture.h"

// A small popup built the way the game builds each of its own: parameter, model, state and view, with the view's
// template registered at "UI/Popup/TestPop".
namespace poptest {

using bustest::Journal;

// Where the test popups are placed; set by the fixture, as the game's parameters read the UI manager's root.
inline platform::WeakRef<platform::Transform>& Root() {
    static platform::WeakRef<platform::Transform> root;
    return root;
}

class TestPopParam : public Tessary::UI::UIBasePopupParamT<TestPopParam> {
public:
    void Initialize() override {
        UIBasePopupParamT::Initialize();
        popupRoot = Root();
        popupName = "TestPop";
        popupPath = "UI/Popup/";
        text.clear();
    }
    void OnExit() override {
        UIBasePopupParamT::OnExit();
        Dispose(this);
    }

    static TestPopParam* Create(std::string text) {
        TestPopParam* t = UIBasePopupParamT::Create();
        t->text = std::move(text);
        return t;
    }
    using UIBasePopupParamT::Create;

    std::string text;
};

class TestPopModel : public Tessary::UI::UIBasePopupModel {
public:
    using UIBasePopupModel::OnEnter;
    void OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) override {
        UIBasePopupModel::OnEnter(popupStateType, param);
        auto* own = dynamic_cast<TestPopParam*>(param);
        text = own != nullptr ? own->text : std::string();
    }
    std::string text;
};

// Writes its life into the journal; a close button sends "ClosePopup", a self-close "ClosePopupSelf".
class TestPopView : public Tessary::UI::UIBasePopupViewT<TestPopModel> {
public:
    void OnEnter(TestPopModel* model) override {
        UIBasePopupViewT::OnEnter(model);
        Journal().push_back("view.enter:" + model->text);
    }
    void OnExit() override {
        Journal().push_back("view.exit:" + Model->text + (IsDestroyed() ? " destroyed" : " standing"));
    }
    void OnClose() { Tessary::UIStateManager::Send(EventName::ClosePopup); }
    void OnCloseSelf() { Tessary::UIStateManager::Send(EventName::ClosePopupSelf, Model->stateType); }
};

// The popup state: takes its parameter from the open request, or a fresh one when none came; answers the back
// key that names it with its view's close action. Self is the concrete class, which the model learns.
template <class Self>
class TestPopStateOf : public Tessary::UI::UIBasePopupState<TestPopModel, TestPopView> {
public:
    void OnEnterModel() override {
        UIBasePopupState::OnEnterModel();
        Model()->template OnEnter<Self>(TestPopParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        UIBasePopupState::OnEvent(msg);
        Tessary::BaseUISubState* named = nullptr;
        if (msg->Msg == EventName::OnCloseBackKey && Tessary::TryCast(msg->InParams, named) && named == this &&
            View() != nullptr)
            View()->OnClose();
    }
};

class TestPopState : public TestPopStateOf<TestPopState> {};
// A second class of the same make, for stacks of mixed classes.
class OtherPopState : public TestPopStateOf<OtherPopState> {};

inline void RegisterTemplate() {
    platform::Prefab::Register("UI/Popup/TestPop",
                               [](platform::GameObject& root) { root.AddComponent<TestPopView>(); });
}

}  // namespace poptest
