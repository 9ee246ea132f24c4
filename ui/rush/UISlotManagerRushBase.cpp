#include "ui/rush/UISlotManagerRushBase.h"

#include "rules/Logic_Rush.h"
#include "ui/factory/UIManagerData.h"

namespace UI {

namespace {

UIManagerData Of(const std::string& key) { return UIManagerData::New(key); }

}  // namespace

int UISlotManagerRushBase::Data::ManData::cuLv() const { return Of(manKey).curLv(); }
int UISlotManagerRushBase::Data::ManData::cardCount() const { return Of(manKey).curCount(); }
bool UISlotManagerRushBase::Data::ManData::hasMan() const { return Of(manKey).isHave(); }
int UISlotManagerRushBase::Data::ManData::grade() const { return Of(manKey).grade(); }
int UISlotManagerRushBase::Data::ManData::reqCard() const { return Of(manKey).reqCount(); }
bool UISlotManagerRushBase::Data::ManData::hasEnoughCard() const { return Of(manKey).hasEnoughCard(); }
int UISlotManagerRushBase::Data::ManData::reqHammer() const { return Of(manKey).reqAssetCount(); }
float UISlotManagerRushBase::Data::ManData::cardProgressValue() const { return Of(manKey).cardProgressValue(); }

UISlotManagerRushBase::Data UISlotManagerRushBase::Data::New(int slotIndex, const std::string& manKey) {
    return Data{slotIndex, ManData{manKey}};
}

void UISlotManagerRushBase::OnEnter(int slotIndex, const std::string& manKey, std::function<void()> refresh) {
    _data = Data::New(slotIndex, manKey);
    onRefresh = std::move(refresh);
}

void UISlotManagerRushBase::OnExit() { onRefresh = nullptr; }

bool UISlotManagerRushBase::IsPackage() const { return Logic_Rush::GoldRush::IsPackageSlot(_data.slotIndex); }

}  // namespace UI
