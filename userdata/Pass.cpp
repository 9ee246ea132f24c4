#include "userdata/Pass.h"

#include "userdata/RecordJson.h"

namespace UserData {

void Pass::Init() {
    levelPass.Init();
    eventPass.Init();
    rushPass.Init();
}

void Pass::Copy(const IUserData* other) {
    const auto* from = dynamic_cast<const Pass*>(other);
    if (!from) {
        Init();
        return;
    }
    levelPass = from->levelPass;
    eventPass = from->eventPass;
    rushPass = from->rushPass;
}

void Pass::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::Write(out, "levelPass", levelPass, t);
    RecordJson::Write(out, "eventPass", eventPass, t);
    RecordJson::Write(out, "rushPass", rushPass, t);
}

void Pass::ReadJson(const nlohmann::ordered_json& in) {
    RecordJson::Read(in, "levelPass", levelPass);
    RecordJson::Read(in, "eventPass", eventPass);
    RecordJson::Read(in, "rushPass", rushPass);
}

}  // namespace UserData
