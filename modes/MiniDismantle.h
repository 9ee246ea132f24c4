#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "ui/events/IMiniDismantle.h"
#include "world/IClickable.h"
#include "world/MiniJunk.h"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform
class IHUDJunkHpBar;
class MiniDismantleView;

// The mini-game's run: its world, the pile now standing, the piles destroyed and the damage of one touch.
struct MiniDismantleModel {
    std::string worldKey;
    platform::WeakRef<MiniJunk> junk;
    int destructionJunkCount = 0;
    Tessary::BigNum touchDmg;

    // "MINIGAME_TOUCHATK" grown with the player's profit level.
    static Tessary::BigNum GetTouchDMG();
};

// The mini-game's dismantle object, as the run state drives it: piles one after another, their chips and the
// golden nuts they pay.
class MiniDismantle : public IMiniDismantle {
public:
    MiniDismantle() : IMiniDismantle() {}

    MiniDismantleModel& Model() { return model_; }
    MiniDismantleView* View() const;
    void View(MiniDismantleView* view);

    void OnEnter(const std::string& worldKey) override;
    void RefreshJunkHpBar(const Tessary::BigNum& current, const Tessary::BigNum& max) override;
    void SpawnScrap(const std::vector<std::string>& scrapKeys) override;
    void OnDestroyJunk(const std::vector<std::string>& scrapKeys) override;
    void GenerateGoldenNut(int count) override;
    void SpawnJunk() override;
    void TimeOut() override;

private:
    MiniDismantleModel model_;
    platform::WeakRef<MiniDismantleView> view_;
};

// The mini-game's play area: the pile's anchor, the hit-point bar and the world's background.
class MiniDismantleView : public platform::Component {
public:
    MiniDismantleView() : platform::Component(false) {}

    MiniDismantleModel* model = nullptr;
    platform::WeakRef<platform::Transform> hpBarHolder;
    platform::WeakRef<platform::Transform> junkHolder;
    platform::WeakRef<platform::SpriteRenderer> bg;
    std::shared_ptr<IHUDJunkHpBar> hudJunkHpBar;

    void OnEnter(MiniDismantleModel& model);
    void RefreshJunkHpBar(const Tessary::BigNum& cur, const Tessary::BigNum& max);
    void GenerateJunk();
    void TimeOut();
    // A press on the play area: one touch on the standing pile.
    void OnTouchEnter(const platform::Vector3& hitPoint);

protected:
    void OnDestroy() override;
};

// The touch area over the play area; a pile is hit on the press, not the release.
class MiniViewClicker : public platform::Component, public IClickable {
public:
    MiniViewClicker() : platform::Component(false) {}

    platform::WeakRef<MiniDismantleView> View;

    bool OnTouchEnter(const platform::Vector3& hitPoint) override;
    bool OnClick(const platform::Vector3& hitPoint) override {
        (void)hitPoint;
        return true;
    }
    bool OnExit() override { return false; }
    bool OnDrag() override { return false; }
};
