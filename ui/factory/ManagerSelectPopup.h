#pragma once

#include <string>

#include "world/IManagerPopup.h"

namespace UI {

// Opens a factory's manager placement popup for the world's managers.
class ManagerSelectPopup : public IManagerPopup {
public:
    void OpenFactoryManagerSelect(FactoryModel& model) override;
    // The quest rules' request (ManagerSelectRequest): the popup of the factory of that key, sent to the screens.
    static void OpenForQuest(const std::string& facKey);
};

}  // namespace UI
