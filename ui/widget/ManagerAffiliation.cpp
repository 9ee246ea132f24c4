/*
 * Looks up a manager's type sprite and factory type name by key, then writes them to the icon and
 * label.
 */
#include "ui/widget/ManagerAffiliation.h"

#include "tables/Managers.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

namespace UI {

void ManagerAffiliation::OnRefresh(const std::string& manKey) {
    UISprite::Set(typeImage.get(), Tables::Managers::GetTypeSprite(manKey));
    if (UIText* text = txtType.get()) text->SetText(Tables::Managers::GetFactoryTypeName(manKey));
}

}  // namespace UI
