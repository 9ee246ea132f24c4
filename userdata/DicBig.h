#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/BigsetKind.h"
#include "userdata/DicVal.h"

namespace UserData {

// Big-number amounts keyed by big-number currency name; a missing kind reads as zero.
class DicBig : public DicVal<Tessary::BigNum> {
    using Base = DicVal<Tessary::BigNum>;

public:
    using BigNum = Tessary::BigNum;
    using Base::Base;
    DicBig() = default;

    using Base::AddVal;
    using Base::Get;
    using Base::HasValue;
    using Base::IsEqual;
    using Base::Set;
    using Base::SubVal;
    BigNum Get(BigsetKind kind) const { return Get(Key(kind)); }
    BigNum Set(BigsetKind kind, const BigNum& amount) { return Set(Key(kind), amount); }
    bool HasEnough(BigsetKind kind, const BigNum& amount) const { return Get(kind) >= amount; }
    bool HasEnough(const std::string& key, const BigNum& amount) const { return Get(key) >= amount; }
    bool HasValue(const std::string& key) const override { return Get(key) > BigNum(); }
    bool IsEqual(const std::string& key, const BigNum& amount) const override { return Get(key) == amount; }
    BigNum AddVal(const std::string& key, const BigNum& amount) override { return Set(key, Get(key) + amount); }
    BigNum SubVal(const std::string& key, const BigNum& amount) override { return Set(key, Get(key) - amount); }
    BigNum AddVal(BigsetKind kind, const BigNum& amount) { return AddVal(Key(kind), amount); }
    BigNum SubVal(BigsetKind kind, const BigNum& amount) { return SubVal(Key(kind), amount); }

    BigNum GetDefault(const std::string&) const override { return BigNum(); }

    // The kind of a name; NONE for a text that names none.
    static BigsetKind ConvKind(const std::string& text) {
        return Tessary::EnumTraits<BigsetKind>::FromName(text).value_or(BigsetKind::NONE);
    }
    static std::string Key(BigsetKind kind) { return ConvStr(kind); }
};

}  // namespace UserData
