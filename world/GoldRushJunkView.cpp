/*
 * Shows the junk through a weak reference to its model, which the owner fills before OnEnter and
 * lowers before OnHit. OnEnter loads the skeleton named by the model's spine row and then puts on
 * the skin for the current hit points; OnHit plays the effects and, unless the junk died,
 * refreshes that skin. Update keeps the drawing order in step with the height of the bottom part.
 */
#include "world/GoldRushJunkView.h"

#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "core/Rands.h"
#include "flow/SoundManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Color.h"
#include "platform/render/SortingGroup.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "tables/TableJunkData.h"
#include "tables/TableSpineData.h"
#include "tables/generated/TablesSpine.h"
#include "world/GoldRushJunkModel.h"
#include "world/IUnitHud.h"
#include "world/ParticleFx.h"
#include "world/PoolFx.h"
#include "world/SpineRenderer.h"
#include "world/UnitNeighbours.h"

void GoldRushJunkView::OnEnter(const GoldRushJunkModel& model, const platform::Lifetime& owner) {
    _junkModel = platform::WeakRef<const GoldRushJunkModel>(&model, owner);
    // Drawn before the renderer test, so an entry makes its random draw with or without a
    // renderer.
    const bool flip = Rands::GetRandBool();
    if (!_render) return;
    _render->SetFlipX(flip);
    _render->SetSkeletonData(LoadSkeleton());
    // Comes after the skeleton, because the skin is chosen by name from it.
    SetSkin();
}

const std::vector<std::string>& GoldRushJunkView::SkinNames() const {
    static const std::vector<std::string> none;
    const Tessary::Table::TableSpineData* row =
        _junkModel != nullptr ? Tables::Spine::Get(_junkModel->spineKey()) : nullptr;
    return row != nullptr ? row->spineSkinNames() : none;
}

const platform::SkeletonData* GoldRushJunkView::LoadSkeleton() const {
    const Tessary::Table::TableSpineData* row =
        _junkModel != nullptr ? Tables::Spine::Get(_junkModel->spineKey()) : nullptr;
    if (row == nullptr) return nullptr;
    skeletonPath_.assign(row->path());
    // A path of "a/b" and one of "a/b/" both lead to "a/b/name"; an empty path gets no leading
    // slash.
    if (!skeletonPath_.empty() && skeletonPath_.back() != '/') skeletonPath_.push_back('/');
    skeletonPath_.append(row->skeletonAssetDataName());
    const platform::SkeletonData* data = platform::SkeletonManifest::LoadSkeleton(skeletonPath_);
    if (data == nullptr) LogEx::E(Log::to, "ResourceLoad Fail! " + row->skeletonAssetDataName());
    return data;
}

void GoldRushJunkView::SetSkin() {
    if (!_render || _junkModel == nullptr) return;
    const std::string& skin = _junkModel->GetCurSkinName(SkinNames());
    if (!skin.empty()) _render->SetSkin(skin, true);
}

void GoldRushJunkView::OnHit(bool isDie, const platform::Vector3& hitPoint, const Tessary::BigNum& damage,
                             DamageType type) {
    const platform::Vector3 damageAt = _damageHolder ? _damageHolder->position() : position();
    const auto* row = _junkModel != nullptr ? _junkModel->tblData() : nullptr;
    static const std::string noFx;
    JunkHitEffects::Play(isDie, type, damage, hitPoint, damageAt, position(), row != nullptr ? row->fxHit() : noFx);
    // A dying junk skips the hit animation and the new skin, since its controller returns it to
    // the pool right after this call.
    if (isDie) return;
    if (_render) _render->PlayAnimation("hit", false);
    SetSkin();
}

// On a screen 1080 high, y = 2 gives 1050 and y = -2 gives 1110, so the lower object has the
// higher order.
int GoldRushJunkView::SortingOrderAt(float y) { return platform::Screen::height() - static_cast<int>(y * 15.0f); }

void GoldRushJunkView::Update() {
    if (!_bottom || !_sorting) return;
    _sorting->sortingOrder(SortingOrderAt(_bottom->position().y));
}
