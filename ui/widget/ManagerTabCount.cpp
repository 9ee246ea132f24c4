/*
 * Writes a tab's title and its "owned / all" count for one world, such as "3 / 12". The owned part
 * comes from the player's records and is 0 while they are missing; the total comes from the tables
 * and does not need them.
 */
#include "ui/widget/ManagerTabCount.h"

#include "Tessary/Text/StringEx.h"
#include "tables/Managers.h"
#include "ui/text/UIText.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void ManagerTabCount::Write(const platform::WeakRef<UIText>& title, const platform::WeakRef<UIText>& count,
                            WorldType world) {
    UserData::UserDataCore* data = User::data();
    const auto managers = data != nullptr ? data->manInfo() : nullptr;
    const size_t owned = managers ? managers->GetManagers(world).size() : 0;
    const size_t all = Tables::Managers::GetManagers(world).size();
    if (UIText* t = title.get()) t->SetText(StringEx::ToLang("Lo_Tabs_2"));
    if (UIText* t = count.get()) t->SetFormat("{0} / {1}", owned, all);
}

}  // namespace UI
