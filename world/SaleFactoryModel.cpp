/*
 * Keeps the sale floor's state, its trip timer and its load limits. Packer money is not held here:
 * it is read from and added to the user's wallet for the floor's world, so the floor and the model
 * work on one balance. The floor calls OnTransition for each change of state, and Process then
 * counts time while a sale lasts.
 */
#include "world/SaleFactoryModel.h"

#include <stdexcept>

#include "platform/engine/Time.h"
#include "kinds/Contents.h"
#include "tables/Define.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "tables/WorldInfo.h"
#include "userdata/Bigset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;

namespace {

WorldType WorldOf(const SaleFactoryModel& model) {
    return model.tblFac() != nullptr ? model.tblFac()->worldType() : WorldType::Main;
}

}  // namespace

void SaleFactoryModel::Activate() {
    FactoryModel::Activate();
    state_ = SaleState::Idle;
}

void SaleFactoryModel::Process() {
    if (state_ != SaleState::Sale) return;
    truckSaleTick_ += platform::Time::deltaTime();
}

BigNum SaleFactoryModel::GetMainStat() const { return GetStatBig(Tables::Factory::GetFactoryMainStat(key())); }
float SaleFactoryModel::GetSubStat() const { return GetStatFloat(Tables::Factory::GetFactorySubStat(key())); }

void SaleFactoryModel::OnTransition(SaleState next, bool truckBurning) {
    if (next == SaleState::Sale) {
        // Restarted for each sale, as the tick would otherwise carry over from the last trip.
        truckSaleTick_ = 0.0f;
        truckSaleTerm_ = GetSaleTerm(truckBurning);
    }
    state_ = next;
}

// Burning shortens the trip, but not the start and arrival times taken off it. With a delay of 10
// s, a burning rate of 0.2 and 1 s each for start and arrival, the term is 10 * 0.8 - 1 - 1 = 6 s,
// against 8 s without burning.
float SaleFactoryModel::GetSaleTerm(bool truckBurning) const {
    const float rate = truckBurning ? 1.0f - Tables::Define::GetNumber("BURNING_TIME_RATE") : 1.0f;
    const float trip = static_cast<float>(BigNum(GetStatFloat(STAT::F_SaleDelay)) * BigNum(rate));
    return trip - Tables::Define::GetNumber("SALE_TRUCK_STARTTIME") - Tables::Define::GetNumber("SALE_TRUCK_ARRIVETIME");
}

bool SaleFactoryModel::HasMoneyInPacker() const { return GetPackerValue() > BigNum(0); }

BigNum SaleFactoryModel::GetPackerValue() const {
    const auto bigset = User::data() != nullptr ? User::data()->bigset() : nullptr;
    return bigset ? bigset->Get(Tables::WorldInfo::GetBigsetPacker(WorldOf(*this))) : BigNum(0);
}

// The smaller of the two: a packer of 50 with a power of 100 gives 50, and a packer of 300 gives
// 100.
BigNum SaleFactoryModel::GetLoadAmount(const BigNum& loadPower) const {
    const BigNum packer = GetPackerValue();
    return packer > loadPower ? loadPower : packer;
}

void SaleFactoryModel::ProductArrivedPacker(const BigNum& value) {
    User::AddBigset(Tables::WorldInfo::GetBigsetPacker(WorldOf(*this)), value, Contents::Packer);
}
