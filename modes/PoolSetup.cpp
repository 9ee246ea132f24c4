/*
 * Passes six registration functions and four pool folders to PoolTemplates. The functions go in by
 * address and are not called here.
 */
#include "modes/PoolSetup.h"

#include "events/PachinkoBoardTemplates.h"
#include "flow/PoolName.h"
#include "flow/PoolTemplates.h"
#include "ui/RewardObjectTemplates.h"
#include "ui/events/UIPopPachinkoTemplates.h"
#include "ui/hud/HudTemplates.h"
#include "world/FxTemplates.h"
#include "world/SaleUnitTemplates.h"

void PoolSetup::Register() {
    PoolTemplates::AddSource(&FxTemplates::EnsureRegistered);
    PoolTemplates::AddSource(&SaleUnitTemplates::EnsureRegistered);
    PoolTemplates::AddSource(&PachinkoBoardTemplates::EnsureRegistered);
    PoolTemplates::AddSource(&RewardObjectTemplates::EnsureRegistered);
    PoolTemplates::AddSource(&UIPopPachinkoTemplates::EnsureRegistered);
    PoolTemplates::AddSource(&HudTemplates::EnsureRegistered);
    // The pachinko board and the pachinko popup are sources without a folder, so only four of the
    // six appear below. Each folder constant comes from the class whose source is added above.
    PoolTemplates::AddFolder(PoolName::FX, FxTemplates::FOLDER);
    PoolTemplates::AddFolder(PoolName::SeqObject, RewardObjectTemplates::FOLDER);
    PoolTemplates::AddFolder(PoolName::Actor, SaleUnitTemplates::FOLDER);
    PoolTemplates::AddFolder(PoolName::HUD, HudTemplates::FOLDER);
}
