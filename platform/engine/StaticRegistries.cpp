/*
 * Keeps one list of named reset and emptiness functions, created on first use with the engine's
 * own entries and extended by Enrol. ResetAll walks it backwards, NonEmpty forwards. Nothing here
 * removes an entry: a reset empties the registry but leaves it listed.
 */
#include "platform/engine/StaticRegistries.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/Preferences.h"

namespace platform {
namespace {

struct Entry {
    std::string name;
    StaticRegistries::Reset reset;
    StaticRegistries::IsEmpty isEmpty;
};

// The engine layer's own registries are listed from the start; the layers above enrol theirs on first use.
std::vector<Entry>& Entries() {
    // ResetAll runs from the back, so of these seven the resources are reset first and the data
    // root last.
    static std::vector<Entry> entries = {
        {"data root", [] { DataFolder::SetRoot({}); }, [] { return !DataFolder::HasOverride(); }},
        {"application switches", &Application::Reset, &Application::IsAsStarted},
        {"shared preferences", &Preferences::ResetShared, [] { return !Preferences::IsSharedLoaded(); }},
        {"scene registrations", &SceneManager::UnregisterAll, [] { return SceneManager::registrationCount() == 0; }},
        {"by-name messages", &MessageRegistry::Clear, &MessageRegistry::IsEmpty},
        {"templates", &Prefab::UnregisterAll, [] { return Prefab::PathsUnder("").empty(); }},
        {"resources", &Resources::ResetAll, &Resources::IsEmpty},
    };
    return entries;
}

}  // namespace

void StaticRegistries::Enrol(std::string name, Reset reset, IsEmpty isEmpty) {
    auto& entries = Entries();
    // The name alone is the key: a second Enrol under it keeps the first pair of functions, so
    // accessors can enrol on each use.
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; })) return;
    entries.push_back(Entry{std::move(name), reset, isEmpty});
}

void StaticRegistries::ResetAll() {
    // By index, newest first: a reset may enrol another registry (which is then empty anyway).
    for (size_t i = Entries().size(); i-- > 0;) Entries()[i].reset();
}

std::vector<std::string> StaticRegistries::NonEmpty() {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) {
        // No check may add a new name here, since growing the vector would invalidate this loop;
        // enrolling a listed name again leaves it untouched.
        if (!e.isEmpty()) out.push_back(e.name);
    }
    return out;
}

}  // namespace platform
