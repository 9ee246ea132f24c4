/*
 * Enters the popups of this group in the popup table, each state class under a string key, in one
 * explicit call. Nothing in this code registers itself, so a popup of the group gets its entry
 * here only once Register has run.
 */
#include "ui/factory/FactoryPopupClasses.h"

#include "ui/factory/UIPopBoosterState.h"
#include "ui/factory/UIPopConfirmBuyState.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabState.h"
#include "ui/factory/UIPopConfirmPlaceManagerState.h"
#include "ui/factory/UIPopConfirmResearchState.h"
#include "ui/factory/UIPopExperimentLabState.h"
#include "ui/factory/UIPopFactory.h"
#include "ui/factory/UIPopFactoryManagerSelectState.h"
#include "ui/factory/UIPopLaboratoryState.h"
#include "ui/factory/UIPopManagerInfoState.h"
#include "ui/factory/UIPopManagerSelect.h"
#include "ui/factory/UIPopManagerSelectLabState.h"
#include "ui/factory/UIPopPetInfoState.h"
#include "ui/factory/UIPopResearchAlarmState.h"
#include "ui/factory/UIPopResearchListState.h"
#include "ui/lobby/UIPopupTable.h"

void FactoryPopupClasses::Register() {
    // The compiler doesn't compare the string with the template argument, so renaming a class
    // means changing its key by hand, along with whatever looks it up.
    UIPopupTable::Register<UIPopConfirmBuyState>("UIPopConfirmBuyState");
    UIPopupTable::Register<UIPopConfirmPlaceManagerState>("UIPopConfirmPlaceManagerState");
    UIPopupTable::Register<UIPopFactoryManagerSelectState>("UIPopFactoryManagerSelectState");
    UIPopupTable::Register<UIPopLaboratoryState>("UIPopLaboratoryState");
    UIPopupTable::Register<UIPopManagerInfoState>("UIPopManagerInfoState");
    UIPopupTable::Register<UIPopPetInfoState>("UIPopPetInfoState");
    UIPopupTable::Register<UIPopBoosterState>("UIPopBoosterState");
    UIPopupTable::Register<UIPopFactoryState>("UIPopFactoryState");
    UIPopupTable::Register<UIPopManagerSelectState>("UIPopManagerSelectState");
    UIPopupTable::Register<UIPopResearchListState>("UIPopResearchListState");
    UIPopupTable::Register<UIPopConfirmResearchState>("UIPopConfirmResearchState");
    UIPopupTable::Register<UIPopResearchAlarmState>("UIPopResearchAlarmState");
    // The lab popups are classes of their own with keys of their own, so they must be registered
    // apart from the manager popups they resemble in name.
    UIPopupTable::Register<UIPopManagerSelectLabState>("UIPopManagerSelectLabState");
    UIPopupTable::Register<UIPopConfirmPlaceManagerLabState>("UIPopConfirmPlaceManagerLabState");
    UIPopupTable::Register<UIPopExperimentLabState>("UIPopExperimentLabState");
}
