#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One coupon's record, as the remote configuration holds it in JSON: what it grants and the main world it may
// bring the player to.
class CouponData {
public:
    bool IOSCoupon = false;
    std::string IOSVersion;
    int32_t World = 0;
    int32_t Gem = 0;
    int32_t Hammer = 0;
    int32_t GoldNut = 0;
    int32_t PremiumTicket = 0;
    int32_t SpecialTicket = 0;
    int32_t PetCoin = 0;
    int32_t PachinkoBall = 0;
    std::vector<std::string> Managers;
    std::vector<std::string> Packages;
    std::vector<std::string> Pets;

    // The record checked whole: a JSON object whose present fields have their types and fit an int, whose
    // managers, pets and packages name rows, and whose world is 0 or less or the position of a main-world row.
    // None, with the reason, for anything else; other keys are ignored.
    static std::optional<CouponData> Parse(const std::string& text, std::string& reason);
    static std::optional<CouponData> FromJsonText(const std::string& text) {
        std::string reason;
        return Parse(text, reason);
    }

    // Grants the record (the packages recorded as bought once), then opens the reward page; its closing moves
    // the world.
    void ToUserData() const;
    void OnComplete() const { ChangeWorld(); }
    // Reloads the lobby at the record's world, only towards a higher one.
    void ChangeWorld() const;
};
