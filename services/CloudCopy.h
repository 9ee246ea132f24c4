#pragma once

#include <memory>
#include <optional>
#include <string>

namespace UserData {
class UserDataCore;
}

// The player's state as kept in the cloud store under "Key_user": the whole-state JSON of every record.
class CloudCopy {
public:
    // The stored text; none when the store has none.
    static std::optional<std::string> Fetch();
    // A detached player-data object read from the text; none (logged) when the text is not a whole-state JSON
    // that names every record tag (our export writes them all, so a missing one means a damaged copy) or does not
    // read. An empty or missing text is none without a warning: nothing was ever saved.
    static std::unique_ptr<UserData::UserDataCore> Read(const std::optional<std::string>& text);
};
