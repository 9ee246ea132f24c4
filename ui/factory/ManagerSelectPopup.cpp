#include "ui/factory/ManagerSelectPopup.h"

#include "Tessary/Event/EventName.h"
#include "flow/PopupRequest.h"
#include "ui/factory/UIPopFactoryManagerSelectParam.h"
#include "world/FactoryModel.h"

namespace UI {

void ManagerSelectPopup::OpenFactoryManagerSelect(FactoryModel& model) {
    (void)PopupRequest::Open(EventName::UI::OpenUIPopFactoryManagerSelect,
                             UIPopFactoryManagerSelectParam::Create(model.key));
}

}  // namespace UI
