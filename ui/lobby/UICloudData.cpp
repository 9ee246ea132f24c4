#include "ui/lobby/UICloudData.h"

#include <string>

#include <fmt/format.h>

#include "tables/Managers.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

namespace {

void Show(const platform::WeakRef<UI::UIText>& text, const std::string& value) {
    if (UI::UIText* t = text.get()) t->text(value);
}

}  // namespace

void UICloudData::OnRefresh(UserData::UserDataCore* data) {
    UI::ActiveToggler* noData = noDataToggler.get();
    if (data == nullptr) {
        if (noData != nullptr) noData->SetToggle(true);
        return;
    }
    if (noData != nullptr) noData->SetToggle(false);
    Show(txtUserLv, std::to_string(data->userInfo()->lv));
    Show(txtManagerCount, fmt::format("{0}/{1}", data->manInfo()->GetUserManagerKindCount(WorldType::Main),
                                      Tables::Managers::GetTotalManagerKindCount(WorldType::Main)));
    Show(txtGem, std::to_string(data->asset()->gem()));
    Show(txtHammer, std::to_string(data->asset()->goldHammer()));
}
