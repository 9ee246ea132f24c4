// The authored data must draw: every sprite the tables name has a manifest entry, and every entry loads with its
// placeholder look and no error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/DataFolder.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteManifest.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonManifest.h"

namespace {

// Sheet columns whose cells name sprites (by the sprite's name, the last part of its manifest path).
const std::set<std::string> SPRITE_COLUMNS = {"spriteName",     "iconName",     "bgSpriteName",      "mainSpriteName",
                                              "spriteGoldMine", "spriteGalaxy", "spriteDiamondMine", "packageSprite",
                                              "spriteTypeIcon", "bgImg"};

// Splits one line at its commas. Inside double quotes a comma is plain text and a doubled quote
// stands for one quote: a,"b,""c""", gives the cells a and b,"c" and an empty last one. Quoting
// ends with the line, so a cell cannot contain a line break.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one, or the first of the pair
            // would end the quoted part.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell.push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.push_back(cell);
            cell.clear();
        } else if (c != '\r') {
            // The carriage return of a CRLF line is dropped, as it would otherwise cling to the
            // last cell and spoil comparisons by name.
            cell.push_back(c);
        }
    }
    // No comma follows the last cell, so it is added here; an empty line thus gives one empty
    // cell.
    cells.push_back(cell);
    return cells;
}

// One sprite name together with the sheet and column it came from, so that a failure can say where
// to look.
struct Named {
    std::string sheet;
    std::string column;
    std::string value;
};

// Every non-empty sprite cell of every sheet under data/tables.
std::vector<Named> SpritesTheTablesName() {
    std::vector<Named> out;
    const auto root = platform::DataFolder::Root() / "tables";
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.path().extension() != ".csv") continue;
        std::ifstream in(file.path());
        std::string line;
        // Declared per file, so the column names of one sheet are not applied to the next.
        std::vector<std::string> names;
        while (std::getline(in, line)) {
            const auto cells = SplitCsvLine(line);
            if (cells.empty()) continue;
            if (cells[0] == "DB_FIELD_NAMES") {
                names = cells;
                continue;
            }
            // Rows ahead of the names row are skipped, since their columns are not known yet; type
            // rows and rows starting with // hold no data.
            if (names.empty() || cells[0] == "DB_FIELD_TYPES" || cells[0].rfind("//", 0) == 0) continue;
            // Cell 0 holds the row's key or marker, not a sprite. A row may be shorter or longer
            // than the names row, hence both bounds.
            for (size_t i = 1; i < cells.size() && i < names.size(); ++i) {
                if (SPRITE_COLUMNS.contains(names[i]) && !cells[i].empty()) {
                    out.push_back({file.path().filename().string(), names[i], cells[i]});
                }
            }
        }
    }
    return out;
}

class SpriteManifestDataTest : public ::testing::Test {
protected:
    // Resources are shared by the whole process, so they are emptied on both sides of a test, and
    // each test installs the manifests it needs.
    void SetUp() override { platform::Resources::ResetAll(); }
    void TearDown() override { platform::Resources::ResetAll(); }
};

TEST_F(SpriteManifestDataTest, EveryEntryLoadsWithItsLook) {
    platform::SpriteManifest::Install();
    // Capturing begins after Install() and before LoadAll(), so the lines gathered are those of
    // loading the entries.
    platform::LogCapture log;
    std::ifstream file(platform::DataFolder::Root() / "SpriteManifest.json");
    const auto manifest = nlohmann::json::parse(file);
    const auto sprites = platform::Resources::LoadAll<platform::Sprite>("");
    // The manifest is parsed separately to learn how many entries it has: a refused one is simply
    // absent from the loaded list, and the loop below could not notice it.
    EXPECT_EQ(sprites.size(), manifest.at("sprites").size());  // none refused
    for (const platform::Sprite* sprite : sprites) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->look()) << sprite->name();
        EXPECT_GT(sprite->rect().width, 0.0f) << sprite->name();
        EXPECT_GT(sprite->rect().height, 0.0f) << sprite->name();
    }
    // Any captured line fails the test, whatever its level.
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

TEST_F(SpriteManifestDataTest, EverySpriteTheTablesNameHasAnEntry) {
    platform::SpriteManifest::Install();
    std::set<std::string> names;
    for (const platform::Sprite* sprite : platform::Resources::LoadAll<platform::Sprite>(""))
        names.insert(sprite->name());
    for (const Named& named : SpritesTheTablesName()) {
        EXPECT_TRUE(names.contains(named.value)) << named.sheet << " column " << named.column << " names the sprite '"
                                                 << named.value << "', which data/SpriteManifest.json lacks";
    }
}

// Products ride the belt and scraps fly off the junk at their sprites' own world size: drawn at the default hundred
// pixels a unit, a 256-pixel product covered half the floor.
TEST_F(SpriteManifestDataTest, ProductsAndScrapsAreDrawnSmallerThanAUnitInTheWorld) {
    platform::SpriteManifest::Install();
    int checked = 0;
    for (const platform::Sprite* sprite : platform::Resources::LoadAll<platform::Sprite>("")) {
        const std::string& name = sprite->name();
        // rfind() with position 0 can match only at the start, so this tests for a prefix.
        if (name.rfind("Img_Product_", 0) != 0 && name.rfind("scrap_", 0) != 0) continue;
        ++checked;
        // A 256-pixel sprite at 256 pixels a unit comes to exactly 1 and passes; at 100 it would
        // be 2.56 and fail.
        EXPECT_LE(sprite->rect().width / sprite->pixelsPerUnit(), 1.0f) << name;
        EXPECT_LE(sprite->rect().height / sprite->pixelsPerUnit(), 1.0f) << name;
    }
    // If no sprite carried either prefix any more, the loop would check nothing and still pass.
    EXPECT_GT(checked, 0);
}

// Every entry of both manifests shows a picture, or says in "noPicture" why it stays a shape; a picture given must
// load (a broken one is logged and dropped, which would leave the entry a shape without saying so).
TEST_F(SpriteManifestDataTest, EveryEntryOfBothManifestsHasAPictureOrAReason) {
    platform::SpriteManifest::Install();
    platform::SkeletonManifest::Install();
    platform::LogCapture log;
    // Pairs a manifest file with a way to get the look of one of its paths, so one loop can apply
    // the same checks to sprites and skeletons. The lambdas capture nothing, which lets them
    // convert to a plain function pointer.
    struct Manifest {
        const char* file;
        const char* section;
        const platform::SpriteLook* (*look)(const std::string& path);
    };
    const Manifest manifests[] = {
        {"SpriteManifest.json", "sprites",
         [](const std::string& path) -> const platform::SpriteLook* {
             const platform::Sprite* sprite = platform::Resources::Load<platform::Sprite>(path);
             // The pointer leads into the loaded sprite's own look, so it remains usable after the
             // lambda returns, for as long as the sprite is loaded.
             return sprite && sprite->look() ? &*sprite->look() : nullptr;
         }},
        {"SkeletonManifest.json", "skeletons",
         [](const std::string& path) -> const platform::SpriteLook* {
             const platform::SkeletonData* data = platform::Resources::Load<platform::SkeletonData>(path);
             return data ? &data->look() : nullptr;
         }},
    };
    for (const Manifest& m : manifests) {
        std::ifstream file(platform::DataFolder::Root() / m.file);
        // Copies the section, because the parsed document is a temporary that is gone after this
        // statement. A missing section makes at() throw.
        const auto entries = nlohmann::json::parse(file).at(m.section);
        ASSERT_FALSE(entries.empty()) << m.file;
        for (const auto& [path, entry] : entries.items()) {
            // Adds the file and path to each failure below, as most of those checks do not name
            // the entry themselves.
            SCOPED_TRACE(std::string(m.file) + " " + path);
            const platform::SpriteLook* look = m.look(path);
            ASSERT_NE(look, nullptr);
            if (entry.contains("picture")) {
                // Has to stop the test on failure, because the next line dereferences the picture.
                ASSERT_TRUE(look->picture);
                EXPECT_FALSE(look->picture->emoji.empty());
                // A picture and a reason for having none exclude each other.
                EXPECT_FALSE(entry.contains("noPicture"));
            } else {
                EXPECT_FALSE(look->picture);
                const auto reason = entry.find("noPicture");
                // The reason is dereferenced next, which would be invalid for end().
                ASSERT_NE(reason, entry.end()) << "neither a picture nor a reason";
                EXPECT_TRUE(reason->is_string() && !reason->get<std::string>().empty());
            }
        }
    }
    // Trouble logged while loading either manifest's entries fails the test here, even if the
    // checks on each entry passed.
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
