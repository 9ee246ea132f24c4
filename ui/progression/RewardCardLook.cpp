/*
 * Gathers the sprites and glow colour of a manager or pet reward card from the tables. A caller
 * that has only a reward key gets the type and target key from TypeOf and TargetOf, then passes
 * both to Of. The look holds plain sprite pointers and owns none of them.
 */
#include "ui/progression/RewardCardLook.h"

#include "tables/Managers.h"
#include "tables/Pet.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "ui/ColorConfig.h"

namespace {

platform::Color GlowOf(int grade) {
    const ColorConfig* colors = ColorConfig::Instance();
    // The sign is tested before the cast, since -1 as size_t would be a huge index. With 4
    // colours, grades 0 to 3 have a glow and grade 4 gives white.
    if (colors == nullptr || grade < 0 || static_cast<size_t>(grade) >= colors->glowColor.size())
        return platform::Color::white();
    return colors->glowColor[static_cast<size_t>(grade)];
}

}  // namespace

RewardCardLook RewardCardLook::Of(RewardType type, const std::string& targetKey) {
    RewardCardLook look;
    if (type == RewardType::Manager) {
        look.frame = Tables::Managers::GetFrameSprite(targetKey);
        look.innerFrame = Tables::Managers::GetInnerFrameSprite(targetKey);
        look.typeIcon = Tables::Managers::GetTypeSprite(targetKey);
        look.portrait = Tables::Managers::GetManagerSprite(targetKey);
        look.glow = GlowOf(Tables::Managers::GetGrade(targetKey));
    } else if (type == RewardType::Pet) {
        look.frame = Tables::Pet::GetFrameSprite(targetKey);
        look.innerFrame = Tables::Pet::GetInnerFrameSprite(targetKey);
        look.typeIcon = Tables::Pet::GetTypeSprite(targetKey);
        look.portrait = Tables::Pet::GetPetSprite(targetKey);
        look.glow = GlowOf(Tables::Pet::GetGrade(targetKey));
    }
    return look;
}

RewardType RewardCardLook::TypeOf(const std::string& rewardKey) {
    // The key is tested first so that Get runs only for a row the table has.
    const auto* row = Tables::Reward::datas().ContainsKey(rewardKey) ? Tables::Reward::Get(rewardKey) : nullptr;
    return row != nullptr ? row->rewardType() : RewardType::Asset;
}

std::string RewardCardLook::TargetOf(const std::string& rewardKey) {
    const auto* row = Tables::Reward::datas().ContainsKey(rewardKey) ? Tables::Reward::Get(rewardKey) : nullptr;
    return row != nullptr ? row->targetKey() : std::string();
}
