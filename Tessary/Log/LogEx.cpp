/*
 * Builds the tagged text that LogEx lines start from.
 */
#include "Tessary/Log/LogEx.h"

std::string LogEx::Prefix(std::string_view prefix, Tessary::NullableText addStr) {
    return Dbg::Prefix(prefix) + " " + addStr.Str();
}

std::string LogEx::Prefix(Log kind, Tessary::NullableText addStr) {
    // Returning early also leaves out the separating space, so the message stays unchanged.
    if (kind == Log::to) {
        return addStr.Str();
    }
    return "[" + Tessary::EnumToString(kind) + "] " + addStr.Str();
}

std::string LogEx::Prefix(const ILoggable& loggable, Tessary::NullableText addStr) {
    return loggable.LogPrefix() + " " + addStr.Str();
}
