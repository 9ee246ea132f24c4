/*
 * Runs the sale floor as a cycle of Idle, WaitLoad, LoadUp, Sale and Return that moves packer
 * money onto a truck and into the world's main wallet. Process polls for the start of a load and
 * the end of a sale, and callbacks from the load coroutine and the truck drive the other steps.
 * Transition starts a step's work, then tells the model and the view. The model's load amount
 * stands for money taken from the packer but not yet paid, so an exit in mid-load can give it
 * back. Without a truck the cycle still turns, as the truck's callbacks are then called directly.
 */
#include "world/SaleFactory.h"

#include <cmath>
#include <stdexcept>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "core/Rands.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "flow/ToastNotice.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "rules/CondiManager.h"
#include "kinds/Contents.h"
#include "rules/Logic_Factory.h"
#include "tables/Define.h"
#include "tables/TableFactoryData.h"
#include "tables/World.h"
#include "tables/WorldInfo.h"
#include "userdata/Bigset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "rules/Burner.h"
#include "world/ISaleHud.h"
#include "world/Package.h"
#include "world/PackageModel.h"
#include "world/ParticleFx.h"
#include "world/PoolFx.h"
#include "world/SaleFactoryModel.h"
#include "world/SaleFactoryView.h"
#include "world/Truck.h"
#include "world/TruckModel.h"
#include "world/TruckView.h"
#include "world/WorldNeighbours.h"

using Tessary::BigNum;

namespace {

// The shortest load in seconds. It also keeps the package interval above zero for a tiny load.
constexpr float MIN_LOAD_TIME = 0.1f;

platform::Vector3 LocalOf(const platform::Transform* t) {
    return t != nullptr ? t->localPosition() : platform::Vector3();
}

void RaiseTruck(CondiAction action) {
    if (CondiManager* conditions = CondiManager::In()) {
        conditions->BroadCast(CondiCategory::Truck, std::string(), action, CondiCheckType::Add, BigNum(1));
    }
}

// Does nothing without user data, just as Wallet then reads 0, so a load or refund passes through
// without a wallet to change.
void SetWallet(BigsetKind kind, const BigNum& value) {
    if (User::data() == nullptr) return;
    if (const auto bigset = User::data()->bigset()) bigset->Set(kind, value);
}

BigNum Wallet(BigsetKind kind) {
    const auto bigset = User::data() != nullptr ? User::data()->bigset() : nullptr;
    return bigset ? bigset->Get(kind) : BigNum(0);
}

}  // namespace

// Falls back to Main without a model or table row. The model picks its world by the same rule, so
// products are added to the same packer wallet that loads are taken from.
WorldType SaleFactory::GetWorldType() const {
    return Model() != nullptr && Model()->tblFac() != nullptr ? Model()->tblFac()->worldType() : WorldType::Main;
}

bool SaleFactory::IsTruckBurning() const {
    const Truck* t = truck_.get();
    return t != nullptr && t->burner != nullptr && t->burner->IsBurning();
}

void SaleFactory::OnEnter(std::unique_ptr<UnitModel> model) {
    Factory::OnEnter(std::move(model));
    model_ = dynamic_cast<SaleFactoryModel*>(unitModel());
    view_ = dynamic_cast<SaleFactoryView*>(unitView());
}

void SaleFactory::OnExit() {
    // Stopped before the refund, so the coroutine cannot go on to pay out a load that has just
    // been put back.
    if (loadCo.IsValid()) StopCoroutine(loadCo);
    loadCo = platform::Coroutine();
    RefundLoad();
    // The truck is a unit of its own: the registry takes it out of the world with the others.
    truck_.reset();
    Factory::OnExit();
}

// Acts only on an unpaid load, since EarnMoney sets the amount to 0. For example, a packer of 120
// that gave up a load of 50 holds 70, and leaving in mid-load brings it back to 120. Setting the
// amount to 0 here makes a second call harmless to the wallet.
void SaleFactory::RefundLoad() {
    if (Model() == nullptr) return;
    const BigsetKind packer = Tables::WorldInfo::GetBigsetPacker(GetWorldType());
    if (Model()->loadAmount() > BigNum(0)) SetWallet(packer, Wallet(packer) + Model()->loadAmount());
    Model()->loadAmount(0);
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->SetCacheBigset(static_cast<int>(packer), 0);
}

void SaleFactory::Activate(const platform::Vector3& pos) {
    Factory::Activate(pos);
    if (Model() != nullptr) Reposition(Model()->facIndex(), pos);
    if (View() != nullptr && View()->trfTruckReady()) SpawnTruck(View()->trfTruckReady()->position());
    // Forced, because a model already in Idle would make Transition return before the views are
    // told. It follows SpawnTruck so that the new truck's view gets its Idle state too.
    Transition(State::Idle, true);
}

void SaleFactory::Process() {
    // The unit's step (model, then view), with the end of a sale acted on between the two, so the view shows the
    // frame's outcome.
    SaleFactoryModel* model = Model();
    if (model != nullptr) {
        model->Process();
        // Acting on the end of the sale moves the state on to Return, so the same sale is not
        // completed again on the next frame.
        if (model->IsSaleOver()) OnSaleComplete();
    }
    if (SaleFactoryView* view = View()) {
        view->isAuto(IsAuto());
        view->Process();
    } else if (UnitView* other = unitView()) {
        other->Process();
    }
    StateProcess();
}

// Handles the two states that wait for a condition. LoadUp ends with the load coroutine, Sale with
// the test in Process and Return with the truck's callback, so nothing is polled for them here.
void SaleFactory::StateProcess() {
    if (Model() == nullptr) return;
    switch (Model()->state()) {
        case State::Idle: {
            const Truck* t = truck_.get();
            // The state of the floor alone is not enough: the truck must also be idle before it is
            // loaded again. A floor without a truck counts as ready.
            const bool truckIdle = t == nullptr || t->IsState(Truck::State::Idle);
            if (Model()->HasMoneyInPacker() && truckIdle) Transition(IsAuto() ? State::LoadUp : State::WaitLoad);
            break;
        }
        case State::WaitLoad:
            // Covers a floor that becomes automatic while it waits for a tap, which would
            // otherwise stay in WaitLoad until touched.
            if (IsAuto()) Transition(State::LoadUp);
            break;
        case State::LoadUp:
        case State::Sale:
        case State::Return: break;
        default: throw std::out_of_range("state");
    }
}

void SaleFactory::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr) {
        if (msg->Msg == EventName::World::ProductArrivedPacker) {
            BigNum value;
            // A message whose parameter is not a BigNum changes neither wallet nor view. The model
            // books the value before the view shows it.
            if (Tessary::TryCast(msg->InParams, value) && Model() != nullptr) {
                Model()->ProductArrivedPacker(value);
                if (View() != nullptr) View()->ProductArrivedPacker(value);
            }
        } else if (msg->Msg == EventName::World::MoveContainer) {
            if (View() != nullptr) View()->OnMoveContainer();
        } else if (msg->Msg == EventName::World::StopContainer) {
            if (View() != nullptr) View()->OnStopContainer();
        }
    }
    // The base gets each message, including those handled above and a null one.
    Factory::OnEvent(msg);
}

void SaleFactory::Reposition(int index, const platform::Vector3& pos) {
    Factory::Reposition(index, pos);
    if (View() != nullptr) {
        View()->FlipX(true);
        View()->SetSortingOrder(index);
    }
    GenerateWayInfo();
    transform()->SetAsLastSibling();
}

// Throws on a value outside the enum's range and ignores a change to the current state unless
// forced. The state's own work comes first, then the model's change, then the view's, so the view
// is told once the model holds the new state.
void SaleFactory::Transition(State state, bool forceUpdate) {
    if (static_cast<int32_t>(state) < 0 || static_cast<int32_t>(state) > static_cast<int32_t>(State::Return)) {
        throw std::out_of_range("state");
    }
    if (Model() == nullptr || (!forceUpdate && Model()->state() == state)) return;
    Truck* t = truck_.get();
    switch (state) {
        case State::Idle:
            if (t != nullptr && t->View() != nullptr) t->View()->OnTransition(Truck::State::Idle);
            break;
        case State::WaitLoad:
            if (!IsAuto()) {
                if (t != nullptr && t->View() != nullptr) t->View()->OnTransition(Truck::State::WaitLoad);
                Tessary::EventStateManager::Send(EventName::World::OnTruckWaitLoad);
            }
            break;
        // The model still holds the earlier state while LoadStart runs.
        case State::LoadUp: LoadStart(); break;
        case State::Sale:
        case State::Return: break;
    }
    // The burner is read after LoadStart, whose event may have lit it. The model uses the flag
    // when it enters Sale, to set the length of the trip.
    Model()->OnTransition(state, IsTruckBurning());
    if (View() != nullptr) View()->OnTransition(state);
}

bool SaleFactory::IsState(State state) const { return Model() != nullptr && Model()->state() == state; }

// A tap has two uses: in Idle with an empty packer it explains why nothing happens, and in
// WaitLoad it starts the load. In Idle with money it does nothing, as StateProcess moves the floor
// on by itself.
void SaleFactory::OnTouch() {
    if (Model() == nullptr) return;
    if (!(Model()->GetPackerValue() > BigNum(0)) && Model()->state() == State::Idle) {
        ToastNotice::Send(StringEx::ToLang("Lo_UI_NotEnoughPackerMoney"));
    } else if (Model()->state() == State::WaitLoad) {
        Transition(State::LoadUp);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("Sound_Sfx_Touch_Object");
    }
}

void SaleFactory::LoadStart() {
    Truck* t = truck_.get();
    // Sent before the coroutine is started, because the coroutine reads the burner to set the load
    // power.
    Tessary::GameStateManager::Send(EventName::World::OnTryBurning, key(), t != nullptr ? t->burner.get() : nullptr);
    if (t != nullptr && t->View() != nullptr) t->View()->OnTransition(Truck::State::Load);
    // An earlier load still running would take its own share from the packer and complete a second
    // time.
    if (loadCo.IsValid()) StopCoroutine(loadCo);
    std::vector<platform::Transform*> ways;
    platform::Transform* holder = nullptr;
    if (View() != nullptr) {
        holder = View()->packageHolder();
        for (const auto& way : View()->packageWayPoints()) ways.push_back(way.get());
    }
    loadCo = StartCoroutine(StartLoadCo(holder, std::move(ways), [this] { OnLoadComplete(); }));
    Tessary::UIStateManager::Send(EventName::World::TruckLoadStart);
}

// Takes the load from the packer, then spreads it over flying packages. Suppose the table gives 3
// s and 10 packages for a full load, the power is 100 and the packer holds 50. The load is 50, the
// time 50 / 100 * 3 = 1.5 s and the count ceil(10 * 1.5 / 3) = 5. With 5 spare intervals the term
// is 1.5 / 10 = 0.15 s, and 1.5 - 5 * 0.15 = 0.75 s is left for the last packages to settle.
platform::Routine SaleFactory::StartLoadCo(platform::Transform* holder, std::vector<platform::Transform*> ways,
                                           std::function<void()> onLoadComplete) {
    const float rate = IsTruckBurning() ? Tables::Define::GetNumber("BURNING_EFFECT_RATE") : 1.0f;
    const BigNum loadPower = Model()->GetMainStat() * BigNum(rate);
    // No yield lies between this line and the wallet's deduction below, so an exit cannot refund
    // money that was never taken.
    Model()->loadAmount(Model()->GetLoadAmount(loadPower));
    float duration = Tables::Define::GetNumber("SALE_TRUCK_MAX_LOAD_DURATION");
    float count = Tables::Define::GetNumber("SALE_TRUCK_MAX_LOAD_COUNT");
    int loadedCount = 1;
    float loadTime = MIN_LOAD_TIME;
    if (duration <= 0.0f || count <= 0.0f) {
        LogEx::E(Log::to, "{0}: the truck's load takes {1} s for {2} packages; loading one package over {3} s", key(),
                 duration, count, MIN_LOAD_TIME);
    } else {
        loadTime = static_cast<float>(Model()->loadAmount() / loadPower * BigNum(duration));
        // Written as a negated comparison so that a NaN time also ends up at the minimum.
        if (!(loadTime > MIN_LOAD_TIME)) loadTime = MIN_LOAD_TIME;
        loadedCount = std::max(1, static_cast<int>(std::ceil(count * loadTime / duration)));
    }
    // The count is at least 1 on both paths, so this division and the next have a divisor above
    // zero.
    const BigNum loadedPerValue = Model()->loadAmount() / BigNum(loadedCount);
    const float packageSpawnTerm = loadTime / static_cast<float>(loadedCount + config.packageSpawnTerm);
    const float correctionDuration = loadTime - static_cast<float>(loadedCount) * packageSpawnTerm;
    if (Truck* t = truck_.get()) t->OnLoadStart(loadPower);
    const BigsetKind targetPackerBigset = Tables::WorldInfo::GetBigsetPacker(GetWorldType());
    SetWallet(targetPackerBigset, Wallet(targetPackerBigset) - Model()->loadAmount());
    RuntimeDataManager* runtime = RuntimeDataManager::In();
    // The wallet drops by the whole load at once, while this cached amount starts at the full load
    // and is meant to run down by one share per package.
    if (runtime != nullptr) runtime->SetCacheBigset(static_cast<int>(targetPackerBigset), Model()->loadAmount());
    for (int i = 0; i < loadedCount; ++i) {
        SpawnPackage(i, loadedPerValue, holder, ways, correctionDuration);
        auto wait = platform::WaitForSeconds(packageSpawnTerm);
        co_yield wait;
        if (runtime != nullptr) {
            runtime->bigset[static_cast<int>(targetPackerBigset)] -= loadedPerValue;
        }
        Tessary::EventStateManager::Send(EventName::UI::RefreshBigset);
    }
    co_yield nullptr;
    // Set to 0 outright, so that a remainder from dividing the load into shares does not stay
    // behind.
    if (runtime != nullptr) runtime->SetCacheBigset(static_cast<int>(targetPackerBigset), 0);
    Tessary::EventStateManager::Send(EventName::UI::RefreshBigset);
    // The same length that each package got as its drop duration, so the last one has its time
    // before the load completes.
    auto settle = platform::WaitForSeconds(correctionDuration);
    co_yield settle;
    if (onLoadComplete) onLoadComplete();
}

void SaleFactory::SpawnPackage(int index, const BigNum& loadValue, platform::Transform* holder,
                               const std::vector<platform::Transform*>& ways, float dropDuration) {
    Package* package = PoolManager::Spawn<Package>(Package::TEMPLATE, PoolName::Actor, holder);
    if (package == nullptr) return;
    package->OnEnter(std::make_unique<PackageModel>(package, key(), worldKey()));
    // The first way point is read as a world position, with the floor's own position as fallback,
    // and the second as a local one, with zero as fallback.
    const platform::Vector3 start = !ways.empty() && ways[0] != nullptr ? ways[0]->position() : position();
    package->Activate(start);
    const platform::Vector3 way = ways.size() > 1 && ways[1] != nullptr ? ways[1]->localPosition() : platform::Vector3();
    package->SetValue(loadValue, index, way, dropDuration, config.dropSpeedRatio, config.dropOffset);
}

void SaleFactory::OnLoadComplete() {
    // Cleared first, as the coroutine is at its end and OnExit should not try to stop it.
    loadCo = platform::Coroutine();
    // The load is paid before the truck leaves, so an exit during the drive finds nothing to
    // refund and loses no money.
    EarnMoney();
    Truck* t = truck_.get();
    if (t != nullptr && t->View() != nullptr) t->View()->OnTransition(Truck::State::Sale);
    if (t != nullptr) t->Departure(View() != nullptr ? LocalOf(View()->trfTruckSale()) : platform::Vector3(),
                                   [this] { OnDepartureComplete(); });
    RaiseTruck(CondiAction::Depart);
    // Without a truck no one would call back, and the floor would stay in LoadUp.
    if (t == nullptr) OnDepartureComplete();
}

// Turns the load into money, with one roll deciding both the effect and the profit.
void SaleFactory::EarnMoney() {
    if (Model() == nullptr) return;
    const WorldType wType = GetWorldType();
    // The rate is stored as a fraction, so 0.05 is passed on as 5.
    const bool isBigDeal = Rands::PercentF(Model()->GetStatFloat(STAT::F_BigDealRate) * 100.0f);
    platform::Transform* fxAt = View() != nullptr ? View()->truckHolder() : nullptr;
    if (ParticleFx* fx = PoolFx::Spawn(GetFxName(isBigDeal, wType), transform()->parent())) {
        fx->OnEnter(fxAt != nullptr ? fxAt->position() : position(), 0.0f);
    }
    const BigNum earn =
        Logic_Factory::CalcEarnMoney(wType, isBigDeal, Model()->GetStatBig(STAT::F_BigDealProfit), Model()->loadAmount());
    const BigsetKind main = Tables::WorldInfo::GetMainBigset(wType);
    User::AddBigset(main, earn, Contents::Sale);
    Tessary::EventStateManager::Send(EventName::UI::RefreshBigset);
    // Cleared only after the profit was worked out from it. From here on RefundLoad has nothing to
    // give back.
    Model()->loadAmount(0);
    PopValue(main, earn, View() != nullptr ? View()->truckArrowHolder() : nullptr);
    RaiseTruck(CondiAction::Arrive);
    Tessary::EventStateManager::Send(EventName::World::ArrivedTruck);
}

// Throws for a world type without an effect of its own, so a new sale world needs a case here.
std::string SaleFactory::GetFxName(bool isBigDeal, WorldType wType) {
    switch (wType) {
        case WorldType::Main: return isBigDeal ? PoolFx::fx_dollar_BigDeal : PoolFx::fx_dollar;
        case WorldType::GoldMine: return isBigDeal ? PoolFx::fx_Gold_BigDeal : PoolFx::fx_Gold;
        case WorldType::Galaxy: return isBigDeal ? PoolFx::fx_star_BigDeal : PoolFx::fx_star;
        case WorldType::DiamondMine: return isBigDeal ? PoolFx::fx_DiamondOre_BigDeal : PoolFx::fx_DiamondOre;
        default: throw std::out_of_range("wType");
    }
}

// Display only: the money is already in the wallet, so a missing HUD costs the player nothing.
void SaleFactory::PopValue(BigsetKind bigset, const BigNum& value, platform::Transform* holder) {
    ISaleHud* hud = WorldNeighbours::saleHud();
    if (hud == nullptr) return;
    hud->PopReward(UserData::BigsetEx::ToReward(bigset).value_or(std::string()), value, holder);
}

// Entering Sale restarts the model's timer, so the drive up to this point is not counted in it.
void SaleFactory::OnDepartureComplete() { Transition(State::Sale); }

void SaleFactory::OnSaleComplete() {
    // Comes before the truck is sent back, so that the step to Idle follows Return even when the
    // callback runs at once, as it does without a truck.
    Transition(State::Return);
    if (Truck* t = truck_.get()) {
        t->Return(View() != nullptr ? LocalOf(View()->trfTruckReturn()) : platform::Vector3(),
                  View() != nullptr ? LocalOf(View()->trfTruckReady()) : platform::Vector3(),
                  [this] { OnTruckReturnComplete(); });
    } else {
        OnTruckReturnComplete();
    }
}

void SaleFactory::OnTruckReturnComplete() { Transition(State::Idle); }

// Leaves the floor without a truck when the pool has none to give. The handle is stored last, once
// the truck has its model, its tap action and its place.
void SaleFactory::SpawnTruck(const platform::Vector3& pos) {
    platform::Transform* holder = View() != nullptr ? View()->truckHolder() : nullptr;
    Truck* t = PoolManager::Spawn<Truck>(pfTruck, PoolName::Actor, holder);
    if (t == nullptr) return;
    const auto* row = Tables::World::Get(worldKey());
    auto model = std::make_unique<TruckModel>(t, key(), worldKey(), row != nullptr ? row->truckSpineKey() : std::string());
    t->OnEnter(std::move(model));
    // A tap on the truck is the floor's tap; a floor gone before the tap leaves it unanswered.
    t->touchAction([floor = platform::WeakRef<SaleFactory>(this)] {
        if (SaleFactory* sale = floor.get()) sale->OnTouch();
    });
    t->Activate(pos);
    truck_ = t;
}
