/*
 * Derives the world key from the player's current event number on each call; without user data or
 * a world there is none.
 */
#include "ui/tabs/UIEventTabState.h"

#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

std::optional<std::string> UIEventTabState::TabWorldKey() const {
    UserData::UserDataCore* data = User::data();
    const auto world = data != nullptr ? data->world() : nullptr;
    if (!world) return std::nullopt;
    return world->GetWorldKey(static_cast<WorldType>(world->eventNo));
}
