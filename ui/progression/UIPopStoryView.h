#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopStoryModel.h"

class UIStorySpeeker;

namespace Tessary::Table {
class TableStoryData;
}
namespace platform {
class Image;
class RectTransform;
}  // namespace platform

// A staged dialogue over a background: each actor of the scene gets a speaker, the lines are played in table
// order, a tap hurries the current line on or goes to the next, and the scene ends with its last line or skip.
class UIPopStoryView : public UI::UIPopupViewT<UIPopStoryModel> {
public:
    static constexpr const char* SPEEKER_TEMPLATE = "UI/Story/UIStorySpeeker";

    void OnEnter(UIPopStoryModel* model) override;
    void OnExit() override;

    void InitSpeekers();
    void AllActorDeployment();
    void OnPlay();
    void ActorDeployment(const std::string& storyKey);
    platform::Vector3 GetActorTargetPos(const Tessary::Table::TableStoryData& row) const;
    void ChangeBackgroundImg(const Tessary::Table::TableStoryData& row);
    void _CloseSelf();
    void _DestorySpeekers();
    void OnBtn();
    void OnBtnClickSkip();

    platform::WeakRef<platform::Image> imgBg;
    std::vector<platform::WeakRef<platform::RectTransform>> inHolders;
    std::vector<platform::WeakRef<platform::RectTransform>> outHolders;
    std::string prfSpeeker = SPEEKER_TEMPLATE;
    std::map<std::string, platform::WeakRef<UIStorySpeeker>> speekers;
    platform::WeakRef<UIStorySpeeker> curSpeeker;

private:
    // The slot's index within the stage; a slot the stage lacks is logged and takes the nearest.
    size_t SlotOf(const Tessary::Table::TableStoryData& row) const;
    std::string shownBg_;
};
