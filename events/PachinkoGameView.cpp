/*
 * Shows the board: its background, the prizes in the boxes, the ball count and the launcher that
 * swings from side to side. OnEnter places and hides the pooled board, and OnRefresh prepares it
 * for each game. Update moves the launcher, whose position PachinkoGame reads when it drops a
 * ball, so the swing decides where the main ball starts.
 */
#include "events/PachinkoGameView.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "events/PachinkoGiftBox.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "core/Rands.h"
#include "flow/SpriteByName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "tables/Define.h"
#include "tables/Pachinko.h"
#include "kinds/AssetKind.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/CameraManager.h"

namespace {

std::optional<WorldType> CurEventWorldType() {
    UserData::UserDataCore* core = User::data();
    const auto world = core != nullptr ? core->world() : nullptr;
    return world ? world->GetCurEventWorldType() : std::nullopt;
}

}  // namespace

void PachinkoGameView::OnEnter() {
    if (const std::optional<WorldType> type = CurEventWorldType()) {
        // World type 1 takes the first background; a value outside the list keeps the sprite the
        // board already has.
        const int idx = static_cast<int>(*type) - 1;
        if (platform::SpriteRenderer* bg = bgRenderer.get(); bg && idx >= 0 && idx < static_cast<int>(bgSprites.size())) {
            bg->sprite(LoadSpriteByName(bgSprites[static_cast<size_t>(idx)]));
        }
    }
    if (const CameraManager* camera = CameraManager::In()) transform()->position(camera->GetPachnkoGamePos());
    // Multiplies the current scale, so it relies on OnExit having reset it to 1: at a factor of 8,
    // a second entry without that reset would give 64.
    transform()->localScale(transform()->localScale() * BOARD_SCALE);
    Toggle(false);
}

void PachinkoGameView::Toggle(bool isOn) { gameObject()->SetActive(isOn); }

void PachinkoGameView::OnExit() {
    // The pool hands the board out at scale 1 again.
    transform()->localScale(platform::Vector3::one());
    PoolManager::Despawn(PoolName::Actor, this);
}

void PachinkoGameView::OnRefresh() {
    // Just the direction is drawn at random; the launcher starts from wherever it stopped last.
    _isLeft = Rands::GetRandBool();
    SetPachinkoGiftBoxes();
    OnRefreshCountText();
}

void PachinkoGameView::SetPachinkoGiftBoxes() {
    const std::optional<WorldType> type = CurEventWorldType();
    if (!type) return;
    const std::vector<std::string>& keys = Tables::Pachinko::GetNormalRewardKeys(*type);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Key i goes to box i. With 5 keys and 4 boxes the last key is skipped and logged once per
        // view; with fewer keys than boxes the remaining boxes keep their old key.
        PachinkoGiftBox* box = i < giftBoxes.size() ? giftBoxes[i].get() : nullptr;
        if (box != nullptr) {
            box->RefreshKey(keys[i]);
        } else if (!reportedShortBoard_) {
            // Authored data: the rows past the board's boxes have no box to pay them.
            reportedShortBoard_ = true;
            LogEx::E(Log::Pachinko, "The pachinko board has {0} gift boxes for {1} fixed rows of {2}",
                     static_cast<int>(giftBoxes.size()), static_cast<int>(keys.size()), Tessary::EnumToString(*type));
        }
    }
}

void PachinkoGameView::OnRefreshScrollingNowBox(const std::string& rewardKey) {
    if (PachinkoGiftBox* box = scrollGiftBox.get()) box->RefreshKey(rewardKey);
}

void PachinkoGameView::OnRefreshCountText() {
    platform::Label* label = pachinkoBallCount.get();
    UserData::UserDataCore* core = User::data();
    if (label == nullptr || core == nullptr || !core->asset()) return;
    label->text(StringEx::ToX(core->asset()->Get(AssetKind::PachinkoBall)));
}

namespace {
// Read every frame: one key text for all of them.
const std::string& BallSpeedKey() {
    static const std::string key = "EVENT_BALL_SPEED";
    return key;
}
}  // namespace

float PachinkoGameView::ballSpeed() const { return Tables::Define::GetNumber(BallSpeedKey()); }

void PachinkoGameView::Update() {
    platform::Transform* launcher = ballContainer.get();
    if (launcher == nullptr) return;
    // Speed times frame time, so the swing takes equally long at any frame rate.
    const float step = Tables::Define::GetNumber(BallSpeedKey()) * platform::Time::deltaTime();
    platform::Vector3 at = launcher->localPosition();
    if (_isLeft) {
        at.x -= step;
        // The position is not clamped and may pass the edge by part of a step. With an offset of
        // 0.4 and steps of 0.01, -0.395 becomes -0.405 and the next step returns to -0.395. Each
        // direction tests just its own edge, so the launcher cannot get stuck flipping there.
        if (at.x <= -offset) _isLeft = false;
    } else {
        at.x += step;
        if (at.x >= offset) _isLeft = true;
    }
    launcher->localPosition(at);
}
