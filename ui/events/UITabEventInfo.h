#pragma once

#include "kinds/WorldType.h"
#include "platform/engine/Component.h"

// A tab of the event info popup; the popup enters the tab it opens, refreshes it and leaves it on a switch.
class UITabEventInfo : public platform::Component {
public:
    UITabEventInfo() : Component(false) {}

    WorldType _worldType = WorldType::Main;

    virtual void OnEnter(WorldType worldType) { _worldType = worldType; }
    virtual void OnExit() {}
    virtual void OnRefresh() {}
    virtual void OnProcess() {}
    virtual void OnRefreshTypeView() {}
    virtual void OnChangeLanguage() {}
};
