#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "userdata/DicT.h"
#include "userdata/Pet.h"
#include "userdata/RecordFields.h"
#include "userdata/UserData.h"

namespace UserData {

// The pets the player owns, with their levels.
class PetInfo : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("pets", &PetInfo::pets),
        };
    }

    DicT<std::shared_ptr<Pet>> pets;

    void Init() override { RecordFields::Reset(*this); }
    void SetStartData() override {}
    void SetEmptyData() override { pets.Clear(); }
    // Takes the other's pets, sharing the objects; another type (or none) changes nothing.
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    std::shared_ptr<Pet> Get(const std::string& key) const;
    // Owned: its level; not owned: 0.
    int32_t GetLv(const std::string& key) const;
    bool HasPet(const std::string& key) const { return Get(key) != nullptr; }
    int32_t GetUserPetKindCount() const { return pets.Count(); }
    // A new pet at level 1; a pet already owned stays as it is, with a warning.
    void AddPet(const std::string& key);
    void LvUp(const std::string& petKey);
    int32_t AddLv(const std::string& key, int32_t adder);
};

}  // namespace UserData
