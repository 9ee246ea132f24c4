#pragma once

namespace platform {
class Transform;
}
class UIMainQuest;
class UISubQuestHandler;

// The quest panel of the factory tabs: the main quest bar, the sub-quest row and its pooled slot.
namespace QuestPanelTemplates {

// The pooled slot "UISubQuest" of "Pool_UI".
void Register();
// The bar at the top of the holder.
UIMainQuest* BuildMainQuest(platform::Transform* holder);
// The row of slots below the bar (at the holder's top when there is no bar).
UISubQuestHandler* BuildSubQuests(platform::Transform* holder, bool belowBar);

}  // namespace QuestPanelTemplates
