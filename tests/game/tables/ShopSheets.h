/*
 * Builds CSV text for table tests: a line of field names, a line of field types, then one line per
 * row that starts with the row's key. Shop passes sparse rows and the shop column list to Sheet,
 * which puts the cells in column order and fills the gaps. The currency and reward sheets are
 * fixed text in the same layout.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Small shop-side sheets for the table tests: rows are written as the cells that matter, every other cell empty
// (0 for whole numbers).
namespace shopsheets {

// Cells are keyed by column name. Sheet looks them up from the column list, so a name that matches
// no column never reaches the text.
struct Row {
    std::string key;
    std::map<std::string, std::string> cells;
};

// A list cell such as 1,10 has to stay one cell, so a comma brings quotes around it; other cells
// pass through unchanged.
inline std::string Quote(const std::string& cell) {
    return cell.find(',') == std::string::npos ? cell : "\"" + cell + "\"";
}

// The order of the columns alone decides the order of the cells. With columns value (int) and
// nameKey (string), a row K that sets only nameKey to Lo_A becomes K,0,Lo_A.
inline std::string Sheet(const std::vector<std::pair<std::string, std::string>>& columns,
                         std::initializer_list<Row> rows) {
    std::string names = "DB_FIELD_NAMES";
    std::string types = "DB_FIELD_TYPES";
    for (const auto& [name, type] : columns) {
        names += "," + name;
        types += "," + type;
    }
    std::string csv = names + "\n" + types + "\n";
    for (const Row& row : rows) {
        csv += row.key;
        for (const auto& column : columns) {
            const auto it = row.cells.find(column.first);
            // An empty int cell reads as 0 with a cell error; write the 0.
            const std::string empty = column.second == "int" ? "0" : "";
            // Only a cell missing from the row gets the default; one given as empty text is
            // written empty, even in an int column.
            csv += "," + (it == row.cells.end() ? empty : Quote(it->second));
        }
        csv += "\n";
    }
    return csv;
}

// The list is built once, on the first call, and later calls share it.
inline const std::vector<std::pair<std::string, std::string>>& ShopColumns() {
    static const std::vector<std::pair<std::string, std::string>> columns = {
        {"worldType", "enum_WorldType"},
        {"productIcon", "string"},
        {"managerKey", "string"},
        {"value", "int"},
        {"nameKey", "string"},
        {"tabType", "enum_ShopTabType"},
        {"category", "enum_ShopCategory"},
        {"subItemKey", "string"},
        {"prefabName", "string"},
        {"popupPrefabName", "string"},
        {"slotNo", "int"},
        {"Contents", "enum_Contents"},
        {"ADImpression", "string"},
        {"isNoti", "bool"},
        {"currencyType", "enum_CurrencyType"},
        {"priceValue", "float"},
        {"priceBefore", "float"},
        {"discount", "float"},
        {"rewardKeys", "list_string"},
        {"rewardValues", "list_int"},
        {"rewardDisplayType", "enum_RewardDisplayType"},
        {"coolTime", "int"},
        {"buyLimit", "int"},
        {"resType", "enum_ResetType"},
        {"resetValue", "int"},
        {"expireType", "enum_ExpireType"},
        {"expireValue", "int"},
        {"inappKey", "string"},
        {"unlockKey", "string"},
        {"isDisappear", "bool"}};
    return columns;
}

inline std::string Shop(std::initializer_list<Row> rows) { return Sheet(ShopColumns(), rows); }

// One row per price category, enough for the price texts.
inline std::string Currency() {
    return "DB_FIELD_NAMES,currencyType,category,topBarType,spriteName,nameKey\n"
           "DB_FIELD_TYPES,enum_CurrencyType,enum_CurrencyCategory,enum_TopBarType,string,string\n"
           "Currency_Free,Free,Free,None,,Lo_Currency_Free\n"
           "Currency_Ads,ADS,Ads,None,Icon_Currency_Ads,Lo_Currency_Ads\n"
           "Currency_Cash,Cash,Cash,None,,Lo_Currency_Cash\n"
           "Currency_Gem,Gem,Asset,Gem,Icon_Currency_Gem,Lo_Currency_Gem\n"
           "Currency_GachaTicket,GachaTicket,Asset,None,Icon_Currency_GachaTicket,Lo_Currency_GachaTicket\n"
           "Currency_Money,Money,Bigset,Money,Icon_Currency_Money,Lo_Currency_Money\n";
}

inline std::string Reward() {
    // In the rows with no box type, two commas follow the key to keep the later cells under their
    // columns.
    return "DB_FIELD_NAMES,boxType,rewardType,tableName,targetKey,nameKey,spriteName,seqObjPrefab,focusObject\n"
           "DB_FIELD_TYPES,string,enum_RewardType,string,string,string,string,string,enum_FocusObjectType\n"
           "Reward_Asset_Gem,,Asset,,Gem,Lo_Currency_Gem,Icon_Currency_Gem,,UITopGem\n"
           "Reward_Main_Gacha_1,normal,Gacha,,Gacha_Main_Manager_Normal,Lo_Gacha_Normal,Icon_Gacha_Normal,,None\n"
           "Reward_ETC_MainOfflieTimeSecond,,ETC,,MainOfflieTimeSecond,,,,None\n"
           "Reward_ETC_EventOfflieTimeSecond,,ETC,,EventOfflieTimeSecond,,,,None\n";
}

}  // namespace shopsheets
