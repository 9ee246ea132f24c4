/*
 * Looks up the main world's key in the player's data; without data or a world there is none.
 */
#include "ui/tabs/UITabState.h"

#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

std::optional<std::string> UITabState::TabWorldKey() const {
    UserData::UserDataCore* data = User::data();
    const auto world = data != nullptr ? data->world() : nullptr;
    return world ? world->GetWorldKey(WorldType::Main) : std::nullopt;
}
