#pragma once

#include <string>
#include <string_view>

namespace Tessary {

// Text helpers of the authoring tools.
class StringExtensions {
public:
    StringExtensions() = delete;

    // The text with the first occurrence of the substring (found ignoring case, every "Schema:" counting as seven
    // blanks) wrapped as "{0}<color={1}>{2}</color>{3}"; unchanged when the substring is empty or not found.
    static std::string HighlightSubstring(std::string_view text, std::string_view substring, std::string_view colour);
    // The first character in upper case; "" for an empty text.
    static std::string UppercaseFirst(std::string_view s);
    // True when either text is empty, else whether source holds substring (ignoring ASCII case when asked).
    static bool Contains(std::string_view source, std::string_view substring, bool ignoreCase);
    // "Assets/Resources/UI/Popup/X.prefab" -> "UI/Popup/X"; only the file name without its ending when the path
    // has no "Resources" folder.
    static std::string StripAssetPath(std::string_view path);
};

}  // namespace Tessary
