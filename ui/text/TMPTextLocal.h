#pragma once

#include <cstdint>
#include <string>

#include "Tessary/TessaryContext.h"
#include "ui/text/TMPText.h"

namespace UI {

// A label that shows the text of its localisation key, and shows it again in the new language while enabled.
// An empty key leaves the template's text as it is.
class TMPTextLocal : public TMPText {
public:
    Tessary::TessaryUser userType = Tessary::TessaryUser::User;
    std::string localizeKey;

    std::string langId() const override { return _langId; }
    void langId(std::string value) override;
    void ApplyLang();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _langId;
    uint64_t applyListener_ = 0;
};

}  // namespace UI
