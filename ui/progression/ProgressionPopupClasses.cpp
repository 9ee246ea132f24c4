/*
 * Puts the progression popups' state types into the shared popup table under text keys. One call
 * to Register does all of it, and it must run before a popup listed here is looked up by name. The
 * state headers are included because the table's Register is a template that takes the type
 * itself.
 */
#include "ui/progression/ProgressionPopupClasses.h"

#include "ui/progression/UIPopAskNextWorldState.h"
#include "ui/progression/UIPopEndingRewardState.h"
#include "ui/progression/UIPopGachaInfoState.h"
#include "ui/progression/UIPopGoldNutFactoryState.h"
#include "ui/progression/UIPopNewWorldRewardState.h"
#include "ui/progression/UIPopOfflineRewardState.h"
#include "ui/progression/UIPopOpenNewContentsState.h"
#include "ui/progression/UIPopOpenRewardBoxState.h"
#include "ui/progression/UIPopOpenRewardResultState.h"
#include "ui/progression/UIPopProductFindState.h"
#include "ui/progression/UIPopQuestInfoState.h"
#include "ui/progression/UIPopRewardPageState.h"
#include "ui/progression/UIPopStoryState.h"
#include "ui/progression/UIPopUserLvUpState.h"
#include "ui/progression/UIPopWorldMapRenewalState.h"
#include "ui/lobby/UIPopupTable.h"

void ProgressionPopupClasses::Register() {
    // The type is checked by the compiler but the text is not: a misspelled name still builds, and
    // a lookup by the right name then finds nothing registered here. Renaming a state therefore
    // means changing both halves of its line, along with the places that use the name.
    UIPopupTable::Register<UIPopAskNextWorldState>("UIPopAskNextWorldState");
    UIPopupTable::Register<UIPopUserLvUpState>("UIPopUserLvUpState");
    UIPopupTable::Register<UIPopNewWorldRewardState>("UIPopNewWorldRewardState");
    UIPopupTable::Register<UIPopEndingRewardState>("UIPopEndingRewardState");
    UIPopupTable::Register<UIPopWorldMapRenewalState>("UIPopWorldMapRenewalState");
    UIPopupTable::Register<UIPopOpenNewContentsState>("UIPopOpenNewContentsState");
    UIPopupTable::Register<UIPopProductFindState>("UIPopProductFindState");
    UIPopupTable::Register<UIPopRewardPageState>("UIPopRewardPageState");
    UIPopupTable::Register<UIPopOpenRewardResultState>("UIPopOpenRewardResultState");
    UIPopupTable::Register<UIPopGachaInfoState>("UIPopGachaInfoState");
    UIPopupTable::Register<UIPopOpenRewardBoxState>("UIPopOpenRewardBoxState");
    UIPopupTable::Register<UIPopStoryState>("UIPopStoryState");
    UIPopupTable::Register<UIPopQuestInfoState>("UIPopQuestInfoState");
    UIPopupTable::Register<UIPopGoldNutFactoryState>("UIPopGoldNutFactoryState");
    UIPopupTable::Register<UIPopOfflineRewardState>("UIPopOfflineRewardState");
}
