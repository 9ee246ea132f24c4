/*
 * Adapts the sound table to the sound service's interface. A full row is transferred field by
 * field into the interface's own record, while group draws and event music are passed straight on
 * to Tables::Sound.
 */
#include "tables/SoundTableSource.h"

#include "tables/Sound.h"
#include "tables/TableSoundData.h"

std::optional<ISoundTable::Row> SoundTableSource::GetTableSoundData(const std::string& key) const {
    const Tessary::Table::TableSoundData* data = Tables::Sound::Get(key);
    if (data == nullptr) return std::nullopt;
    Row row;
    row.resource = data->resource();
    row.path = data->path();
    row.mixer = data->mixer();
    row.mixerGroup = data->mixerGroup();
    row.volume = data->volume();
    row.overlapMax = data->overlapMax();
    row.has3dSound = data->has3dSound();
    return row;
}

// The pointer leads into the cached group list, so it is good only until the singleton reset.
const std::string* SoundTableSource::GetRandInGroup(const std::string& soundGroup) const {
    return Tables::Sound::GetRandInGroup(soundGroup);
}

bool SoundTableSource::Has3dSound(const std::string& key) const {
    const Tessary::Table::TableSoundData* data = Tables::Sound::Get(key);
    return data != nullptr && data->has3dSound();
}

std::optional<std::string> SoundTableSource::GetEventBgmKey(WorldType worldType) const {
    return Tables::Sound::GetEventBgmKey(worldType);
}
