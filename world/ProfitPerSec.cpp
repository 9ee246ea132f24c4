/*
 * Works out the income estimate from two independent rates and keeps the smaller. The load rate
 * starts from the value of one finished product, divides it by the produce factory's time and
 * scales it by how well the scrap supply keeps up; the delivery rate comes from the sale factory's
 * stats. Only the final figure is cached: the public getters walk the registry, user records and
 * tables again on every call. The helpers below turn an absent registry, factory or record into
 * null, which the getters then read as a neutral value.
 */
#include "world/ProfitPerSec.h"

#include <algorithm>
#include <cmath>

#include "tables/Define.h"
#include "tables/TableFactoryData.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/DismantleFactory.h"
#include "world/FactoryModel.h"
#include "world/IProfitUnits.h"
#include "world/ManufactureFactory.h"
#include "world/ProduceFactory.h"
#include "world/RegistryProfitUnits.h"
#include "world/SaleFactory.h"
#include "world/UnitManager.h"
#include "world/WorldNeighbours.h"

using Tessary::BigNum;

namespace {

UnitManager* Registry() { return UnitManager::HasInstance() ? UnitManager::In() : nullptr; }

const FactoryModel* ModelOf(const Factory* factory) { return factory != nullptr ? factory->factoryModel() : nullptr; }

const FactoryModel* Sale() {
    const UnitManager* r = Registry();
    return r != nullptr ? ModelOf(r->saleFactory().get()) : nullptr;
}

const FactoryModel* Produce() {
    const UnitManager* r = Registry();
    return r != nullptr ? ModelOf(r->produceFactory().get()) : nullptr;
}

const Factory* FactoryOf(const std::string& key) {
    const UnitManager* r = Registry();
    return r != nullptr ? r->GetFactory(key) : nullptr;
}

std::shared_ptr<UserData::Factory> Record(const std::string& key) {
    if (User::data() == nullptr || !User::data()->facInfo()) return nullptr;
    return User::data()->facInfo()->Get(key);
}

float ProduceTime() {
    const FactoryModel* produce = Produce();
    return produce != nullptr ? produce->GetSubStat() : 0.0f;
}

// A registered source first (a test's), else the registry's own units.
const IProfitUnits* Units() {
    // The fallback holds no state, so one shared instance serves every call, and the result is
    // never null.
    static const RegistryProfitUnits registry;
    const IProfitUnits* registered = WorldNeighbours::profitUnits();
    return registered != nullptr ? registered : &registry;
}

// A quotient whose divisor is 0 (or whose result is not finite) contributes nothing.
float Quot(float a, float b) {
    if (b == 0.0f) return 0.0f;
    const float q = a / b;
    // Catches overflow as well as NaN: 1e38 / 0.001 exceeds the float range and becomes 0 instead
    // of infinity.
    return std::isfinite(q) ? q : 0.0f;
}

}  // namespace

BigNum ProfitPerSec::value() {
    if (isDirty) Refresh();
    return _value;
}

void ProfitPerSec::Refresh() {
    // Cleared before the getters run, so a SetDirty raised during them survives and forces another
    // pass on the next read.
    isDirty = false;
    const BigNum packer = GetPerPackerLoadValue();
    const BigNum delivery = GetPerDeliveryValue();
    // The slower side limits the chain: a load rate of 50 with a delivery rate of 30 gives 30.
    _value = packer < delivery ? packer : delivery;
}

BigNum ProfitPerSec::GetPerDeliveryValue() const {
    const FactoryModel* sale = Sale();
    return sale != nullptr ? sale->GetMainStat() / BigNum(sale->GetSubStat()) : BigNum(0);
}

BigNum ProfitPerSec::GetPerPackerLoadValue() const {
    // Surplus scrap cannot speed up production, hence the cap at 1. With a product value of 100, a
    // produce time of 2 and an efficiency of 0.5, the result is 100 / 2 * 0.5 = 25.
    const float efficiency = std::min(GetPerProduceEfficiency(), 1.0f);
    return GetAvgTotalProductValue() / BigNum(ProduceTime()) * BigNum(efficiency);
}

BigNum ProfitPerSec::GetAvgTotalProductValue() const {
    const FactoryModel* produce = Produce();
    BigNum total = produce != nullptr ? produce->GetMainStat() : BigNum(0);
    const UnitManager* r = Registry();
    if (r == nullptr) return total;
    for (const auto& ref : r->manufactureFactories()) {
        const ManufactureFactory* factory = ref.get();
        if (factory == nullptr) continue;
        const auto record = Record(factory->key());
        // The produce factory's value is the base, and each activated manufacture factory adds its
        // own share; one without a user record adds nothing.
        if (record != nullptr && record->isActivate) total += GetAvgManufactureValue(factory->key());
    }
    return total;
}

BigNum ProfitPerSec::GetAvgManufactureValue(const std::string& facKey) const {
    const auto record = Record(facKey);
    // This exit matters for zero slots: the average time would come out as 0, which
    // GetManufactureEfficiency reads as full speed, and the floor would count at its whole value.
    if (record == nullptr || record->staffSlotCount <= 0) return 0;
    return GetManufactureValue(facKey) * BigNum(GetManufactureEfficiency(facKey));
}

BigNum ProfitPerSec::GetManufactureValue(const std::string& facKey) const {
    const FactoryModel* model = ModelOf(FactoryOf(facKey));
    return model != nullptr ? model->GetMainStat() : BigNum(0);
}

// Share of the incoming products this factory can handle, from 0 to 1. If the previous step takes
// 2 seconds per product and this one averages 4, it handles 2 / 4 = 0.5 of them; if it averages 1,
// the ratio of 2 is capped at 1.
float ProfitPerSec::GetManufactureEfficiency(const std::string& facKey) const {
    const float avg = GetAvgManuFactureTime(facKey);
    if (avg <= 0.0f) return 1.0f;  // no time at all: it keeps up with anything
    const float ratio = Quot(GetPreviousManuFacProduceTime(facKey), avg);
    return ratio < 1.0f ? ratio : 1.0f;
}

// List order is the production order: the first manufacture factory is fed by the produce factory,
// later ones by their direct neighbour. The neighbour's plain sub stat is used, without its slots
// or automation. An unknown key or an empty neighbour gives 0.
float ProfitPerSec::GetPreviousManuFacProduceTime(const std::string& facKey) const {
    const UnitManager* r = Registry();
    if (r == nullptr) return 0.0f;
    const auto& list = r->manufactureFactories();
    for (size_t i = 0; i < list.size(); ++i) {
        const ManufactureFactory* factory = list[i].get();
        if (factory == nullptr || factory->key() != facKey) continue;
        if (i == 0) return ProduceTime();
        const FactoryModel* previous = ModelOf(list[i - 1].get());
        return previous != nullptr ? previous->GetSubStat() : 0.0f;
    }
    return 0.0f;
}

float ProfitPerSec::GetAvgManuFactureTime(const std::string& facKey) const {
    const FactoryModel* model = ModelOf(FactoryOf(facKey));
    const auto record = Record(facKey);
    if (model == nullptr || record == nullptr) return 0.0f;
    // Slots share the work and a factor below 1 stretches the time: 12 seconds over 3 slots is 4,
    // and a factor of 0.5 makes it 8.
    return Quot(Quot(model->GetSubStat(), static_cast<float>(record->staffSlotCount)),
                GetManufactureFacAutoEfficiency(facKey));
}

float ProfitPerSec::GetManufactureFacAutoEfficiency(const std::string& facKey) const {
    const Factory* factory = FactoryOf(facKey);
    // An unknown factory is treated like one that is not automatic.
    return factory != nullptr && factory->IsAuto() ? 1.0f : Tables::Define::GetNumber("OFFLINEREWARD_NOAUTO_MIN");
}

float ProfitPerSec::GetScrapProduceEfficiency() const { return std::min(GetPerProduceEfficiency(), 1.0f); }

// Scrap gained per second over scrap used per second, with a table value as the floor. 30 scrap
// from junk that lasts 10 seconds is 3 per second; a use of 2 per second gives 1.5. The result may
// exceed 1, so callers that need a share cap it themselves.
float ProfitPerSec::GetPerProduceEfficiency() const {
    const float supply = Quot(Quot(GetScrapCollectCount(), JunkDestructionTime()), PerScrapConsumption());
    return std::max(Tables::Define::GetNumber("OFFLINEREWARD_SCRAP_MIN"), supply);
}

float ProfitPerSec::GetPerScrapProduce() const { return Quot(GetScrapCollectCount(), JunkDestructionTime()); }

float ProfitPerSec::GetScrapCollectCount() const {
    const IProfitUnits* units = Units();
    const auto count = units != nullptr ? units->GetScrapCollectCount() : std::nullopt;
    return static_cast<float>(count.value_or(0));
}

float ProfitPerSec::PerScrapConsumption() const {
    const FactoryModel* produce = Produce();
    if (produce == nullptr || produce->tblFac() == nullptr) return 0.0f;
    // Scrap used for one product, spread over the time that product takes.
    return Quot(static_cast<float>(produce->tblFac()->produceScrapCount()), produce->GetSubStat());
}

float ProfitPerSec::JunkDestructionTime() const {
    const IProfitUnits* units = Units();
    const auto maxHp = units != nullptr ? units->GetJunkMaxHp() : std::nullopt;
    if (!maxHp) return 0.0f;
    // A junk of 500 HP against a total of 50 damage per second lasts 10 seconds. The 0 returned
    // for unknown HP makes the scrap rate 0 through Quot.
    const float time = static_cast<float>(*maxHp / GetTotalDismantleManDPS());
    return std::isfinite(time) ? time : 0.0f;
}

BigNum ProfitPerSec::GetTotalDismantleManDPS() const {
    // Starting at 1 keeps the divisor in JunkDestructionTime above 0 when no manager adds damage.
    BigNum total(1);
    const UnitManager* r = Registry();
    const Factory* dismantle = r != nullptr ? r->dismantleFactory().get() : nullptr;
    const auto record = dismantle != nullptr ? Record(dismantle->key()) : nullptr;
    if (record == nullptr) return total;
    for (const auto& [slot, managerKey] : record->managers) {
        (void)slot;
        total += GetDismantleManDPS(managerKey);
    }
    return total;
}

BigNum ProfitPerSec::GetDismantleManDPS(const std::string& key) const {
    const IProfitUnits* units = Units();
    const auto attack = units != nullptr ? units->GetManagerAttack(key) : std::nullopt;
    if (!attack) return 0;
    // Crit is a percentage, so 20 becomes a chance of 0.2.
    const float c = static_cast<float>(attack->crit() * BigNum(0.01));
    const float s = static_cast<float>(attack->atkSpd());
    const BigNum crit = attack->atk() * BigNum(c) * BigNum(Tables::Define::GetNumber("CRITICAL_DMGRATE"));
    // Expected damage of one attack over the attack interval; a larger atkSpd therefore lowers the
    // result. With attack 100, chance 0.2, crit rate 2 and atkSpd 0.5: (40 + 80) / 0.5 = 240.
    return (crit + attack->atk() * BigNum(1.0f - c)) / BigNum(s);
}
