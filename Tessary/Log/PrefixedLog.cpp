/*
 * Joins prefix and text with nothing between them, so a prefix has to bring its own spacing, then
 * picks the engine call by level.
 */
#include "Tessary/Log/PrefixedLog.h"

#include "platform/engine/Debug.h"

namespace Tessary {

void WritePrefixedLine(int level, std::string_view prefix, std::string_view text) {
    std::string line(prefix);
    line += text;
    if (level == 2)
        platform::Debug::LogError(line);
    else if (level == 1)
        platform::Debug::LogWarning(line);
    else
        platform::Debug::Log(line);
}

}  // namespace Tessary
