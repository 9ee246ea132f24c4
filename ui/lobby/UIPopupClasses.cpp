/*
 * Fills the popup table with the classes that its rows refer to by name, first the shared popups
 * and then those of each folder. It has to run before a screen opens a popup through the table,
 * because a name not registered by then opens nothing.
 */
#include "ui/lobby/UIPopupClasses.h"

#include "ui/UIPopCheatState.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/UIPopNotificationState.h"
#include "ui/events/EventPopupClasses.h"
#include "ui/factory/FactoryPopupClasses.h"
#include "ui/library/UIPopLibraryState.h"
#include "ui/lobby/LobbyPopupClasses.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/progression/ProgressionPopupClasses.h"
#include "ui/rush/RushPopupClasses.h"
#include "ui/shop/UIPopPurchaseConfirmState.h"
#include "ui/shop/UIPopPurchaseDailyManagerState.h"

// Each folder registers its own popups, so that no one source has to build every popup state at once.
void UIPopupClasses::Register() {
    // The text must equal the row's state name letter for letter, as the lookup compares nothing
    // else.
    UIPopupTable::Register<UI::UIPopCheatState>("UIPopCheatState");
    UIPopupTable::Register<UI::UIPopConfirmYesOrNoState>("UIPopConfirmYesOrNoState");
    UIPopupTable::Register<UI::UIPopNotificationState>("UIPopNotificationState");
    UIPopupTable::Register<UIPopLibraryState>("UIPopLibraryState");
    UIPopupTable::Register<UIPopPurchaseConfirmState>("UIPopPurchaseConfirmState");
    UIPopupTable::Register<UIPopPurchaseDailyManagerState>("UIPopPurchaseDailyManagerState");
    // The folders come after the shared popups, so a folder that registers one of the names above
    // replaces that class.
    LobbyPopupClasses::Register();
    ProgressionPopupClasses::Register();
    EventPopupClasses::Register();
    FactoryPopupClasses::Register();
    RushPopupClasses::Register();
}
