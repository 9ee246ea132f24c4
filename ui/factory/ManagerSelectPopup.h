#pragma once

#include "world/IManagerPopup.h"

namespace UI {

// Opens a factory's manager placement popup for the world's managers.
class ManagerSelectPopup : public IManagerPopup {
public:
    void OpenFactoryManagerSelect(FactoryModel& model) override;
};

}  // namespace UI
