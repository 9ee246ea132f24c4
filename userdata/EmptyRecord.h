#pragma once

#include "userdata/RecordCast.h"
#include "userdata/UserData.h"

namespace UserData {

// A record whose members and rules come with their own part of the game: until then it keeps its tag and its
// place in the save file, holds nothing, and is written as an empty object.
template <typename Derived>
class EmptyRecord : public UserData {
public:
    void Copy(const IUserData* other) override { RecordCast<Derived>(other); }
    void Init() override {}
    void SetStartData() override {}
    void SetEmptyData() override {}
    void WriteJson(nlohmann::ordered_json& out, JsonTarget) const override { out = nlohmann::ordered_json::object(); }
    void ReadJson(const nlohmann::ordered_json&) override {}
};

}  // namespace UserData
