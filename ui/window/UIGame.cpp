/*
 * Ties window cleanup to scene unloads.
 */
#include "ui/window/UIGame.h"

UIGame* UIGame::In() { return dynamic_cast<UIGame*>(UICanvas::Get(canvasName)); }

void UIGame::OnSceneUnloaded(SceneType unloaded, SceneType next) {
    // Going from Game to Game closes nothing here.
    if (unloaded == SceneType::Game && next != SceneType::Game) CloseAll(true);
}
