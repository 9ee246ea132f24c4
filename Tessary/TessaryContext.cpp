#include "Tessary/TessaryContext.h"

#include <fmt/format.h>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Debug.h"

namespace Tessary {

std::unique_ptr<TessaryContext>& TessaryContext::Slot() {
    static std::unique_ptr<TessaryContext> instance;
    return instance;
}

TessaryContext& TessaryContext::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<TessaryContext>();
        slot->LoadSettings();
    }
    return *slot;
}

void TessaryContext::ResetInstance() { Slot().reset(); }

void TessaryContext::LoadSettings() {
    const auto settings = platform::DataFolder::LoadSettingsJson("TessaryContext");
    if (!settings || !settings->is_object()) {
        return;
    }
    const auto found = settings->find("systemLanguage");
    if (found == settings->end()) {
        return;
    }
    if (found->is_number_integer()) {
        systemLanguage = found->get<int>();
    } else {
        platform::Debug::LogError(
            fmt::format("TessaryContext: systemLanguage is not a whole number, keeping {}", systemLanguage));
    }
}

std::string TessaryContext::Localize(TessaryUser type, std::string_view key) {
    const Localizer& context = Instance().GetUserContext(type);
    return context ? context(key) : std::string();
}

int TessaryContext::SystemLanguage() { return Instance().systemLanguage; }
void TessaryContext::SystemLanguage(int language) { Instance().systemLanguage = language; }

const TessaryContext::Localizer& TessaryContext::GetUserContext(TessaryUser type) const {
    return type == TessaryUser::User ? Client : Core;
}

void TessaryContext::SetUserContextClient(Localizer localizer) { Client = std::move(localizer); }
void TessaryContext::SetUserContextCore(Localizer localizer) { Core = std::move(localizer); }

}  // namespace Tessary
