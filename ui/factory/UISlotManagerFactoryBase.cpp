#include "ui/factory/UISlotManagerFactoryBase.h"

#include "ui/factory/UIManagerData.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

UIManagerData Of(const std::string& key) { return UIManagerData::New(key); }

}  // namespace

int UISlotManagerFactoryBase::Data::ManData::cuLv() const { return Of(manKey).curLv(); }
int UISlotManagerFactoryBase::Data::ManData::cardCount() const { return Of(manKey).curCount(); }
bool UISlotManagerFactoryBase::Data::ManData::hasMan() const { return Of(manKey).isHave(); }
int UISlotManagerFactoryBase::Data::ManData::grade() const { return Of(manKey).grade(); }
int UISlotManagerFactoryBase::Data::ManData::reqCard() const { return Of(manKey).reqCount(); }
bool UISlotManagerFactoryBase::Data::ManData::hasEnoughCard() const { return Of(manKey).hasEnoughCard(); }
int UISlotManagerFactoryBase::Data::ManData::reqHammer() const { return Of(manKey).reqAssetCount(); }
float UISlotManagerFactoryBase::Data::ManData::cardProgressValue() const { return Of(manKey).cardProgressValue(); }

UISlotManagerFactoryBase::Data UISlotManagerFactoryBase::Data::New(int slotIndex, const std::string& facKey) {
    Data data{slotIndex, facKey, {}};
    if (const auto placed = data.manKey()) data.manData.manKey = *placed;
    return data;
}

std::optional<std::string> UISlotManagerFactoryBase::Data::manKey() const {
    const UserData::UserDataCore* records = User::data();
    if (records == nullptr || !records->facInfo()->Get(facKey)) return std::nullopt;
    return records->facInfo()->GetManager(facKey, slotIndex);
}

void UISlotManagerFactoryBase::OnEnter(int slotIndex, const std::string& facKey, std::function<void()> refresh) {
    _data = Data::New(slotIndex, facKey);
    onRefresh = std::move(refresh);
}

void UISlotManagerFactoryBase::OnExit() { onRefresh = nullptr; }

void UISlotManagerFactoryBase::Refresh() { _data = Data::New(_data.slotIndex, _data.facKey); }

}  // namespace UI
