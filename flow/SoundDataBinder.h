#pragma once

#include "Tessary/Sound/ISoundData.h"

// Binds the sound table to the sound player: a row of the table copied into the player's record.
class SoundDataBinder : public Tessary::ISoundData {
public:
    std::shared_ptr<Tessary::BaseSoundBindData> GetData(const std::string& key) override;
    bool Has3dSound(const std::string& key) override;
};
