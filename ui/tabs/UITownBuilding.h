#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/UnlockType.h"
#include "ui/tabs/TownBuildingType.h"

namespace UI {
class GrayToggler;
class UINoti;
class UIText;
}  // namespace UI

// One building of the town: grey with its unlock level until it opens, then its popup on a tap.
class UITownBuilding : public platform::Component {
public:
    UITownBuilding() : Component(false) {}

    TownBuildingType type = TownBuildingType::GoldFactory;
    platform::WeakRef<UI::GrayToggler> unlockToggler;
    platform::WeakRef<UI::UIText> txtUnlock;
    platform::WeakRef<UI::UINoti> noti;

    void OnEnter() { OnRefresh(); }
    void OnExit() {}
    void OnRefresh();
    bool IsUnlock() const;
    // A building type outside the enumeration throws std::out_of_range naming "buildingType".
    static UnlockType GetUnlockType(TownBuildingType buildingType);
    void RefreshNoti();
    void OnBtnClick();
};
