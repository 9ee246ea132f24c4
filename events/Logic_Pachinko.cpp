/*
 * Resolves a pachinko table key into its outcome: a skill announced as an event, or a reward paid
 * to the player. The sprite and text lookups read the same row, so a display can match what is
 * paid. An unknown key is tolerated with an empty result, while an enum value outside the handled
 * ones throws.
 */
#include "events/Logic_Pachinko.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/ReusedParam.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/BigNum/BigNumEx.h"
#include "events/PachinkoPlayData.h"
#include "flow/ResourceManager.h"
#include "kinds/Contents.h"
#include "rules/RewardInfo.h"
#include "tables/Pachinko.h"
#include "tables/PachinkoRewardType.h"
#include "tables/TablePachinkoData.h"

void Logic_Pachinko::ProcessPachinkoReward(const std::string& key, int ballTypeRatio) {
    const Tessary::Table::TablePachinkoData* row = Tables::Pachinko::Get(key);
    if (row == nullptr) return;
    switch (row->pachinkoRewardType()) {
        case PachinkoRewardType::Skill: {
            const BallType type = GetSkillBallType(row->pachinkoSkillType());
            // The cast comes before the multiplication, so a fraction in the ratio is dropped
            // first: 2.5 with a ball ratio of 3 gives 6, not 7.
            const int count = ballTypeRatio * static_cast<int>(row->rewardRatio());
            // Sent as the two values would be, in one tuple filled again once the last send has let go of it.
            static Tessary::ReusedParam<BallType, int> skill;
            Tessary::GameStateManager::Send(EventName::Event::OnPachinkoRewardSkill, skill.Fill(type, count));
            return;
        }
        case PachinkoRewardType::Reward: {
            const Tessary::BigNum amount = RewardInfo::CalcProfitRatioAmount(row->rInfo) * Tessary::BigNum(ballTypeRatio);
            // Paid straight from the row's key: a warm board copies no key per ball.
            const std::string& rewardKey = row->rewardKey();
            RewardInfo::ToUserData(rewardKey, amount, Contents::Pachinko);
            // The payment above does not depend on a current play; only this tally does.
            if (PachinkoPlayData* play = PachinkoPlayData::Current()) play->AddReward(rewardKey, amount);
            return;
        }
    }
    throw std::out_of_range("pachinkoRewardType");
}

BallType Logic_Pachinko::GetSkillBallType(PachinkoSkillType pachinkoSkillType) {
    switch (pachinkoSkillType) {
        case PachinkoSkillType::EventBall: return BallType::X1;
        case PachinkoSkillType::EventGoldBall: return BallType::X2;
        case PachinkoSkillType::EventRainBowBall: return BallType::X3;
    }
    // Reached only by a value without a case; with no default in the switch, compilers can still
    // point out a newly added type.
    throw std::out_of_range("pachinkoSkillType");
}

const ISprite* Logic_Pachinko::GetRewardSprite(const std::string& key) {
    const Tessary::Table::TablePachinkoData* row = Tables::Pachinko::Get(key);
    if (row == nullptr) return nullptr;
    switch (row->pachinkoRewardType()) {
        case PachinkoRewardType::Skill:
            // No resource manager gives null, just as an unknown key does, so callers must accept
            // a missing sprite.
            return ResourceManager::In() != nullptr ? ResourceManager::In()->GetSprite(row->imgSkillName()) : nullptr;
        case PachinkoRewardType::Reward: return row->rInfo.GetSprite();
    }
    throw std::out_of_range("pachinkoRewardType");
}

std::string Logic_Pachinko::GetRewardText(const std::string& key, int ballTypeRatio) {
    const Tessary::Table::TablePachinkoData* row = Tables::Pachinko::Get(key);
    if (row == nullptr) return std::string();
    // The same product as the payment in ProcessPachinkoReward; change both together or the text
    // and the paid amount will differ. The reward type is not checked here.
    return Tessary::BigNumEx::ToX(RewardInfo::CalcProfitRatioAmount(row->rInfo) * Tessary::BigNum(ballTypeRatio));
}
