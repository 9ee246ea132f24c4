#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Tessary/State/BaseGameSubStateT.h"
#include "flow/PopupRequest.h"
#include "modes/WorldStartParams.h"
#include "modes/WorldModel.h"
#include "modes/WorldView.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/YieldInstruction.h"

class IFactoryController;
class SoundManager;

// What the main world's state and the event world's state share: entering the world (model, view, factory
// controller, units, quests, the start-up routine), leaving it in a fixed order, stepping units and HUD only while
// the world runs, the messages both handle, and the wait for a popup. The start-up routine is one, run with the
// parameters each gives; each plays its own music.
class WorldStateBase : public Tessary::BaseGameSubStateT<WorldModel, WorldView> {
public:
    enum class State { idle = 0, run = 1, exit = 2 };

    explicit WorldStateBase(WorldStartParams start = {});
    ~WorldStateBase() override;

    // An EventParam<std::string>: the world key. A new factory controller each time; the world stands idle.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnExit() override;
    // Units, then HUD, only while the world runs.
    void OnUpdate() override;
    // The state's own handling, then every message goes on to the units.
    void OnEvent(Tessary::EventMessage* msg) override;

    // The start-up: the world is built behind the screen lock, its music starts, the popups of arriving show one
    // after another, then the world runs and the arrival is saved; the parameters say which steps and when.
    virtual platform::Routine WorldStartCo();

    // Whether the world before this one lies in another chapter; false for the first world.
    static bool IsChapterChanged(const std::string& worldKey);

    // The scene's WorldView; none when the scene has none.
    static WorldView* GetView();
    const std::string& worldKey() const;

    platform::Coroutine worldStartHandler;
    std::unique_ptr<IFactoryController> facCon;
    State state = State::idle;

protected:
    using Flag = std::shared_ptr<bool>;

    // "BuyFactory", "OnStopFacotry" and "ActivatedApp"; true when the message was one of them.
    virtual bool HandleEvent(Tessary::EventMessage* msg);
    // The event world's backdrop enters right after the factory controller and leaves right before it.
    virtual void OnEnterController() {}
    virtual void OnExitController() {}
    // The world's own music.
    virtual void PlayWorldBgm(SoundManager& sound) = 0;

    // Gives the parameter a close callback that sets the returned flag and sends the open request; a request that
    // no screen opens counts as closed at once.
    template <class TParam>
    static Flag RequestPopup(std::string_view msg, TParam* param) {
        Flag closed = std::make_shared<bool>(false);
        param->OnCloseCallback(Tessary::UI::PopupCallback([closed] { *closed = true; }));
        (void)PopupRequest::Open(msg, param);
        return closed;
    }
    static platform::WaitUntil UntilSet(const Flag& flag) {
        return platform::WaitUntil([flag] { return *flag; });
    }
    // The close callback of the offline popup, for a routine that waits for it.
    static std::function<void()> Setter(const Flag& flag) {
        return [flag] { *flag = true; };
    }

    // The start-up steps.
    void LockScreen(bool isLock) const;
    // Master snapshot "Unpaused", the world's music, then snapshot "World" on the "Sfx" and the "Bgm" mixers.
    void StartWorldSound();
    void ArriveOrRefill(bool isNewWorld) const;
    void EnterWorldCondition();
    // Starts the world-enter unlock display; its handle, to wait on.
    platform::Coroutine StartUnlockDisplay();
    void AddOfflineState();
    bool IsOfflineRewardRcvable();
    bool IsTutorialPlaying();
    void Save() const;

    // A neighbour that is not there offers nothing; that is said once per entry.
    void Missing(const char* what);

private:
    void OnActivatedApp();

    WorldStartParams start_;
    platform::Coroutine offlinePop_;
    std::set<std::string> missing_;
};
