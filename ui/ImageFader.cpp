/*
 * Starts an endless back-and-forth alpha tween on the image when enabled and kills it when
 * disabled, using the image itself as the tween's target key.
 */
#include "ui/ImageFader.h"

#include "core/Tools.h"
#include "platform/engine/CloneMap.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Image.h"

void ImageFader::RemapReferences(const platform::CloneMap& map) { render = map.Map(render); }

void ImageFader::Awake() {
    // An assigned image wins; the lookup on the same object is just the fallback.
    if (render == nullptr) render = GetComponent<platform::Image>();
}

void ImageFader::OnEnable() {
    if (render == nullptr) return;
    Tools::SetAlpha(render, startValue);
    platform::TweenRegistry::Kill(static_cast<const platform::Object*>(render), true);
    // The lambdas capture this local pointer rather than the component, so they keep to the same
    // image even if render is reassigned.
    platform::Image* image = render;
    platform::TweenRegistry::To<float>([image] { return image->color().a; },
                                       [image](float a) { Tools::SetAlpha(image, a); }, endValue, fadeTime)
        .SetEase(ease)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetDelay(startDelay)
        .SetTarget(static_cast<const platform::Object*>(image));
}

void ImageFader::OnDisable() {
    if (render == nullptr) return;
    Tools::SetAlpha(render, startValue);
    platform::TweenRegistry::Kill(static_cast<const platform::Object*>(render), true);
}
