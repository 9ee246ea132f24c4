/*
 * Runs a chip from its throw to its exit as a chain of callbacks. Activate places the chip and
 * restarts the jump; the end of the jump starts the view's fade, and the end of the fade calls the
 * scrap's OnExit. Both tweens are kept after they complete, so leaving pauses them and destruction
 * kills them.
 */
#include "world/MiniScrap.h"

#include "core/Rands.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "tables/Scrap.h"
#include "tables/TableScrapData.h"
#include "flow/SpriteByName.h"
#include "world/UnitModel.h"

MiniScrapView* MiniScrap::View() const { return dynamic_cast<MiniScrapView*>(unitView()); }

void MiniScrap::OnGenerate() {
    const float h = Rands::Range(config.jumpHorizontal);
    const float v = Rands::Range(config.jumpVertical);
    const float height = Rands::Range(config.jumpHeight);
    const float time = Rands::Range(config.jumpTime);
    // The callbacks hold a weak reference and check it, as a tween may finish after the chip is
    // gone.
    platform::WeakRef<MiniScrap> self(this);
    jumpTween = platform::TweenShortcuts::LocalJump(transform(), platform::Vector3(h, v, 0.0f), height, 1, time);
    jumpTween.SetAutoKill(false).OnComplete([self] {
        MiniScrap* scrap = self.get();
        if (MiniScrapView* view = scrap != nullptr ? scrap->View() : nullptr) view->FadeOut();
    });
    // Held until JumpToFloor restarts it, so making the object does not set it moving.
    jumpTween.Pause();
    // OnGenerate can run again from JumpToFloor; a callback already set is left in place.
    if (MiniScrapView* view = View(); view != nullptr && !view->onFadedOut()) {
        view->onFadedOut([self] {
            if (MiniScrap* scrap = self.get()) scrap->OnExit();
        });
    }
}

void MiniScrap::Activate(const platform::Vector3& pos) {
    transform()->localPosition(platform::Vector3(0, 0, 0));
    transform()->localScale(platform::Vector3(config.scrapScale, config.scrapScale, config.scrapScale));
    Unit::Activate(pos);
    JumpToFloor();
}

void MiniScrap::JumpToFloor() {
    // Restart needs a live tween, so an inactive one is built anew, with newly drawn values.
    if (!jumpTween.IsActive()) OnGenerate();
    // Read after Unit::Activate has run, so the jump starts from where the chip now stands.
    jumpTween.ChangeStartValue(transform()->localPosition());
    jumpTween.Restart();
}

void MiniScrap::OnExit() {
    if (jumpTween.IsActive()) jumpTween.Pause();
    Unit::OnExit();
}

void MiniScrap::OnDestroy() {
    if (jumpTween.IsActive()) jumpTween.Kill();
    Unit::OnDestroy();
}

void MiniScrapView::OnCreate() {
    UnitView::OnCreate();
    if (!render) render = GetComponent<platform::SpriteRenderer>();
}

void MiniScrapView::FadeOut() {
    if (!render) return;
    if (!fadeTween.IsActive()) {
        // Alpha from 1 to 0 at fadeDuration per second, after a wait drawn once for this chip.
        platform::WeakRef<MiniScrapView> self(this);
        // The rate becomes a duration: 2 alpha per second gives a fade of 0.5 s.
        fadeTween = platform::TweenShortcuts::Fade(render.get(), 0.0f, 1.0f / config.fadeDuration)
                        .SetDelay(Rands::Range(config.waitDelay))
                        .SetAutoKill(false)
                        .OnComplete([self] {
                            MiniScrapView* view = self.get();
                            if (view != nullptr && view->onFadedOut_) view->onFadedOut_();
                        });
    }
    fadeTween.Restart();
}

void MiniScrapView::OnEnter(UnitModel* model) {
    UnitView::OnEnter(model);
    if (!render || model == nullptr) return;
    // Without a row, a sprite name or a loaded sprite, the renderer keeps the sprite it had.
    if (const auto* row = Tables::Scrap::Get(model->key()); row != nullptr && !row->spriteName().empty()) {
        if (const platform::Sprite* sprite = LoadSpriteByName(row->spriteName())) {
            render->sprite(sprite);
        }
    }
    render->flipX(Rands::GetRandBool());
    // A finished fade leaves alpha at 0, so a reused chip would stay invisible without this.
    render->color(platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void MiniScrapView::ZSort() {
    if (!bottom() || !sorting()) return;
    // With a screen height of 1920, a bottom at y 2.5 gives 1920 - 37 = 1883, and one at -2.5
    // gives 1957.
    sorting()->sortingOrder(platform::Screen::height() - static_cast<int>(bottom()->position().y * 15.0f));
}

void MiniScrapView::OnExit() {
    // A chip that leaves early must not have its fade complete later and call the scrap's OnExit
    // again.
    if (fadeTween.IsActive()) fadeTween.Pause();
    UnitView::OnExit();
}

void MiniScrapView::OnDestroy() {
    if (fadeTween.IsActive()) fadeTween.Kill();
    UnitView::OnDestroy();
}
