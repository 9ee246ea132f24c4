/*
 * Runs a mini-game junk pile from entering, through hits, to its return to the pool. Each hit goes
 * to the model first; the health bar, view, damage number, sound and effects then follow from the
 * result. The view reads the pile's own model through a weak reference and picks a skin by the
 * share of hit points left. On the breaking hit the pile leaves the world before the run is told.
 */
#include "world/MiniJunk.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "core/Rands.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/SoundManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Color.h"
#include "platform/render/SortingGroup.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "tables/TableJunkData.h"
#include "tables/TableSpineData.h"
#include "tables/generated/TablesSpine.h"
#include "world/IUnitHud.h"
#include "world/ParticleFx.h"
#include "world/PoolFx.h"
#include "world/SpineRenderer.h"
#include "world/UnitNeighbours.h"

namespace {

const platform::Color MINI_JUNK_YELLOW(1.0f, 0.92156863f, 0.015686275f, 1.0f);

void MiniJunkPlayFx(const std::string& name, const platform::Vector3& pos, float scale = 1.0f) {
    ParticleFx* fx = PoolFx::Spawn(name, nullptr);
    if (fx == nullptr) return;
    // At scale 1 the effect's scale is not touched.
    if (scale != 1.0f) fx->SetScale(platform::Vector3(scale, scale, scale));
    fx->OnEnter(pos, 0.0f);
}

const Tessary::Table::TableSpineData* SpineRow(const MiniJunkModel* model) {
    return model != nullptr ? Tables::Spine::Get(model->spineKey()) : nullptr;
}

}  // namespace

void MiniJunk::View(MiniJunkView* view) { view_ = platform::WeakRef<MiniJunkView>(view); }

void MiniJunk::OnEnter(MiniJunkModel model) {
    model_ = std::move(model);
    // The model enters before the bar and the view read hit points from it.
    model_.OnEnter();
    inWorld_ = true;
    OnRefreshJunkHpBar();
    // The search through the children, inactive ones included, runs only while no view is known; a
    // pooled pile keeps the one it found.
    if (!view_) view_ = platform::WeakRef<MiniJunkView>(gameObject()->GetComponentInChildren<MiniJunkView>(true));
    if (MiniJunkView* view = view_.get()) view->OnEnter(model_, lifetime());
}

void MiniJunk::OnRefreshJunkHpBar() const {
    Tessary::GameStateManager::Send(EventName::MiniGame::OnRefreshJunkHpBar, model_.curHp(), model_.maxHp());
}

void MiniJunk::OnExit() {
    model_.OnExit();
    // Breaking already exits the pile, so a later exit from the run must not despawn it twice.
    if (!inWorld_) return;
    inWorld_ = false;
    PoolManager::Despawn(PoolName::Actor, this);
}

void MiniJunk::OnDamaged(const Tessary::BigNum& damage, const platform::Vector3& hitPoint, std::function<void()> onDie,
                         float value) {
    (void)value;
    // A pile back in the pool takes no damage, even if a touch still refers to it.
    if (!inWorld_) return;
    const MiniJunkModel::HitResult hit = model_.OnHit(damage);
    if (hit.scrapDropped) Tessary::GameStateManager::Send(EventName::MiniGame::GenerateScraps, hit.scraps);
    OnRefreshJunkHpBar();
    // The view comes after the model's hit, since its skin depends on the reduced hit points.
    if (MiniJunkView* view = view_.get()) view->OnHit(hit.isDie);
    // Only this copy is truncated for display; the model has taken the full damage.
    Tessary::BigNum shown = damage;
    shown.Truncate();
    if (IUnitHud* hud = UnitNeighbours::hud()) hud->SpawnDamage(shown.ToString(0, true), hitPoint, MINI_JUNK_YELLOW);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxInGroup(SOUND_GROUP_TOUCH, hitPoint);
    MiniJunkPlayFx(PoolFx::fx_hit, hitPoint);
    const platform::Vector3 at = position();
    MiniJunkPlayFx("fx_scrapPieces", platform::Vector3(at.x + Rands::Range(-1.0f, 1.0f), at.y + Rands::Range(-1.0f, 1.0f), at.z));
    if (!hit.isDie) return;
    // The scraps are drawn while the model still belongs to this pile, before OnExit ends it.
    const auto* row = model_.tblData();
    const std::vector<std::string> scraps = row != nullptr ? row->GenerateScrapsWhenDie() : std::vector<std::string>{};
    // Back in the pool before the run hears of it: the next pile may be this same object.
    OnExit();
    Tessary::GameStateManager::Send(EventName::MiniGame::OnDestoryJunk, scraps);
    // This runs last, when the pile is already despawned and may be in use again.
    if (onDie) onDie();
}

void MiniJunkView::OnEnter(const MiniJunkModel& model, const platform::Lifetime& owner) {
    // The reference points into the pile but follows the pile's lifetime, so it reads null once
    // the pile is gone.
    miniJunkModel = platform::WeakRef<const MiniJunkModel>(&model, owner);
    const bool flip = Rands::GetRandBool();
    if (!render) return;
    render->SetFlipX(flip);
    const Tessary::Table::TableSpineData* row = SpineRow(miniJunkModel.get());
    if (row != nullptr) {
        std::string path = row->path();
        // A separator is added only where missing: "a/b" becomes "a/b/", and an empty path stays
        // empty.
        if (!path.empty() && path.back() != '/') path.push_back('/');
        const platform::SkeletonData* data =
            platform::SkeletonManifest::LoadSkeleton(path + row->skeletonAssetDataName());
        if (data == nullptr) LogEx::E(Log::to, "ResourceLoad Fail! " + row->skeletonAssetDataName());
        // After a failed load the null is still handed over, in place of the skeleton from an
        // earlier use.
        render->SetSkeletonData(data);
    }
    if (const std::string skin = GetCurSkinName(); !skin.empty()) render->SetSkin(skin, true);
    render->OnEnter([](const std::string&) {});
}

std::string MiniJunkView::GetCurSkinName() const {
    const Tessary::Table::TableSpineData* row = SpineRow(miniJunkModel.get());
    const std::vector<std::string> skins = row != nullptr ? row->spineSkinNames() : std::vector<std::string>{};
    if (skins.empty() || miniJunkModel == nullptr) return {};
    const int n = static_cast<int>(skins.size());
    const float ratio = miniJunkModel->GetCurHpRatio();
    for (int i = 0; i < n; ++i) {
        // Skins run from intact to most damaged. With 3 skins the thresholds are 2/3, 1/3 and 0,
        // so a ratio of 0.5 fails the first and takes the second. The last threshold is 0, so a
        // ratio of zero or more finds a skin.
        if (ratio >= static_cast<float>(n - 1 - i) / static_cast<float>(n)) return skins[static_cast<size_t>(i)];
    }
    LogEx::E(Log::to, " 이 상황에 온다는건 뭔가 잘못된 상황입니다. 로직검증 필요합니다 {0} {1} {2}",
             1.0f / static_cast<float>(n), ratio, n);
    return {};
}

void MiniJunkView::OnHit(bool isDie) {
    if (isDie) {
        // A breaking pile shows only the explosion, at double scale; its skin no longer matters.
        MiniJunkPlayFx(PoolFx::fx_Explosion, position(), 2.0f);
        return;
    }
    if (!render) return;
    render->PlayAnimation("hit", false);
    if (const std::string skin = GetCurSkinName(); !skin.empty()) render->SetSkin(skin, true);
}

void MiniJunkView::Update() {
    if (!bottom || !sorting) return;
    // The lower the foot, the higher the order, so nearer piles cover those behind. At height
    // 1920, a foot at y 2 gives 1890 and one at y -2 gives 1950.
    sorting->sortingOrder(platform::Screen::height() - static_cast<int>(bottom->position().y * 15.0f));
}
