/*
 * Ties the event popups' names to their state classes in the popup table, and gives the event pass
 * rules the type of the info popup, so that they can close it without naming its class.
 */
#include "ui/events/EventPopupClasses.h"

#include "rules/EventPass.h"
#include "ui/events/UIPopBuyEventPassState.h"
#include "ui/events/UIPopEventEndState.h"
#include "ui/events/UIPopEventEntranceState.h"
#include "ui/events/UIPopEventGuideState.h"
#include "ui/events/UIPopEventInfoState.h"
#include "ui/events/UIPopEventRankResultState.h"
#include "ui/events/UIPopEventResultState.h"
#include "ui/events/UIPopGoMainState.h"
#include "ui/events/UIPopPachinkoState.h"
#include "ui/lobby/UIPopupTable.h"

// Has to run before a popup is looked up by one of these names.
void EventPopupClasses::Register() {
    // The string repeats the class name by hand and the compiler does not compare the two, so
    // renaming a state means changing both.
    UIPopupTable::Register<UIPopPachinkoState>("UIPopPachinkoState");
    UIPopupTable::Register<UIPopBuyEventPassState>("UIPopBuyEventPassState");
    UIPopupTable::Register<UIPopEventEntranceState>("UIPopEventEntranceState");
    UIPopupTable::Register<UIPopEventGuideState>("UIPopEventGuideState");
    UIPopupTable::Register<UIPopEventInfoState>("UIPopEventInfoState");
    UIPopupTable::Register<UIPopEventEndState>("UIPopEventEndState");
    UIPopupTable::Register<UIPopEventResultState>("UIPopEventResultState");
    UIPopupTable::Register<UIPopEventRankResultState>("UIPopEventRankResultState");
    UIPopupTable::Register<UIPopGoMainState>("UIPopGoMainState");
    // The end-of-event receive closes the info popup by its state class.
    Logic::EventPass::InfoPopupType() = platform::Type::Of<UIPopEventInfoState>();
}
