#pragma once

// The templates of the progression popups the lobby opens: the new contents announcement and the product
// discovery with its ladder rows.
class ContentsPopupTemplates {
public:
    static void Register();
};
