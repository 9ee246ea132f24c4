// The keys the game's sources name have their rows: every text the game shows is written in Korean and English
// (each "Lo_" key of the sources and of the table rows), and every analytics event and parameter the game sends has
// its name. The sources are read as they stand, so a key added to the code without its row fails here; a key the
// code composes ("Lo_Manufacture_Name_" + n) must match at least one row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Tessary/table/TableAssetLoader.h"
#include "platform/engine/SystemLanguage.h"
#include "support/FreshEngineTest.h"
#include "tables/TableLocalizeData.h"
#include "tables/TessaryLocalize.h"
#include "tables/generated/TableAccess.h"
#include "tables/generated/TableLocalize.h"
#include "tables/generated/TableLogEvent.h"
#include "tables/generated/TableLogParameter.h"
#include "tables/TableLogEventData.h"
#include "tables/TableLogParameterData.h"

using platform::SystemLanguage;
using Tessary::Table::TableAccess;

namespace {

// The game's layers; tests and the engine name no game text.
const char* const GAME_SOURCE_DIRS[] = {"core",     "kinds",  "flow", "tables", "userdata", "rules", "world",
                                        "services", "events", "ui",   "modes",  "devtools", "app",   "Tessary"};

struct NamedText {
    std::string key;
    std::string where;
    bool prefix;  // the code adds to it: "Lo_Name_" + n, or a pattern with "{}"
};

// The quoted keys that begin with lead ("Lo_", "LOG_", ...) in the game's sources.
std::vector<NamedText> KeysTheSourcesName(const std::string& lead) {
    const std::regex literal("\"(" + lead + "[A-Za-z0-9_]*)(\\{\\}|\")?");
    std::vector<NamedText> out;
    const std::filesystem::path root(SCRAPLINE_SOURCE_ROOT);
    for (const char* dir : GAME_SOURCE_DIRS) {
        if (!std::filesystem::exists(root / dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string body = text.str();
            for (auto it = std::sregex_iterator(body.begin(), body.end(), literal); it != std::sregex_iterator();
                 ++it) {
                const std::string end = (*it)[2].str();
                // A quoted key that runs on into other text ("Lo_Key does not format") is a message, not a key.
                if (end.empty()) continue;
                out.push_back({(*it)[1].str(), std::filesystem::relative(entry.path(), root).string(),
                               end == "{}" || (*it)[1].str().ends_with("_")});
            }
        }
    }
    return out;
}

const Tessary::Table::TableLocalizeData* Text(const std::string& key) {
    const auto& rows = TableAccess::GetTableLocalize()->tableDatas();
    const auto it = rows.find(key);
    return it != rows.end() ? &it->second : nullptr;
}

// Each key the sources name has a row of the table (a composed one, at least one row it begins).
template <class Rows>
void ExpectRowsFor(const std::vector<NamedText>& named, const Rows& rows) {
    std::set<std::string> seen;
    for (const NamedText& n : named) {
        if (!seen.insert(n.key).second) continue;
        bool any = false;
        for (const auto& [key, row] : rows) any = any || (n.prefix ? key.starts_with(n.key) : key == n.key);
        EXPECT_TRUE(any) << "no row for " << n.key << (n.prefix ? "..." : "") << " (" << n.where << ")";
    }
}

// Names the language a text lacks, or nothing when both are written.
std::string Lacks(const Tessary::Table::TableLocalizeData& row) {
    std::string lacks;
    for (const auto language : {SystemLanguage::Korean, SystemLanguage::English}) {
        if (Tessary::Table::TessaryLocalize::Column(row, language).empty())
            lacks += std::string(lacks.empty() ? "" : " and ") + std::string(platform::SystemLanguageName(language));
    }
    return lacks;
}

class SourceKeysDataTest : public testsupport::FreshEngineTest {};

}  // namespace

TEST_F(SourceKeysDataTest, EveryTextTheSourcesNameIsWrittenInKoreanAndEnglish) {
    ASSERT_NE(TableAccess::GetTableLocalize(), nullptr);
    const auto named = KeysTheSourcesName("Lo_");
    ASSERT_GT(named.size(), 100u) << "the sources were not found under " << SCRAPLINE_SOURCE_ROOT;
    const auto& rows = TableAccess::GetTableLocalize()->tableDatas();
    std::set<std::string> reported;
    for (const NamedText& n : named) {
        if (!reported.insert(n.key).second) continue;
        if (n.prefix) {
            bool any = false;
            for (const auto& [key, row] : rows) {
                if (!key.starts_with(n.key)) continue;
                any = true;
                EXPECT_EQ(Lacks(row), "") << key << " (composed in " << n.where << ")";
            }
            EXPECT_TRUE(any) << "no text starts with " << n.key << " (" << n.where << ")";
            continue;
        }
        const auto* row = Text(n.key);
        ASSERT_NE(row, nullptr) << "no text for " << n.key << " (" << n.where << ")";
        EXPECT_EQ(Lacks(*row), "") << n.key << " (" << n.where << ")";
    }
}

TEST_F(SourceKeysDataTest, EveryTextATableRowNamesIsWrittenInKoreanAndEnglish) {
    ASSERT_NE(TableAccess::GetTableLocalize(), nullptr);
    std::size_t checked = 0;
    for (const auto& [name, get] : TableAccess::GetAllTables()) {
        if (std::string(name) == "TableLocalize") continue;
        const auto sheet = Tessary::Table::TableAssetLoader::ReadAsset(name);
        if (!sheet) continue;
        for (const auto& row : sheet->rows) {
            for (std::size_t c = 1; c < row.datas.size(); ++c) {
                std::stringstream items(row.datas[c]);
                std::string item;
                while (std::getline(items, item, ',')) {
                    if (!item.starts_with("Lo_")) continue;
                    ++checked;
                    const auto* text = Text(item);
                    if (text == nullptr) {
                        ADD_FAILURE() << name << " " << row.datas[0] << " names " << item << ", which has no text";
                    } else {
                        EXPECT_EQ(Lacks(*text), "") << name << " " << row.datas[0] << " names " << item;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 0u);
}

TEST_F(SourceKeysDataTest, EveryAnalyticsEventAndParameterTheSourcesSendHasItsName) {
    ASSERT_NE(TableAccess::GetTableLogEvent(), nullptr);
    ASSERT_NE(TableAccess::GetTableLogParameter(), nullptr);
    const auto events = KeysTheSourcesName("LOG_");
    const auto parameters = KeysTheSourcesName("LP_");
    ASSERT_FALSE(events.empty());
    ASSERT_FALSE(parameters.empty());
    ExpectRowsFor(events, TableAccess::GetTableLogEvent()->tableDatas());
    ExpectRowsFor(parameters, TableAccess::GetTableLogParameter()->tableDatas());
    for (const auto& [key, row] : TableAccess::GetTableLogEvent()->tableDatas())
        EXPECT_FALSE(row.name().empty()) << key;
    for (const auto& [key, row] : TableAccess::GetTableLogParameter()->tableDatas())
        EXPECT_FALSE(row.name().empty()) << key;
}
