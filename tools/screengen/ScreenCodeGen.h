#pragma once

#include <map>
#include <optional>
#include <string>

namespace screengen {

// The three kinds of screen the tool starts: a framework popup, a game popup and a HUD.
enum class ScreenForm { Popup, GamePopup, Hud };

struct ScreenSpec {
    ScreenForm form = ScreenForm::Popup;
    std::string name;                  // N: the classes NState, NParam, NModel, NView
    std::string root;                  // the expression that gives the popup root
    std::string path;                  // the folder of the view template
    std::string includePrefix = "ui";  // where the four classes' headers are included from
};

// Writes the starting source of a screen's four classes, or of the game's user context: file name to contents.
// Every text it pastes into code is checked first.
class ScreenCodeGen {
public:
    static std::optional<ScreenForm> ParseForm(const std::string& text);
    // "" when the spec is safe to paste, else why not.
    static std::string Check(const ScreenSpec& spec);
    static std::map<std::string, std::string> Generate(const ScreenSpec& spec);
    static std::map<std::string, std::string> GenerateUserContext();
};

}  // namespace screengen
