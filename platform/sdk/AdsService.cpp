#include "platform/sdk/AdsService.h"

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

struct State {
    bool initialized = false;
    AdsService::RewardedResult scripted = AdsService::RewardedResult::NoAdvert;
    std::string lastPlacement;
};

State& S() {
    static State s;
    StaticRegistries::Enrol("adverts stand-in", &AdsService::Reset, [] {
        return !S().initialized && S().scripted == AdsService::RewardedResult::NoAdvert && S().lastPlacement.empty();
    });
    return s;
}

}  // namespace

SdkService& AdsService::service() {
    static SdkService s("adverts");
    return s;
}

void AdsService::Initialize(std::function<void()> done) {
    (void)S();
    service().Answer([done = std::move(done)] {
        S().initialized = true;
        if (done) done();
    });
}

bool AdsService::isInitialized() { return S().initialized; }

void AdsService::ShowRewardedVideo(const std::string& placement, std::function<void(RewardedResult)> done) {
    S().lastPlacement = placement;
    const RewardedResult result = S().scripted;
    service().Answer([done = std::move(done), result] {
        if (done) done(result);
    });
}

void AdsService::ScriptRewardedResult(RewardedResult result) { S().scripted = result; }
const std::string& AdsService::lastPlacement() { return S().lastPlacement; }
void AdsService::Reset() { S() = State{}; }

}  // namespace platform
