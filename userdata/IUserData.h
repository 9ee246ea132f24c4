#pragma once

#include <nlohmann/json_fwd.hpp>

namespace UserData {

// Where a record's JSON goes: the save file writes members without a value as null, the whole-state JSON of the
// cloud copy leaves them out.
enum class JsonTarget { SaveFile, WholeState };

// The life cycle every player record offers, so the container can create, reset, load, copy and import records
// without knowing their types.
class IUserData {
public:
    virtual ~IUserData() = default;

    virtual void Init() = 0;
    virtual void SetStartData() = 0;
    virtual void SetEmptyData() = 0;
    virtual void OnLoaded() = 0;
    // `other` must be a record of the same type; anything else is an error raised before anything is copied.
    virtual void Copy(const IUserData* other) = 0;
    virtual void Import(const IUserData* data) = 0;
    virtual void Print() = 0;

    // The record as a JSON object (members in declaration order), and back: members the JSON lacks keep their
    // present values, members the record does not know are ignored, a member of the wrong form is an error.
    virtual void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const = 0;
    virtual void ReadJson(const nlohmann::ordered_json& in) = 0;
};

}  // namespace UserData
