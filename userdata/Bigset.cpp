/*
 * Keeps the big-number currencies of each world, along with their start, reset, copy and JSON
 * forms. OnNewWorld asks the record tables for the world's type and restarts that world's money
 * and packer amount together, leaving the other worlds alone. ClearEventMode does the same for the
 * three event worlds at once.
 */
#include "userdata/Bigset.h"

#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "userdata/IRecordTables.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"
#include "userdata/RecordNeighbours.h"

namespace UserData {

void Bigset::SetStartData() {
    // Only the four moneys get an entry here; the packer amounts are not set.
    for (BigsetKind kind : {BigsetKind::Money, BigsetKind::Gold, BigsetKind::Diamond, BigsetKind::Star}) {
        Set(kind, BigNum());
    }
}

void Bigset::Copy(const IUserData* other) {
    const Bigset& from = RecordCast<Bigset>(other);
    // Emptied first, so keys the other record lacks do not survive the copy.
    Clear();
    for (const auto& [k, v] : from) Add(k, v);
}

void Bigset::WriteJson(nlohmann::ordered_json& out, JsonTarget target) const {
    // The cast hands over only the dictionary base, so the JSON is made from the keys and amounts
    // alone.
    out = RecordJson::ToValue(static_cast<const HashDictionary<std::string, BigNum>&>(*this), target);
}

void Bigset::ReadJson(const nlohmann::ordered_json& in) {
    RecordJson::FromValue(in, static_cast<HashDictionary<std::string, BigNum>&>(*this));
}

void Bigset::OnNewWorld(const std::string& worldKey) {
    const auto type = RecordNeighbours::Tables().GetWorldType(worldKey);
    // Thrown before anything is set, so an unknown world leaves the amounts as they were.
    if (!type) throw std::out_of_range("worldType");
    switch (*type) {
        case WorldType::Main:
            Set(BigsetKind::Money, BigNum(RecordNeighbours::Tables().GetStartMoney()));
            Set(BigsetKind::PackerMoney, BigNum());
            return;
        case WorldType::GoldMine:
            Set(BigsetKind::Gold, BigNum());
            Set(BigsetKind::PackerGold, BigNum());
            return;
        case WorldType::Galaxy:
            Set(BigsetKind::Star, BigNum());
            Set(BigsetKind::PackerStar, BigNum());
            return;
        case WorldType::DiamondMine:
            Set(BigsetKind::Diamond, BigNum());
            Set(BigsetKind::PackerDia, BigNum());
            return;
    }
    throw std::out_of_range("worldType");
}

void Bigset::ClearEventMode() {
    for (BigsetKind kind : {BigsetKind::Gold, BigsetKind::PackerGold, BigsetKind::Diamond, BigsetKind::PackerDia,
                            BigsetKind::Star, BigsetKind::PackerStar}) {
        Set(kind, BigNum());
    }
}

}  // namespace UserData
