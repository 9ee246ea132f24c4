/*
 * Looks up, adds and levels the owned pets, all through the one dictionary keyed by pet key. Get
 * is the common lookup: the ownership test and the level methods rest on it, so a missing entry
 * and a null one both count as not owned.
 */
#include "userdata/PetInfo.h"

#include "Tessary/Log/LogEx.h"
#include "userdata/RecordJson.h"

namespace UserData {

void PetInfo::Copy(const IUserData* other) {
    const auto* from = dynamic_cast<const PetInfo*>(other);
    if (from) RecordFields::Copy(*this, *from);
}

void PetInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void PetInfo::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

std::shared_ptr<Pet> PetInfo::Get(const std::string& key) const {
    const auto* pet = pets.Find(key);
    return pet ? *pet : nullptr;
}

int32_t PetInfo::GetLv(const std::string& key) const {
    const auto pet = Get(key);
    return pet ? pet->lv : 0;
}

void PetInfo::AddPet(const std::string& key) {
    if (HasPet(key)) {
        LogEx::W(Log::to, "펫 있는데 또 추가함 {key}");
        return;
    }
    pets.Add(key, std::make_shared<Pet>());
}

void PetInfo::LvUp(const std::string& petKey) {
    if (!HasPet(petKey)) {
        LogEx::E(Log::to, "펫이 없는데 레벨업을 하려고함");
        return;
    }
    AddLv(petKey, 1);
}

int32_t PetInfo::AddLv(const std::string& key, int32_t adder) {
    const auto pet = Get(key);
    if (!pet) {
        LogEx::E(Log::to, "펫이 없는데 레벨업을 했따고?");
        return 0;
    }
    // Returns the new level: a pet at 3 raised by 2 gives 5.
    return pet->LvUp(adder);
}

}  // namespace UserData
