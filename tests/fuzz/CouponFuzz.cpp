// A typed coupon code (the first line) and a remote coupon record (the rest). The code check lets through only
// the letters, digits and "_" of a code of 1 to 32; the record check accepts only what can be granted whole, which
// is checked again here on its own terms. Nothing may crash.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "rules/Coupon.h"
#include "rules/CouponData.h"
#include "support/FuzzInput.h"
#include "tables/World.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesPet.h"
#include "tables/generated/TablesShop.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

using Json = nlohmann::ordered_json;

// Unsigned values are tested first, since a huge one read as int64_t could turn negative and seem
// to fit. So 3000000000 is refused, -5 passes, and 1.0 is refused as no integer.
bool FitsInt(const Json& value) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
    const int64_t v = value.get<int64_t>();
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// A missing field and an empty array both pass, but one item that is no string or an unknown key
// fails the whole record.
template <typename Exists>
bool KeysOk(const Json& record, const char* name, Exists exists) {
    const auto it = record.find(name);
    if (it == record.end()) return true;
    if (!it->is_array()) return false;
    for (const Json& item : *it) {
        // The type test must come first, as get<std::string> throws on any other type.
        if (!item.is_string() || !exists(item.get<std::string>())) return false;
    }
    return true;
}

// What a grantable record is, said again without the game's reader.
bool Grantable(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return false;
    // The contains test guards the lookup: operator[] on a const object needs the key to exist.
    if (record.contains("IOSCoupon") && !record["IOSCoupon"].is_boolean()) return false;
    if (record.contains("IOSVersion") && !record["IOSVersion"].is_string()) return false;
    for (const char* name :
         {"World", "Gem", "Hammer", "GoldNut", "PremiumTicket", "SpecialTicket", "PetCoin", "PachinkoBall"}) {
        // Only the range matters here, so negative amounts pass.
        if (record.contains(name) && !FitsInt(record[name])) return false;
    }
    if (!KeysOk(record, "Managers", [](const std::string& k) { return Tables::Managers::datas().ContainsKey(k); }) ||
        !KeysOk(record, "Pets", [](const std::string& k) { return Tables::Pet::datas().ContainsKey(k); }) ||
        !KeysOk(record, "Packages", [](const std::string& k) { return Tables::Shop::datas().ContainsKey(k); })) {
        return false;
    }
    if (record.contains("World")) {
        const int world = record["World"].get<int>();
        // Zero and negative numbers name no world and are accepted without a lookup. A positive
        // one is a 1-based table position that must exist and belong to the main line.
        if (world > 0) {
            const std::string key = Tables::World::GetWolrdToIdx(world);
            if (key.empty() || Tables::World::GetWorldType(key) != WorldType::Main) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs once: the sink is set before the engine is built, so its start-up lines are dropped
    // too, and the engine then lives for all inputs.
    static const auto engine = [] {
        platform::Debug::SetSink([](const platform::LogLine&) {});
        return std::make_unique<platform::Engine>();
    }();
    (void)engine;

    FuzzInput input(data, size);
    const std::string code = input.Text();
    // Must follow the Text call, because it takes whatever that left over.
    const std::string record = input.Rest();

    if (Coupon::IsWellFormedCode(code)) {
        Check(!code.empty() && code.size() <= Coupon::MAX_CODE_LENGTH);
        // The unsigned char matters, as isalnum is undefined for negative values.
        for (const unsigned char c : code) Check(std::isalnum(c) != 0 || c == '_');
    }

    std::string reason;
    const auto parsed = CouponData::Parse(record, reason);
    // Checked both ways: accepting a record that can't be granted aborts, and so does refusing one
    // that can.
    Check(parsed.has_value() == Grantable(record));
    // A refusal must also say why.
    Check(parsed.has_value() || !reason.empty());
    return 0;
}
