#pragma once

#include "userdata/DicT.h"
#include "userdata/UserData.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"

namespace UserData {

// The record form of DicT: a record whose whole content is a value per key, saved as one object of its pairs.
template <typename T>
class DicTUD : public DicT<T>, public UserData {
    using Base = HashDictionary<std::string, T>;

public:
    using DicT<T>::DicT;
    DicTUD() = default;

    // Object values are shared with the other record, as references are.
    void Copy(const IUserData* other) override { this->Set(static_cast<const Base&>(RecordCast<DicTUD>(other))); }
    void Init() override { this->Clear(); }
    void SetStartData() override { this->Clear(); }
    void SetEmptyData() override { this->Clear(); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override {
        out = RecordJson::ToValue(static_cast<const Base&>(*this), target);
    }
    void ReadJson(const nlohmann::ordered_json& in) override { RecordJson::FromValue(in, static_cast<Base&>(*this)); }
};

}  // namespace UserData
