#include "modes/EventWorldState.h"

#include "Tessary/Event/EventName.h"
#include "rules/PlayNeighbours.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "rules/IBackgroundController.h"

// The event world's start-up: no popups of arriving, no catch-up of passed worlds, no short pauses; the world runs
// before the offline popup, which a newly reached event world gets too; the tutorial is not awaited; the music
// starts after the arrival.
EventWorldState::EventWorldState()
    : WorldStateBase(WorldStartParams{.arrivalPopups = false,
                                      .soundBeforeArrival = false,
                                      .shortPauses = false,
                                      .offlineOnlyForKnownWorld = false,
                                      .runAfterOffline = false,
                                      .awaitTutorials = false}) {}
EventWorldState::~EventWorldState() = default;

void EventWorldState::SetParams(Tessary::IEventParamPtr stateParams) {
    WorldStateBase::SetParams(stateParams);
    backCon = PlayNeighbours::MakeBackgroundController();
    if (!backCon) Missing("background controller");
}

void EventWorldState::OnEnterController() {
    if (backCon) backCon->OnEnter(Model()->worldType());
}

void EventWorldState::OnExitController() {
    if (backCon) backCon->OnExit();
}

bool EventWorldState::HandleEvent(Tessary::EventMessage* msg) {
    if (WorldStateBase::HandleEvent(msg)) return true;
    const std::string& name = msg->Msg;
    if (name != EventName::Sound::OnCloseStory && name != EventName::Sound::OnClosePachinko) return false;
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return true;
    if (RuntimeDataManager::In()->IsPlayingPachinko()) {
        sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_PACHINKO);
        sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_PACHINKO);
        sound->PlayBgm("Sound_BGM_Pachinko");
    } else {
        sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_WORLD);
        sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_WORLD);
        PlayWorldBgm(*sound);
    }
    return true;
}

void EventWorldState::PlayWorldBgm(SoundManager& sound) { sound.PlayBgm(Model()->worldType()); }
