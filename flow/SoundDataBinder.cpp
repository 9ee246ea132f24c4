/*
 * Turns sound-table rows into the player's records. The table is fetched on each call, so one
 * registered after the binder was made is still used.
 */
#include "flow/SoundDataBinder.h"

#include "flow/FlowNeighbours.h"
#include "flow/ISoundTable.h"

std::shared_ptr<Tessary::BaseSoundBindData> SoundDataBinder::GetData(const std::string& key) {
    const ISoundTable* table = FlowNeighbours::soundTable();
    if (table == nullptr) return nullptr;
    const auto row = table->GetTableSoundData(key);
    // Null stands for a missing table as well as a missing row.
    if (!row) return nullptr;
    // A new record for each call, so callers never share one.
    auto data = std::make_shared<Tessary::BaseSoundBindData>();
    data->resourceName = row->resource;
    data->resoucePath = row->path;
    data->mixerName = row->mixer;
    data->mixerGroupName = row->mixerGroup;
    data->volume = row->volume;
    data->overlapMax = row->overlapMax;
    return data;
}

bool SoundDataBinder::Has3dSound(const std::string& key) {
    const ISoundTable* table = FlowNeighbours::soundTable();
    return table != nullptr && table->Has3dSound(key);
}
