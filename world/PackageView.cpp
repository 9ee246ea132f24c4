/*
 * Dresses a package in its world's sprite, found by the model's world key, and shifts its draw
 * order until OnExit puts it back to 0.
 */
#include "world/PackageView.h"

#include "flow/SpriteByName.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "tables/World.h"
#include "world/PackageModel.h"
#include "world/Unit.h"

void PackageView::OnEnter(UnitModel* model) {
    UnitView::OnEnter(model);
    _model = dynamic_cast<PackageModel*>(model);
    platform::SpriteRenderer* renderer = _spriteRenderer.get();
    if (renderer != nullptr && model != nullptr) {
        const auto* row = Tables::World::Get(model->worldKey());
        if (row != nullptr && !row->packageSprite().empty()) {
            // When no sprite is found, the renderer keeps the one it had.
            if (const auto* sprite = LoadSpriteByName(row->packageSprite())) {
                renderer->sprite(sprite);
            }
        }
    }
}

void PackageView::OnExit() {
    if (sorting()) sorting()->sortingOrder(0);
    UnitView::OnExit();
}

void PackageView::SetSortingOrder(int index) {
    // The index is taken off the current order, not off a fixed base: from 0, index 3 gives -3.
    if (sorting()) sorting()->sortingOrder(sorting()->sortingOrder() - index);
}
