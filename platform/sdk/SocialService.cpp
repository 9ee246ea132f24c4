/*
 * Stands in for a social SDK: it keeps an initialised flag and an activation count, and writes
 * events and purchases as analytics records. Initialize and LogIn answer through the shared
 * SdkService, so its readiness decides when, or whether, their callbacks run; logging does not
 * wait for initialisation.
 */
#include "platform/sdk/SocialService.h"

#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/AnalyticsRecord.h"

namespace platform {

namespace {

constexpr const char* SINK = "social";

struct SocialState {
    bool initialized = false;
    int activations = 0;
};

SocialState& SocialS() {
    static SocialState s;
    StaticRegistries::Enrol("social SDK stand-in", &SocialService::Reset,
                            [] { return !SocialS().initialized && SocialS().activations == 0; });
    return s;
}

}  // namespace

SdkService& SocialService::service() {
    static SdkService s("social SDK");
    return s;
}

void SocialService::Initialize(const std::string& appId, std::function<void()> done) {
    (void)appId;  // a real SDK checks it; here nothing is sent
    (void)SocialS();
    service().Answer([done = std::move(done)] {
        // Set before the callback, which therefore already sees isInitialized() as true. If the
        // service never answers, the flag stays false.
        SocialS().initialized = true;
        if (done) done();
    });
}

bool SocialService::isInitialized() { return SocialS().initialized; }
void SocialService::ActivateApp() { ++SocialS().activations; }
int SocialService::activations() { return SocialS().activations; }

void SocialService::LogAppEvent(const std::string& name, double value) {
    // Builds the members of a JSON object without the braces around them; the value is appended
    // straight after the colon.
    std::string members = "\"value\":";
    AnalyticsRecord::AppendReal(members, value);
    AnalyticsRecord::Append(SINK, "event", name, members);
}

// Each later key brings its own leading comma, giving "amount":…,"currency":…,"parameters":… in
// this fixed order.
void SocialService::LogPurchase(double amount, const std::string& currency,
                                const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string members = "\"amount\":";
    AnalyticsRecord::AppendReal(members, amount);
    members += ",\"currency\":";
    AnalyticsRecord::AppendQuoted(members, currency);
    members += ",\"parameters\":";
    AnalyticsRecord::AppendTextMap(members, parameters);
    AnalyticsRecord::Append(SINK, "purchase", "purchase", members);
}

// Every answer is a refusal with an error text, so callers go through their failed sign-in path.
void SocialService::LogIn(std::function<void(bool signedIn, const std::string& error)> answered) {
    service().Answer([answered = std::move(answered)] {
        if (answered) answered(false, "no social account on this machine");
    });
}

// Restores the flag and the count only; the readiness is put back by SdkService::ResetAll.
void SocialService::Reset() { SocialS() = SocialState{}; }

}  // namespace platform
