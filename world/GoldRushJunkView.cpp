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
    junkModel = platform::WeakRef<const GoldRushJunkModel>(&model, owner);
    const bool flip = Rands::GetRandBool();
    if (!render) return;
    render->SetFlipX(flip);
    render->SetSkeletonData(LoadSkeleton());
    SetSkin();
}

const std::vector<std::string>& GoldRushJunkView::SkinNames() const {
    static const std::vector<std::string> none;
    const Tessary::Table::TableSpineData* row = junkModel != nullptr ? Tables::Spine::Get(junkModel->spineKey) : nullptr;
    return row != nullptr ? row->spineSkinNames() : none;
}

const platform::SkeletonData* GoldRushJunkView::LoadSkeleton() const {
    const Tessary::Table::TableSpineData* row = junkModel != nullptr ? Tables::Spine::Get(junkModel->spineKey) : nullptr;
    if (row == nullptr) return nullptr;
    skeletonPath_.assign(row->path());
    if (!skeletonPath_.empty() && skeletonPath_.back() != '/') skeletonPath_.push_back('/');
    skeletonPath_.append(row->skeletonAssetDataName());
    const platform::SkeletonData* data = platform::SkeletonManifest::LoadSkeleton(skeletonPath_);
    if (data == nullptr) LogEx::E(Log::to, "ResourceLoad Fail! " + row->skeletonAssetDataName());
    return data;
}

void GoldRushJunkView::SetSkin() {
    if (!render || junkModel == nullptr) return;
    const std::string& skin = junkModel->GetCurSkinName(SkinNames());
    if (!skin.empty()) render->SetSkin(skin, true);
}

void GoldRushJunkView::OnHit(bool isDie, const platform::Vector3& hitPoint, const Tessary::BigNum& damage,
                             DamageType type) {
    const platform::Vector3 damageAt = damageHolder ? damageHolder->position() : position();
    const auto* row = junkModel != nullptr ? junkModel->tblData() : nullptr;
    static const std::string noFx;
    JunkHitEffects::Play(isDie, type, damage, hitPoint, damageAt, position(), row != nullptr ? row->fxHit() : noFx);
    if (isDie) return;
    if (render) render->PlayAnimation("hit", false);
    SetSkin();
}

int GoldRushJunkView::SortingOrderAt(float y) { return platform::Screen::height() - static_cast<int>(y * 15.0f); }

void GoldRushJunkView::Update() {
    if (!bottom || !sorting) return;
    sorting->sortingOrder(SortingOrderAt(bottom->position().y));
}
