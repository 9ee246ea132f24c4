#pragma once

// The template of the laboratory popup ("UI/Popup/") and of its laboratory slot (the row pool's folder), built in
// code.
class LaboratoryPopupTemplates {
public:
    static void Register();
};
