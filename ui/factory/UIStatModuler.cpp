/*
 * Shows a manager's two stats for a given factory, whether the manager runs it automatically, and
 * the level needed for that. OnRefresh does the whole panel; AutoTogglerRefresh redraws only the
 * automatic part, and both rest on the static rule in IsOnAuto.
 */
#include "ui/factory/UIStatModuler.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "rules/Logic_Factory.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/Managers.h"
#include "tables/TableFactoryData.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UIManagerStat.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UIStatModuler::OnRefresh(const std::string& manKey, const std::string& facKey) {
    if (UIManagerStat* stat = mainStat.get()) stat->OnRefresh(manKey, false);
    if (UIManagerStat* stat = subStat.get()) stat->OnRefresh(manKey, false);
    AutoTogglerRefresh(manKey, facKey);
    if (UIText* guide = txtReqLvUpGuide.get()) {
        // Fetched outside the try block, because the handler shows this same text unformatted when
        // its placeholders are broken, instead of letting the exception leave the refresh.
        const std::string format = StringEx::ToLang("Lo_UI_NeedMagerLV");
        try {
            guide->SetText(Tessary::StringFormat::Format(format, Logic_Factory::GetRequireAutoLv(facKey)));
        } catch (const Tessary::FormatError&) {
            LogEx::W(Log::UI, "Lo_UI_NeedMagerLV does not format");
            guide->SetText(format);
        }
    }
}

void UIStatModuler::AutoTogglerRefresh(const std::string& manKey, const std::string& facKey) {
    const bool on = IsOnAuto(manKey, facKey);
    if (ActiveToggler* toggler = autoToggler.get()) toggler->SetToggle(on);
    if (UIText* text = autoText.get())
        text->SetText(StringEx::ToLang(on ? "Lo_UI_application" : "Lo_UI_Noapplication"));
}

bool UIStatModuler::IsOnAuto(const std::string& manKey, const std::string& facKey) {
    const UserData::UserDataCore* data = User::data();
    const auto* fac = Tables::Factory::Get(facKey);
    const auto* man = Tables::Managers::Get(manKey);
    // Must come before the lines below, which use all three pointers. A manager the user does not
    // own never counts.
    if (data == nullptr || fac == nullptr || man == nullptr || !data->manInfo()->HasCard(manKey)) return false;
    // The required level follows the factory's evolution, not its level directly. If the current
    // evolution asks for 20, a manager at 20 qualifies and one at 19 does not, and the types must
    // still match.
    const int evLv = Tables::FactoryEvolution::GetEvolutionLv(facKey, data->facInfo()->GetLv(facKey));
    return data->manInfo()->GetLv(manKey) >= fac->GetReqAutoLv(evLv) && man->factoryType() == fac->factoryType();
}

}  // namespace UI
