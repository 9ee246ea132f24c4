/*
 * Turns a coupon's JSON text into a checked CouponData and later pays it out. Parse fills a local
 * record through ReadInt and ReadKeys and gives up at the first bad field, leaving its reason, so
 * the caller gets a whole record or nothing. ToUserData gathers the grants into one RewardBox,
 * hands it over and opens the reward page; closing that page runs OnComplete, which leads to
 * ChangeWorld. The player's records must be open for the grant, while parsing relies on the tables
 * alone.
 */
#include "rules/CouponData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "Tessary/State/UIStateManager.h"
#include "flow/PopupRequest.h"
#include "flow/SceneChanges.h"
#include "rules/Logic_World.h"
#include "rules/Logic_Shop.h"
#include "rules/RewardBox.h"
#include "tables/TableManagersData.h"
#include "tables/TablePetData.h"
#include "tables/World.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesPet.h"
#include "tables/generated/TablesShop.h"
#include "rules/UIPopRewardPageParam.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

using Tessary::BigNum;
using Json = nlohmann::ordered_json;

namespace {

// A missing field counts as success and leaves out untouched, so the member's default of 0 stands.
// A value written 5.0 is refused, since the JSON library keeps it as a floating-point number.
bool ReadInt(const Json& json, const char* name, int32_t& out, std::string& reason) {
    const auto it = json.find(name);
    if (it == json.end()) return true;
    if (!it->is_number_integer()) {
        reason = std::string(name) + " is not a whole number";
        return false;
    }
    // Unsigned values past the signed range read as their own type: compare both forms.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                 : (it->get<int64_t>() > std::numeric_limits<int32_t>::max() ||
                                    it->get<int64_t>() < std::numeric_limits<int32_t>::min())) {
        reason = std::string(name) + " does not fit an int";
        return false;
    }
    // The range check above makes this conversion exact: 3000000000 has already been turned away,
    // as the limit is 2147483647.
    out = static_cast<int32_t>(it->get<int64_t>());
    return true;
}

// Each item is checked with exists before it is appended, so out may hold the leading good keys
// when a later one fails; Parse then drops the whole record. Duplicates are kept and the order
// stays.
template <typename Exists>
bool ReadKeys(const Json& json, const char* name, std::vector<std::string>& out, Exists exists, std::string& reason) {
    const auto it = json.find(name);
    if (it == json.end()) return true;
    if (!it->is_array()) {
        reason = std::string(name) + " is not a list";
        return false;
    }
    for (const Json& item : *it) {
        if (!item.is_string()) {
            reason = std::string(name) + " holds something other than a key";
            return false;
        }
        const std::string key = item.get<std::string>();
        if (!exists(key)) {
            reason = std::string(name) + " names " + key + ", which has no row";
            return false;
        }
        out.push_back(key);
    }
    return true;
}

bool IsMainWorldPosition(int32_t idx) {
    const std::string key = Tables::World::GetWolrdToIdx(idx);
    return !key.empty() && Tables::World::GetWorldType(key) == WorldType::Main;
}

}  // namespace

std::optional<CouponData> CouponData::Parse(const std::string& text, std::string& reason) {
    // With exceptions switched off, malformed text comes back as a discarded value instead of a
    // throw, which the next test catches together with valid JSON of another kind, such as a list.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reason = "the record is not a JSON object";
        return std::nullopt;
    }
    CouponData data;
    if (const auto it = json.find("IOSCoupon"); it != json.end()) {
        if (!it->is_boolean()) {
            reason = "IOSCoupon is not true or false";
            return std::nullopt;
        }
        data.IOSCoupon = it->get<bool>();
    }
    if (const auto it = json.find("IOSVersion"); it != json.end()) {
        if (!it->is_string()) {
            reason = "IOSVersion is not a text";
            return std::nullopt;
        }
        data.IOSVersion = it->get<std::string>();
    }
    // Pairing each JSON name with the address of its member lets one loop read them. Negative
    // amounts pass here and are skipped at the grant.
    for (const auto& [name, field] : {std::pair<const char*, int32_t*>{"World", &data.World},
                                      {"Gem", &data.Gem},
                                      {"Hammer", &data.Hammer},
                                      {"GoldNut", &data.GoldNut},
                                      {"PremiumTicket", &data.PremiumTicket},
                                      {"SpecialTicket", &data.SpecialTicket},
                                      {"PetCoin", &data.PetCoin},
                                      {"PachinkoBall", &data.PachinkoBall}}) {
        if (!ReadInt(json, name, *field, reason)) return std::nullopt;
    }
    const auto manager = [](const std::string& key) { return Tables::Managers::datas().ContainsKey(key); };
    const auto pet = [](const std::string& key) { return Tables::Pet::datas().ContainsKey(key); };
    const auto product = [](const std::string& key) { return Tables::Shop::datas().ContainsKey(key); };
    if (!ReadKeys(json, "Managers", data.Managers, manager, reason)) return std::nullopt;
    if (!ReadKeys(json, "Packages", data.Packages, product, reason)) return std::nullopt;
    if (!ReadKeys(json, "Pets", data.Pets, pet, reason)) return std::nullopt;
    // A World of 0 or less asks for no move, so only positive values must match the table.
    if (data.World > 0 && !IsMainWorldPosition(data.World)) {
        reason = "World " + std::to_string(data.World) + " is no main world of the world table";
        return std::nullopt;
    }
    return data;
}

void CouponData::ToUserData() const {
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("a coupon needs the player's records, and none are open");
    RewardBox box;
    // A package goes through both steps, the purchase record and the box, once per listing, so a
    // key listed twice counts twice.
    for (const std::string& key : Packages) {
        core->shop()->Buy(key);
        Logic_Shop::PackageToRewardBox(box, key, 1);
    }
    for (const std::string& key : Managers) {
        if (const auto* row = Tables::Managers::Get(key)) box.Add(row->rewardKey(), BigNum(1));
    }
    for (const std::string& key : Pets) {
        if (const auto* row = Tables::Pet::Get(key)) box.Add(row->rewardKey(), BigNum(1));
    }
    // The fourth world needs the sale manager of the first ones.
    if (World >= 4 && !core->manInfo()->HasCard("Managers_3")) {
        if (const auto* row = Tables::Managers::Get("Managers_3")) box.Add(row->rewardKey(), BigNum(1));
    }
    for (const auto& [key, amount] : {std::pair<const char*, int32_t>{"Reward_Asset_Gem", Gem},
                                      {"Reward_Asset_GoldHammer", Hammer},
                                      {"Reward_Asset_GoldNut", GoldNut},
                                      {"Reward_Asset_PremiumGachaTicket", PremiumTicket},
                                      {"Reward_Asset_SpecialGachaTicket", SpecialTicket},
                                      {"Reward_Asset_PetCoin", PetCoin},
                                      {"Reward_Asset_PachinkoBall", PachinkoBall}}) {
        if (amount > 0) box.Add(key, BigNum(amount));
    }
    // The grant comes before the page, so the rewards do not depend on the player closing it.
    box.ToUserData(Contents::Coupon);
    // The page closes after this call has returned, when the parsed record may be gone, so the
    // callback owns a copy instead of holding this.
    const CouponData self = *this;
    (void)PopupRequest::Open("OpenUIRewardPage", UIPopRewardPageParam::Create(box, [self] { self.OnComplete(); }));
}

void CouponData::ChangeWorld() const {
    if (World < 1) return;
    UserData::UserDataCore* core = User::data();
    if (!core) return;
    const auto mainWorld = core->world()->GetWorldKey(WorldType::Main);
    // With World 3, a player whose main world is level 3 or higher stays put, while one at level 2
    // moves; so does a player with no main world key.
    if (mainWorld && Tables::World::GetWorldLevel(*mainWorld) >= World) return;
    const int idx = World;
    SceneChanges::ToLobby([idx] { Logic_World::MoveWorldToIdx(idx); });
}
