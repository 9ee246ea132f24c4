// The shipped sheets hold every row the game's content is made of: each table's keys, counted and spelled by
// their families, in sheet order where the order carries meaning (levels, worlds, quests).
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Tessary/table/TableAssetLoader.h"

namespace {

using Keys = std::vector<std::string>;

// prefix + n + suffix for n in from..to.
Keys Range(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    // Both bounds are included, and numbers are written without padding: Range("Pachinko_Roll_",
    // 1, 2, "_Galaxy") gives Pachinko_Roll_1_Galaxy and Pachinko_Roll_2_Galaxy. When from is
    // greater than to the list is empty. The length is to - from + 1, which is what the row counts
    // below are added up from.
    Keys out;
    for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n) + suffix);
    return out;
}

// The parts are appended in the order written, and that order is later compared with the sheet.
// The braces copy their elements, so the pattern out = Join({out, ...}) reads a copy of out and
// may assign over it.
Keys Join(std::initializer_list<Keys> parts) {
    Keys out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Indexed by chapter number minus one. The five entries add up to 49 main worlds, and with the
// three event worlds that makes the 52 rows expected of the World sheet and the 52 worlds expected
// among the factories.
const std::vector<int> WORLDS_PER_CHAPTER{7, 9, 9, 13, 11};

// Chapter by chapter, from World_1_1 to World_1_7, then World_2_1 and so on to World_5_11. The
// bound 5 has to match the length of WORLDS_PER_CHAPTER, so a new chapter means changing both. The
// Factory test uses the same list.
Keys MainWorlds() {
    Keys out;
    for (int c = 1; c <= 5; ++c) {
        const Keys chapter = Range("World_" + std::to_string(c) + "_", 1, WORLDS_PER_CHAPTER[c - 1]);
        out.insert(out.end(), chapter.begin(), chapter.end());
    }
    return out;
}

// Adds up to the 71 rows expected of the Scrap table: 12 common, 8 families of 3, the single
// car_common, 5 families of 5 and 3 star families of 3. The list is compared in order, so the
// families stay as the sheet has them, even where "gray" stands between car colours.
Keys Scraps() {
    Keys out = Range("Scrap_common_", 1, 12);
    for (const char* family :
         {"car_blue", "car_blueGreen", "gray", "car_green", "car_orangeA", "car_orangeB", "car_red", "car_yellow"}) {
        const Keys f = Range(std::string("Scrap_") + family + "_", 1, 3);
        out.insert(out.end(), f.begin(), f.end());
    }
    out.push_back("Scrap_car_common_1");
    for (const char* family : {"gold_black", "gold_brown", "gold_gray", "dia_gray", "Gold"}) {
        const Keys f = Range(std::string("Scrap_") + family + "_", 1, 5);
        out.insert(out.end(), f.begin(), f.end());
    }
    for (const char* family : {"star_blue", "star_green", "star_red"}) {
        const Keys f = Range(std::string("Scrap_") + family + "_", 1, 3);
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

// Eight lines of 8 grades, then Galaxy with 7 and Diamond with 6, make the 77 rows expected.
// Adding a grade to a line means raising its number here and the count in the table of families.
Keys Products() {
    Keys out;
    for (const auto& [line, grades] : std::vector<std::pair<std::string, int>>{{"Fan", 8},
                                                                               {"Health", 8},
                                                                               {"Appliances", 8},
                                                                               {"Apple", 8},
                                                                               {"Cola", 8},
                                                                               {"Gun", 8},
                                                                               {"Robot", 8},
                                                                               {"Gold", 8},
                                                                               {"Galaxy", 7},
                                                                               {"Diamond", 6}}) {
        const Keys l = Range("Product_" + line + "_", 1, grades);
        out.insert(out.end(), l.begin(), l.end());
    }
    return out;
}

// The world goes behind the number, as in Pachinko_Common_4_Galaxy, which is why Range takes a
// suffix. Each world gives its 18 rolls and then its 4 commons, 22 keys, so three worlds give 66.
Keys Pachinkos() {
    Keys out;
    for (const char* world : {"GoldMine", "Galaxy", "DiamondMine"}) {
        const Keys roll = Range("Pachinko_Roll_", 1, 18, std::string("_") + world);
        const Keys common = Range("Pachinko_Common_", 1, 4, std::string("_") + world);
        out.insert(out.end(), roll.begin(), roll.end());
        out.insert(out.end(), common.begin(), common.end());
    }
    return out;
}

// The shop: each world's gem packs, manager boxes and currency packs, then the one-off products in their order.
Keys ShopProducts() {
    // The pairs serve two purposes: their order is the order of the worlds within each section of
    // the shop, and their second half names the three currency packs a world sells, in order.
    const std::vector<std::pair<std::string, Keys>> worlds{{"Main", {"Money", "GoldHammer", "LabPoint"}},
                                                           {"Event", {"PickAxe", "Ball", "Gold"}},
                                                           {"Galaxy", {"Cube", "Ball", "Star"}},
                                                           {"DiamondMine", {"PickAxe", "Ball", "Gold"}}};
    Keys out;
    // The worlds are walked three times, once for each section, because the sheet lists the gem
    // packs of the four worlds before the first manager box. Folding the loops into one would give
    // the same keys in another order, and the comparison would fail.
    for (const auto& [world, packs] : worlds) out = Join({out, Range("Shop_" + world + "_Gem_", 1, 6)});
    for (const auto& [world, packs] : worlds) {
        const std::string p = "Shop_" + world + "_Gacha_";
        out = Join({out, Range(p, 1, 5), Range(p + "Ticket_", 1, 2), Range(p + "Ads_", 1, 2)});
        // The tutorial box follows straight after Main's own nine boxes, ahead of
        // Shop_Event_Gacha_1, so it has to be added inside the loop. It brings this section to 4 *
        // 9 + 1 = 37 keys.
        if (world == "Main") out.push_back("Shop_Main_Gacha_Tutorial_Free");
    }
    // Three packs of three sizes for each of four worlds, 36 keys, from Shop_Main_Money_1 to
    // Shop_DiamondMine_Gold_3.
    for (const auto& [world, packs] : worlds) {
        for (const auto& pack : packs) out = Join({out, Range("Shop_" + world + "_" + pack + "_", 1, 3)});
    }
    const std::string m = "Shop_Main_Package_";
    // These one-off products follow no numbering, so their order can't be derived and is written
    // out. The sections add up as 24 gem packs, 37 boxes, 36 currency packs, 27 keys here, 15
    // packages of the event worlds and 5 passes: 144 rows.
    out = Join({out,
                {m + "LevelPass", m + "GoldRushPass"},
                Range(m + "Special_", 1, 5),
                {m + "ADFree",
                 m + "AdRemove",
                 m + "OfflineExpandTime",
                 m + "Experiment",
                 m + "Lab",
                 m + "RushManager",
                 m + "FactoryX2",
                 m + "FactoryX3",
                 m + "Dis_OfflineExpandTime",
                 m + "Dis_Experiment",
                 m + "Dis_Lab",
                 m + "Dis_RushManager",
                 m + "Dis_FactoryX2",
                 m + "Dis_FactoryX3",
                 "Shop_Main_ADS_MissingGoldNut_1",
                 "Shop_Main_ADS_DailyManagerReset",
                 "Shop_Event_ADS_DailyManagerReset",
                 "Shop_Event_ADS_DailyManagerReset_Galaxy",
                 "Shop_Event_ADS_DailyManagerReset_Diamond",
                 "Shop_Main_Rush_RushCard"}});
    for (const char* world : {"Event", "Galaxy", "DiamondMine"}) {
        const std::string p = std::string("Shop_") + world + "_Package_";
        out = Join({out, {p + "Free", p + "ADFree"}, Range(p + "Pachinko_Manager_", 1, 3)});
    }
    return Join(
        {out,
         {"Shop_Event_Pass_GoldMine_Premium", "Shop_Event_Pass_GoldMine_PremiumPlus",
          "Shop_Event_Pass_GoldMine_PremiumPlusDiscount", "Shop_Event_Pass_Galaxy", "Shop_Event_Pass_Diamond"}});
}

// The rewards: the fixed keys the code names, the boxes of each world, the manager cards and the pets.
Keys Rewards() {
    // The Reward table is the one compared as a set, so the order in this function is free, but
    // the number of keys is still checked: 11 here, 16 assets, 12 perks, 1 pet key, 4 * 7 boxes,
    // 15 pets and 147 managers make 230.
    Keys out{"Reward_Bigset_Money",      "Reward_Bigset_Gold",        "Reward_Bigset_Star",
             "Reward_Bigset_Diamond",    "Reward_Bigset_SecondMoney", "Reward_Bigset_SecondGold",
             "Reward_Bigset_SecondStar", "Reward_Bigset_SecondDia",   "Reward_Asset_SecondPickAxe",
             "Reward_Asset_SecondCube",  "Reward_Asset_SecondDrill"};
    for (const char* asset : {"GoldHammer", "PickAxe", "Gem", "GoldNut", "LabPoint", "PachinkoBall", "GachaTicket",
                              "PremiumGachaTicket", "SpecialGachaTicket", "EventGachaTicket", "EventPremiumGachaTicket",
                              "EventSpecialGachaTicket", "RushCard", "PetCoin", "Drill", "Cube"})
        out.push_back(std::string("Reward_Asset_") + asset);
    for (const char* perk : {"EventPassReward", "EventQuestBallBonus", "MainOfflieTimeSecond", "EventOfflieTimeSecond",
                             "NoADS", "LabPointMax", "LabPointProduce", "LabExpend", "LabAutoAssign", "RushManagerSlot",
                             "FactoryEffectX2", "FactoryEffectX3"})
        out.push_back(std::string("Reward_ETC_") + perk);
    out.push_back("Reward_Pet_DinamicPet");
    // Seven boxes for each world: Range gives the numbers 1 to 5, and the two advertisement boxes
    // have no underscore before their number, so they are spelled out.
    for (const char* world : {"Main", "GoldMine", "Galaxy", "DiamondMine"}) {
        const std::string p = std::string("Reward_") + world + "_Gacha_";
        out = Join({out, Range(p, 1, 5), {p + "ADS1", p + "ADS_Epic1"}});
    }
    // A pet's card reward exists for each pet of the Pet table, whose numbers have gaps: a reward of a pet without
    // its row could not be granted.
    for (int n : {1, 2, 3, 7, 10, 13, 15, 18, 21, 22, 24, 25, 29, 32, 35})
        out.push_back("Reward_Pet_" + std::to_string(n));
    return Join({out, Range("Reward_Managers_", 1, 36), Range("Reward_E_Managers_", 1, 39),
                 Range("Reward_Galaxy_Managers_", 1, 37), Range("Reward_DiamondMine_Managers_", 1, 35)});
}

Keys Researches() {
    // Families come back in pieces because the sheet adds later steps further down: Dismantle 1 to
    // 4 opens the list, 5 to 7 follow the first Utility steps, and 8 stands alone. Merging them
    // into one Range of 1 to 8 would keep the 28 keys but break the order that is compared.
    return Join({Range("Research_Dismantle_", 1, 4),
                 Range("Research_Manufacture_", 1, 3),
                 Range("Research_Sale_", 1, 3),
                 Range("Research_Utility_", 1, 4),
                 Range("Research_Dismantle_", 5, 7),
                 Range("Research_Utility_", 5, 8),
                 {"Research_Dismantle_8"},
                 Range("Research_Manufacture_", 4, 6),
                 Range("Research_Sale_", 4, 6)});
}

Keys Gachas() {
    // World is the outer loop and kind the inner one, so the seven boxes of Main come before the
    // first of GoldMine; 4 * 7 gives the 28 rows.
    Keys out;
    for (const char* world : {"Main", "GoldMine", "Galaxy", "DiamondMine"}) {
        for (const char* kind : {"Normal", "Premium", "Dismantle", "Manufacture", "Sale", "ADS1", "ADS_Epic1"})
            out.push_back(std::string("Gacha_") + world + "_Manager_" + kind);
    }
    return out;
}

Keys DailyShops() {
    // Two spellings meet here: Main's keys repeat the world at the end, the others start with
    // DailyShop_Event and end in the world's name. DiamondMine comes before Galaxy, unlike in the
    // other lists, and the comparison depends on it. In total 3 + 3 * 3 = 12 rows.
    Keys out{"DailyShop_Main_Legend_Main", "DailyShop_Main_Epic_Main", "DailyShop_Main_Rare_Main"};
    for (const char* world : {"GoldMine", "DiamondMine", "Galaxy"}) {
        for (const char* grade : {"Legend", "Epic", "Rare"})
            out.push_back(std::string("DailyShop_Event_") + grade + "_" + world);
    }
    return out;
}

Keys Currencies() {
    // Thirty names in sheet order. They are compared letter by letter, so short or uneven forms
    // such as GoldmineScrap, DiamineScrap and PackerDia have to stay as the sheet spells them.
    Keys out;
    for (const char* type : {"Free",
                             "Ads",
                             "Cash",
                             "Gem",
                             "GoldNut",
                             "PetCoin",
                             "LabPoint",
                             "PachinkoBall",
                             "GachaTicket",
                             "PremiumGachaTicket",
                             "SpecialGachaTicket",
                             "EventGachaTicket",
                             "EventPremiumGachaTicket",
                             "EventSpecialGachaTicket",
                             "Scrap",
                             "GoldmineScrap",
                             "StarScrap",
                             "DiamineScrap",
                             "GoldHammer",
                             "PickAxe",
                             "Cube",
                             "Drill",
                             "Money",
                             "PackerMoney",
                             "Gold",
                             "PackerGold",
                             "Diamond",
                             "PackerDia",
                             "Star",
                             "PackerStar"})
        out.push_back(std::string("Currency_") + type);
    return out;
}

Keys InApps() {
    // The gem products start at 2, so this range holds five keys, not six.
    Keys out = Range("inapp_con_gem_", 2, 6);
    out = Join({out,
                Range("inapp_con_pass_e_goldmine_", 1, 3),
                {"inapp_con_pass_e_galaxy", "inapp_con_pass_e_diamondmine", "inapp_noncon_pass_userlevel",
                 "inapp_noncon_pass_goldrush"},
                Range("inapp_noncon_pack_chapter_", 1, 5)});
    const Keys packs{"offline", "experiment", "lab", "rushmanager", "factoryx2", "factoryx3"};
    out.push_back("inapp_noncon_pack_adremove");
    // The six packs at full price come first and their six discounted forms after them, hence two
    // loops over the same list. With 5 gem keys, 12 passes and chapter packs, adremove and 3
    // manager packs the sum is 33.
    for (const auto& p : packs) out.push_back("inapp_noncon_pack_" + p);
    for (const auto& p : packs) out.push_back("inapp_noncon_pack_" + p + "_discount");
    return Join({out, Range("inapp_con_pack_e_manager_", 1, 3)});
}

Keys LogEvents() {
    // Sums to 66: 11 for the inflow, 3 for the review, 6 play ends, 2 big sets, 2 * 12 assets, 11
    // single events, 3 stage clears, 4 factory levels and 2 ad views. The words must match the
    // sheet's keys exactly, "TEMRS" included.
    Keys out;
    for (const char* e : {"TEMRS_SHOW", "TEMRS_CONFIRM", "PRE_ATT_SHOW", "PRE_ATT_CONFIRM", "ATT_SHOW", "ATT_CONFIRM",
                          "ATT_DENY", "LOADING_START", "LOADING_END", "TUTORIAL_START", "TUTORIAL_END"})
        out.push_back(std::string("LOG_USERINFLOW_") + e);
    for (const char* e : {"SHOW", "CONFIRM", "DENY"}) out.push_back(std::string("LOG_ACHIEVEMENT_REVIEW_") + e);
    for (const char* e : {"MINIGAME", "WORLDSTORY", "QUEST", "RESEARCH", "GOLDRUSH", "EVENT"})
        out.push_back(std::string("LOG_PLAYEND_") + e + "_END");
    out = Join({out, {"LOG_MONEY_GET_BIGSET_MONEY", "LOG_MONEY_GET_BIGSET_GOLD"}});
    // The asset kinds run inside GET and then again inside USE, so the twelve LOG_MONEY_GET_ASSET
    // keys stand together ahead of the twelve for USE.
    for (const char* use : {"GET", "USE"}) {
        for (const char* kind :
             {"GEM", "LABPOINT", "GOLDHAMMER", "GOLDNUT", "GACHATICKET", "PREMIUMGACHATICKET", "SPECIALGACHATICKET",
              "EVENTGACHATICKET", "EVENTPREMIUMGACHATICKET", "EVENTSPECIALGACHATICKET", "PICKAXE", "PACHINKOBALL"})
            out.push_back(std::string("LOG_MONEY_") + use + "_ASSET_" + kind);
    }
    return Join(
        {out,
         {"LOG_RESOURCE_GET_MANAGER", "LOG_RESOURCE_LEVELUP_MANAGER", "LOG_RESOURCE_GET_PET",
          "LOG_RESOURCE_LEVELUP_PET", "LOG_ADVERTISEMENT_IMPRESSION", "LOG_ADVERTISEMENT_TRY", "LOG_ADVERTISEMENT_FAIL",
          "LOG_ADVERTISEMENT_WATCH", "LOG_IAP_TRY", "LOG_IAP_SUCCESS", "LOG_IAP_FAIL"},
         Range("LOG_ET_STAGECLEAR_", 1, 3),
         Range("LOG_ET_FACTORYLV_", 2, 5),
         {"LOG_ET_ADSVIEW_1", "LOG_ET_ADSVIEW_10"}});
}

Keys LogParameters() {
    // 45 names, compared in order after the LP_ prefix is added. A parameter put in the sheet
    // between two others has to be put in the same place here.
    Keys out;
    for (const char* p : {"INFLOW_CAT",      "PLAYEND_CAT",   "RESOURCE_CAT",    "ADS_CAT",         "IAP_CAT",
                          "INFLOW_VALUE",    "MONEY_TYPE",    "RESOURCE_TYPE",   "RESOURCE_ID",     "ADS_TYPE",
                          "IAP_SKU",         "INFLOW_DTL",    "MONEY_CHANGE",    "RESOURCE_NM",     "ADS_DTL",
                          "GOLDNUT_BALANCE", "MONEY_BALANCE", "RESOURCE_GRADE",  "ADS_NETWORK",     "GET_GOLDNUT",
                          "AD_IMPRESSION",   "RSN",           "RESOURCE_LV",     "AD_WATCH",        "HAS_FUNCTION",
                          "MONEY_ID",        "PRODUCT_TYPE",  "PRODUCT_NM",      "ACHIVE_CAT",      "ACHIVE_VALUE",
                          "ACHIVE_DTL",      "PLAYEND_DTL",   "PLAYEND_VALUE",   "MONEY_CAT",       "ADS_REVENUE",
                          "RESEARCH_LV",     "MANAGER_COUNT", "MANAGER_TOTALLV", "LEVEL_CURRENT",   "TRY_COUNT",
                          "HAS_PASS",        "HAS_NOADS",     "PLAYEND_RANK",    "PLAYEND_QUESTNO", "PLAY_CAT"})
        out.push_back(std::string("LP_") + p);
    return out;
}

Keys PetKeys() {
    // The same fifteen numbers stand in Rewards for the pets' card rewards, so a new pet has to be
    // added to both lists. The skeleton test also walks these keys.
    Keys out;
    for (int n : {1, 2, 3, 7, 10, 13, 15, 18, 21, 22, 24, 25, 29, 32, 35}) out.push_back("Pet_" + std::to_string(n));
    return out;
}

// The tutorials in sheet order, each with its pages numbered from 1; the sheet order of the first pages is the
// order in which the game tries them.
const std::vector<std::pair<std::string, int>> TUTORIAL_GROUPS{
    {"FirstStart", 8},    {"Sale", 3},           {"UpDestory", 4},        {"ChapterClear", 2},
    {"GoldNutUse", 12},   {"ManagerGacha", 4},   {"WorkPlace", 7},        {"ManufactureBuy", 4},
    {"StaffClick", 2},    {"OpenLibrary", 11},   {"OpenLaboratory", 23},  {"OpenGoldRush", 11},
    {"ManagerUp", 6},     {"EventOpen", 6},      {"EventInfo", 12},       {"PachinkoGame", 3},
    {"GalaxyIntro", 9},   {"GalaxyPachinko", 3}, {"DiamondMineIntro", 8}, {"DiamondPachinko", 3},
    {"PetCollection", 10}};

Keys Tutorials() {
    // The page counts of the 21 groups add up to 151, the number both the key test and the page
    // test expect.
    Keys out;
    for (const auto& [group, pages] : TUTORIAL_GROUPS) {
        const Keys g = Range("Tutorial_" + group + "_", 1, pages);
        out.insert(out.end(), g.begin(), g.end());
    }
    return out;
}

// Filled by position in the table below, so the order of the fields matters. The default of
// anyOrder lets an entry leave it out, and then its keys are compared in order.
struct Family {
    std::string table;
    Keys keys;            // every key in sheet order; empty when only count, first and last are checked
    std::size_t count;    // rows
    // An empty first switches the check of both ends off; entries that give a full list of keys
    // leave the two empty, since the list already covers the ends.
    std::string first, last;
    bool anyOrder = false;  // the keys' order carries no meaning: compared as a set
};

// The rows of a shipped table as column name to cell, in sheet order.
std::vector<std::map<std::string, std::string>> SheetRows(const std::string& table) {
    // If the asset can't be read, the result is an empty list and not an error, so the tests have
    // to check for rows themselves; the row counts in EveryTableHoldsItsKeysInOrder fail in that
    // case. The name gets "Table" in front: "Scrap" reads "TableScrap".
    std::vector<std::map<std::string, std::string>> rows;
    if (auto schema = Tessary::Table::TableAssetLoader::ReadAsset("Table" + table)) {
        for (const auto& row : schema->rows) {
            auto& cells = rows.emplace_back();
            // Stops at the shorter of header and row. A row with fewer cells than columns lacks
            // the last columns in its map, and a later row.at() on one of them throws, which makes
            // the test fail instead of comparing with an empty text.
            for (std::size_t c = 0; c < schema->fieldInfos.size() && c < row.datas.size(); ++c)
                cells[schema->fieldInfos[c].name] = row.datas[c];
            // The first cell is filed under "key" whatever the header calls that column, so the
            // tests can rely on row.at("key"). It is set after the loop, so it wins over a column
            // that has the same name. A row must have at least one cell.
            cells["key"] = row.datas[0];
        }
    }
    return rows;
}

// Duplicates are kept and the sheet order is preserved, so the size of the result is the number of
// rows and the list can be compared position by position.
std::vector<std::string> SheetKeys(const std::string& table) {
    std::vector<std::string> keys;
    for (const auto& row : SheetRows(table)) keys.push_back(row.at("key"));
    return keys;
}

}  // namespace

TEST(TableKeyFamiliesTest, EveryTableHoldsItsKeysInOrder) {
    // Tables with regular keys give the whole list. Those with an empty list, such as Quest with
    // 4119 rows, are checked by count and by their first and last key; Factory, Quest and Story
    // have tests of their own further down for the keys between. The count is written out beside
    // the generated list on purpose, so a slip in a range shows up as a mismatch between the two.
    const std::vector<Family> families{
        {"World", Join({MainWorlds(), {"World_1000_1", "World_1000_2", "World_1000_3"}}), 52, "", ""},
        {"Chapter", Join({Range("Chapter_", 1, 5), {"Chapter_1001", "Chapter_1002", "Chapter_1003"}}), 8, "", ""},
        {"WorldInfo", Range("WorldInfo_", 0, 3), 4, "", ""},
        {"Junk",
         Join({Range("Junk_1_", 1, 8),
               Range("Junk_1_", 101, 104),
               Range("Junk_2_", 1, 6),
               Range("Junk_2_", 101, 103),
               Range("Junk_3_", 1, 6),
               Range("Junk_3_", 101, 103),
               Range("Junk_1001_", 1, 9),
               Range("Junk_1001_", 101, 103),
               Range("Junk_1002_", 1, 3),
               Range("Junk_1002_", 101, 103),
               {"Junk_1003_1", "Junk_1003_101", "Junk_2000_1"}}),
         51, "", ""},
        {"Scrap", Scraps(), 71, "", ""},
        {"Product", Products(), 77, "", ""},
        {"ProfitLv", Range("ProfitLv_", 1, 499), 499, "", ""},
        {"ManagerUp", Range("ManagerUp_", 1, 99), 99, "", ""},
        {"PetUp", Range("PetUp_", 0, 94), 95, "", ""},
        {"GoldRush", Range("GoldRush_", 1, 50), 50, "", ""},
        {"EventPass", Join({Range("EventPass_", 1, 25), Range("EventPass_", 101, 120), Range("EventPass_", 201, 215)}),
         60, "", ""},
        {"LevelPass", Join({Range("LevelPass_", 1, 13), Range("LevelPass_GoldRush_", 1, 15)}), 28, "", ""},
        {"FactoryLvBonus", Range("FactoryLvBonus_", 101000, 101074), 75, "", ""},
        {"Pachinko", Pachinkos(), 66, "", ""},
        {"ADS",
         Join({Range("ADS_Main_Drone_", 1, 9), Range("ADS_GoldMine_Drone_", 1, 11), Range("ADS_Diamond_Drone_", 1, 11),
               Range("ADS_Galaxy_Drone_", 1, 11)}),
         42, "", ""},
        {"Factory", {}, 368, "Factory_1000_1_1", "Factory_5_11_10"},
        {"Quest", {}, 4119, "Quest_10101", "Quest_10030880"},
        {"Staff", {}, 7, "Staff_Hammer", "Staff_Laser"},
        {"Stat", {}, 58, "Stat_Factory_TouchATK", "Stat_ManagerSkill_MS_PachinkoMultiBall_x5"},
        {"Laboratory", Range("Laboratory_", 1, 4), 4, "", ""},
        {"RankReward",
         Join({Range("RankReward_", 101, 110), Range("RankReward_", 201, 210), Range("RankReward_", 301, 310)}), 30, "",
         ""},
        {"Unlock", {}, 38, "Unlock_ManagerSlot_Dismantle_2", "Unlock_Pet"},
        {"Badge", {}, 8, "Badge_NoADS", "Badge_FactoryEffectX3"},
        {"Define", {}, 93, "DISMANTLE_TOUCH_ATK", "EVENT_CYCLE_VERSION"},
        {"Shop", ShopProducts(), 144, "", ""},
        {"Reward", Rewards(), 230, "", "", true},
        {"Research", Researches(), 28, "", ""},
        {"Gacha", Gachas(), 28, "", ""},
        {"DailyShop", DailyShops(), 12, "", ""},
        {"Currency", Currencies(), 30, "", ""},
        {"InApp", InApps(), 33, "", ""},
        {"LogEvent", LogEvents(), 66, "", ""},
        {"LogParameter", LogParameters(), 45, "", ""},
        {"Managers",
         Join({Range("Managers_", 1, 36), Range("Managers_E_", 1, 39), Range("Managers_Gal_", 1, 37),
               Range("Managers_Dia_", 1, 35)}),
         147, "", ""},
        {"ManagerSkill",
         Join({Range("ManagerSkill_", 10001, 10008), Range("ManagerSkill_", 20001, 20024),
               Range("ManagerSkill_", 30001, 30005), Range("ManagerSkill_", 40001, 40008),
               Range("ManagerSkill_", 40101, 40106)}),
         51, "", ""},
        {"Pet", PetKeys(), 15, "", ""},
        {"Spine", {}, 113, "Spine_Junk_Car_Blue", "Spine_Staff_Laser"},
        {"Story", {}, 1081, "Story_World_1_1", "Story_Pet_36_6"},
        {"Tutorial", Tutorials(), 151, "", ""},
        {"Sound", {}, 79, "Sound_BGM_WorldMain", "Sound_Sfx_ManWalk_5"},
    };
    for (const auto& family : families) {
        // Puts the table's name on each failure below, since the same few checks run for dozens of
        // tables.
        SCOPED_TRACE(family.table);
        const auto keys = SheetKeys(family.table);
        // Doesn't stop the test on a mismatch: the comparison that follows can then show which
        // keys are missing or extra.
        EXPECT_EQ(keys.size(), family.count);
        if (!family.keys.empty()) {
            // Compares the list with the count before the sheet is judged by it. A mismatch here
            // is a mistake in the expectations, and the assertion ends the whole test, so the
            // tables after it aren't checked until it is settled.
            ASSERT_EQ(family.keys.size(), family.count) << "the expected list itself";
            if (family.anyOrder) {
                // Sets drop duplicates, so the row count above is needed as well: with 230 rows,
                // 230 different expected keys and the same set on both sides, no row can appear
                // twice. Looking in both directions names the missing keys and the unknown ones
                // separately.
                const std::set<std::string> found(keys.begin(), keys.end());
                const std::set<std::string> expected(family.keys.begin(), family.keys.end());
                for (const auto& k : expected) EXPECT_TRUE(found.contains(k)) << "missing " << k;
                for (const auto& k : found) EXPECT_TRUE(expected.contains(k)) << "not of the table's families: " << k;
            } else {
                // Comparing the vectors covers order, spelling and repeated rows at once.
                EXPECT_EQ(keys, family.keys);
            }
        }
        // front() and back() on an empty vector are undefined, so a sheet without rows is left out
        // here; the count has already reported it.
        if (!family.first.empty() && !keys.empty()) {
            EXPECT_EQ(keys.front(), family.first);
            EXPECT_EQ(keys.back(), family.last);
        }
    }
}

// A world's floors are keyed by the world and their number in it, 1 to the world's floor count; the event worlds
// come first in the sheet.
TEST(TableKeyFamiliesTest, FactoryKeysNumberEachWorldsFloors) {
    const auto rows = SheetRows("Factory");
    ASSERT_FALSE(rows.empty());
    // Two records are built in one pass: the distinct floor numbers of each world, and the
    // sequence in which the worlds turn up in the sheet.
    std::map<std::string, std::set<int>> floors;
    std::vector<std::string> worldOrder;
    for (const auto& row : rows) {
        const std::string& world = row.at("worldKey");
        ASSERT_TRUE(world.starts_with("World_")) << row.at("key");
        // substr(6) cuts off "World_", so World_5_11 gives the prefix Factory_5_11_. The trailing
        // underscore matters: without it the prefix for World_5_1 would also fit the keys of
        // World_5_11.
        const std::string prefix = "Factory_" + world.substr(6) + "_";
        ASSERT_TRUE(row.at("key").starts_with(prefix)) << row.at("key") << " of " << world;
        // For Factory_5_11_10 the text behind the prefix is "10", so floor 10 is entered for
        // World_5_11. insert() reports false in second if the world already has that floor, which
        // exposes a number used twice.
        EXPECT_TRUE(floors[world].insert(std::stoi(row.at("key").substr(prefix.size()))).second) << row.at("key");
        // A world is added whenever it differs from the row before. One whose floors are split by
        // another world is therefore listed twice here but once in floors, and the two sizes
        // compared below come apart.
        if (worldOrder.empty() || worldOrder.back() != world) worldOrder.push_back(world);
    }
    EXPECT_EQ(worldOrder.size(), floors.size()) << "a world's floors stand together";
    // Must hold before begin() + 3 is formed in the next check, so it ends the test instead of
    // going on.
    ASSERT_GE(worldOrder.size(), 3u);
    EXPECT_EQ(Keys(worldOrder.begin(), worldOrder.begin() + 3), (Keys{"World_1000_1", "World_1000_2", "World_1000_3"}));
    EXPECT_EQ(floors["World_1000_1"].size(), 11u);
    EXPECT_EQ(floors["World_1000_2"].size(), 10u);
    EXPECT_EQ(floors["World_1000_3"].size(), 9u);
    for (const auto& world : MainWorlds()) {
        SCOPED_TRACE(world);
        // operator[] creates an empty entry for a world that has no floors, and the assertion
        // after it catches that before begin() and rbegin() are dereferenced.
        const auto& numbers = floors[world];
        ASSERT_FALSE(numbers.empty());
        EXPECT_GE(numbers.size(), 3u);
        EXPECT_LE(numbers.size(), 10u);
        // The numbers are distinct, so a smallest of 1 and a largest equal to the size leave no
        // gap. For example {1, 2, 4} has size 3 but ends in 4 and fails.
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size()));
    }
    // 49 main worlds and 3 event worlds. As those 52 are looked up by name above, this total
    // leaves no room for a floor of some other world.
    EXPECT_EQ(floors.size(), 52u);
}

// Quest keys are "Quest_" and digits: five-digit keys of the main line, eight-digit keys of the event worlds,
// grouped by their leading digits, each group in sheet order and counted through its range of last digits.
TEST(TableKeyFamiliesTest, QuestKeysFallInTheirGroups) {
    struct Group {
        std::string lead;
        std::size_t count;
        int low, high;
    };
    // The counts add up to the 4119 rows given for Quest in the first test. A count may be lower
    // than its range allows: group 10 has 97 quests between 101 and 719, so its numbers have gaps,
    // while group 10030 has 880 between 1 and 880.
    const std::vector<Group> expected{{"10", 97, 101, 719},     {"20", 244, 101, 932},   {"30", 280, 101, 935},
                                      {"40", 302, 101, 933},    {"41", 153, 1, 342},     {"50", 351, 101, 947},
                                      {"51", 101, 1, 156},      {"10000", 856, 101, 956}, {"10020", 855, 1, 855},
                                      {"10030", 880, 1, 880}};
    std::vector<Group> found;
    for (const auto& key : SheetKeys("Quest")) {
        ASSERT_TRUE(key.starts_with("Quest_")) << key;
        const std::string digits = key.substr(6);
        ASSERT_TRUE(digits.size() == 5 || digits.size() == 8) << key;
        // std::stoi throws on text without a leading number and quietly stops at a later letter,
        // so the digits are checked before they are split.
        ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << key;
        // The last three digits are the number and the rest is the group: 41342 splits into "41"
        // and 342, 10030880 into "10030" and 880. Leading zeros vanish in the number, so 41001
        // counts as 1.
        const std::string lead = digits.substr(0, digits.size() - 3);
        const int last = std::stoi(digits.substr(digits.size() - 3));
        // A change of lead opens a new group, with low and high both set from its first quest and
        // the count still 0, as the line below adds this row. A lead that returns after another
        // one opens a second group, and the number of groups then no longer matches.
        if (found.empty() || found.back().lead != lead) found.push_back({lead, 0, last, last});
        auto& group = found.back();
        ++group.count;
        group.low = std::min(group.low, last);
        group.high = std::max(group.high, last);
    }
    // Ends the test on a mismatch, because the loop below reads found[i] for each expected index.
    ASSERT_EQ(found.size(), expected.size()) << "each group stands together, in order";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].lead);
        EXPECT_EQ(found[i].lead, expected[i].lead);
        EXPECT_EQ(found[i].count, expected[i].count);
        EXPECT_EQ(found[i].low, expected[i].low);
        EXPECT_EQ(found[i].high, expected[i].high);
    }
}

// Each main-world manager and each pet moves in a skeleton of its own, keyed by it (the stories name them so); an
// event world's managers of one kind and grade share the skeleton of the first of them.
TEST(TableKeyFamiliesTest, ManagersAndPetsWearTheirSkeletons) {
    const auto spineKeys = SheetKeys("Spine");
    const std::set<std::string> spines(spineKeys.begin(), spineKeys.end());
    // Looks the skeletons up from the expected keys, apart from the rows: the loops further down
    // compare the spineKey cells, and these two lines show that the Spine sheet has the rows such
    // cells point to.
    for (const auto& key : Range("Spine_Managers_", 1, 36)) EXPECT_TRUE(spines.contains(key)) << key;
    for (const auto& pet : PetKeys()) EXPECT_TRUE(spines.contains("Spine_" + pet)) << pet;
    std::map<std::string, std::string> firstOfItsKind;
    for (const auto& row : SheetRows("Managers")) {
        SCOPED_TRACE(row.at("key"));
        if (row.at("worldType") == "Main") {
            // Main managers never share: Managers_7 must name Spine_Managers_7. The continue keeps
            // them out of the grouping that applies to the event worlds.
            EXPECT_EQ(row.at("spineKey"), "Spine_" + row.at("key"));
            continue;
        }
        const std::string kind = row.at("worldType") + "/" + row.at("factoryType") + "/" + row.at("grade");
        // emplace() leaves an existing entry alone and returns it, so first holds the skeleton of
        // the first manager of this world, factory kind and grade. That first row is thereby
        // required to name its own skeleton, and later ones to repeat it. Sheet order decides who
        // is first, so moving rows within a kind can break this.
        const auto [first, added] = firstOfItsKind.emplace(kind, "Spine_" + row.at("key"));
        EXPECT_EQ(row.at("spineKey"), first->second) << kind;
    }
    for (const auto& row : SheetRows("Pet")) EXPECT_EQ(row.at("spineKey"), "Spine_" + row.at("key"));
}

// A gacha box that draws a grade from one factory kind of a world needs a manager of that world, kind and grade:
// an empty pool has nobody to hand out.
TEST(TableKeyFamiliesTest, EveryGachaDrawHasManagersToDraw) {
    std::set<std::string> pools;
    for (const auto& row : SheetRows("Managers")) {
        // Each manager is entered twice: under its own factory kind, and under "None", so that a
        // box whose target is None finds any manager of its world and grade. The parts must be
        // joined in the same order as for the pool looked up below.
        pools.insert(row.at("worldType") + "/" + row.at("factoryType") + "/" + row.at("managerGrade"));
        pools.insert(row.at("worldType") + "/None/" + row.at("managerGrade"));
    }
    const auto gachas = SheetRows("Gacha");
    ASSERT_FALSE(gachas.empty());
    for (const auto& row : gachas) {
        // Boxes of other types aren't drawn from the managers, so their columns aren't read.
        if (row.at("gachaType") != "Manager") continue;
        for (const auto& [grade, column] : std::vector<std::pair<std::string, std::string>>{
                 {"Legend", "legendCountMax"}, {"Epic", "epicCountMax"}, {"Rare", "rareCountMax"}}) {
            // A maximum of 0 means the box doesn't give this grade, so an empty pool is no problem
            // there. The cell has to hold a number, as std::stoi throws on an empty one.
            if (std::stoi(row.at(column)) == 0) continue;
            const std::string pool = row.at("worldType") + "/" + row.at("target") + "/" + grade;
            EXPECT_TRUE(pools.contains(pool)) << row.at("key") << " draws from " << pool;
        }
    }
}

// Story lines are keyed by their scene and their place in it: the world scenes 1 to 49, the managers' 1 to 39 and
// the pets' 1 to 36, in that order, each scene's lines together and numbered from 1 in play order, at least three
// to a scene.
TEST(TableKeyFamiliesTest, StoryKeysNumberEachScenesLines) {
    // Hides the Family of the enclosing namespace within this test; here it stands for a kind of
    // scene, with its number of scenes and the total of their lines.
    struct Family {
        std::string name;
        int groups;
        std::size_t lines;
    };
    // 49 + 39 + 36 gives 124 scenes, and 577 + 288 + 216 gives the 1081 rows counted for Story in
    // the first test.
    const std::vector<Family> expected{{"World", 49, 577}, {"Managers", 39, 288}, {"Pet", 36, 216}};
    std::vector<std::string> groupOrder;
    std::map<std::string, int> linesOf;
    for (const auto& row : SheetRows("Story")) {
        const std::string& group = row.at("storyGroupKey");
        if (groupOrder.empty() || groupOrder.back() != group) groupOrder.push_back(group);
        // The counter starts at 0 for a new scene and is raised before use, so the first line met
        // must end in _1, the next in _2. A skipped, repeated or swapped line shows up at its own
        // key, as do the lines after a gap.
        EXPECT_EQ(row.at("key"), group + "_" + std::to_string(++linesOf[group])) << "a line of " << group;
    }
    // A scene interrupted by another is entered twice in groupOrder but has one counter in
    // linesOf. The numbering check alone would miss this, because the counter simply goes on when
    // the scene returns.
    EXPECT_EQ(groupOrder.size(), linesOf.size()) << "a scene's lines stand together";
    Keys groups;
    for (const auto& family : expected) {
        const Keys f = Range("Story_" + family.name + "_", 1, family.groups);
        groups.insert(groups.end(), f.begin(), f.end());
        std::size_t lines = 0;
        // operator[] adds a missing scene with 0 lines. That is why the size comparison stands
        // before this loop; afterwards linesOf may hold scenes the sheet lacks, and the last check
        // reports those as having fewer than three lines.
        for (const auto& group : f) lines += static_cast<std::size_t>(linesOf[group]);
        EXPECT_EQ(lines, family.lines) << family.name;
    }
    // One comparison covers the order of the three kinds, the order of scenes within each, and
    // scenes that are missing or unknown.
    EXPECT_EQ(groupOrder, groups);
    for (const auto& [group, lines] : linesOf) EXPECT_GE(lines, 3) << group;
}

// A page names its tutorial and its place in it; the first page alone carries the start.
TEST(TableKeyFamiliesTest, TutorialPagesNameTheirGroupAndNumber) {
    const auto rows = SheetRows("Tutorial");
    // Ends the test if the sheet couldn't be read, since the loop below would pass without looking
    // at a single row.
    ASSERT_EQ(rows.size(), 151u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at("key"));
        // Ties three columns together: a row with group Sale and page 3 must have the key
        // Tutorial_Sale_3. Renaming a group means changing both its column and its keys.
        EXPECT_EQ(row.at("key"), "Tutorial_" + row.at("tutorialGroup") + "_" + row.at("pageNum"));
        // Cells are text, so the page is compared with "1" as a string. Later pages must carry the
        // neutral values OnCondition and None in their start columns; what the first page holds
        // isn't checked here.
        if (row.at("pageNum") != "1") {
            EXPECT_EQ(row.at("startCheckType"), "OnCondition");
            EXPECT_EQ(row.at("condiCategory"), "None");
        }
    }
}

// Music is "Sound_BGM_" and a name, effects "Sound_Sfx_", a group and a name; every sound the game plays by key
// has its row, and the three random groups have theirs.
TEST(TableKeyFamiliesTest, SoundKeysCoverEverySoundTheGamePlays) {
    const auto rows = SheetRows("Sound");
    std::set<std::string> keys;
    std::map<std::string, int> groups;
    for (const auto& row : rows) {
        const std::string& key = row.at("key");
        // "Sound_Sfx_" is 10 characters long, so the search starts right behind it and looks for
        // the underscore between group and name. Sound_Sfx_ManWalk_5 has one and passes; a key
        // like Sound_Sfx_ManWalk would not.
        const bool effect = key.starts_with("Sound_Sfx_") && key.find('_', 10) != std::string::npos;
        EXPECT_TRUE(key.starts_with("Sound_BGM_") || effect) << key;
        EXPECT_TRUE(keys.insert(key).second) << key;
        // Sounds without a group are left out, so that groups holds just the random ones and its
        // size can be checked at the end.
        if (!row.at("soundGroup").empty()) ++groups[row.at("soundGroup")];
    }
    // The names are written out and not taken from the sheet, so deleting or renaming a row fails
    // here. A sound that the game starts to play by key needs its name added to this list.
    for (const char* key :
         {"Sound_BGM_DiamondMine", "Sound_BGM_Galaxy", "Sound_BGM_GoldMine", "Sound_BGM_GoldRushBattle",
          "Sound_BGM_GoldRushLobby", "Sound_BGM_MiniGame", "Sound_BGM_Pachinko", "Sound_BGM_Story",
          "Sound_BGM_WorldMain", "Sound_Sfx_Button_Common", "Sound_Sfx_Drone_Appear", "Sound_Sfx_Drone_Idle",
          "Sound_Sfx_Factory_Evolution", "Sound_Sfx_Factory_LvUp", "Sound_Sfx_Manager_LvUp",
          "Sound_Sfx_Minigame_CountDown", "Sound_Sfx_Minigame_CountDownStart", "Sound_Sfx_Minigame_End",
          "Sound_Sfx_Minigame_GetNut", "Sound_Sfx_Minigame_Perfect", "Sound_Sfx_Pachinko_Goal",
          "Sound_Sfx_Pachinko_SpawnBall", "Sound_Sfx_Popup_Close", "Sound_Sfx_Popup_Open",
          "Sound_Sfx_ProductFind_Scroll", "Sound_Sfx_Product_Upgrade", "Sound_Sfx_Profit_LvUp",
          "Sound_Sfx_Research_Equip", "Sound_Sfx_Research_Find", "Sound_Sfx_Research_ManagerOn",
          "Sound_Sfx_Reward_Appear", "Sound_Sfx_Reward_BoxResultEach", "Sound_Sfx_Reward_BoxSpit",
          "Sound_Sfx_Reward_Burst", "Sound_Sfx_Reward_Common", "Sound_Sfx_Reward_Gem", "Sound_Sfx_Reward_Gold",
          "Sound_Sfx_Reward_Hammer", "Sound_Sfx_Reward_Money", "Sound_Sfx_Sale_DepartTruck",
          "Sound_Sfx_Sale_PackageLoaded", "Sound_Sfx_Sale_PackerMoneyUp", "Sound_Sfx_Story_PopBalloon",
          "Sound_Sfx_Touch_Object", "Sound_Sfx_WorldMap_ManAppear", "Sound_Sfx_WorldMap_ManDisappear"}) {
        EXPECT_EQ(keys.count(key), 1u) << key;
    }
    // A group the sheet lacks is created here with 0 and fails the minimum of three sounds.
    for (const char* group : {"JunkTouch", "JunkHit", "ManWalk"}) EXPECT_GE(groups[group], 3) << group;
    // Has to come after the three lookups above, which make sure those names are in the map. A
    // total of 3 then means the sheet has no further group, for instance a misspelled one.
    EXPECT_EQ(groups.size(), 3u);
}
