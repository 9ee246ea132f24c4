/*
 * Carries out the filming commands, each behind the Cheat switch, directly or through
 * CheatManager. The language and background commands read their choice from the shared
 * MovieConfig, and the Next helpers write the following choice there before running the command.
 * Changes are then announced by events, so a command alters the state first and sends afterwards.
 */
#include "devtools/MovieCommands.h"

#include <algorithm>
#include <array>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "devtools/CheatManager.h"
#include "flow/AppManager.h"
#include "flow/RuntimeDataManager.h"
#include "modes/GameManager.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/SystemLanguage.h"
#include "tables/World.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/CameraManager.h"
#include "world/MovieConfig.h"

namespace {

// The recording's languages, in the settings' order.
constexpr std::array<const char*, 8> LANGUAGES = {"English", "Korean",     "Japanese", "ChineseTraditional",
                                                  "German",  "French",     "Portuguese", "Spanish"};

// Yields null both when the cheat is not allowed and when there are no recording settings; only
// the second case is logged here. Callers simply return on null.
MovieConfig* Movie(const char* command) {
    if (!CheatManager::Allow(command)) return nullptr;
    MovieConfig* movie = MovieConfig::Instance();
    if (movie == nullptr) LogEx::W(Log::Cheat, "{0}: there are no recording settings", command);
    return movie;
}

}  // namespace

void MovieCommands::OnToggleUICamera() {
    if (!CheatManager::Allow("OnToggleUICamera")) return;
    if (CameraManager* cameras = CameraManager::In())
        cameras->ToggleUICam();
    else
        LogEx::W(Log::Cheat, "OnToggleUICamera: no cameras are on screen");
}

void MovieCommands::OpenAllFactory() {
    if (!CheatManager::Allow("OpenAllFactory")) return;
    // HasInstance is tested before In() is used, and an empty world key counts as no world.
    if (User::data() == nullptr || !RuntimeDataManager::HasInstance() || RuntimeDataManager::In()->curWorldkey.empty()) {
        LogEx::W(Log::Cheat, "OpenAllFactory: no world is on screen");
        return;
    }
    UserData::FactoryInfo& info = *User::data()->facInfo();
    for (const std::string& key : Tables::World::GetManufactureFactories(RuntimeDataManager::In()->curWorldkey)) {
        const auto fac = info.Get(key);
        // Keys without a factory entry and factories already active are passed over. When none is
        // left, the loop ends without an event.
        if (fac == nullptr || fac->isActivate) continue;
        fac->Activate();
        Tessary::EventStateManager::Send(EventName::World::BuyFactory, key);
        return;
    }
}

void MovieCommands::SetAllStaff() { CheatManager::SetAllStaff(); }
void MovieCommands::SetAllStaffWork() { CheatManager::SetAllStaffWork(); }
void MovieCommands::SetAllManagers() { CheatManager::SetAllManagers(); }

void MovieCommands::OnChangeLang() {
    MovieConfig* movie = Movie("OnChangeLang");
    if (movie == nullptr) return;
    // The name must be in LANGUAGES even if the platform knows it, so a language outside the
    // recording list is refused like a misspelt one.
    const bool listed = std::find(LANGUAGES.begin(), LANGUAGES.end(), movie->lang) != LANGUAGES.end();
    const std::optional<platform::SystemLanguage> lang =
        listed ? platform::SystemLanguageFromName(movie->lang) : std::nullopt;
    if (!lang) {
        LogEx::W(Log::Cheat, "OnChangeLang: \"{0}\" is not a recording language; refused", movie->lang);
        return;
    }
    // The game's text drawing keeps no glyph cache of its own, so there is nothing to clear first.
    AppManager::SaveLanguage(*lang);
    // Both notices go out after the language is saved: one on the game manager's language channel,
    // the other through the UI states with the new language attached.
    GameManager::langChannel().Broadcast(ChangeLangEvent::OnChangeLang);
    Tessary::UIStateManager::Send(EventName::UI::OnChangeLanguage, *lang);
}

void MovieCommands::OnBgChanged() {
    MovieConfig* movie = Movie("OnBgChanged");
    if (movie == nullptr) return;
    // Without a match bgPreview keeps its old sprite, yet the event below is still sent.
    for (const std::string& sprite : movie->dismantleSprites)
        if (sprite == movie->dismantleBG) movie->bgPreview = sprite;
    Tessary::GameStateManager::Send(EventName::World::OnDismantleBGChanged);
}

void MovieCommands::NextLang() {
    // The helper passes the name of the command it ends in, so a refusal or a warning appears
    // under that name.
    MovieConfig* movie = Movie("OnChangeLang");
    if (movie == nullptr) return;
    const auto at = std::find(LANGUAGES.begin(), LANGUAGES.end(), movie->lang);
    // Wraps round the list: "English" gives "Korean", while "Spanish", the last, and any unlisted
    // name give "English". The result is stored in the settings because OnChangeLang reads it from
    // there.
    movie->lang = at == LANGUAGES.end() || at + 1 == LANGUAGES.end() ? LANGUAGES.front() : *(at + 1);
    OnChangeLang();
}

void MovieCommands::NextBg() {
    MovieConfig* movie = Movie("OnBgChanged");
    // The empty list is turned away here, since front() below needs at least one sprite.
    if (movie == nullptr || movie->dismantleSprites.empty()) return;
    const auto& list = movie->dismantleSprites;
    const auto at = std::find(list.begin(), list.end(), movie->dismantleBG);
    movie->dismantleBG = at == list.end() || at + 1 == list.end() ? list.front() : *(at + 1);
    OnBgChanged();
}
