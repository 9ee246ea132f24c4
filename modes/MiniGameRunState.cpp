/*
 * Drives one play of the mini-game by messages. OnEnter builds the dismantle object and keeps a
 * weak reference to it; after that OnEvent unpacks the mini-game's messages and passes them on to
 * that object. A destroyed junk also goes through TakeGoldNut, which books the nuts and then
 * either asks for the next junk or announces that the world's amount is reached. SetParams has to
 * run before OnEnter, because the world key it stores is handed out there and read again in
 * TakeGoldNut.
 */
#include "modes/MiniGameRunState.h"

#include <algorithm>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/GameSceneManager.h"
#include "modes/MiniGameHolder.h"
#include "rules/PlayNeighbours.h"
#include "flow/PoolManager.h"
#include "flow/ResourceManager.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "platform/engine/Vector3.h"
#include "tables/Define.h"
#include "tables/World.h"
#include "ui/events/IMiniDismantle.h"
#include "ui/hud/IHudRegistry.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "rules/ICameraManager.h"
#include "rules/IUnitRegistry.h"

void MiniGameRunState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameState::SetParams(stateParams);
    // The cast fills a local first, so parameters that hold no text leave the key as it was.
    std::string key;
    if (Tessary::TryCast(StateParams, key)) _worldKey = key;
}

void MiniGameRunState::OnEnter() {
    BaseGameState::OnEnter();
    GameSceneManager::Instance()->OnSceneLoaded(SceneType::MiniGame);
    Tessary::UIStateManager::Send(EventName::UI::OnSceneLoadComplete);
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnEnter();
    // The dismantle object is made and entered before the runtime data and the user enter the
    // mini-game, so its OnEnter runs ahead of both.
    GenerateBackground();
    RuntimeDataManager::In()->OnEnterMiniGame();
    User::OnEnterMiniGame(_worldKey);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm("Sound_BGM_MiniGame");
    if (ICameraManager* camera = PlayNeighbours::cameraManager()) camera->MoveToTarget(platform::Vector3());
    Tessary::UIStateManager::Send(EventName::LockBackKey, true);
}

void MiniGameRunState::GenerateBackground() {
    MiniGameHolder* holder = MiniGameHolder::In();
    // A missing template is logged by the resource manager; the run then makes no junk and calls nothing on it.
    IMiniDismantle* junk = ResourceManager::In()->GetInstance<IMiniDismantle>(
        MINIDISMANTLE_NAME, MINIDISMANTLE_PATH, holder != nullptr ? holder->factoryHolder.get() : nullptr);
    // Assigned even when nothing was made, so a null result also drops the object of an earlier
    // run.
    miniDismantle = platform::WeakRef<IMiniDismantle>(junk);
    if (junk != nullptr) junk->OnEnter(_worldKey);
}

void MiniGameRunState::OnExit() {
    Tessary::UIStateManager::Send(EventName::LockBackKey, false);
    // The units leave before the pools, and the base leaves last, mirroring OnEnter, where it
    // comes first.
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) units->OnExit();
    PoolManager::OnExit();
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnExit();
    BaseGameState::OnExit();
}

void MiniGameRunState::OnUpdate() {
    BaseGameState::OnUpdate();
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) units->Process();
}

void MiniGameRunState::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr) {
        IMiniDismantle* junk = miniDismantle.get();
        const std::string& name = msg->Msg;
        if (name == EventName::MiniGame::OnRefreshJunkHpBar) {
            Tessary::BigNum current;
            Tessary::BigNum max;
            if (junk != nullptr && Tessary::TryCast(msg->InParams, current, max)) junk->RefreshJunkHpBar(current, max);
        } else if (name == EventName::MiniGame::GenerateScraps) {
            std::vector<std::string> scraps;
            if (junk != nullptr && Tessary::TryCast(msg->InParams, scraps)) junk->SpawnScrap(scraps);
        } else if (name == EventName::MiniGame::OnDestoryJunk) {
            std::vector<std::string> scraps;
            if (Tessary::TryCast(msg->InParams, scraps)) {
                // The nuts are booked even when the object is gone; only the calls on it are
                // skipped. TakeGoldNut comes last because it may spawn the next junk, so the old
                // one's scraps and nuts are sent out first.
                const int nuts = Tables::Define::GetMiniGameGoldNutPerJunk();
                if (junk != nullptr) {
                    junk->OnDestroyJunk(scraps);
                    junk->GenerateGoldenNut(nuts);
                }
                TakeGoldNut(nuts);
            }
        } else if (name == EventName::MiniGame::TimeOut) {
            if (junk != nullptr) junk->TimeOut();
        }
    }
    BaseGameState::OnEvent(msg);
}

void MiniGameRunState::TakeGoldNut(int count) {
    RuntimeDataManager* runtime = RuntimeDataManager::In();
    // Raised first, since the comparison with the cap below reads the new total.
    runtime->miniGameGoldNut += count;
    User::AddAsset(AssetKind::GoldNut, count, Contents::MiniGame);
    // The last junk may bring more than is still missing; the missing count stops at 0.
    int missing = count;
    if (UserData::UserDataCore* core = User::data(); core != nullptr && core->asset()) {
        // With 5 new nuts and 3 missing, min(5, 3) = 3 is subtracted while all 5 are added as
        // GoldNut. A stored amount of 0 or less gives 0, and the subtraction is skipped.
        missing = std::min(count, std::max(0, core->asset()->Get(AssetKind::MissingGoldNut)));
    }
    if (missing > 0) User::SubAsset(AssetKind::MissingGoldNut, missing, Contents::MiniGame);

    const Tessary::Table::TableWorldData* row = Tables::World::Get(_worldKey);
    // With a cap of 10 and 4 nuts per junk, a total counted from 0 goes 4, 8, 12: the first two
    // spawn another junk, the third sends OnGetMaxCount. A key without a row gives a cap of 0, so
    // no further junk is asked for.
    const int cap = row != nullptr ? row->rewardAmountMiniGame() : 0;
    if (runtime->miniGameGoldNut < cap) {
        if (IMiniDismantle* junk = miniDismantle.get()) junk->SpawnJunk();
    } else {
        Tessary::UIStateManager::Send(EventName::MiniGame::OnGetMaxCount);
    }
}
