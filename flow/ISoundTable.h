#pragma once

#include <optional>
#include <string>

#include "kinds/WorldType.h"

// What the sound service reads of the sound table: a row by key, a random key of a group, the music of an event
// world kind. The table layer implements it.
class ISoundTable {
public:
    struct Row {
        std::string resource;
        std::string path;
        std::string mixer;
        std::string mixerGroup;
        float volume = 1.0f;
        int overlapMax = 0;
        bool has3dSound = false;
    };
    virtual ~ISoundTable() = default;
    virtual std::optional<Row> GetTableSoundData(const std::string& key) const = 0;
    // A key picked at random among the rows of the group, held by the table (it stays while the table is loaded);
    // null for a group without rows.
    virtual const std::string* GetRandInGroup(const std::string& soundGroup) const = 0;
    // None for the main world.
    virtual std::optional<std::string> GetEventBgmKey(WorldType worldType) const = 0;
    // The row's has3dSound; false without a row. Every sound placed in the world asks, so a table answers it without
    // making the row.
    virtual bool Has3dSound(const std::string& key) const = 0;
};
