#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/FreshEngineTest.h"
#include "tables/Story.h"
#include "tables/TableStoryData.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesPet.h"
#include "tables/generated/TablesSpine.h"
#include "tables/generated/TablesWorld.h"

namespace {

class TablesStoryTest : public testsupport::FreshEngineTest {};

TEST_F(TablesStoryTest, AStoryGroupIsItsLinesInTableOrder) {
    const auto& lines = Tables::Story::GetDialogKeys("Story_World_1");
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], "Story_World_1_" + std::to_string(i + 1));
    EXPECT_EQ(Tables::Story::Get("Story_World_1_1")->slotIdx, 0);
    EXPECT_TRUE(Tables::Story::GetDialogKeys("Story_None").empty());
    EXPECT_EQ(&Tables::Story::GetDialogKeys("Story_None"), &Tables::Story::GetDialogKeys("Story_None"));
}

// Who a scene is about stands in it: the narrator in every world scene, the manager in his own scene (the three
// event managers after the thirty-six of the main line), and a pet with its manager in the pet's scene.
std::vector<std::string> MustAppear(const std::string& group) {
    const auto number = [&](const std::string& prefix) { return std::stoi(group.substr(prefix.size())); };
    if (group.starts_with("Story_World_")) return {"Managers_3"};
    if (group.starts_with("Story_Managers_")) {
        const int g = number("Story_Managers_");
        const std::map<int, std::string> events{{37, "Managers_E_1"}, {38, "Managers_Gal_1"}, {39, "Managers_Dia_1"}};
        return {events.contains(g) ? events.at(g) : "Managers_" + std::to_string(g)};
    }
    if (group.starts_with("Story_Pet_")) {
        const std::string g = std::to_string(number("Story_Pet_"));
        return {"Pet_" + g, "Managers_" + g};
    }
    return {};
}

// Every line speaks its own text through the skeleton of its actor; an actor keeps one slot of the four through a
// scene and walks in with its first line; each scene has a backdrop; the scene is about who it is keyed by.
TEST_F(TablesStoryTest, EveryLineFollowsTheSceneConventions) {
    std::map<std::string, std::map<std::string, int>> slots;  // group -> actor -> slot
    std::map<std::string, std::set<std::string>> actors;
    for (const auto& [key, row] : Tables::Story::datas()) {
        SCOPED_TRACE(key);
        const std::string& group = row.storyGroupKey();
        EXPECT_EQ(row.dialogueKey(), "Lo_" + key);
        EXPECT_FALSE(row.bgImg().empty());
        EXPECT_GE(row.slotNo(), 1);
        EXPECT_LE(row.slotNo(), 4);
        const auto [at, first] = slots[group].emplace(row.actor(), row.slotNo());
        EXPECT_EQ(at->second, row.slotNo()) << row.actor() << " changes its slot";
        if (first) {
            EXPECT_EQ(row.inOutType(), InOutType::In) << row.actor() << " speaks first without walking in";
        }
        actors[group].insert(row.actor());
        // A manager or pet of the sheets speaks through its own skeleton; a pet the stories number but the Pet
        // table does not have wears a shipped pet's. Either way the skeleton row is there.
        const bool known =
            Tables::Managers::datas().ContainsKey(row.actor()) || Tables::Pet::datas().ContainsKey(row.actor());
        if (known) {
            EXPECT_EQ(row.spineKey(), "Spine_" + row.actor());
        }
        EXPECT_TRUE(Tables::Spine::datas().ContainsKey(row.spineKey())) << row.spineKey();
    }
    for (const auto& [group, in] : actors) {
        std::set<int> taken;
        for (const auto& [actor, slot] : slots[group])
            EXPECT_TRUE(taken.insert(slot).second) << actor << " shares a slot in " << group;
        for (const auto& actor : MustAppear(group))
            EXPECT_TRUE(in.contains(actor)) << actor << " is missing from " << group;
    }
}

// Every world scene is played by some world, so none is written for nothing.
TEST_F(TablesStoryTest, EveryWorldSceneIsPlayedByAWorld) {
    std::set<std::string> played;
    for (const auto& [key, world] : Tables::World::datas()) played.insert(world.stroyGroup());
    std::set<std::string> groups;
    for (const auto& [key, row] : Tables::Story::datas()) {
        if (row.storyGroupKey().starts_with("Story_World_")) groups.insert(row.storyGroupKey());
    }
    ASSERT_FALSE(groups.empty());
    for (const auto& group : groups) EXPECT_TRUE(played.contains(group)) << group;
}

}  // namespace
