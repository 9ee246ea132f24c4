#include "ui/lobby/UIPopupClasses.h"

#include "ui/UIPopCheatState.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/UIPopNotificationState.h"
#include "ui/events/UIPopPachinkoState.h"
#include "ui/lobby/UIPopupTable.h"

void UIPopupClasses::Register() {
    UIPopupTable::Register<UI::UIPopCheatState>("UIPopCheatState");
    UIPopupTable::Register<UI::UIPopConfirmYesOrNoState>("UIPopConfirmYesOrNoState");
    UIPopupTable::Register<UI::UIPopNotificationState>("UIPopNotificationState");
    UIPopupTable::Register<UIPopPachinkoState>("UIPopPachinkoState");
}
