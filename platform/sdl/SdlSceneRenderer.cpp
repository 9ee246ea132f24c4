/*
 * Draws the scene each frame through an SDL renderer, as shapes, pictures, checkers and labels.
 * DrawFrame first places what every camera sees into items_ and notes opaque rectangles in
 * covers_, and only then paints, so that covered sprites and background rows can be left out. The
 * counter sequence_ gives each clear and item its place in the painting order, which is what the
 * cover tests compare. Canvases on the screen come after all cameras. The vectors kept as members
 * are scratch space refilled on each use, so their contents last only until the next method that
 * clears them.
 */
#include "platform/sdl/SdlSceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlDiscCache.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Corners of the polygon that stands for a circle when DrawDisc cannot draw it.
constexpr int CIRCLE_SEGMENTS = 32;
constexpr int RADIAL_STEPS = 64;  // per whole turn; a multiple of 8 so the square's corners fall on steps
constexpr float CHECKER_CELLS = 8.0f;        // a texture's placeholder checker, cells each way
constexpr float MAX_CHECKER_CELLS = 512.0f;  // beyond this the checker is too fine to see: a plain box

// Clamped first, since products of tints may leave 0 to 1, then rounded: 0.5 gives 128. From about
// 0.998 up the result is 255, which OpaqueRect and FillRect both take as opaque.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Logical screen pixels (origin bottom-left) to SDL's (origin top-left).
Vector2 ToSdl(const Vector3& screen) { return {screen.x, static_cast<float>(Screen::height()) - screen.y}; }

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Where the ray from `c` along angle `a` (radians) leaves the unit square.
Vector2 SquareExit(Vector2 c, float a) {
    // Each test finds how far the ray travels to the wall it heads for on one axis, and the
    // nearest wall wins: from (0.5, 0.5) at angle 0, t is 0.5 and the exit (1, 0.5). Components
    // near zero are passed over. From (0, 0) straight up, the cosine comes out as a tiny non-zero
    // number, and dividing by a negative one would give t = 0 and drop the exit onto the centre.
    const float dx = std::cos(a);
    const float dy = std::sin(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {c.x + dx * t, c.y + dy * t};
}

// The part of the unit square a radial fill shows: the centre, then the square's edge swept clockwise from
// `start` over `amount` of `range` radians.
void RadialFan(Vector2 centre, float start, float range, float amount, std::vector<Vector2>& out) {
    out.clear();
    out.push_back(centre);
    // Angles grow anticlockwise, so subtracting turns clockwise. A quarter of a full turn is 16
    // steps of a sixty-fourth. The exact end is added after the loop, so the edge of a gauge moves
    // smoothly and does not jump from step to step.
    const float sweep = range * amount;
    const float step = 2.0f * std::numbers::pi_v<float> / RADIAL_STEPS;
    for (float done = 0.0f; done < sweep; done += step) out.push_back(SquareExit(centre, start - done));
    out.push_back(SquareExit(centre, start - sweep));
}

// The rectangle (0, 0) to (u, v), corner by corner.
void Corners(float u, float v, std::vector<Vector2>& out) {
    out.push_back({0.0f, 0.0f});
    out.push_back({u, 0.0f});
    out.push_back({u, v});
    out.push_back({0.0f, v});
}

}  // namespace

SdlSceneRenderer::SdlSceneRenderer(SDL_Renderer* target, std::unique_ptr<SdlFonts> fonts)
    : target_(target), fonts_(std::move(fonts)) {
    // Null asks for the default fonts. This is settled before the caches, which are built on
    // *fonts_.
    if (!fonts_) fonts_ = std::make_unique<SdlFonts>();
    text_ = std::make_unique<SdlTextCache>(target_, *fonts_);
    discs_ = std::make_unique<SdlDiscCache>(target_);
    pictures_ = std::make_unique<SdlPictureCache>(target_, *fonts_);
}

SdlSceneRenderer::~SdlSceneRenderer() {
    // The system's number was given by the engine whose serial Attach noted, so it is handed back
    // only if that very engine is still the current one.
    if (system_ != 0 && Engine::Exists() && Engine::Get().serial() == serial_) Engine::Get().RemoveFrameSystem(system_);
    text_.reset();  // its textures go before the fonts and the target
    discs_.reset();
    pictures_.reset();
}

// Calling it again with the same engine does nothing; with a new engine, known by its serial, the
// drawing is registered there as well. The callback holds a bare `this`, which is why the
// destructor removes it.
void SdlSceneRenderer::Attach() {
    Engine& engine = Engine::Get();
    if (serial_ == engine.serial()) return;
    serial_ = engine.serial();
    system_ = engine.AddFrameSystem(FrameStage::Render, "Draw", [this] { DrawFrame(); });
}

void SdlSceneRenderer::DrawFrame() {
    drawn_ = 0;
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(target_, nullptr);
    // The scale turns logical screen pixels into output pixels, the unit covers and cached copies
    // are measured in. It is divided by later, so a zero, negative or NaN scale on either axis
    // puts both back to 1.
    SDL_RenderGetScale(target_, &scaleX_, &scaleY_);
    if (!(scaleX_ > 0.0f) || !(scaleY_ > 0.0f)) scaleX_ = scaleY_ = 1.0f;

    Engine& engine = Engine::Get();
    found_.clear();
    engine.FindAllComponents([](const Component* c) { return dynamic_cast<const Camera*>(c) != nullptr; }, false,
                             found_);
    cameras_.clear();
    for (Component* c : found_) {
        if (c->enabled()) cameras_.push_back(static_cast<Camera*>(c));
    }
    // Lower depth first; equal depths keep their creation order (insertion sort: few cameras, no allocation).
    for (size_t i = 1; i < cameras_.size(); ++i) {
        for (size_t j = i; j > 0 && cameras_[j]->depth() < cameras_[j - 1]->depth(); --j) {
            std::swap(cameras_[j], cameras_[j - 1]);
        }
    }
    // Everything the cameras draw is placed first, so that what ends up under an opaque rectangle is known
    // before anything is drawn.
    EventSystem::CanvasesInOrder(canvases_);
    // The cameras have been moved to their own list, so found_ is free again; CollectCamera also
    // refills it for each camera.
    found_.clear();
    engine.FindAllComponents([](const Component* c) { return dynamic_cast<const ParticleSystem*>(c) != nullptr; },
                             false, found_);
    particles_.clear();
    for (Component* c : found_) {
        if (c->enabled()) particles_.push_back(static_cast<const ParticleSystem*>(c));
    }
    groups_.clear();
    items_.clear();
    passes_.clear();
    covers_.clear();
    sequence_ = 0;
    // Needs canvases_ filled already, since canvases in the world are collected among the camera's
    // items.
    for (Camera* camera : cameras_) CollectCamera(*camera);
    // Runs once all cameras are collected, because a sprite may be covered by something a later
    // camera paints, that camera's own clear included.
    for (WorldItem& item : items_) {
        // A sprite item that is not hidden has passed PlaceSprite, which refuses a null sprite, so
        // the sprite needs no test here.
        if (item.hidden || item.kind != WorldItem::Kind::Sprite) continue;
        const auto* sprite = static_cast<const SpriteRenderer*>(item.renderer)->sprite();
        // A label may reach past its shape, and so may a picture placed so, so such a sprite is always drawn.
        if (!sprite->look() || !StaysInside(*sprite->look())) continue;
        // The sprite may be turned or flipped, so its extent is taken over all four corners.
        const Vector2 p3 = item.quad.At(1.0f, 1.0f);
        const Vector2 p1 = item.quad.origin + item.quad.ax;
        const Vector2 p2 = item.quad.origin + item.quad.ay;
        const Vector2 p0 = item.quad.origin;
        item.hidden = Covered(std::min({p0.x, p1.x, p2.x, p3.x}), std::min({p0.y, p1.y, p2.y, p3.y}),
                              std::max({p0.x, p1.x, p2.x, p3.x}), std::max({p0.y, p1.y, p2.y, p3.y}), item.sequence);
    }

    // The backdrop has sequence 0 and every cover a higher one, so any cover as wide as the screen
    // can spare some of its rows.
    FillUncovered({0, 0, Screen::width(), Screen::height()}, 0, BACKDROP);
    for (const CameraPass& pass : passes_) DrawCamera(pass);
    SDL_RenderSetClipRect(target_, nullptr);

    // Canvases in the world were painted within their camera's pass. These get no camera, which
    // makes ToPicture take their positions as screen pixels.
    for (Canvas* canvas : canvases_) {
        if (canvas->renderMode() != Canvas::RenderMode::WorldSpace) DrawCanvas(*canvas, nullptr);
    }
    // Comes after the last draw of the frame, as ending it may destroy textures. The picture cache
    // also counts frames here, which is how it tells a size that stays from one that changes.
    text_->EndFrame();
    discs_->EndFrame();
    pictures_->EndFrame();
}

void SdlSceneRenderer::CollectCamera(Camera& camera) {
    const float sw = static_cast<float>(Screen::width());
    const float sh = static_cast<float>(Screen::height());
    // The camera's rectangle is in fractions of the screen, measured from the bottom, while SDL
    // counts from the top. On a screen 1080 high, y = 0.5 with height 0.5, the upper half, gives a
    // clip at y = 0 that is 540 high.
    const Rect& r = camera.rect();
    const SDL_Rect clip{static_cast<int>(std::lround(r.x * sw)),
                        static_cast<int>(std::lround((1.0f - r.y - r.height) * sh)),
                        static_cast<int>(std::lround(r.width * sw)), static_cast<int>(std::lround(r.height * sh))};
    // No pass is recorded, so the camera's particles and the canvases in its world are not drawn
    // either.
    if (clip.w <= 0 || clip.h <= 0) return;
    // The backdrop is sequence 0; each camera's clear comes before its items.
    CameraPass pass{&camera, clip, items_.size(), items_.size(), ++sequence_};
    // Any alpha above 0 makes the clear count as a full cover, because DrawCamera raises the
    // background's alpha to 1 before filling.
    if (camera.backgroundColor().a > 0.0f) {
        AddCover({static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                  static_cast<float>(clip.h)},
                 clip, pass.clearSequence);
    }

    found_.clear();
    Engine::Get().FindAllComponents([](const Component* c) { return dynamic_cast<const Renderer*>(c) != nullptr; },
                                    false, found_);
    const int mask = camera.cullingMask();
    for (size_t i = 0; i < found_.size(); ++i) {
        auto* renderer = static_cast<Renderer*>(found_[i]);
        const int layer = renderer->gameObject()->layer();
        // Bit n of the mask lets layer n through, so a mask of 5 shows layers 0 and 2. The range
        // test comes first because shifting by a negative count or by 32 and more is undefined.
        if (!renderer->enabled() || layer < 0 || layer > 31 || !(mask & (1 << layer))) continue;
        WorldItem item{};
        if (dynamic_cast<const SpriteRenderer*>(renderer)) {
            item.kind = WorldItem::Kind::Sprite;
        } else if (dynamic_cast<const SkeletonAnimation*>(renderer)) {
            item.kind = WorldItem::Kind::Skeleton;
        } else {
            continue;  // nothing else draws
        }
        item.layer = SortingLayer::GetLayerValueFromName(renderer->sortingLayerName());
        item.order = renderer->sortingOrder();
        item.queue = renderer->material().renderQueue();
        // For now this is the place in the search result, used only to break ties in the sort.
        // Once sorted, the item gets its painting number in the same field.
        item.sequence = static_cast<uint32_t>(i);
        item.renderer = renderer;
        item.unitLayer = item.layer;
        item.unitOrder = item.order;
        // Under a sorting group, the group's layer and order place it, next to the group's other renderers.
        for (const Transform* t = renderer->transform(); t; t = t->parent()) {
            const SortingGroup* group = t->gameObject()->GetComponent<SortingGroup>();
            if (!group || !group->enabled()) continue;
            const auto known = std::find(groups_.begin(), groups_.end(), group);
            // Groups are numbered from 1 as they are first met, and groups_ is kept across the
            // frame's cameras, so a group has one number throughout. The walk goes upwards and
            // stops at the first enabled group, so the nearest one places the renderer; a disabled
            // group is passed over.
            item.unit = static_cast<uint32_t>(known - groups_.begin()) + 1;
            if (known == groups_.end()) groups_.push_back(group);
            item.unitLayer = SortingLayer::GetLayerValueFromName(group->sortingLayerName());
            item.unitOrder = group->sortingOrder();
            break;
        }
        items_.push_back(item);
    }
    // A canvas in the world is drawn by the camera the pointer reaches it through, among its renderers.
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* canvas = canvases_[i];
        if (canvas->renderMode() != Canvas::RenderMode::WorldSpace || canvas->pointerCamera() != &camera) continue;
        WorldItem item{};
        item.layer = SortingLayer::GetLayerValueFromName(canvas->sortingLayerName());
        item.order = canvas->sortingOrder();
        item.queue = Material::TRANSPARENT_QUEUE;
        // Counted on from the renderers, so with everything else equal the canvas is painted after
        // them.
        item.sequence = static_cast<uint32_t>(found_.size() + i);
        item.canvas = canvas;
        item.kind = WorldItem::Kind::Canvas;
        // The canvas stands for itself here: sorting groups above it are not looked up.
        item.unitLayer = item.layer;
        item.unitOrder = item.order;
        items_.push_back(item);
    }
    std::sort(items_.begin() + static_cast<std::ptrdiff_t>(pass.first), items_.end(),
              [](const WorldItem& a, const WorldItem& b) {
                  // Comparing the unit before the renderer's own layer and order keeps a group
                  // together. Of two groups on one layer with order 5, a child of the first with
                  // order 9 is still painted before a child of the second with order 0. The last
                  // comparison leaves no ties within the camera, which matters because std::sort
                  // does not keep equal items in order.
                  if (a.unitLayer != b.unitLayer) return a.unitLayer < b.unitLayer;
                  if (a.unitOrder != b.unitOrder) return a.unitOrder < b.unitOrder;
                  if (a.unit != b.unit) return a.unit < b.unit;
                  if (a.layer != b.layer) return a.layer < b.layer;
                  if (a.order != b.order) return a.order < b.order;
                  if (a.queue != b.queue) return a.queue < b.queue;
                  return a.sequence < b.sequence;
              });
    for (size_t i = pass.first; i < items_.size(); ++i) {
        WorldItem& item = items_[i];
        // Numbers are given in sorted order, across all cameras, so a higher number means painted
        // later. Covers must be added in this loop and not before the sort, since they carry this
        // number.
        item.sequence = ++sequence_;
        if (item.kind == WorldItem::Kind::Canvas) continue;
        if (item.kind == WorldItem::Kind::Skeleton) {
            const auto& skeleton = *static_cast<const SkeletonAnimation*>(item.renderer);
            item.hidden = !PlaceSkeleton(skeleton, camera, clip, item.quad);
            item.tint = skeleton.color() * skeleton.material().color();
            continue;
        }
        const auto& renderer = *static_cast<const SpriteRenderer*>(item.renderer);
        item.hidden = !PlaceSprite(renderer, camera, clip, item.quad);
        if (item.hidden) continue;
        item.tint = renderer.color() * renderer.material().color();
        const Material& material = renderer.material();
        const Vector2 offset = material.mainTextureOffset();
        const Vector2 scale = material.GetTextureScale(Material::PropertyToID(Material::MAIN_TEXTURE));
        item.scrolls =
            material.mainTexture() || offset.x != 0.0f || offset.y != 0.0f || scale.x != 1.0f || scale.y != 1.0f;
        // A box that scrolls is painted as checker cells and not as the single rectangle
        // OpaqueRect describes, so it does not count as a cover.
        SDL_FRect opaque;
        if (!item.scrolls && OpaqueRect(renderer.sprite(), item.quad, item.tint, opaque)) {
            AddCover(opaque, clip, item.sequence);
        }
    }
    // items_ is shared by all cameras; each pass remembers its own stretch, from first up to but
    // not including end.
    pass.end = items_.size();
    passes_.push_back(pass);
}

void SdlSceneRenderer::DrawCamera(const CameraPass& pass) {
    // Stays set for the whole pass, and DrawCanvas reads it back as the outer bound for the masks
    // of a canvas in the world.
    SDL_RenderSetClipRect(target_, &pass.clip);
    if (pass.camera->backgroundColor().a > 0.0f) {
        Color bg = pass.camera->backgroundColor();
        bg.a = 1.0f;
        FillUncovered(pass.clip, pass.clearSequence, bg);
    }
    for (size_t i = pass.first; i < pass.end; ++i) {
        const WorldItem& item = items_[i];
        if (item.hidden) continue;
        if (item.kind == WorldItem::Kind::Canvas) {
            DrawCanvas(*item.canvas, pass.camera);
            continue;
        }
        if (item.kind == WorldItem::Kind::Skeleton) {
            const auto& skeleton = *static_cast<const SkeletonAnimation*>(item.renderer);
            DrawSkeleton(skeleton.skeletonDataAsset(), skeleton.AnimationState(), skeleton.gameObject()->name(),
                         item.quad, item.tint);
            continue;
        }
        const auto& renderer = *static_cast<const SpriteRenderer*>(item.renderer);
        const Sprite* sprite = renderer.sprite();
        // A sprite without a look falls through to DrawShape and shows the magenta box, even if
        // its material scrolls.
        if (item.scrolls && sprite->look() && sprite->look()->shape == SpriteLook::Shape::Box) {
            // A box whose material moves its texture shows the texture's checker, scrolled by the offset.
            const Material& material = renderer.material();
            const Vector2 offset = material.mainTextureOffset();
            const Vector2 scale = material.GetTextureScale(Material::PropertyToID(Material::MAIN_TEXTURE));
            DrawChecker(item.quad, Rect(offset.x, offset.y, scale.x, scale.y), sprite->look()->color * item.tint);
            DrawShapeLabel(sprite, item.quad, item.tint);
            continue;
        }
        DrawShape(sprite, item.quad, item.tint);
    }
    // Particles come after all of the camera's items, whatever layers and orders those have.
    DrawParticles(*pass.camera);
}

bool SdlSceneRenderer::PlaceSkeleton(const SkeletonAnimation& skeleton, const Camera& camera, const SDL_Rect& clip,
                                     Quad& quad) const {
    const Transform* t = skeleton.transform();
    if (!t) return false;
    const SkeletonData* data = skeleton.skeletonDataAsset();
    // A hundred skeleton pixels make one world unit. Without data a 1 x 1 box standing on its
    // origin is placed, so that DrawSkeleton has somewhere to show the magenta.
    const Vector2 size = data ? data->size() / 100.0f : Vector2(1.0f, 1.0f);
    const Vector2 pivot = data ? data->pivot() : Vector2(0.5f, 0.0f);
    // Its horizontal scale stretches and, below 0, mirrors it about its origin.
    const float sx = skeleton.scaleX();
    // With size 2 x 3, pivot (0.5, 0) and scaleX -1 the corner is at x = 1 and the side runs 2 to
    // the left, covering the same ground mirrored.
    const Vector3 corner(-pivot.x * size.x * sx, -pivot.y * size.y, 0.0f);
    const Vector2 p0 = ToSdl(camera.WorldToScreenPoint(t->TransformPoint(corner)));
    const Vector2 p1 = ToSdl(camera.WorldToScreenPoint(t->TransformPoint(corner + Vector3(size.x * sx, 0.0f, 0.0f))));
    const Vector2 p2 = ToSdl(camera.WorldToScreenPoint(t->TransformPoint(corner + Vector3(0.0f, size.y, 0.0f))));
    quad = Quad{p0, p1 - p0, p2 - p0};
    return Visible(quad, clip);
}

// Serves both skeletons in the world and those on a canvas; the callers differ only in how they
// find the quad and the tint.
void SdlSceneRenderer::DrawSkeleton(const SkeletonData* data, const SkeletonAnimationState* state,
                                    const std::string& objectName, const Quad& quad, const Color& tint) {
    if (!data) {
        NoteMissing(objectName, "skeleton");
        // Only the tint's alpha is used, so the box stays magenta while still fading with the
        // object.
        DrawLook(static_cast<int>(SpriteLook::Shape::Box), quad, MISSING * Color(1, 1, 1, tint.a));
        DrawLabels(objectName, {}, quad, Color::white());
        return;
    }
    // A picture replaces the shape and both labels. DrawPicture answers false when it has none,
    // and the shape is drawn instead.
    if (data->look().picture && DrawPicture(data->look(), quad, tint)) return;
    DrawLook(static_cast<int>(data->look().shape), quad, data->look().color * tint);
    // The animation playing on the first track is written under the name, so its changes can be followed.
    const TrackEntry* track = state ? state->GetCurrent(0) : nullptr;
    const std::string_view playing = track && track->animation ? std::string_view(track->animation->name) : "";
    DrawLabels(data->look().label.empty() ? data->name() : data->look().label, playing, quad, Color(1, 1, 1, tint.a));
}

void SdlSceneRenderer::DrawLabels(std::string_view label, std::string_view below, const Quad& quad,
                                  const Color& color) {
    const float width = Length(quad.ax);
    const float height = Length(quad.ay);
    // The name takes 22 hundredths of the shape's height, held between 10 and 40: height 100 gives
    // 22, and 300 would give 66 but gets 40.
    const int size = std::clamp(static_cast<int>(std::lround(height * 0.22f)), 10, 40);
    const Vector2 centre = quad.At(0.5f, 0.5f);
    if (!label.empty()) {
        DrawText(label, size, centre.x - width * 0.5f, centre.y - height * 0.5f, width, height, 1, color, false);
    }
    if (!below.empty()) {
        // The second line starts just under the centred name. At size 22 it begins about 13 pixels
        // below the middle and is written at size 16.
        const float top = centre.y + static_cast<float>(size) * 0.6f;
        DrawText(below, std::max(10, size * 3 / 4), centre.x - width * 0.5f, top, width, static_cast<float>(size), 1,
                 color, false);
    }
}

void SdlSceneRenderer::DrawParticles(const Camera& camera) {
    // A playing system shows a ring of dots round its place that widens over each cycle.
    constexpr int DOTS = 6;
    constexpr float DOT = 0.12f;  // world units across
    const int mask = camera.cullingMask();
    for (const ParticleSystem* system : particles_) {
        const int layer = system->gameObject()->layer();
        if (!system->isEmitting() || layer < 0 || layer > 31 || !(mask & (1 << layer))) continue;
        const Transform* t = system->transform();
        // A duration of zero or less counts as one, which keeps the division below defined.
        const float cycle = system->main.duration > 0.0f ? system->main.duration : 1.0f;
        // How far the current cycle has got. With a duration of 2 and a time of 3 the phase is
        // 0.5, so the ring's radius is 0.325, halfway from 0.15 to 0.5.
        const float phase = std::fmod(system->time(), cycle) / cycle;
        const float radius = 0.15f + 0.35f * phase;
        const Vector3 centre = t->position();
        for (int i = 0; i < DOTS; ++i) {
            // The dots are spread evenly round the circle, and adding the phase turns the ring by
            // up to one radian during a cycle.
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / DOTS + phase;
            const Vector3 at =
                centre + Vector3(std::cos(a) * radius - DOT * 0.5f, std::sin(a) * radius - DOT * 0.5f, 0);
            // `at` is the dot's lower-left corner, half a dot back from its centre. The offsets
            // are added in world space, so the object's own rotation and scale do not affect the
            // ring.
            const Vector2 p0 = ToSdl(camera.WorldToScreenPoint(at));
            const Vector2 p1 = ToSdl(camera.WorldToScreenPoint(at + Vector3(DOT, 0.0f, 0.0f)));
            const Vector2 p2 = ToSdl(camera.WorldToScreenPoint(at + Vector3(0.0f, DOT, 0.0f)));
            DrawLook(static_cast<int>(SpriteLook::Shape::Circle), Quad{p0, p1 - p0, p2 - p0}, system->main.startColor);
        }
    }
}

bool SdlSceneRenderer::PlaceSprite(const SpriteRenderer& renderer, const Camera& camera, const SDL_Rect& clip,
                                   Quad& quad) const {
    const Sprite* sprite = renderer.sprite();
    const Transform* t = renderer.transform();
    if (!sprite || !t || sprite->pixelsPerUnit() <= 0.0f) return false;
    // Sprite pixels to world units: 256 pixels at 100 per unit are 2.56 units. The test above has
    // ruled out a division by zero.
    const float w = sprite->rect().width / sprite->pixelsPerUnit();
    const float h = sprite->rect().height / sprite->pixelsPerUnit();
    // The sprite's lower-left corner and sides around the pivot; a flip mirrors it about the object's origin.
    Vector3 corner(-sprite->pivot().x * w, -sprite->pivot().y * h, 0.0f);
    Vector3 side(w, 0.0f, 0.0f);
    Vector3 up(0.0f, h, 0.0f);
    // Both the corner and the side change sign. With width 4 and pivot 0.25 the sprite covers -1
    // to 3; flipped, it starts at 1 and runs to -3, a mirror image about the origin.
    if (renderer.flipX()) {
        corner.x = -corner.x;
        side.x = -side.x;
    }
    if (renderer.flipY()) {
        corner.y = -corner.y;
        up.y = -up.y;
    }
    // Three corners are projected and the fourth follows from them, as a quad is an origin with
    // two sides. SDL's y grows downwards, so for an unflipped, unturned sprite `ay` has a negative
    // y; DrawPicture reads a flip from these signs.
    const Vector2 p0 = ToSdl(camera.WorldToScreenPoint(t->TransformPoint(corner)));
    const Vector2 p1 = ToSdl(camera.WorldToScreenPoint(t->TransformPoint(corner + side)));
    const Vector2 p2 = ToSdl(camera.WorldToScreenPoint(t->TransformPoint(corner + up)));
    quad = Quad{p0, p1 - p0, p2 - p0};
    return Visible(quad, clip);
}

// Compares the box around the four corners with the clip, touching edges counting as visible. A
// turned shape can pass while its own outline misses the clip, which costs a draw call but leaves
// nothing out.
bool SdlSceneRenderer::Visible(const Quad& quad, const SDL_Rect& clip) {
    // Off the camera's picture: nothing to draw.
    const Vector2 p0 = quad.origin;
    const Vector2 p1 = quad.origin + quad.ax;
    const Vector2 p2 = quad.origin + quad.ay;
    const Vector2 p3 = quad.At(1.0f, 1.0f);
    const float minX = std::min({p0.x, p1.x, p2.x, p3.x});
    const float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    const float minY = std::min({p0.y, p1.y, p2.y, p3.y});
    const float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    return !(maxX < static_cast<float>(clip.x) || maxY < static_cast<float>(clip.y) ||
             minX > static_cast<float>(clip.x + clip.w) || minY > static_cast<float>(clip.y + clip.h));
}

bool SdlSceneRenderer::OpaqueRect(const Sprite* sprite, const Quad& quad, const Color& tint, SDL_FRect& out) {
    // The sides must lie exactly along the axes, the same test that sends FillPolygon down its
    // plain rectangle path.
    if (!sprite || quad.ax.y != 0.0f || quad.ay.x != 0.0f) return false;
    Color color = MISSING * Color(1, 1, 1, tint.a);
    if (sprite->look()) {
        if (sprite->look()->shape != SpriteLook::Shape::Box) return false;
        // A picture alone leaves most of its rectangle clear (without the font its box would cover it, but the
        // picture is the same either way).
        if (sprite->look()->picture && !sprite->look()->picture->onShape) return false;
        color = sprite->look()->color * tint;
    }
    // Uses the rounding the fill itself uses, so a rectangle counts as opaque exactly when
    // FillRect writes it without blending.
    if (Channel(color.a) != 255) return false;
    // The very rectangle FillPolygon fills for this shape.
    const Vector2 a = quad.At(0.0f, 0.0f);
    const Vector2 b = quad.At(1.0f, 1.0f);
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return true;
}

void SdlSceneRenderer::AddCover(const SDL_FRect& rect, const SDL_Rect& clip, uint32_t sequence) {
    // With this switched off covers_ stays empty, so nothing is hidden and the fills are done
    // whole.
    if (!leaveOutCovered_) return;
    // Renderers differ in which edge pixels a fractional rectangle paints: the software one cuts the corner and
    // the size to whole pixels, the others paint the pixels whose centres are inside. Only pixels both paint count.
    const auto inner = [](float at, float size, int& lo, int& hi) {
        // Converting a float too large for an int is undefined, so far-off positions are pulled in
        // first.
        at = std::clamp(at, -1e6f, 1e6f);
        size = std::clamp(size, 0.0f, 2e6f);
        // For a start of 10.6 and a size of 20, cutting gives pixels 10 to 29 while the centres
        // give 11 to 30, so 11 to 29 are kept: lo = 11 and hi = 30, with hi one past the last. The
        // small margin keeps a centre lying right on the edge out of the count.
        lo = std::max(static_cast<int>(at), static_cast<int>(std::ceil(at - 0.5f + 1e-3f)));
        hi = std::min(static_cast<int>(at) + static_cast<int>(size),
                      static_cast<int>(std::floor(at + size - 0.5f - 1e-3f)) + 1);
    };
    Cover cover{0, 0, 0, 0, sequence};
    inner(rect.x * scaleX_, rect.w * scaleX_, cover.x0, cover.x1);
    inner(rect.y * scaleY_, rect.h * scaleY_, cover.y0, cover.y1);
    // The clip is rounded inwards as well, so a pixel it only partly takes in is not claimed as
    // painted.
    cover.x0 = std::max(cover.x0, static_cast<int>(std::ceil(static_cast<float>(clip.x) * scaleX_)));
    cover.x1 = std::min(cover.x1, static_cast<int>(std::floor(static_cast<float>(clip.x + clip.w) * scaleX_)));
    cover.y0 = std::max(cover.y0, static_cast<int>(std::ceil(static_cast<float>(clip.y) * scaleY_)));
    cover.y1 = std::min(cover.y1, static_cast<int>(std::floor(static_cast<float>(clip.y + clip.h) * scaleY_)));
    if (cover.x0 < cover.x1 && cover.y0 < cover.y1) covers_.push_back(cover);
}

// The shape must fit whole inside a single cover; two covers that hide it between them are not put
// together, and it is then simply drawn.
bool SdlSceneRenderer::Covered(float minX, float minY, float maxX, float maxY, uint32_t sequence) const {
    // A pixel of slack each way for the edge pixels of a shape.
    const int x0 = static_cast<int>(std::floor(minX * scaleX_)) - 1;
    const int x1 = static_cast<int>(std::ceil(maxX * scaleX_)) + 1;
    const int y0 = static_cast<int>(std::floor(minY * scaleY_)) - 1;
    const int y1 = static_cast<int>(std::ceil(maxY * scaleY_)) + 1;
    for (const Cover& c : covers_) {
        // Strictly later, so a sprite is not hidden by the cover it added itself, nor by anything
        // painted before it.
        if (c.sequence > sequence && c.x0 <= x0 && c.x1 >= x1 && c.y0 <= y0 && c.y1 >= y1) return true;
    }
    return false;
}

void SdlSceneRenderer::FillUncovered(const SDL_Rect& rect, uint32_t sequence, const Color& color) {
    // The fill's output pixels, reckoned wide, and the rows that opaque rectangles across all of them paint later.
    const int fx0 = static_cast<int>(std::floor(static_cast<float>(rect.x) * scaleX_));
    const int fx1 = static_cast<int>(std::ceil(static_cast<float>(rect.x + rect.w) * scaleX_));
    const int fy0 = static_cast<int>(std::floor(static_cast<float>(rect.y) * scaleY_));
    const int fy1 = static_cast<int>(std::ceil(static_cast<float>(rect.y + rect.h) * scaleY_));
    spans_.clear();
    for (const Cover& c : covers_) {
        // A cover counts if it is painted after this fill and spans its full width. What remains
        // is then a set of full-width bands, described by rows alone.
        if (c.sequence <= sequence || c.x0 > fx0 || c.x1 < fx1) continue;
        const int y0 = std::max(c.y0, fy0);
        const int y1 = std::min(c.y1, fy1);
        if (y0 < y1) spans_.push_back({y0, y1});
    }
    const float x = static_cast<float>(rect.x);
    const float w = static_cast<float>(rect.w);
    if (spans_.empty()) {
        FillRect(x, static_cast<float>(rect.y), w, static_cast<float>(rect.h), color);
        return;
    }
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.y0 < b.y0; });
    // Each open band is filled a pixel wider each way; what that paints is painted over again anyway.
    const auto band = [&](int y0, int y1) {
        // Rows are output pixels, so they are divided by the scale to get back to the logical
        // units FillRect takes.
        FillRect(x, static_cast<float>(y0 - 1) / scaleY_, w, static_cast<float>(y1 - y0 + 2) / scaleY_, color);
    };
    // Walks down the sorted spans and fills the gaps between them. For rows 0 to 1080 with spans
    // 100-300 and 250-500, the bands are 0-100 and 500-1080. Taking the larger end stops a short
    // span inside a longer one from moving y back up.
    int y = fy0;
    for (const Span& span : spans_) {
        if (span.y0 > y) band(y, span.y0);
        y = std::max(y, span.y1);
    }
    if (y < fy1) band(y, fy1);
}

void SdlSceneRenderer::DrawShape(const Sprite* sprite, const Quad& quad, const Color& tint, bool shapeOnly) {
    if (!sprite->look()) {
        NoteMissing(sprite->name());
        DrawLook(static_cast<int>(SpriteLook::Shape::Box), quad, MISSING * Color(1, 1, 1, tint.a));
    } else if (!shapeOnly && sprite->look()->picture && DrawPicture(*sprite->look(), quad, tint)) {
        return;  // a picture needs no name
    } else {
        Color color = sprite->look()->color;
        if (grayscale_) {
            // The weights are the ones Recolour uses, so shapes and pictures turn grey alike. The
            // tint is multiplied in afterwards and keeps its colour.
            const float l = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
            color = Color(l, l, l, color.a);
        }
        DrawLook(static_cast<int>(sprite->look()->shape), quad, color * tint);
    }
    DrawShapeLabel(sprite, quad, tint);
}

bool SdlSceneRenderer::StaysInside(const SpriteLook& look) const {
    if (!look.picture || !pictures_->available()) return look.label.empty();
    // The picture's place and size are fractions of the shape. Centred at 0.5 with size 1 it
    // reaches from 0 to 1 and stays in; with size 1.2 it reaches from -0.1 to 1.1 and does not.
    const SpritePicture& p = *look.picture;
    const float half = p.size * 0.5f;
    return p.at.x - half >= 0.0f && p.at.x + half <= 1.0f && p.at.y - half >= 0.0f && p.at.y + half <= 1.0f;
}

// False means there is no picture and nothing has been painted yet, so the caller can draw the
// plain shape. True also covers a picture too small or too faded to show, for which the caller
// must not draw a shape instead.
bool SdlSceneRenderer::DrawPicture(const SpriteLook& look, const Quad& quad, const Color& tint) {
    const SpritePicture& p = *look.picture;
    uint32_t recolour = SdlPictureCache::NO_TINT;
    if (grayscale_) {
        recolour = 0x808080FFu;  // a mid-grey recolouring keeps each pixel's lightness: the picture desaturated
    } else if (p.tint) {
        const SDL_Color t = ToSdl(*p.tint);
        // Packed as 0xRRGGBBAA, the layout SdlPictureCache::Make takes apart again. This
        // recolouring is part of the cached picture, while the sprite's tint is applied when
        // drawing.
        recolour = (static_cast<uint32_t>(t.r) << 24) | (static_cast<uint32_t>(t.g) << 16) |
                   (static_cast<uint32_t>(t.b) << 8) | t.a;
    }
    const SdlPictureCache::Picture* picture = pictures_->Get(p.emoji, recolour);
    if (!picture) return false;
    if (p.onShape) DrawLook(static_cast<int>(look.shape), quad, look.color * tint);
    const SDL_Color c = ToSdl(tint);
    const float w = Length(quad.ax);
    const float h = Length(quad.ay);
    if (c.a == 0 || w <= 0.0f || h <= 0.0f) return true;
    // Fitted into its share of the rectangle, keeping its proportions, centred where the entry puts it.
    const float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    // The smaller of the two limits keeps the picture within both sides. A square picture of size
    // 1 in a 200 x 100 rectangle gets height 100, so du = 0.5 and dv = 1, which makes a 100 x 100
    // box.
    const float ph = std::min(p.size * h, p.size * w / aspect);
    const float du = ph * aspect / w;
    const float dv = ph / h;
    const Quad box{quad.At(p.at.x - du * 0.5f, p.at.y - dv * 0.5f), quad.ax * du, quad.ay * dv};
    if (box.ax.y == 0.0f && box.ay.x == 0.0f) {
        // Upright: a copy at its size in output pixels where one is kept, else the picture scaled. A flipped
        // sprite mirrors it, and so does a mirrored picture.
        const bool mirrorX = (box.ax.x < 0.0f) != p.mirrored;
        // Upright, `ay` points up the screen and has a negative y; a positive one means the sprite
        // is flipped.
        const bool mirrorY = box.ay.y > 0.0f;
        const float x = std::min(box.origin.x, box.origin.x + box.ax.x);
        const float y = std::min(box.origin.y, box.origin.y + box.ay.y);
        // Copies are kept at output size: 50 logical pixels at a scale of 1.5 ask for a copy 75
        // wide. Dividing 75 by the scale again for the destination makes the renderer copy pixel
        // for pixel.
        const int cw = static_cast<int>(std::lround(std::fabs(box.ax.x) * scaleX_));
        const int ch = static_cast<int>(std::lround(std::fabs(box.ay.y) * scaleY_));
        if (cw <= 0 || ch <= 0) return true;
        if (SDL_Texture* copy = pictures_->Copy(*picture, cw, ch, mirrorX, mirrorY)) {
            // The texture is shared by every shape showing this picture at this size, so the tint
            // is set anew before each use.
            SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(copy, c.a);
            const SDL_FRect dst{x, y, static_cast<float>(cw) / scaleX_, static_cast<float>(ch) / scaleY_};
            SDL_RenderCopyF(target_, copy, nullptr, &dst);
        } else {
            // The picture at its own size is kept unmirrored, so the flips are left to the
            // renderer here, whereas a copy already has them in its pixels.
            SDL_SetTextureColorMod(picture->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(picture->texture, c.a);
            const SDL_FRect dst{x, y, std::fabs(box.ax.x), std::fabs(box.ay.y)};
            const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(target_, picture->texture, nullptr, &dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        ++drawn_;
        return true;
    }
    // Turned: two triangles of the picture; the picture's top row is the box's top edge.
    vertices_.clear();
    indices_.clear();
    const float u0 = p.mirrored ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    // Starts at the top left, since v = 1 is the top of the quad while texture rows count down
    // from 0.
    const Vector2 corners[4] = {box.At(0, 1), box.At(1, 1), box.At(1, 0), box.At(0, 0)};
    const SDL_FPoint uv[4] = {{u0, 0.0f}, {u1, 0.0f}, {u1, 1.0f}, {u0, 1.0f}};
    for (int k = 0; k < 4; ++k) vertices_.push_back(SDL_Vertex{SDL_FPoint{corners[k].x, corners[k].y}, c, uv[k]});
    for (const int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(k);
    // The vertices carry the tint. Whatever an upright draw left on the shared texture is cleared,
    // or it would be multiplied in as well.
    SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture->texture, 255);
    SDL_RenderGeometry(target_, picture->texture, vertices_.data(), 4, indices_.data(), 6);
    ++drawn_;
    return true;
}

void SdlSceneRenderer::DrawShapeLabel(const Sprite* sprite, const Quad& quad, const Color& tint) {
    // A missing sprite is named in full white; a look's label fades with its shape.
    const std::string& text = sprite->look() ? sprite->look()->label : sprite->name();
    if (text.empty()) return;
    const int labelSize = std::clamp(static_cast<int>(std::lround(Length(quad.ay) * 0.22f)), 10, 40);
    const Vector2 centre = quad.At(0.5f, 0.5f);
    const float width = Length(quad.ax);
    const float height = Length(quad.ay);
    DrawText(text, labelSize, centre.x - width * 0.5f, centre.y - height * 0.5f, width, height, 1,
             sprite->look() ? Color(1, 1, 1, tint.a) : Color::white(), false);
}

// Any shape other than the circle is drawn as a box. Fills polygon_ itself, so nothing a caller
// keeps there survives the call.
void SdlSceneRenderer::DrawLook(int shape, const Quad& quad, const Color& color) {
    if (color.a <= 0.0f) return;
    polygon_.clear();
    if (shape == static_cast<int>(SpriteLook::Shape::Circle)) {
        if (DrawDisc(quad, color)) return;
        // A circle inside the unit square; the quad then stretches or skews it, which covers the
        // quads DrawDisc turns away.
        for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / CIRCLE_SEGMENTS;
            polygon_.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
    } else {
        Corners(1.0f, 1.0f, polygon_);
    }
    FillPolygon(quad, polygon_.data(), polygon_.size(), color);
}

bool SdlSceneRenderer::DrawDisc(const Quad& quad, const Color& color) {
    // Only a true rectangle (square corners) maps the round picture onto the shape.
    const float w = Length(quad.ax);
    const float h = Length(quad.ay);
    // The dot product of the sides is zero for square corners. Measured against the product of
    // their lengths, it lets through a cosine of up to 0.001.
    if (w <= 0.0f || h <= 0.0f || std::fabs(quad.ax.x * quad.ay.x + quad.ax.y * quad.ay.y) > 1e-3f * w * h) {
        return false;
    }
    SDL_Texture* disc = discs_->master();
    if (!disc) return false;
    const SDL_Color c = ToSdl(color);
    const Vector2 centre = quad.At(0.5f, 0.5f);
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    // With y pointing down this angle runs clockwise, as SDL_RenderCopyExF expects. The first side
    // is enough: a disc looks the same mirrored.
    const double angle = std::atan2(quad.ax.y, quad.ax.x) * 180.0 / std::numbers::pi;
    if (std::fabs(angle) >= 0.01) {
        SDL_SetTextureColorMod(disc, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(disc, c.a);
        SDL_RenderCopyExF(target_, disc, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    } else if (SDL_Texture* copy = scaleX_ == 1.0f && scaleY_ == 1.0f
                                       ? discs_->Copy(static_cast<int>(w), static_cast<int>(h), c)
                                       : nullptr) {
        // The same whole pixels the renderer gives the scaled disc (a scaled picture would be scaled again).
        const SDL_FRect at{dst.x, dst.y, static_cast<float>(static_cast<int>(w)),
                           static_cast<float>(static_cast<int>(h))};
        // The colour was given to Copy when asking, so no colour or alpha is set on the texture
        // here.
        SDL_RenderCopyF(target_, copy, nullptr, &at);
    } else {
        SDL_SetTextureColorMod(disc, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(disc, c.a);
        SDL_RenderCopyF(target_, disc, nullptr, &dst);
    }
    ++drawn_;
    return true;
}

void SdlSceneRenderer::FillPolygon(const Quad& quad, const Vector2* uv, size_t count, const Color& color) {
    if (count < 3 || color.a <= 0.0f) return;
    // An upright rectangle is a plain fill, far cheaper than triangles in the software renderer.
    if (count == 4 && quad.ax.y == 0.0f && quad.ay.x == 0.0f && uv[0].y == uv[1].y && uv[1].x == uv[2].x &&
        uv[2].y == uv[3].y && uv[3].x == uv[0].x) {
        // Two opposite corners describe the rectangle. The test on uv matters because a radial fan
        // may have four points too without being one. A flip can put either corner first, hence
        // the min and fabs.
        const Vector2 a = quad.At(uv[0].x, uv[0].y);
        const Vector2 b = quad.At(uv[2].x, uv[2].y);
        FillRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y), color);
        ++drawn_;
        return;
    }
    vertices_.clear();
    indices_.clear();
    const SDL_Color c = ToSdl(color);
    for (size_t i = 0; i < count; ++i) {
        const Vector2 p = quad.At(uv[i].x, uv[i].y);
        vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0.0f, 0.0f}});
    }
    // A fan: the polygons drawn here are convex, or star-shaped around their first point.
    for (size_t i = 1; i + 1 < count; ++i) {
        indices_.push_back(0);
        indices_.push_back(static_cast<int>(i));
        indices_.push_back(static_cast<int>(i + 1));
    }
    // FillRect may have switched blending off, and geometry without a texture follows the
    // renderer's draw blend mode.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawn_;
}

// The corners go round in the order FillPolygon recognises as a rectangle, so an upright part
// takes the quick path.
void SdlSceneRenderer::FillQuadPart(const Quad& quad, float u0, float v0, float u1, float v1, const Color& color) {
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    FillPolygon(quad, uv, 4, color);
}

// Takes logical coordinates and leaves drawn_ alone; callers that count do so themselves.
void SdlSceneRenderer::FillRect(float x, float y, float w, float h, const Color& color) {
    const SDL_Color c = ToSdl(color);
    // An opaque fill needs no blending, which lets the software renderer write whole rows at once.
    SDL_SetRenderDrawBlendMode(target_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(target_, &rect);
}

// Without a camera the position is already in screen pixels and only y is turned over. DrawCanvas
// sets projection_ on entry and clears it on leaving, so this holds for its canvas alone.
Vector2 SdlSceneRenderer::ToPicture(const Vector3& world) const {
    return projection_ ? ToSdl(projection_->WorldToScreenPoint(world)) : ToSdl(world);
}

void SdlSceneRenderer::DrawCanvas(Canvas& canvas, const Camera* camera) {
    // Done before the graphics are gathered and their corners read.
    canvas.FitScreen();
    projection_ = camera;
    graphics_.clear();
    EventSystem::GraphicsInOrder(canvas, graphics_);
    // The clip already set (a camera's part of the screen for a canvas in the world) bounds every mask's.
    const bool outerClipped = SDL_RenderIsClipEnabled(target_) == SDL_TRUE;
    SDL_Rect outer{0, 0, Screen::width(), Screen::height()};
    if (outerClipped) SDL_RenderGetClipRect(target_, &outer);
    bool clipSet = false;  // whether a mask's clip is on the renderer now
    SDL_Rect current = outer;
    for (Graphic* graphic : graphics_) {
        if (!graphic->isActiveAndEnabled()) continue;
        SDL_Rect clip = outer;
        bool masked = false;
        // False means the masks leave nothing of the graphic to see, so it is skipped with the
        // clip left as it is.
        if (!MaskClip(*graphic, canvas, clip, masked)) continue;
        // The clip is touched only when it changes, so neighbours under the same mask share one
        // setting. An unmasked graphic puts the outer clip back.
        if (masked && (!clipSet || !SDL_RectEquals(&clip, &current))) {
            SDL_RenderSetClipRect(target_, &clip);
            current = clip;
            clipSet = true;
        } else if (!masked && clipSet) {
            SDL_RenderSetClipRect(target_, outerClipped ? &outer : nullptr);
            clipSet = false;
        }
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            // DrawShape and DrawPicture read this member. It is reset at once, so that neither the
            // shine nor the next graphic turns grey.
            grayscale_ = image->material() != nullptr && image->material()->shader() == Image::GRAYSCALE_SHADER;
            DrawImage(*image);
            grayscale_ = false;
            DrawShine(*image);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            DrawRawImage(*raw);
        } else if (const auto* skeleton = dynamic_cast<const SkeletonGraphic*>(graphic)) {
            DrawSkeletonGraphic(*skeleton);
        } else if (const auto* label = dynamic_cast<const Label*>(graphic)) {
            DrawLabel(*label);
        }
    }
    // A mask's clip may outlast the last graphic; the camera's items after this canvas need the
    // outer one back.
    if (clipSet) SDL_RenderSetClipRect(target_, outerClipped ? &outer : nullptr);
    projection_ = nullptr;
}

// Starts from the clip passed in and cuts it by every active mask from the graphic up to the
// canvas, which is itself included. Nested masks therefore show only what they have in common.
bool SdlSceneRenderer::MaskClip(const Graphic& graphic, const Canvas& canvas, SDL_Rect& clip, bool& masked) const {
    const Transform* stop = canvas.transform();
    for (const Transform* at = graphic.transform(); at != nullptr; at = at->parent()) {
        const RectMask2D* mask = at->gameObject()->GetComponent<RectMask2D>();
        if (mask != nullptr && mask->isActiveAndEnabled()) {
            const Rect r = mask->clipRect();
            const float z = at->position().z;
            // Two opposite corners are projected and the clip is the upright rectangle between
            // them, as SDL clips to nothing else. Edges are rounded, not sizes, so masks that
            // share an edge still meet on the same pixel.
            const Vector2 a = ToPicture(Vector3(r.x, r.y, z));
            const Vector2 b = ToPicture(Vector3(r.x + r.width, r.y + r.height, z));
            const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
            const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
            const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
            const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
            const SDL_Rect own{x0, y0, x1 - x0, y1 - y0};
            SDL_Rect both;
            // No common area: `clip` and `masked` are then not to be used, and the caller leaves
            // the graphic out.
            if (SDL_IntersectRect(&clip, &own, &both) != SDL_TRUE) return false;
            clip = both;
            masked = true;
        }
        if (at == stop) break;
    }
    return true;
}

Color SdlSceneRenderer::TintOf(const Graphic& graphic) const {
    const Button* button = graphic.GetComponent<Button>();
    // The button on the same object lends its state's tint only to the graphic it names as its
    // target; others keep their own colour.
    Color tint = button && button->targetGraphic() == &graphic ? graphic.color() * button->CurrentTint() : graphic.color();
    tint.a *= CanvasGroup::AlphaOf(*graphic.gameObject());  // the groups above fade their whole branch
    return tint;
}

void SdlSceneRenderer::DrawShine(const Image& image) {
    const ShineEffect* shine = image.GetComponent<ShineEffect>();
    if (shine == nullptr || !shine->isActiveAndEnabled() || !shine->sweeping()) return;
    const auto* rt = dynamic_cast<const RectTransform*>(image.transform());
    if (!rt) return;
    const auto corners = rt->GetWorldCorners();
    const Vector2 c0 = ToPicture(corners[0]);
    const Quad quad{c0, ToPicture(corners[3]) - c0, ToPicture(corners[1]) - c0};
    // A pale band across the image's height, centred on the sweep's place.
    const float half = std::max(shine->width, 0.0f) / 2.0f;
    const float u0 = std::clamp(shine->location() - half, 0.0f, 1.0f);
    const float u1 = std::clamp(shine->location() + half, 0.0f, 1.0f);
    if (u1 <= u0) return;
    // The band fades with the image, so a shine on a half-clear one has an alpha of about 0.22.
    FillQuadPart(quad, u0, 0.0f, u1, 1.0f, Color(1.0f, 1.0f, 1.0f, 0.45f * TintOf(image).a));
}

void SdlSceneRenderer::DrawImage(const Image& image) {
    const auto* rt = dynamic_cast<const RectTransform*>(image.transform());
    if (!rt) return;
    const auto corners = rt->GetWorldCorners();  // bottom left, top left, top right, bottom right
    const Vector2 c0 = ToPicture(corners[0]);
    // Origin at the bottom left, the first side to the bottom right and the second to the top
    // left, so u runs right and v up, as in the quads of the world's sprites.
    const Quad quad{c0, ToPicture(corners[3]) - c0, ToPicture(corners[1]) - c0};
    const Color tint = TintOf(image);
    const Sprite* sprite = image.sprite();
    if (image.type() != Image::Type::Filled) {
        if (!sprite) {
            DrawLook(static_cast<int>(SpriteLook::Shape::Box), quad, tint);
        } else if (image.type() == Image::Type::Sliced && sprite->look() && !sprite->border().empty() &&
                   sprite->look()->shape == SpriteLook::Shape::Circle) {
            // A sliced box is the same box; a sliced round shape keeps its corners round at their size.
            DrawSliced(image, quad, tint);
        } else {
            // A nine-sliced frame and a tiled pattern stay shapes: a picture stretched along them reads as nothing.
            const bool frame = (image.type() == Image::Type::Sliced && !sprite->border().empty()) ||
                               image.type() == Image::Type::Tiled;
            DrawShape(sprite, quad, tint, frame);
        }
        return;
    }
    // A gauge: only fillAmount of the rectangle, in the sprite's colour (a missing sprite's magenta).
    const Color color = sprite ? (sprite->look() ? sprite->look()->color : MISSING) * tint : tint;
    // A gauge is a plain coloured part of the rectangle: no picture, round shape or name is drawn
    // for it, so the warning is the only place the name appears.
    if (sprite && !sprite->look()) NoteMissing(sprite->name());
    const float f = image.fillAmount();
    if (f <= 0.0f) return;
    constexpr float PI = std::numbers::pi_v<float>;
    polygon_.clear();
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            // A fill of 0.3 covers u from 0 to 0.3 at full height, growing from the left; the
            // vertical one grows from the bottom.
            Corners(f, 1.0f, polygon_);
            break;
        case Image::FillMethod::Vertical:
            Corners(1.0f, f, polygon_);
            break;
        case Image::FillMethod::Radial90:  // from the lower-left corner, the top edge round to the right one
            RadialFan({0.0f, 0.0f}, PI * 0.5f, PI * 0.5f, f, polygon_);
            break;
        case Image::FillMethod::Radial180:  // from the bottom's middle, the left side round to the right one
            RadialFan({0.5f, 0.0f}, PI, PI, f, polygon_);
            break;
        case Image::FillMethod::Radial360:  // from the centre, clockwise from the top
            RadialFan({0.5f, 0.5f}, PI * 0.5f, 2.0f * PI, f, polygon_);
            break;
    }
    // The straight fills have four corners and become plain rectangles when upright, while the
    // radial ones are drawn as fans around their first point.
    FillPolygon(quad, polygon_.data(), polygon_.size(), color);
}

// Expects a sprite with a round look and a border, which DrawImage has checked. The quad is cut
// into a 3 x 3 grid, and each cell shows the matching part of the disc, so the corners keep their
// size while the middle stretches.
void SdlSceneRenderer::DrawSliced(const Image& image, const Quad& quad, const Color& tint) {
    const Sprite& sprite = *image.sprite();
    const Color color = sprite.look()->color * tint;
    const Rect local = static_cast<const RectTransform*>(image.transform())->rect();
    const Sprite::Border& border = sprite.border();
    const float spriteW = sprite.rect().width;
    const float spriteH = sprite.rect().height;
    // These sizes are divided by below, so without them, or without the disc, the whole shape is
    // drawn unsliced.
    if (color.a <= 0.0f || local.width <= 0.0f || local.height <= 0.0f || spriteW <= 0.0f || spriteH <= 0.0f ||
        sprite.pixelsPerUnit() <= 0.0f || !discs_->master()) {
        DrawShape(&sprite, quad, tint, true);
        return;
    }
    // The margins in the canvas's units (100 sprite pixels a unit make one canvas pixel each), shrunk together
    // when the rectangle is narrower than both.
    const float unit = 100.0f / sprite.pixelsPerUnit();
    float left = border.left * unit, right = border.right * unit, bottom = border.bottom * unit,
          top = border.top * unit;
    // With 20 on each side and a width of 30 the factor is 0.75, so both margins become 15. The
    // grid lines then fall at 0, 0.5, 0.5 and 1, and the empty middle column is skipped below.
    if (left + right > local.width) {
        const float f = local.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > local.height) {
        const float f = local.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const float du[4] = {0.0f, left / local.width, 1.0f - right / local.width, 1.0f};
    const float dv[4] = {0.0f, bottom / local.height, 1.0f - top / local.height, 1.0f};
    // Where the disc is cut follows from the border in sprite pixels and is not shrunk, so a
    // squeezed margin still shows the whole of its corner.
    const float su[4] = {0.0f, border.left / spriteW, 1.0f - border.right / spriteW, 1.0f};
    const float sv[4] = {0.0f, border.bottom / spriteH, 1.0f - border.top / spriteH, 1.0f};
    vertices_.clear();
    indices_.clear();
    const SDL_Color c = ToSdl(color);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (du[i + 1] <= du[i] || dv[j + 1] <= dv[j]) continue;
            const int base = static_cast<int>(vertices_.size());
            // Goes round the cell from the bottom left: bottom right, top right, top left. The six
            // indices split it into two triangles.
            const int ci[4] = {i, i + 1, i + 1, i};
            const int cj[4] = {j, j, j + 1, j + 1};
            for (int k = 0; k < 4; ++k) {
                const Vector2 p = quad.At(du[ci[k]], dv[cj[k]]);
                // The picture's rows run from the top.
                vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{su[ci[k]], 1.0f - sv[cj[k]]}});
            }
            for (const int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
        }
    }
    SDL_Texture* disc = discs_->master();
    // DrawDisc leaves its own tint on this shared texture, while here the vertices carry the
    // colour.
    SDL_SetTextureColorMod(disc, 255, 255, 255);
    SDL_SetTextureAlphaMod(disc, 255);
    SDL_RenderGeometry(target_, disc, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawn_;
    DrawShapeLabel(&sprite, quad, tint);
}

void SdlSceneRenderer::DrawSkeletonGraphic(const SkeletonGraphic& skeleton) {
    const auto* rt = dynamic_cast<const RectTransform*>(skeleton.transform());
    if (!rt) return;
    const auto corners = rt->GetWorldCorners();
    const Vector2 c0 = ToPicture(corners[0]);
    const Quad quad{c0, ToPicture(corners[3]) - c0, ToPicture(corners[1]) - c0};
    DrawSkeleton(skeleton.skeletonDataAsset(), skeleton.AnimationState(), skeleton.gameObject()->name(), quad,
                 TintOf(skeleton));
}

void SdlSceneRenderer::DrawRawImage(const RawImage& image) {
    const auto* rt = dynamic_cast<const RectTransform*>(image.transform());
    if (!rt) return;
    const auto corners = rt->GetWorldCorners();
    const Vector2 c0 = ToPicture(corners[0]);
    const Quad quad{c0, ToPicture(corners[3]) - c0, ToPicture(corners[1]) - c0};
    const Color tint = TintOf(image);
    // Without a texture the image is a plain box in its own tint; with one, the checker shows how
    // the texture would lie and scroll.
    if (!image.texture()) {
        DrawLook(static_cast<int>(SpriteLook::Shape::Box), quad, tint);
        return;
    }
    DrawChecker(quad, image.uvRect(), tint);
}

void SdlSceneRenderer::DrawChecker(const Quad& quad, const Rect& uv, const Color& color) {
    if (color.a <= 0.0f) return;
    // A uv size of zero would be divided by below, and a position that is not finite would break
    // the loops. The limit of 512 cells is reached at 64 repeats of the texture on either axis.
    if (uv.width == 0.0f || uv.height == 0.0f || !std::isfinite(uv.x) || !std::isfinite(uv.y) ||
        std::fabs(uv.width) * CHECKER_CELLS > MAX_CHECKER_CELLS ||
        std::fabs(uv.height) * CHECKER_CELLS > MAX_CHECKER_CELLS) {
        DrawLook(static_cast<int>(SpriteLook::Shape::Box), quad, color);
        return;
    }
    const Color shade = color * Color(0.78f, 0.78f, 0.78f, 1.0f);
    const bool upright = quad.ax.y == 0.0f && quad.ay.x == 0.0f;
    const float u0 = std::min(uv.x, uv.x + uv.width), u1 = std::max(uv.x, uv.x + uv.width);
    const float v0 = std::min(uv.y, uv.y + uv.height), v1 = std::max(uv.y, uv.y + uv.height);
    const float step = 1.0f / CHECKER_CELLS;
    // Cells are fixed to the texture and not to the rectangle. A cell is 0.125 wide, so with uv.x
    // at 0.0625 the first column shows only its right half, and raising the offset slides the
    // pattern to the left.
    for (float cy = std::floor(v0 / step); cy * step < v1; cy += 1.0f) {
        const float ty0 = std::max(v0, cy * step), ty1 = std::min(v1, (cy + 1.0f) * step);
        for (float cx = std::floor(u0 / step); cx * step < u1; cx += 1.0f) {
            const float tx0 = std::max(u0, cx * step), tx1 = std::min(u1, (cx + 1.0f) * step);
            if (tx1 <= tx0 || ty1 <= ty0) continue;
            // Texture coordinates to fractions of the rectangle (a negative width or height mirrors).
            float a = (tx0 - uv.x) / uv.width, b = (tx1 - uv.x) / uv.width;
            float c = (ty0 - uv.y) / uv.height, d = (ty1 - uv.y) / uv.height;
            // Under a negative uv size the cell's ends come out reversed.
            if (a > b) std::swap(a, b);
            if (c > d) std::swap(c, d);
            // Odd cells take the darker shade. Left of the origin the remainder may be -1, hence
            // the test against 0 and not for 1.
            const Color& cell = (static_cast<long long>(cx) + static_cast<long long>(cy)) % 2 != 0 ? shade : color;
            if (upright) {
                // Whole-pixel edges, shared by neighbouring cells, so no seam opens between them.
                const Vector2 p = quad.At(a, c);
                const Vector2 q = quad.At(b, d);
                const float x0 = std::round(std::min(p.x, q.x)), x1 = std::round(std::max(p.x, q.x));
                const float y0 = std::round(std::min(p.y, q.y)), y1 = std::round(std::max(p.y, q.y));
                if (x1 > x0 && y1 > y0) FillRect(x0, y0, x1 - x0, y1 - y0, cell);
            } else {
                FillQuadPart(quad, a, c, b, d, cell);
            }
        }
    }
    ++drawn_;
}

void SdlSceneRenderer::DrawLabel(const Label& label) {
    if (label.text().empty()) return;
    const auto* rt = dynamic_cast<const RectTransform*>(label.transform());
    if (!rt) return;
    const auto corners = rt->GetWorldCorners();
    // The upright box around the rectangle on the screen. Text is laid out in it unturned, even
    // where the rectangle itself is rotated.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const Vector3& c : corners) {
        const Vector2 p = ToPicture(c);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // In the world, the text grows with the picture's pixels per unit.
    const float scale = projection_ && rt->rect().height > 0.0f
                            ? Length(ToPicture(corners[1]) - ToPicture(corners[0])) / rt->rect().height
                            : std::fabs(rt->lossyScale().y);
    int size = static_cast<int>(std::lround(label.fontSize() * scale));
    if (size <= 0) return;
    if (label.shrinkToFit()) {
        // One line: the size scaled down by how far the line passes the rectangle, a step at a time for the
        // rounding of the glyphs.
        const float width = right - left;
        const float height = bottom - top;
        for (int tries = 0; tries < 4 && size > 1; ++tries) {
            const SdlTextCache::Entry& line =
                text_->Get(label.text(), size, 0, static_cast<SdlTextCache::Align>(label.alignment()));
            const float w = static_cast<float>(line.width);
            const float h = static_cast<float>(line.height);
            // An empty line has no size to fit, and the test for it also keeps the division below
            // away from zero.
            if ((w <= width || w <= 0.0f) && (h <= height || h <= 0.0f)) break;
            const float fit = std::min(w > width ? width / w : 1.0f, h > height ? height / h : 1.0f);
            // At size 40 a line of 320 pixels in a width of 200 gives a fit of 0.625 and so size
            // 25. Going down by at least one each time means a try is not wasted on the same size.
            // After four tries the last size is used as it is.
            size = std::max(1, std::min(size - 1, static_cast<int>(std::floor(static_cast<float>(size) * fit))));
        }
        DrawText(label.text(), size, left, top, width, height, static_cast<int>(label.alignment()), TintOf(label),
                 false);
        return;
    }
    DrawText(label.text(), size, left, top, right - left, bottom - top, static_cast<int>(label.alignment()),
             TintOf(label), true);
}

void SdlSceneRenderer::DrawText(std::string_view text, int pixelSize, float left, float top, float width, float height,
                                int alignment, const Color& color, bool wrap) {
    if (color.a <= 0.0f) return;
    // Zero asks for a single line, so a wrapped text gets at least 1, or a rectangle less than
    // half a pixel wide would turn wrapping off.
    const int wrapWidth = wrap ? std::max(1, static_cast<int>(std::lround(width))) : 0;
    const SdlTextCache::Entry& entry =
        text_->Get(text, pixelSize, wrapWidth, static_cast<SdlTextCache::Align>(alignment));
    if (!entry.texture) return;
    const SDL_Color c = ToSdl(color);
    // The cache was asked for no colour, so labels in different colours can share one texture;
    // each sets its own before the copy.
    SDL_SetTextureColorMod(entry.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry.texture, c.a);
    const float w = static_cast<float>(entry.width);
    const float h = static_cast<float>(entry.height);
    // A centred line wider than the rectangle gets a negative offset and spills over evenly on
    // both sides.
    const float x = alignment == static_cast<int>(Label::Alignment::Left)    ? left
                    : alignment == static_cast<int>(Label::Alignment::Right) ? left + width - w
                                                                             : left + (width - w) * 0.5f;
    // Centred vertically whatever the alignment: 30 high in a rectangle of 100 starts 35 below its
    // top.
    const SDL_FRect dst{x, top + (height - h) * 0.5f, w, h};
    SDL_RenderCopyF(target_, entry.texture, nullptr, &dst);
    if (entry.pictures) {
        // The emoji keep their own colours; only the text's alpha fades them.
        SDL_SetTextureColorMod(entry.pictures, 255, 255, 255);
        SDL_SetTextureAlphaMod(entry.pictures, c.a);
        SDL_RenderCopyF(target_, entry.pictures, nullptr, &dst);
    }
    ++drawn_;
}

void SdlSceneRenderer::NoteMissing(const std::string& name, std::string_view kind) {
    // Drawing comes by here every frame, so a name is warned about once. Only the name is
    // compared: a sprite and a skeleton of the same name share one warning.
    if (missingLogged_.contains(name)) return;
    missingLogged_.insert(name);
    Debug::LogWarning("The " + std::string(kind) + " '" + name +
                      "' has no manifest entry; it is drawn as a magenta box");
}

}  // namespace platform
