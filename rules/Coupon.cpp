/*
 * Redeems a typed code in one pass through Request: the shape check, the player's used list, the
 * configuration lookup and the parse can each end the attempt with a toast, and a code that gets
 * past them is stamped, then granted. Stamps are kept under the full key, prefix included, so
 * IsUsable and Regist need that same form. IsIOSAvailable stands apart and reads one fixed
 * configuration entry.
 */
#include "rules/Coupon.h"

#include <algorithm>
#include <cctype>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "flow/FirebaseManager.h"
#include "flow/ToastNotice.h"
#include "platform/engine/Application.h"
#include "rules/CouponData.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

UserData::UserDataCore& Core() {
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("coupons need the player's records, and none are open");
    return *core;
}

void Toast(const char* key) { ToastNotice::Send(StringEx::ToLang(key)); }

}  // namespace

bool Coupon::IsWellFormedCode(const std::string& input) {
    if (input.empty() || input.size() > MAX_CODE_LENGTH) return false;
    return std::all_of(input.begin(), input.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

void Coupon::Request(const std::string& input) {
    // A typed code only ever names an entry of the configuration, and only in the form codes are made in.
    if (!IsWellFormedCode(input)) {
        Toast("Lo_UI_WrongCoupon");
        return;
    }
    // Upper-casing comes before both lookups, so "gift_1" and "GIFT_1" meet in the key
    // "COUPON_GIFT_1" and share a single redemption.
    std::string upper = input;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string key = "COUPON_" + upper;
    if (!IsUsable(key)) {
        Toast("Lo_UI_DuplicateCoupon");
        return;
    }
    const std::optional<std::string> text = FirebaseManager::GetRemoteConfigText(key);
    if (!text || text->empty()) {
        Toast("Lo_UI_WrongCoupon");
        return;
    }
    std::string reason;
    const std::optional<CouponData> data = CouponData::Parse(*text, reason);
    if (!data) {
        // Checked before the stamp: a record that cannot be granted whole leaves the code unused.
        LogEx::E(Log::GD, "the coupon " + key + " cannot be redeemed: " + reason);
        Toast("Lo_UI_WrongCoupon");
        return;
    }
    Toast("Lo_UI_ReceiveCouponReward");
    // The key is stamped before anything is granted, so a grant that stops midway leaves the code
    // used, not open to a second payout.
    Regist(key);
    data->ToUserData();
}

bool Coupon::IsUsable(const std::string& key) { return !Core().playInfo()->coupon.IsRegist(key); }

void Coupon::Regist(const std::string& key) { Core().playInfo()->coupon.Regist(key); }

bool Coupon::IsIOSAvailable() {
    const auto data = FirebaseManager::GetRemoteConfigValue<CouponData>("XXIOSCOUPONZZ");
    if (!data) {
        Toast("Lo_UI_WrongCoupon");
        return false;
    }
    // The flag decides only for the exact version the entry names; any other version gets true,
    // whatever the flag says.
    if (data->IOSVersion == platform::Application::version()) return data->IOSCoupon;
    return true;
}
