#pragma once

#include <memory>
#include <string>

class TutorialPage;

// Makes the page kind a row names by its pageType text.
class TutorialPageEx {
public:
    // The kind of the row's pageType, set up with the lobby frame's tutorial view; none (logged) for a missing
    // row or a text that names no kind.
    static std::shared_ptr<TutorialPage> Generate(const std::string& tutoKey);
    // Whether the text names a page kind.
    static bool IsKnownPageType(const std::string& pageType);
};
