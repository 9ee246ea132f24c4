/*
 * Fills one panel from a player state, or switches it to its no-data look. The toggler is set on
 * both paths, so one panel can be refreshed repeatedly with different states.
 */
#include "ui/lobby/UICloudData.h"

#include <string>

#include <fmt/format.h>

#include "tables/Managers.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/WeakWrites.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

void UICloudData::OnRefresh(UserData::UserDataCore* data) {
    UI::ActiveToggler* noData = noDataToggler.get();
    // The texts keep their earlier values here; only the toggler changes.
    if (data == nullptr) {
        if (noData != nullptr) noData->SetToggle(true);
        return;
    }
    if (noData != nullptr) noData->SetToggle(false);
    UI::WeakWrites::Write(txtUserLv, std::to_string(data->userInfo()->lv));
    // Kinds owned against kinds in the tables: 12 of 40 reads "12/40".
    UI::WeakWrites::Write(txtManagerCount,
                          fmt::format("{0}/{1}", data->manInfo()->GetUserManagerKindCount(WorldType::Main),
                                      Tables::Managers::GetTotalManagerKindCount(WorldType::Main)));
    UI::WeakWrites::Write(txtGem, std::to_string(data->asset()->gem()));
    UI::WeakWrites::Write(txtHammer, std::to_string(data->asset()->goldHammer()));
}
