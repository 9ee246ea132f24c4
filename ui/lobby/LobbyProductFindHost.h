#pragma once

#include "world/IProductFindHost.h"

// The discovery's host in the lobby and event scenes: the lobby frame says whether the moment suits (no tutorial,
// no popup, the factory tab), the UI manager locks the screen, the camera manager follows the product, and the
// UI bus opens the popup.
class LobbyProductFindHost : public IProductFindHost {
public:
    bool IsTutorialPlaying() const override;
    bool IsPopupOpen() const override;
    int GetCurBottomTab() const override;
    void LockScreen(bool isLock) override;
    void ToggleProductFollowCam(bool isOn, platform::Transform* target) override;
    void FocusProductFollowCam(float value) override;
    void MoveCamera(const platform::Vector3& position) override;
    void OpenNewProduct(const std::string& productKey) override;
};
