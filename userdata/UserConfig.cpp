#include "userdata/UserConfig.h"

#include <stdexcept>

#include "core/time/TimeMan.h"
#include "userdata/RecordJson.h"

namespace UserData {

void UserConfig::Init() {
    version.clear();
    termsAgree = false;
    hasReview = false;
    lvUpState = LvUpType::x1;
    pushNoti = true;
    manTalk = true;
    labManAuto = false;
    onlineTs = TimeMan::NowJs();
}

void UserConfig::Copy(const IUserData* other) {
    const auto* from = dynamic_cast<const UserConfig*>(other);
    if (!from) return;
    version = from->version;
    termsAgree = from->termsAgree;
    hasReview = from->hasReview;
    lvUpState = from->lvUpState;
    pushNoti = from->pushNoti;
    manTalk = from->manTalk;
    labManAuto = from->labManAuto;
    onlineTs = from->onlineTs;
}

void UserConfig::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    namespace J = RecordJson;
    J::Write(out, "version", version, t);
    J::Write(out, "termsAgree", termsAgree, t);
    J::Write(out, "hasReview", hasReview, t);
    J::Write(out, "lvUpState", lvUpState, t);
    J::Write(out, "pushNoti", pushNoti, t);
    J::Write(out, "manTalk", manTalk, t);
    J::Write(out, "labManAuto", labManAuto, t);
    J::Write(out, "onlineTs", onlineTs, t);
}

void UserConfig::ReadJson(const nlohmann::ordered_json& in) {
    namespace J = RecordJson;
    J::Read(in, "version", version);
    J::Read(in, "termsAgree", termsAgree);
    J::Read(in, "hasReview", hasReview);
    J::Read(in, "lvUpState", lvUpState);
    J::Read(in, "pushNoti", pushNoti);
    J::Read(in, "manTalk", manTalk);
    J::Read(in, "labManAuto", labManAuto);
    J::Read(in, "onlineTs", onlineTs);
}

void UserConfig::ToggleLvUpState() {
    switch (lvUpState) {
        case LvUpType::x1:
            lvUpState = LvUpType::xMax;
            return;
        case LvUpType::xMax:
            lvUpState = LvUpType::x1;
            return;
    }
    throw std::out_of_range("lvUpState");
}

void UserConfig::SaveOnline() { onlineTs = TimeMan::NowJs(); }

}  // namespace UserData
