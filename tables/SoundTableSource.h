#pragma once

#include "flow/ISoundTable.h"

// The sound service's view of the sound table: each request reads the row afresh (the service caches its own
// records), so a missing key logs the table's warning and error and gives no row.
class SoundTableSource : public ISoundTable {
public:
    std::optional<Row> GetTableSoundData(const std::string& key) const override;
    const std::string* GetRandInGroup(const std::string& soundGroup) const override;
    std::optional<std::string> GetEventBgmKey(WorldType worldType) const override;
    // Read off the row in place: every sound placed in the world asks.
    bool Has3dSound(const std::string& key) const override;
};
