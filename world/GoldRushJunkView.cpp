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

namespace {

const platform::Color YELLOW(1.0f, 0.92156863f, 0.015686275f, 1.0f);
const platform::Color WHITE(1.0f, 1.0f, 1.0f, 1.0f);

// A missing template is logged by the effect pool; the hit goes on without it.
void PlayFx(const std::string& name, const platform::Vector3& pos) {
    if (ParticleFx* fx = PoolFx::Spawn(name, nullptr)) fx->OnEnter(pos, 0.0f);
}

void PlayGroup(const char* group, const platform::Vector3& pos) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxInGroup(group, pos);
}

void ShowDamage(const Tessary::BigNum& damage, const platform::Vector3& pos, const platform::Color& color) {
    if (IUnitHud* hud = UnitNeighbours::hud()) hud->SpawnDamage(damage.ToString(0, true), pos, color);
}

platform::Vector3 Offset(const platform::Vector3& at, float minX, float maxX, float minY, float maxY) {
    const float x = Rands::Range(minX, maxX);
    const float y = Rands::Range(minY, maxY);
    return platform::Vector3(at.x + x, at.y + y, at.z);
}

}  // namespace

void GoldRushJunkView::OnEnter(const GoldRushJunkModel& model) {
    junkModel = &model;
    const bool flip = Rands::GetRandBool();
    if (!render) return;
    render->SetFlipX(flip);
    render->SetSkeletonData(LoadSkeleton());
    SetSkin();
}

std::vector<std::string> GoldRushJunkView::SkinNames() const {
    const Tessary::Table::TableSpineData* row = junkModel != nullptr ? Tables::Spine::Get(junkModel->spineKey) : nullptr;
    return row != nullptr ? row->spineSkinNames() : std::vector<std::string>{};
}

const platform::SkeletonData* GoldRushJunkView::LoadSkeleton() const {
    const Tessary::Table::TableSpineData* row = junkModel != nullptr ? Tables::Spine::Get(junkModel->spineKey) : nullptr;
    if (row == nullptr) return nullptr;
    std::string path = row->path();
    if (!path.empty() && path.back() != '/') path.push_back('/');
    const platform::SkeletonData* data = platform::SkeletonManifest::LoadSkeleton(path + row->skeletonAssetDataName());
    if (data == nullptr) LogEx::E(Log::to, "ResourceLoad Fail! " + row->skeletonAssetDataName());
    return data;
}

void GoldRushJunkView::SetSkin() {
    if (!render || junkModel == nullptr) return;
    const std::string skin = junkModel->GetCurSkinName(SkinNames());
    if (!skin.empty()) render->SetSkin(skin, true);
}

void GoldRushJunkView::OnHit(bool isDie, const platform::Vector3& hitPoint, const Tessary::BigNum& damage,
                             DamageType type) {
    const platform::Vector3 damageAt = damageHolder ? damageHolder->position() : position();
    switch (type) {
        case DamageType::Click:
            ShowDamage(damage, hitPoint, YELLOW);
            PlayFx(PoolFx::fx_hit, hitPoint);
            PlayGroup(SOUND_GROUP_TOUCH, hitPoint);
            break;
        case DamageType::Critical:
            ShowDamage(damage, damageAt, YELLOW);
            PlayFx(PoolFx::fx_criticalHit, Offset(position(), -1.0f, 1.0f, -0.5f, 1.0f));
            PlayGroup(SOUND_GROUP_HIT, hitPoint);
            break;
        case DamageType::Normal:
            ShowDamage(damage, damageAt, WHITE);
            PlayFx(PoolFx::fx_Attack, Offset(position(), -1.0f, 1.0f, -0.5f, 1.0f));
            PlayGroup(SOUND_GROUP_HIT, hitPoint);
            break;
        default: throw std::out_of_range("type");
    }
    const auto* row = junkModel != nullptr ? junkModel->tblData() : nullptr;
    if (row != nullptr && !row->fxHit().empty()) PlayFx(row->fxHit(), Offset(position(), -1.0f, 1.0f, -1.0f, 1.0f));
    if (isDie) {
        const platform::Vector3 at = position();
        PlayFx(PoolFx::fx_Explosion, platform::Vector3(at.x, at.y + 0.5f, at.z));
        return;
    }
    if (render) render->PlayAnimation("hit", false);
    SetSkin();
}

int GoldRushJunkView::SortingOrderAt(float y) { return platform::Screen::height() - static_cast<int>(y * 15.0f); }

void GoldRushJunkView::Update() {
    if (!bottom || !sorting) return;
    sorting->sortingOrder(SortingOrderAt(bottom->position().y));
}
