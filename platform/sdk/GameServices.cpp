#include "platform/sdk/GameServices.h"

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

int& SignIns() {
    static int count = 0;
    StaticRegistries::Enrol("game-services stand-in", &GameServices::Reset, [] { return SignIns() == 0; });
    return count;
}

}  // namespace

SdkService& GameServices::service() {
    static SdkService s("game services");
    return s;
}

void GameServices::SignIn(std::function<void(bool signedIn)> answered) {
    ++SignIns();
    service().Answer([answered = std::move(answered)] {
        if (answered) answered(false);
    });
}

void GameServices::SynchronizeCloud(std::function<void(bool synchronised)> answered) {
    service().Answer([answered = std::move(answered)] {
        if (answered) answered(false);
    });
}

int GameServices::signInCount() { return SignIns(); }
void GameServices::Reset() { SignIns() = 0; }

}  // namespace platform
