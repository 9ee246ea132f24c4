#pragma once

#include <functional>
#include <string>

// Opening a factory's manager placement popup from the rules (a quest's Go button). The popup's parameter keeps the
// factory's stats and managers as they stood, which only the world knows, so the screens register the opener;
// without one the request is only logged. Emptied by Tessary::SingletonRegistry::ResetAll.
class ManagerSelectRequest {
public:
    using Opener = std::function<void(const std::string& facKey)>;

    static void Open(const std::string& facKey);
    static void opener(Opener value);
    static bool HasOpener();
};
