/*
 * Finds the title and its view in the loaded scene, passes the loading sequence from one to the
 * other, and changes to the lobby when OnTitleLoadComplete arrives.
 */
#include "modes/TitleRunState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/GameSceneManager.h"
#include "modes/LobbyReadyState.h"
#include "modes/Title.h"
#include "platform/engine/Object.h"
#include "ui/lobby/UITitleView.h"

void TitleRunState::OnEnter() {
    BaseGameState::OnEnter();
    GameSceneManager::Instance()->OnSceneLoaded(SceneType::Title);
    Tessary::UIStateManager::Send(EventName::UI::OnSceneLoadComplete);
    title = platform::WeakRef<GM::Title>(platform::Object::FindObjectOfType<GM::Title>());
    titleView = platform::WeakRef<UITitleView>(platform::Object::FindObjectOfType<UITitleView>());
    if (!title) LogEx::E(Log::App, "The title scene has no GM.Title; loading cannot start");
    if (!titleView) LogEx::E(Log::App, "The title scene has no UITitleView; loading cannot start");
    // InitLoadProc only fills the sequence, and the view receives it to play. With either object
    // missing nothing is built, and the errors above are the only sign.
    if (title && titleView) titleView->OnEnter(title->InitLoadProc());
}

void TitleRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseGameState::OnEvent(msg);
    if (msg != nullptr && msg->Msg == EventName::Scene::OnTitleLoadComplete)
        GameSceneManager::Instance()->ChangeScene<LobbyReadyState>();
}
