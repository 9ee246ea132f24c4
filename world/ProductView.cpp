/*
 * Shows a product's sprite, shadow, value label and effects, and plays the sequence for a newly
 * found product. TryShowFindAnimation runs as an upgrade starts; if the next product is new, it
 * claims the shared isPlayNewProduct flag and starts ProductFindCo, which locks the screen, slows
 * time and turns the follow camera on. EndFind undoes this, called either by the coroutine itself
 * or through StopFind. OnExit calls StopFind, so a product leaving in mid-sequence gives the game
 * back.
 */
#include "world/ProductView.h"

#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteManifest.h"
#include "flow/SpriteByName.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "tables/Product.h"
#include "tables/TableProductData.h"
#include "tables/WorldInfo.h"
#include "rules/RewardInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/HudHandles.h"
#include "world/IHUDProductValue.h"
#include "world/IProductFindHost.h"
#include "world/IUnitHud.h"
#include "world/ProductModel.h"
#include "world/ProductNeighbours.h"
#include "world/UnitNeighbours.h"

namespace GameUnit {

namespace {

// Null while there is no user data, in which case no discovery is shown.
std::shared_ptr<UserData::PlayInfo> Play() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->playInfo() : nullptr;
}

}  // namespace

ProductModel* ProductView::Model() const { return dynamic_cast<ProductModel*>(unitModel()); }

void ProductView::OnCreate() {
    UnitView::OnCreate();
    // A renderer that is already set is kept.
    if (!_render) _render = GetComponent<platform::SpriteRenderer>();
}

void ProductView::OnEnter(UnitModel* model) {
    UnitView::OnEnter(model);
    ShowSprite();
    const ProductModel* product = Model();
    const auto* row = product != nullptr ? Tables::Product::Get(product->key()) : nullptr;
    if (platform::Transform* shadow = _trfShadow.get(); shadow != nullptr && row != nullptr) {
        shadow->localPosition(platform::Vector3(row->shadowOffset().x, row->shadowOffset().y, 0.0f));
        shadow->localScale(platform::Vector3(row->shadowSize().x, row->shadowSize().y, 0.0f));
    }
}

// Called again after an upgrade, when the model's key already names the next product. A key
// without a row leaves the sprite as it was.
void ProductView::ShowSprite() {
    const ProductModel* product = Model();
    const auto* row = product != nullptr ? Tables::Product::Get(product->key()) : nullptr;
    if (platform::SpriteRenderer* sprite = _render.get(); sprite != nullptr && row != nullptr) {
        sprite->sprite(LoadSpriteByName(row->spriteName()));
    }
}

void ProductView::OnExit() {
    RemoveValueLabel();
    if (_dropSeq.IsValid()) _dropSeq.Kill();
    // Cleared as well as killed, so the next ride of this pooled copy starts without an old
    // sequence.
    _dropSeq = platform::Sequence();
    StopFind();
    UnitView::OnExit();
}

void ProductView::Activate() {
    // The copy is reused, so scale and animation are put back to their starting state.
    transform()->localScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    SetTrigger(TRIGGER_IDLE);
}

void ProductView::Process() {
    UnitView::Process();
    ZSort();
}

void ProductView::SetTrigger(const char* trigger) {
    if (platform::Animator* animator = _anim.get()) animator->SetTrigger(trigger);
}

void ProductView::PlayDust() {
    if (platform::ParticleSystem* dust = _fxDust.get()) dust->Play();
}

void ProductView::OnArrivedFirstFactory() {
    ShowValueLabel();
    PlayDust();
}

void ProductView::ShowValueLabel() {
    const ProductModel* model = Model();
    IUnitHud* hud = UnitNeighbours::hud();
    if (model == nullptr || hud == nullptr) return;
    // The old label goes first, so a second call does not leave two on screen.
    RemoveValueLabel();
    _hudValue = hud->SpawnProductValue(
        RewardInfo(Tables::WorldInfo::GetMoneyRewardKey(model->worldType()), model->value()));
    if (!_hudValue) return;
    _hudValue->Activate(_hudValueHolder.get());
    _hudValue->OnValueChanged(model->value());
}

void ProductView::RemoveValueLabel() {
    ReleaseHud(_hudValue);
}

void ProductView::OnUpgradeComplete(const Tessary::BigNum& addValue) {
    ShowSprite();
    SetTrigger(TRIGGER_UPGRADE);
    if (_hudValue) _hudValue->OnValueChanged(addValue);
    if (SoundManager* sound = SoundManager::Instance()) (void)sound->PlaySfx(SOUND_UPGRADE, transform()->position(), false);
}

void ProductView::TryShowFindAnimation() {
    const GameConfig* config = GameConfig::Instance();
    if (config != nullptr && config->SkipNewProduct) return;
    IProductFindHost* host = ProductNeighbours::findHost();
    if (host == nullptr || host->IsTutorialPlaying() || host->IsPopupOpen()) return;
    if (host->GetCurBottomTab() != IProductFindHost::FACTORY_TAB) return;
    RuntimeDataManager* runtime = RuntimeDataManager::In();
    // The flag is shared by all products, so a second discovery is refused while one is playing.
    if (runtime == nullptr || runtime->isPlayNewProduct || runtime->isEnterRush) return;
    const auto play = Play();
    const ProductModel* model = Model();
    if (!play || model == nullptr) return;
    // The model still has its old key when the upgrade starts, so the product being discovered is
    // the one after it.
    const std::string next = Tables::Product::GetNextProductKey(model->key());
    const auto* row = Tables::Product::Get(next);
    if (row == nullptr || play->IsRegistNewProduct(next)) return;
    const int grade = row->grade();
    // Discoveries must come in order. For grade 4 the loop checks entries 1 and 2 of the line and
    // gives up if either is unregistered. Entry 0 is not checked, and grade 2 needs no check.
    if (grade > 2) {
        const std::vector<std::string>& line = Tables::Product::GetProducts(row->productType());
        for (int i = 1; i <= grade - 2 && static_cast<size_t>(i) < line.size(); ++i) {
            if (!play->IsRegistNewProduct(line[static_cast<size_t>(i)])) return;
        }
    }
    runtime->isPlayNewProduct = true;
    // Registered before the sequence plays, so another product reaching the same grade meanwhile
    // does not count it as new, and a sequence cut short is not played again.
    play->RegistNewProduct(next);
    StopFind();
    _productFindCo = StartCoroutine(ProductFindCo(next));
}

platform::Routine ProductView::ProductFindCo(std::string productKey) {
    // Marks that there is something to undo; without it EndFind returns at once.
    _isFinding = true;
    if (IProductFindHost* host = ProductNeighbours::findHost()) {
        host->LockScreen(true);
        platform::Time::timeScale(FIND_TIME_SCALE);
        // Time eases back to full speed during the sequence; EndFind sets it to 1 in case the
        // tween has not finished.
        _timeScaleTween = platform::TweenShortcuts::TimeScale(1.0f, FIND_TIME_SCALE_TERM).SetEase(platform::Ease::InOutSine);
        platform::GameObject* owner = unitObject();
        host->ToggleProductFollowCam(true, owner != nullptr ? owner->transform() : nullptr);
        host->FocusProductFollowCam(FIND_FOCUS_VALUE);
        host->MoveCamera(transform()->position());
    }
    const platform::WaitForSeconds first(0.5f);
    co_yield first;
    const platform::WaitForSeconds second(1.0f);
    co_yield second;
    // The coroutine is about to finish by itself, so its handle is dropped first and a later
    // StopFind has nothing to stop.
    _productFindCo = {};
    EndFind();
    // The host is looked up again because it may have changed during the waits. The new product
    // opens after EndFind, when the screen is unlocked and time runs normally.
    if (IProductFindHost* host = ProductNeighbours::findHost()) host->OpenNewProduct(productKey);
}

void ProductView::StopFind() {
    if (_productFindCo) StopCoroutine(_productFindCo);
    _productFindCo = {};
    EndFind();
}

// Run at the sequence's end and whenever it is cut short (the product packed or torn down within it), so the
// game is never left locked, slowed and unable to show the next discovery.
void ProductView::EndFind() {
    if (!_isFinding) return;
    // Cleared first, so the cleanup runs once per sequence even if StopFind follows.
    _isFinding = false;
    // The tween must end before the time scale is set to 1, or it would go on writing its own
    // value over it.
    if (_timeScaleTween.IsValid()) _timeScaleTween.Kill();
    _timeScaleTween = platform::Tweener();
    if (IProductFindHost* host = ProductNeighbours::findHost()) {
        host->ToggleProductFollowCam(false, nullptr);
        platform::Time::timeScale(1.0f);
        host->LockScreen(false);
    } else {
        // The host may have gone since the sequence began, and time must still return to normal
        // speed.
        platform::Time::timeScale(1.0f);
    }
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->isPlayNewProduct = false;
}

}  // namespace GameUnit
