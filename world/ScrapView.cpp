/*
 * Dresses a scrap piece each time it enters, choosing the sprite by the model's key and drawing
 * the mirroring anew.
 */
#include "world/ScrapView.h"

#include "core/Rands.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "tables/Scrap.h"
#include "tables/TableScrapData.h"
#include "flow/SpriteByName.h"
#include "world/UnitModel.h"

void ScrapView::OnCreate() {
    UnitView::OnCreate();
    if (!render) render = GetComponent<platform::SpriteRenderer>();
}

void ScrapView::OnEnter(UnitModel* model) {
    UnitView::OnEnter(model);
    if (!render || model == nullptr) return;
    if (const auto* row = Tables::Scrap::Get(model->key()); row != nullptr && !row->spriteName().empty()) {
        // A missing row, name or sprite leaves the renderer's current sprite in place, which on a
        // reused piece may be the previous one.
        if (const platform::Sprite* sprite = LoadSpriteByName(row->spriteName())) {
            render->sprite(sprite);
        }
    }
    render->flipX(Rands::GetRandBool());
}
