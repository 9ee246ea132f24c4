#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/CondiInfo.h"
#include "userdata/DicT.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

// The counters of every "add" condition, keyed "{category}_{action}_{target}" by the enumeration names (the
// check type is not part of the key): the names are part of the save format.
class Progress {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            UserData::Field("progress", &Progress::progress),
        };
    }

    UserData::DicT<Tessary::BigNum> progress;

    static std::string ConvKey(const CondiInfo& condition);
    static std::string ConvKey(CondiCategory category, CondiAction action, const std::string& target);

    Tessary::BigNum Get(const std::string& key) const { return progress.Get(key); }
    Tessary::BigNum Get(const CondiInfo& condition) const { return Get(ScratchKey(condition)); }
    Tessary::BigNum Set(const std::string& key, const Tessary::BigNum& value) { return progress.Set(key, value); }
    Tessary::BigNum Set(const CondiInfo& condition, const Tessary::BigNum& value) {
        return Set(ScratchKey(condition), value);
    }
    Tessary::BigNum Add(const std::string& key, const Tessary::BigNum& value) {
        return progress.Set(key, progress.Get(key) + value);
    }
    Tessary::BigNum Add(const CondiInfo& condition, const Tessary::BigNum& value) {
        return Add(ScratchKey(condition), value);
    }
    Tessary::BigNum Sub(const std::string& key, const Tessary::BigNum& value) {
        return progress.Set(key, progress.Get(key) - value);
    }
    Tessary::BigNum Sub(const CondiInfo& condition, const Tessary::BigNum& value) {
        return Sub(ScratchKey(condition), value);
    }
    void Clear(const std::string& key) { progress.RemoveSafe(key); }
    void Clear(const CondiInfo& condition) { Clear(ScratchKey(condition)); }
    void ClearAll() { progress.Clear(); }

    void WriteJson(nlohmann::ordered_json& out, UserData::JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);

private:
    // The condition's key written into one buffer kept for the purpose, so that counting a condition allocates
    // nothing once warm; it holds until the next call.
    static const std::string& ScratchKey(const CondiInfo& condition);
};
