/*
 * Ties the generic pass row to the gold rush's highest level and the user's rushPass record;
 * without user data these are 0 and null.
 */
#include "ui/rush/UISlotRushPass.h"

#include "userdata/Pass.h"
#include "userdata/RushInfo.h"
#include "userdata/RushType.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

int UISlotRushPass::ReachedLv() const {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->rushInfo()->GetHightLv(RushType::GoldRush) : 0;
}

UserData::LevelPass* UISlotRushPass::Record() const {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? &core->pass()->rushPass : nullptr;
}
