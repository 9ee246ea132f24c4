/*
 * Hands the title a callback that runs CheatManager::Init, then registers the cheat popup's
 * template.
 */
#include "devtools/DevtoolsSetup.h"

#include "devtools/CheatManager.h"
#include "devtools/CheatPopupTemplate.h"
#include "flow/TitleNeighbours.h"

void DevtoolsSetup::Register() {
    TitleNeighbours::initializer(TitleNeighbours::Manager::CheatManager, [] { CheatManager::Init(); });
    CheatPopupTemplate::Register();
}
