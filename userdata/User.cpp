#include "userdata/User.h"

#include <fmt/format.h>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Application.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quests.h"
#include "userdata/RewardEtc.h"
#include "userdata/Shop.h"
#include "userdata/UserDataCore.h"

std::unique_ptr<UserData::UserDataCore>& User::Data() {
    static std::unique_ptr<UserData::UserDataCore> data;
    return data;
}

UserData::UserDataCore* User::data() { return Data().get(); }

void User::Reset() { Data().reset(); }

void User::Init() {
    Tessary::SingletonRegistry::Enrol(&User::Reset);
    Data() = std::make_unique<UserData::UserDataCore>();
}

bool User::Open() {
    const bool loaded = Data()->Open(GameConfig::Instance()->UserDataFileName);
    Data()->DBConnect(UserData::DBType::Local);
    return loaded;
}

bool User::Save() { return Data() && Data()->SaveAll(); }

void User::Load() {
    if (Data()) Data()->LoadAll();
}

void User::Print() { Data()->Print(); }

std::string User::ToJson() { return Data()->ToJson(); }

bool User::FromJson(const std::string& text) {
    try {
        Data()->FromJson(text);
    } catch (const std::exception& e) {
        LogEx::E(Log::UD, fmt::format("the saved state does not read, nothing was changed: {}", e.what()));
        return false;
    }
    DataLoadMigration();
    return true;
}

void User::DataLoadMigration() {
    OnOpenProcess();
    VersionMatchProcess(platform::Application::version());
}

void User::OnOpenProcess() {
    UserData::UserDataCore& core = *Data();
    core.shop()->DeleteLegacy();
    core.shop()->packDiscount.OnOpenProcess(core.shop()->GetLastPaymentTime());
}

void User::VersionMatchProcess(std::string_view) {}

void User::ClearEventMode(int64_t) {
    UserData::UserDataCore& core = *Data();
    // Event numbers are the world types of the event worlds.
    const auto wType = static_cast<WorldType>(core.pass()->eventPass.passTime.eventNo);
    core.pass()->eventPass.ClearEventMode();
    core.shop()->ClearEventMode(wType);
    core.rewardEtc()->ClearEventMode();
    core.playInfo()->ClearEventMode();
    core.quests()->ClearEventMode();
}
