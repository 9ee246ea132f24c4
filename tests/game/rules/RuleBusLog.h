#pragma once

#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/State/BaseGameSubState.h"
#include "Tessary/State/GameStateManager.h"

namespace testsupport {

// A game sub-state that writes down the names of the messages it gets, with their parameters kept.
class RuleBusLog : public Tessary::BaseGameSubState {
public:
    void OnEvent(Tessary::EventMessage* msg) override {
        names.push_back(msg->Msg);
        params.push_back(msg->InParams);
    }
    std::vector<std::string> names;
    std::vector<Tessary::IEventParamPtr> params;

    static RuleBusLog* Add() { return Tessary::GameStateManager::Instance()->AddSubStateImmediately<RuleBusLog>(); }
};

}  // namespace testsupport

#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/ToastParam.h"

namespace testsupport {

// The same on the UI bus.
class RuleUIBusLog : public Tessary::BaseUISubState {
public:
    void OnEvent(Tessary::EventMessage* msg) override {
        Tessary::BaseUISubState::OnEvent(msg);
        names.push_back(msg->Msg);
        params.push_back(msg->InParams);
    }
    std::vector<std::string> names;
    std::vector<Tessary::IEventParamPtr> params;

    static RuleUIBusLog* Add() {
        return Tessary::UIStateManager::Instance()->AddSubStateImmediately<RuleUIBusLog>();
    }
    // The texts of the toasts heard, in order.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (size_t i = 0; i < names.size(); ++i) {
            ToastParam toast;
            if (names[i] == "OnToast" && Tessary::TryCast(params[i], toast)) texts.push_back(toast.text);
        }
        return texts;
    }
};

}  // namespace testsupport
