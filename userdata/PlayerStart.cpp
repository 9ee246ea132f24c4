/*
 * Reads the current settings or world record anew on each query, so no record is held between
 * calls. A missing core or record is caught and answered with a default.
 */
#include "userdata/PlayerStart.h"

#include "Tessary/Log/LogEx.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

std::shared_ptr<UserData::UserConfig> Config() {
    UserData::UserDataCore* core = User::data();
    auto config = core != nullptr ? core->userConfig() : nullptr;
    if (!config) LogEx::E(Log::UD, "PlayerStart: no player state is open");
    return config;
}

}  // namespace

bool PlayerStart::termsAgree() const {
    const auto config = Config();
    return config && config->termsAgree;
}

void PlayerStart::termsAgree(bool value) {
    // Without a settings record the value is dropped after the logged error.
    if (const auto config = Config()) config->termsAgree = value;
}

bool PlayerStart::pushNoti() const {
    const auto config = Config();
    // A missing record counts as notifications on, whereas the terms above count as not agreed.
    return !config || config->pushNoti;
}

void PlayerStart::pushNoti(bool value) {
    if (const auto config = Config()) config->pushNoti = value;
}

bool PlayerStart::IsFirstMainWorld() const {
    UserData::UserDataCore* core = User::data();
    const auto world = core != nullptr ? core->world() : nullptr;
    return !world || world->IsFirst(WorldType::Main);
}

void PlayerStart::NewWorld(const std::string& worldKey) { User::NewWorld(worldKey); }

std::string PlayerStart::GetMainWorldKey() const {
    UserData::UserDataCore* core = User::data();
    const auto world = core != nullptr ? core->world() : nullptr;
    // Empty when there is no world record or it has no main world.
    return world ? world->GetWorldKey(WorldType::Main).value_or(std::string()) : std::string();
}
