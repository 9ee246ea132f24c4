#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "rules/ITutorialModule.h"

class FocusObject;
class UITutorialView;

namespace platform {
class Camera;
class GameObject;
class Transform;
}  // namespace platform

namespace Tessary::Table {
class TableTutorialData;
}

// A presentation module of the tutorial overlay: shown by OnEnter with the page's Tutorial row, hidden by OnExit.
class UITutorialModule : public platform::Component {
public:
    virtual void OnEnter(const std::string& key);
    // The page machine passes nothing; the base shows nothing more.
    virtual void Play() {}
    virtual void OnExit();

    const Tessary::Table::TableTutorialData* tblData() const;

    // The world-to-UI mapping: the main camera's viewport point as the UI camera's world point.
    static platform::Vector3 TransformCameraWorldPoint(const platform::Camera& mainCam, const platform::Camera& uiCam,
                                                       const platform::Vector3& position);
    // `target`'s position in `root`'s local space.
    static platform::Vector3 GetLocalPosFromUIObject(const platform::Transform& target, const platform::Transform& root);

    // The slot the tutorial view holds for this module; the module read as gone once it is destroyed.
    static std::shared_ptr<ITutorialModule> Link(UITutorialModule* module);

    std::string tutoKey;

protected:
    // Where a target plus its offset stands on this module's canvas. World targets (and UI targets on a canvas in
    // the world, such as the HUD's) go through their camera; UI targets on a screen canvas stand where they are.
    // Another locate type is out of range.
    platform::Vector3 OverlayPoint(const FocusObject& target, const platform::Vector3& offset) const;
    // The row's target: the first marker of its type, or the one whose target is the row's focusTarget.
    FocusObject* FindTarget(bool logMissing) const;

    // The overlay stands over the popups, so that a page can point into one; a popup opened after the page played
    // covers what the page shows. Play counts the popups open then; the late pass shows `part` only while no more
    // stand, and OnExit shows it again for the next page.
    void CountPopupsAtPlay();
    void StayUnderNewPopups(platform::GameObject* part) const;
    static void Uncover(platform::GameObject* part);

private:
    int popupsAtPlay_ = 0;
};
