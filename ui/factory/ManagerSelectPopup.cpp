/*
 * Turns a request for the manager placement popup into one UI event, with the factory key wrapped
 * in its parameter.
 */
#include "ui/factory/ManagerSelectPopup.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/PopupRequest.h"
#include "ui/factory/UIPopFactoryManagerSelectParam.h"
#include "world/FactoryModel.h"

namespace UI {

// Goes through PopupRequest and drops its result, while OpenForQuest sends the same event straight
// to the UI state manager.
void ManagerSelectPopup::OpenFactoryManagerSelect(FactoryModel& model) {
    (void)PopupRequest::Open(EventName::UI::OpenUIPopFactoryManagerSelect,
                             UIPopFactoryManagerSelectParam::Create(model.key()));
}

void ManagerSelectPopup::OpenForQuest(const std::string& facKey) {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopFactoryManagerSelect,
                                  UIPopFactoryManagerSelectParam::Create(facKey));
}

}  // namespace UI
