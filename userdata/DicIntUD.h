#pragma once

#include "userdata/DicInt.h"
#include "userdata/UserData.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"

namespace UserData {

// Counters by key as a record of its own, saved as one object of its pairs.
class DicIntUD : public DicInt, public UserData {
public:
    using DicInt::DicInt;
    DicIntUD() = default;

    void Copy(const IUserData* other) override { Set(RecordCast<DicIntUD>(other)); }
    void Init() override { Clear(); }
    void SetStartData() override {}
    void SetEmptyData() override { Clear(); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override {
        out = RecordJson::ToValue(static_cast<const HashDictionary<std::string, int32_t>&>(*this), target);
    }
    void ReadJson(const nlohmann::ordered_json& in) override {
        RecordJson::FromValue(in, static_cast<HashDictionary<std::string, int32_t>&>(*this));
    }
};

}  // namespace UserData
