#pragma once

#include <set>
#include <string>
#include <vector>

#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/ShopCategory.h"

namespace platform {
class Transform;
}

namespace UI {

class UISlot;
class UISlotShopBase;

// One category panel of a shop sub-tab: the Shop rows of its world and category shown as slots from the slot pool
// under `holder`, given back to the pool on every rebuild and on exit.
class UIShopCategory : public platform::Component {
public:
    UIShopCategory() : Component(false) {}

    ShopCategory category = ShopCategory::None;
    WorldType worldType = WorldType::Main;
    platform::WeakRef<platform::Transform> holder;
    std::vector<platform::WeakRef<UISlot>> slots;

    // Stores both; the next build is the entry's, whose slots announce their adverts again.
    virtual void OnEnter(WorldType wType, ShopCategory cate);
    virtual void OnExit();
    virtual void OnRefresh() {}
    virtual void RecycleSlots();

protected:
    // A slot of the row's template (or of `templateName` when given) under `under` (the holder by default), entered
    // with the key and drawn; none for a key without a row or a template without a pooled slot.
    UISlotShopBase* GenerateShopSlot(const std::string& key, platform::Transform* under = nullptr,
                                     const std::string& subKey = {}, const std::string& templateName = {});
    // Brackets a build: a rebuild after the entry's first build holds back the advert impressions its slots
    // already sent since the entry, so that a burst of refresh messages does not count them again.
    void BeginBuild();
    void EndBuild();

private:
    void Announce(const std::string& key, const std::string& impression);

    std::set<std::string> announced;
    bool built = false;
    bool rebuilding = false;
    bool building = false;
};

}  // namespace UI
