#pragma once

#include <functional>

#include "core/SingletonMonoDontCreate.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/Reachability.h"

// Whether the internet can be reached, on top of the engine's reachability check. The first scene carries it;
// every query is answered exactly once, at once when verified, else one second later with the status then.
class InternetVerifyer : public SingletonMonoDontCreate<InternetVerifyer> {
public:
    static constexpr float ANSWER_DELAY_SEC = 1.0f;

    bool IsConnected() const;
    bool isNetVerified() const { return IsConnected(); }
    void IsConnected(std::function<void(bool)> callback);
    void forceReverification();
    // Waits for the end of this frame, then until the check reports verified.
    platform::Routine waitForNetwork();
    // Accepts the five statuses; anything else is out of range.
    void netStatusChanged(int newStatus);

protected:
    void OnAwake() override {}
    void Start() override;
    void OnDestroy() override;

private:
    static platform::Routine AnswerLater(std::function<void(bool)> callback);
    platform::Reachability::HandlerId statusHandler_ = 0;
};
