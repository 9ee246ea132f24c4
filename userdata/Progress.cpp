/*
 * Builds the text keys of the condition counters and stores the counters as JSON. Both key
 * builders must give the same spelling, since a counter written through one may be read through
 * the other.
 */
#include "userdata/Progress.h"

#include <fmt/format.h>

#include "Tessary/Util/EnumTraits.h"
#include "userdata/RecordJson.h"

std::string Progress::ConvKey(const CondiInfo& condition) {
    return ConvKey(condition.category, condition.action, condition.target);
}

std::string Progress::ConvKey(CondiCategory category, CondiAction action, const std::string& target) {
    return fmt::format("{}_{}_{}", Tessary::EnumToString(category), Tessary::EnumToString(action), target);
}

const std::string& Progress::ScratchKey(const CondiInfo& condition) {
    // One buffer per thread; the next call on that thread overwrites the returned text. Asset, Get
    // and target Gem give Asset_Get_Gem.
    thread_local std::string key;
    key.assign(Tessary::EnumToString(condition.category))
        .append(1, '_')
        .append(Tessary::EnumToString(condition.action))
        .append(1, '_')
        .append(condition.target);
    return key;
}

void Progress::WriteJson(nlohmann::ordered_json& out, UserData::JsonTarget target) const {
    UserData::RecordJson::WriteFields(*this, out, target);
}

void Progress::ReadJson(const nlohmann::ordered_json& in) { UserData::RecordJson::ReadFields(*this, in); }
