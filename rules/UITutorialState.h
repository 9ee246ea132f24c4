#pragma once

#include <memory>
#include <string>

#include "Tessary/State/BaseUISubState.h"

class UITutorialModel;

// The tutorial's UI sub-state, carried by the lobby's and the event mode's screens: it runs the tutorial the
// tutorial manager starts ("OnStartTutorial"), hands every other message to the running page and finishes the
// tutorial on "OnCompleteTutorial". A tutorial cut short (the world left, the state removed, another tutorial
// started, a bad page) is cleaned up and not marked played.
class UITutorialState : public Tessary::BaseUISubState {
public:
    UITutorialState();
    ~UITutorialState() override;

    void OnEnter() override;
    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    UITutorialModel* Model() const { return model.get(); }

private:
    void StartTutorial(const std::string& key);
    void FinishTutorial(const std::string& key);
    // Ends the running tutorial without completing it.
    void Interrupt();
    // Takes its interruption back from the tutorial manager.
    void Unhook();

    std::unique_ptr<UITutorialModel> model;
};
