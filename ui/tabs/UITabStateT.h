#pragma once

#include <optional>
#include <string>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/BaseUISubStateT.h"
#include "tables/World.h"
#include "ui/lobby/UIManager.h"
#include "ui/tabs/UITabModel.h"
#include "ui/tabs/UITabView.h"

// What the main world's and the event worlds' tab screens share: a fresh model of the tab's world on every
// entry, the view of the tab's index in the lobby root, its canvas on while active, and the camera's arrival.
template <class TTabs>
class UITabStateT : public Tessary::BaseUISubStateT<UITabModel, UITabView> {
public:
    explicit UITabStateT(TTabs kind) : tabKind(kind) {}

    TTabs tabKind;

    UITabView* GetView() override {
        return UIManager::IsValid() ? UIManager::Instance()->GetLobbyTabView(static_cast<int>(tabKind)) : nullptr;
    }
    platform::Transform* OwnerView() override {
        const UITabView* view = View();
        return view != nullptr ? view->OwnerTransform() : nullptr;
    }

    void OnEnterModel() override {
        (void)this->TakeModel();
        UITabModel* model = this->EnsureModel();
        model->worldKey = TabWorldKey().value_or(std::string());
        model->worldType = TabWorldType(model->worldKey);
    }
    void OnActive() override {
        BaseUISubStateT::OnActive();
        if (UITabView* view = View()) view->OnActive();
    }
    void OnInactive() override {
        BaseUISubStateT::OnInactive();
        if (UITabView* view = View()) view->OnInactive();
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUISubStateT::OnEvent(msg);
        if (msg != nullptr && msg->Msg == EventName::UI::TabTransitionComplete) OnTabTransitionComplete();
    }
    virtual void OnTabTransitionComplete() {}

protected:
    // The key of the world the tab shows; none while the player has no such world.
    virtual std::optional<std::string> TabWorldKey() const = 0;
    static WorldType TabWorldType(const std::string& worldKey) {
        return worldKey.empty() ? WorldType::Main : Tables::World::GetWorldType(worldKey);
    }
};
