/*
 * Shows one stat of a factory, main or sub, as an icon and a value with its unit. Refresh takes
 * the stat kind from the factory table, the icon and unit from the stat table and the value from
 * the model, so facModel and uiStatKind must be set before it is called.
 */
#include "ui/factory/UIFactoryStat.h"

#include <stdexcept>
#include <string>

#include "Tessary/Text/StringFormat.h"
#include "Tessary/Util/Util.h"
#include "tables/Factory.h"
#include "tables/Stat.h"
#include "tables/TableStatData.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "world/FactoryModel.h"

namespace UI {

void UIFactoryStat::Refresh() {
    if (facModel == nullptr) return;
    const STAT mainKind = Tables::Factory::GetFactoryMainStat(facModel->key());
    const STAT subKind = Tables::Factory::GetFactorySubStat(facModel->key());
    // The builder is a reference to a string kept elsewhere, so text left from earlier use is
    // cleared first.
    std::string& text = Tessary::Util::GetStringBuilder();
    text.clear();
    switch (uiStatKind) {
        case UIStatKind::Sub: {
            const Tessary::Table::TableStatData* row = Tables::Stat::Get(subKind);
            // A stat without a table row leaves the icon and label as they were.
            if (row == nullptr) return;
            UISprite::Set(statIcon.get(), row->GetIcon(facModel->worldType()));
            text = Tessary::StringFormat::Format("{0:0.#}{1}", facModel->GetSubStat(), row->unit());
            break;
        }
        case UIStatKind::Main: {
            const Tessary::Table::TableStatData* row = Tables::Stat::Get(mainKind);
            if (row == nullptr) return;
            UISprite::Set(statIcon.get(), row->GetIcon(facModel->worldType()));
            Tessary::BigNum value = facModel->GetMainStat();
            const std::string shown =
                mainKind == STAT::F_PachinkoAssetProfit ? value.ToString(1, true) : value.ToStringTruncate();
            text = Tessary::StringFormat::Format("{0}{1}", shown, row->unit());
            break;
        }
        default:
            throw std::out_of_range("uiStatKind: " + std::to_string(static_cast<int>(uiStatKind)));
    }
    if (UIText* label = txtStatValue.get()) label->SetText(text);
}

}  // namespace UI
