/*
 * Registers callbacks and source objects with the framework context and with the flow and title
 * layers, which from then on ask for table data through them. The texts have two localizers, one
 * for the game and one for the framework, each registered under its own user.
 */
#include "tables/TableNeighbours.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/TessaryContext.h"
#include "flow/FlowNeighbours.h"
#include "flow/TitleNeighbours.h"
#include "tables/InApp.h"
#include "tables/RewardTableSource.h"
#include "tables/SoundTableSource.h"
#include "tables/SpineTableSource.h"
#include "tables/TessaryLocalize.h"
#include "tables/tessary/TessaryLocalize.h"

void TableNeighbours::Register() {
    // The lambda captures a copy of the shared pointer, which keeps the localizer alive after
    // Register returns, as long as the callback is held.
    auto game = std::make_shared<const Tessary::Table::TessaryLocalize>();
    Tessary::TessaryContext::RegisterUserContext(Tessary::TessaryUser::User,
                                                 [game](std::string_view key) { return game->Localize(key); });
    // Same class name but another namespace: this one answers for Core, the one above for User.
    auto framework = std::make_shared<const Tessary::TessaryLocalize>();
    Tessary::TessaryContext::RegisterUserContext(
        Tessary::TessaryUser::Core, [framework](std::string_view key) { return framework->Localize(key); });
    FlowNeighbours::soundTable(std::make_shared<SoundTableSource>());
    FlowNeighbours::rewardTable(std::make_shared<RewardTableSource>());
    FlowNeighbours::spineTable(std::make_shared<SpineTableSource>());
    // The store knows each product by its in-app row key; the rows are read when the title sets the store up.
    TitleNeighbours::inAppProductIds([] {
        std::vector<std::string> ids;
        // Only the keys are passed on, in the order in which GetStoreProducts lists the products.
        for (const auto& product : Tables::InApp::GetStoreProducts()) ids.push_back(product.key);
        return ids;
    });
}
