/*
 * Keeps one owned shop state in a static slot and forwards the table rules' questions to it. Each
 * question goes through Require, and with an empty slot the asking method returns its zero, false
 * or empty default. Install has to run before the first question, and again after a singleton
 * reset, because the reset empties the slot.
 */
#include "tables/ShopTableState.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"

namespace {

std::unique_ptr<IShopTableState>& Slot() {
    static std::unique_ptr<IShopTableState> state;
    return state;
}

void Reset() { Slot().reset(); }

}  // namespace

void ShopTableState::Install(std::unique_ptr<IShopTableState> state) {
    Tessary::SingletonRegistry::Enrol(&Reset);
    // The assignment destroys the state installed before, so a pointer taken earlier from Current
    // must not be used after this.
    Slot() = std::move(state);
}

const IShopTableState* ShopTableState::Current() { return Slot().get(); }

// Current returns null silently, while this logs the absence; the question text serves only to
// name the asker in the log.
const IShopTableState* ShopTableState::Require(const char* question) {
    const IShopTableState* state = Current();
    if (state == nullptr) LogEx::E(Log::Table, "No shop state installed to answer {0}", question);
    return state;
}

int64_t ShopTableState::GetAssetCount(const std::string& assetName) {
    const IShopTableState* state = Require("GetAssetCount");
    return state ? state->GetAssetCount(assetName) : 0;
}

std::string ShopTableState::GetLocalizedPrice(const std::string& inappKey) {
    const IShopTableState* state = Require("GetLocalizedPrice");
    return state ? state->GetLocalizedPrice(inappKey) : std::string();
}

std::string ShopTableState::GetLocalizedPrice(const std::string& inappKey, float discount) {
    const IShopTableState* state = Require("GetLocalizedPrice");
    return state ? state->GetLocalizedPrice(inappKey, discount) : std::string();
}

bool ShopTableState::IsLevelPassReceived(const std::string& passKey) {
    const IShopTableState* state = Require("IsLevelPassReceived");
    return state ? state->IsLevelPassReceived(passKey) : false;
}

bool ShopTableState::IsGoldRushPassReceived(const std::string& passKey) {
    const IShopTableState* state = Require("IsGoldRushPassReceived");
    return state ? state->IsGoldRushPassReceived(passKey) : false;
}

std::string ShopTableState::GetDynamicPetReward(const std::string& passKey, EventRewardType type) {
    const IShopTableState* state = Require("GetDynamicPetReward");
    return state ? state->GetDynamicPetReward(passKey, type) : std::string();
}
