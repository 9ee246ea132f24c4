#include "tables/TableNeighbours.h"

#include <memory>
#include <string_view>

#include "Tessary/TessaryContext.h"
#include "flow/FlowNeighbours.h"
#include "tables/SoundTableSource.h"
#include "tables/TessaryLocalize.h"
#include "tables/tessary/TessaryLocalize.h"

void TableNeighbours::Register() {
    auto game = std::make_shared<const Tessary::Table::TessaryLocalize>();
    Tessary::TessaryContext::RegisterUserContext(Tessary::TessaryUser::User,
                                                 [game](std::string_view key) { return game->Localize(key); });
    auto framework = std::make_shared<const Tessary::TessaryLocalize>();
    Tessary::TessaryContext::RegisterUserContext(
        Tessary::TessaryUser::Core, [framework](std::string_view key) { return framework->Localize(key); });
    FlowNeighbours::soundTable(std::make_shared<SoundTableSource>());
}
