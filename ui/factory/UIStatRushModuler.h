#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace UI {

class UIManagerStat;

// A manager's main and sub stat in the gold rush's candidate list.
class UIStatRushModuler : public platform::Component {
public:
    UIStatRushModuler() : Component(false) {}

    void OnRefresh(const std::string& manKey);

    platform::WeakRef<UIManagerStat> mainStat;
    platform::WeakRef<UIManagerStat> subStat;
};

}  // namespace UI
