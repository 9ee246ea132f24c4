#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/SingletonMonoD.h"
#include "ui/hud/IHudRegistry.h"

class IHudElement;

// The scene's registry of world HUD elements: the lobby, event and mini-game scenes carry one. Elements register
// on their entry and unregister on their exit; the manager steps them, last registered first, so an element may
// end itself inside its own step or message.
class HUDManager : public SingletonMonoD<HUDManager>, public IHudRegistry {
public:
    void OnEnter() override;
    void OnExit() override;
    void Process() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void Toggle(int kind, bool isOn) override;
    // Runs the action on every element, last registered first.
    void DoAll(const std::function<void(IHudElement&)>& action);

    void Add(IHudElement* hud);
    void Remove(IHudElement* hud);

    std::map<int, std::vector<IHudElement*>> hudKinds;
    std::vector<IHudElement*> huds;

protected:
    // Registers the scene's registry with the play states' neighbours.
    void OnAwake() override;
};
