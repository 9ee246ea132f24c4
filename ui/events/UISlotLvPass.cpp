/*
 * Supplies the level pass row with the player's level, 0 while there is no user data, and a
 * pointer to the level-pass record inside the user data, null in that case.
 */
#include "ui/events/UISlotLvPass.h"

#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

int UISlotLvPass::ReachedLv() const {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->userInfo()->lv : 0;
}

UserData::LevelPass* UISlotLvPass::Record() const {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? &core->pass()->levelPass : nullptr;
}
