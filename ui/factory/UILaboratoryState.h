#pragma once

#include <string>

#include "platform/engine/Component.h"

// One of a laboratory slot's three views (open, to buy, researching); the slot enters all three with its key and
// shows the one of its state.
class UILaboratoryState : public platform::Component {
public:
    std::string key;

    virtual void OnEnter(const std::string& labKey) { key = labKey; }
    virtual void OnRefresh() {}
    virtual void OnExit() {}
};
