#pragma once

#include <optional>
#include <string>

#include "tables/BigsetReward.h"
#include "userdata/DicBig.h"
#include "userdata/UserData.h"

namespace UserData {

// The player's big-number currencies: each world's money and the value waiting at its packer. Also a plain bag
// of amounts that is never saved.
class Bigset : public DicBig, public UserData {
public:
    using DicBig::DicBig;
    Bigset() = default;
    Bigset(const Bigset& other) : DicBig(other) {}
    Bigset& operator=(const Bigset&) = default;

    void Init() override { Clear(); }
    void SetStartData() override;
    void SetEmptyData() override { SetStartData(); }
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    // A new world's money starts over: the main world's at the start money, an event world's at nothing.
    void OnNewWorld(const std::string& worldKey);
    // An ended event takes the event worlds' money away; the main world's stays.
    void ClearEventMode();

#define SCRAPLINE_BIGSET_PROPERTY(name, kind)             \
    BigNum name() const { return Get(BigsetKind::kind); } \
    void name(const BigNum& amount) { Set(BigsetKind::kind, amount); }
    SCRAPLINE_BIGSET_PROPERTY(money, Money)
    SCRAPLINE_BIGSET_PROPERTY(packerMoney, PackerMoney)
    SCRAPLINE_BIGSET_PROPERTY(gold, Gold)
    SCRAPLINE_BIGSET_PROPERTY(packerGold, PackerGold)
    SCRAPLINE_BIGSET_PROPERTY(diamond, Diamond)
    SCRAPLINE_BIGSET_PROPERTY(packerDia, PackerDia)
    SCRAPLINE_BIGSET_PROPERTY(star, Star)
    SCRAPLINE_BIGSET_PROPERTY(packerStar, PackerStar)
#undef SCRAPLINE_BIGSET_PROPERTY
};

}  // namespace UserData
