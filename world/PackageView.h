#pragma once

#include "platform/engine/WeakRef.h"
#include "world/UnitView.h"

namespace platform {
class AudioSource;
class SpriteRenderer;
}  // namespace platform
class PackageModel;

// A package's sprite, the world's package sprite.
class PackageView : public UnitView {
public:
    // Set on the template.
    void spriteRenderer(platform::WeakRef<platform::SpriteRenderer> value) { _spriteRenderer = std::move(value); }
    void sfxSource(platform::WeakRef<platform::AudioSource> value) { _sfxSource = std::move(value); }

    platform::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }
    platform::AudioSource* sfxSource() const { return _sfxSource.get(); }
    // The package's model while the package is in the world.
    PackageModel* Model() const { return _model.get(); }

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void OnLoadedTruck() {}
    // Later packages draw behind earlier ones.
    void SetSortingOrder(int index);

private:
    platform::WeakRef<platform::SpriteRenderer> _spriteRenderer;
    platform::WeakRef<platform::AudioSource> _sfxSource;
    platform::WeakRef<PackageModel> _model;
};
