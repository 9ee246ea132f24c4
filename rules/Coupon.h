#pragma once

#include <string>

// Coupon codes: each valid code is a remote-configuration entry "COUPON_" + the upper-cased code holding a
// CouponData record, redeemed once per player.
struct Coupon {
    static constexpr std::size_t MAX_CODE_LENGTH = 32;

    // Redeems a typed code, with the toast of its outcome.
    static void Request(const std::string& input);
    static bool IsUsable(const std::string& key);
    static void Regist(const std::string& key);
    static bool IsIOSAvailable();
    // Letters, digits and "_" only, 1 to MAX_CODE_LENGTH of them.
    static bool IsWellFormedCode(const std::string& input);
};
