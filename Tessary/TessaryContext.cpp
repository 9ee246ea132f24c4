/*
 * Holds two text lookups in process-wide slots that live apart from the settings asset, and
 * answers static calls from the asset that Instance() returns. Registering fills a slot and
 * updates the present asset, while a newly created asset takes its empty sides from the slots in
 * OnCreated. Without an asset, Localize answers the empty text and SystemLanguage the default.
 */
#include "Tessary/TessaryContext.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Tessary {

namespace {

struct Registered {
    TessaryContext::Localizer core;
    TessaryContext::Localizer client;
};

// Built on the first call, so a registration made while other static objects are still being
// constructed finds both slots ready.
Registered& Contexts() {
    static Registered registered;
    return registered;
}

}  // namespace

void TessaryContext::RegisterUserContext(TessaryUser type, Localizer localizer) {
    Localizer& slot = type == TessaryUser::User ? Contexts().client : Contexts().core;
    slot = std::move(localizer);
    if (TessaryContext* asset = Instance()) {
        if (type == TessaryUser::User) {
            asset->Client = slot;
        } else {
            asset->Core = slot;
        }
    }
}

void TessaryContext::OnCreated() {
    // Fills just the empty sides: a lookup already set on the asset wins over the registered one.
    if (!Core) Core = Contexts().core;
    if (!Client) Client = Contexts().client;
}

void TessaryContext::ResetInstance() {
    platform::Resources::Reset();
    SingletonRegistry::ResetAll();
}

void TessaryContext::FromJson(const nlohmann::ordered_json& settings) {
    const auto found = settings.find("systemLanguage");
    if (found == settings.end()) {
        return;
    }
    // A number written with a fraction is refused even when whole: 10 is taken, 10.0 logs an error
    // and leaves the language unchanged.
    if (found->is_number_integer()) {
        systemLanguage = found->get<int>();
    } else {
        platform::Debug::LogError(
            fmt::format("TessaryContext: systemLanguage is not a whole number, keeping {}", systemLanguage));
    }
}

std::string TessaryContext::Localize(TessaryUser type, std::string_view key) {
    const TessaryContext* asset = Instance();
    if (asset == nullptr) {
        return std::string();
    }
    const Localizer& context = asset->GetUserContext(type);
    return context ? context(key) : std::string();
}

int TessaryContext::SystemLanguage() {
    const TessaryContext* asset = Instance();
    return asset ? asset->systemLanguage : DEFAULT_SYSTEM_LANGUAGE;
}

void TessaryContext::SystemLanguage(int language) {
    if (TessaryContext* asset = Instance()) {
        asset->systemLanguage = language;
    }
}

const TessaryContext::Localizer& TessaryContext::GetUserContext(TessaryUser type) const {
    return type == TessaryUser::User ? Client : Core;
}

void TessaryContext::SetUserContextClient(Localizer localizer) { Client = std::move(localizer); }
void TessaryContext::SetUserContextCore(Localizer localizer) { Core = std::move(localizer); }

}  // namespace Tessary
