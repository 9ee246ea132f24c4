#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"

namespace Tessary {

// Whose texts a lookup reads: the game's (User) or the framework's own (Core).
enum class TessaryUser { User = 1, Core = 2 };

// The framework context settings asset: it knows which text lookup answers the game's keys and which answers the
// framework's, and the language of the framework's texts. The lookups themselves belong to the text tables, which
// hand them in as localisers; until one is set its side answers the empty text.
class TessaryContext : public ScriptableObjectSingleton<TessaryContext> {
public:
    // Text of a key in the current language, for the given side.
    using Localizer = std::function<std::string(std::string_view key)>;

    // The engine's system-language number that the framework's texts follow when nothing else is authored.
    static constexpr int DEFAULT_SYSTEM_LANGUAGE = 10;  // English

    // Instance(), from the base, is the asset loaded from data/TessaryContext.json ("systemLanguage"), or none
    // while that is missing.

    // Drops the asset, with every other loaded asset and singleton registration, so that the next access loads
    // it afresh (tests).
    static void ResetInstance();

    // The text for a key from the game's lookup (User) or the framework's (any other value); "" when that side
    // has no lookup or the asset is missing.
    static std::string Localize(TessaryUser type, std::string_view key);

    // The asset's language; the default while the asset is missing, when setting it does nothing.
    static int SystemLanguage();
    static void SystemLanguage(int language);

    // Client for User, Core otherwise; an empty function when that side is not set.
    const Localizer& GetUserContext(TessaryUser type) const;
    void SetUserContextClient(Localizer localizer);
    void SetUserContextCore(Localizer localizer);

    // The lookup a side starts with whenever the asset loads, as the asset's authored context would name it: the
    // text tables register theirs once at start. Outlives asset resets, as resource loaders do; also given to the
    // asset loaded now. An empty function withdraws it.
    static void RegisterUserContext(TessaryUser type, Localizer localizer);

    void OnCreated() override;

    void Initialize() {}

    TessaryContext() = default;

    void FromJson(const nlohmann::ordered_json& json) override;

private:
    Localizer Core;
    Localizer Client;
    int systemLanguage = DEFAULT_SYSTEM_LANGUAGE;
};

}  // namespace Tessary
