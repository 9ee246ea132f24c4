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
    platform::WeakRef<platform::SpriteRenderer> spriteRenderer;
    platform::WeakRef<platform::AudioSource> sfxSource;
    platform::WeakRef<PackageModel> Model;

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void OnLoadedTruck() {}
    // Later packages draw behind earlier ones.
    void SetSortingOrder(int index);
};
