#pragma once

// The game's entry to rewarded adverts; started at the title, nothing waits for it.
class AdsManager {
public:
    static void Initialize();
};
