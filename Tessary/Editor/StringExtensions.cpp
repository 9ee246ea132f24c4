#include "Tessary/Editor/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Tessary {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string StringExtensions::HighlightSubstring(std::string_view text, std::string_view substring,
                                                 std::string_view colour) {
    if (substring.empty()) return std::string(text);
    // "Schema:" and seven blanks are as long, so positions in the searched text are positions in the text.
    std::string searched(text);
    for (auto at = searched.find("Schema:"); at != std::string::npos; at = searched.find("Schema:", at)) {
        searched.replace(at, 7, "       ");
    }
    const auto at = Lower(searched).find(Lower(substring));
    if (at == std::string::npos) return std::string(text);
    return std::string(text.substr(0, at)) + "<color=" + std::string(colour) + ">" +
           std::string(text.substr(at, substring.size())) + "</color>" + std::string(text.substr(at + substring.size()));
}

std::string StringExtensions::UppercaseFirst(std::string_view s) {
    std::string out(s);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

bool StringExtensions::Contains(std::string_view source, std::string_view substring, bool ignoreCase) {
    if (source.empty() || substring.empty()) return true;
    if (!ignoreCase) return source.find(substring) != std::string_view::npos;
    return Lower(source).find(Lower(substring)) != std::string::npos;
}

std::string StringExtensions::StripAssetPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            if (i > start) parts.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.empty()) return {};
    std::string_view file = parts.back();
    if (const auto dot = file.rfind('.'); dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    std::string out;
    const auto resources = std::find(parts.begin(), parts.end() - 1, std::string_view("Resources"));
    if (resources != parts.end() - 1) {
        for (auto it = resources + 1; it != parts.end() - 1; ++it) out.append(*it).append("/");
    }
    return out + std::string(file);
}

}  // namespace Tessary
