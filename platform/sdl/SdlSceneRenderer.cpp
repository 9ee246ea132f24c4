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
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

constexpr int CIRCLE_SEGMENTS = 32;
constexpr int RADIAL_STEPS = 64;  // per whole turn; a multiple of 8 so the square's corners fall on steps

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Logical screen pixels (origin bottom-left) to SDL's (origin top-left).
Vector2 ToSdl(const Vector3& screen) { return {screen.x, static_cast<float>(Screen::height()) - screen.y}; }

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Where the ray from `c` along angle `a` (radians) leaves the unit square.
Vector2 SquareExit(Vector2 c, float a) {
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
    if (!fonts_) fonts_ = std::make_unique<SdlFonts>();
    text_ = std::make_unique<SdlTextCache>(target_, *fonts_);
}

SdlSceneRenderer::~SdlSceneRenderer() {
    if (system_ != 0 && Engine::Exists() && Engine::Get().serial() == serial_) Engine::Get().RemoveFrameSystem(system_);
    text_.reset();  // its textures go before the fonts and the target
    if (disc_) SDL_DestroyTexture(disc_);
}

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
    FillRect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), BACKDROP);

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
    for (Camera* camera : cameras_) DrawCamera(*camera);
    SDL_RenderSetClipRect(target_, nullptr);

    EventSystem::CanvasesInOrder(canvases_);
    for (Canvas* canvas : canvases_) DrawCanvas(*canvas);
    text_->EndFrame();
}

void SdlSceneRenderer::DrawCamera(Camera& camera) {
    const float sw = static_cast<float>(Screen::width());
    const float sh = static_cast<float>(Screen::height());
    const Rect& r = camera.rect();
    const SDL_Rect clip{static_cast<int>(std::lround(r.x * sw)),
                        static_cast<int>(std::lround((1.0f - r.y - r.height) * sh)),
                        static_cast<int>(std::lround(r.width * sw)), static_cast<int>(std::lround(r.height * sh))};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(target_, &clip);
    if (camera.backgroundColor().a > 0.0f) {
        Color bg = camera.backgroundColor();
        bg.a = 1.0f;
        FillRect(static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                 static_cast<float>(clip.h), bg);
    }

    found_.clear();
    Engine::Get().FindAllComponents([](const Component* c) { return dynamic_cast<const Renderer*>(c) != nullptr; },
                                    false, found_);
    items_.clear();
    const int mask = camera.cullingMask();
    for (size_t i = 0; i < found_.size(); ++i) {
        auto* renderer = static_cast<Renderer*>(found_[i]);
        const int layer = renderer->gameObject()->layer();
        if (!renderer->enabled() || layer < 0 || layer > 31 || !(mask & (1 << layer))) continue;
        items_.push_back({SortingLayer::GetLayerValueFromName(renderer->sortingLayerName()), renderer->sortingOrder(),
                          renderer->material().renderQueue(), static_cast<uint32_t>(i), renderer});
    }
    std::sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.sequence < b.sequence;
    });
    for (const WorldItem& item : items_) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer))
            DrawSpriteRenderer(*sprite, camera);
    }
}

void SdlSceneRenderer::DrawSpriteRenderer(const SpriteRenderer& renderer, const Camera& camera) {
    const Sprite* sprite = renderer.sprite();
    const Transform* t = renderer.transform();
    if (!sprite || !t || sprite->pixelsPerUnit() <= 0.0f) return;
    const float w = sprite->rect().width / sprite->pixelsPerUnit();
    const float h = sprite->rect().height / sprite->pixelsPerUnit();
    // The sprite's lower-left corner and sides around the pivot; a flip mirrors it about the object's origin.
    Vector3 corner(-sprite->pivot().x * w, -sprite->pivot().y * h, 0.0f);
    Vector3 side(w, 0.0f, 0.0f);
    Vector3 up(0.0f, h, 0.0f);
    if (renderer.flipX()) {
        corner.x = -corner.x;
        side.x = -side.x;
    }
    if (renderer.flipY()) {
        corner.y = -corner.y;
        up.y = -up.y;
    }
    const Vector2 p0 = ToSdl(camera.WorldToScreenPoint(t->TransformPoint(corner)));
    const Vector2 p1 = ToSdl(camera.WorldToScreenPoint(t->TransformPoint(corner + side)));
    const Vector2 p2 = ToSdl(camera.WorldToScreenPoint(t->TransformPoint(corner + up)));
    const Quad quad{p0, p1 - p0, p2 - p0};
    // Off the picture: nothing to draw.
    const Vector2 p3 = quad.At(1.0f, 1.0f);
    const float minX = std::min({p0.x, p1.x, p2.x, p3.x});
    const float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    const float minY = std::min({p0.y, p1.y, p2.y, p3.y});
    const float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    if (maxX < 0.0f || maxY < 0.0f || minX > static_cast<float>(Screen::width()) ||
        minY > static_cast<float>(Screen::height())) {
        return;
    }
    DrawShape(sprite, quad, renderer.color() * renderer.material().color());
}

void SdlSceneRenderer::DrawShape(const Sprite* sprite, const Quad& quad, const Color& tint) {
    const int labelSize = std::clamp(static_cast<int>(std::lround(Length(quad.ay) * 0.22f)), 10, 40);
    const Vector2 centre = quad.At(0.5f, 0.5f);
    const float width = Length(quad.ax);
    const float height = Length(quad.ay);
    if (!sprite->look()) {
        NoteMissing(sprite->name());
        DrawLook(static_cast<int>(SpriteLook::Shape::Box), quad, MISSING * Color(1, 1, 1, tint.a));
        DrawText(sprite->name(), labelSize, centre.x - width * 0.5f, centre.y - height * 0.5f, width, height, 1,
                 Color::white(), false);
        return;
    }
    const SpriteLook& look = *sprite->look();
    DrawLook(static_cast<int>(look.shape), quad, look.color * tint);
    if (!look.label.empty()) {
        DrawText(look.label, labelSize, centre.x - width * 0.5f, centre.y - height * 0.5f, width, height, 1,
                 Color(1, 1, 1, tint.a), false);
    }
}

void SdlSceneRenderer::DrawLook(int shape, const Quad& quad, const Color& color) {
    if (color.a <= 0.0f) return;
    polygon_.clear();
    if (shape == static_cast<int>(SpriteLook::Shape::Circle)) {
        if (DrawDisc(quad, color)) return;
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
    if (w <= 0.0f || h <= 0.0f || std::fabs(quad.ax.x * quad.ay.x + quad.ax.y * quad.ay.y) > 1e-3f * w * h) {
        return false;
    }
    if (!disc_) {
        // A white disc with a soft edge (4 x 4 samples a pixel), drawn once and tinted per use.
        constexpr int SIZE = 128;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return false;
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                int inside = 0;
                for (int sy = 0; sy < 4; ++sy) {
                    for (int sx = 0; sx < 4; ++sx) {
                        const float dx = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f) / SIZE - 0.5f;
                        const float dy = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f) / SIZE - 0.5f;
                        inside += dx * dx + dy * dy <= 0.25f;
                    }
                }
                const auto alpha = static_cast<Uint32>(inside * 255 / 16);
                pixels[static_cast<size_t>(y) * static_cast<size_t>(surface->pitch / 4) + static_cast<size_t>(x)] =
                    (alpha << 24) | 0x00FFFFFFu;
            }
        }
        disc_ = SDL_CreateTextureFromSurface(target_, surface);
        SDL_FreeSurface(surface);
        if (!disc_) return false;
        SDL_SetTextureBlendMode(disc_, SDL_BLENDMODE_BLEND);
    }
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(disc_, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(disc_, c.a);
    const Vector2 centre = quad.At(0.5f, 0.5f);
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    const double angle = std::atan2(quad.ax.y, quad.ax.x) * 180.0 / std::numbers::pi;
    if (std::fabs(angle) < 0.01) {
        SDL_RenderCopyF(target_, disc_, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(target_, disc_, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
    ++drawn_;
    return true;
}

void SdlSceneRenderer::FillPolygon(const Quad& quad, const Vector2* uv, size_t count, const Color& color) {
    if (count < 3 || color.a <= 0.0f) return;
    // An upright rectangle is a plain fill, far cheaper than triangles in the software renderer.
    if (count == 4 && quad.ax.y == 0.0f && quad.ay.x == 0.0f && uv[0].x == 0.0f && uv[0].y == 0.0f && uv[1].y == 0.0f &&
        uv[2].x == uv[1].x && uv[3].x == 0.0f && uv[3].y == uv[2].y) {
        const Vector2 a = quad.At(0.0f, 0.0f);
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
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawn_;
}

void SdlSceneRenderer::FillRect(float x, float y, float w, float h, const Color& color) {
    const SDL_Color c = ToSdl(color);
    // An opaque fill needs no blending, which lets the software renderer write whole rows at once.
    SDL_SetRenderDrawBlendMode(target_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(target_, &rect);
}

void SdlSceneRenderer::DrawCanvas(Canvas& canvas) {
    canvas.FitScreen();
    graphics_.clear();
    EventSystem::GraphicsInOrder(canvas, graphics_);
    for (Graphic* graphic : graphics_) {
        if (!graphic->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            DrawImage(*image);
        } else if (const auto* label = dynamic_cast<const Label*>(graphic)) {
            DrawLabel(*label);
        }
    }
}

Color SdlSceneRenderer::TintOf(const Graphic& graphic) const {
    const Button* button = graphic.GetComponent<Button>();
    return button && button->targetGraphic() == &graphic ? graphic.color() * button->CurrentTint() : graphic.color();
}

void SdlSceneRenderer::DrawImage(const Image& image) {
    const auto* rt = dynamic_cast<const RectTransform*>(image.transform());
    if (!rt) return;
    const auto corners = rt->GetWorldCorners();  // bottom left, top left, top right, bottom right
    const Vector2 c0 = ToSdl(corners[0]);
    const Quad quad{c0, ToSdl(corners[3]) - c0, ToSdl(corners[1]) - c0};
    const Color tint = TintOf(image);
    const Sprite* sprite = image.sprite();
    if (image.type() != Image::Type::Filled) {
        if (sprite) {
            DrawShape(sprite, quad, tint);
        } else {
            DrawLook(static_cast<int>(SpriteLook::Shape::Box), quad, tint);
        }
        return;
    }
    // A gauge: only fillAmount of the rectangle, in the sprite's colour (a missing sprite's magenta).
    const Color color = sprite ? (sprite->look() ? sprite->look()->color : MISSING) * tint : tint;
    if (sprite && !sprite->look()) NoteMissing(sprite->name());
    const float f = image.fillAmount();
    if (f <= 0.0f) return;
    constexpr float PI = std::numbers::pi_v<float>;
    polygon_.clear();
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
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
    FillPolygon(quad, polygon_.data(), polygon_.size(), color);
}

void SdlSceneRenderer::DrawLabel(const Label& label) {
    if (label.text().empty()) return;
    const auto* rt = dynamic_cast<const RectTransform*>(label.transform());
    if (!rt) return;
    const auto corners = rt->GetWorldCorners();
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const Vector3& c : corners) {
        const Vector2 p = ToSdl(c);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const float scale = std::fabs(rt->lossyScale().y);
    const int size = static_cast<int>(std::lround(label.fontSize() * scale));
    if (size <= 0) return;
    DrawText(label.text(), size, left, top, right - left, bottom - top, static_cast<int>(label.alignment()),
             TintOf(label), true);
}

void SdlSceneRenderer::DrawText(std::string_view text, int pixelSize, float left, float top, float width, float height,
                                int alignment, const Color& color, bool wrap) {
    if (color.a <= 0.0f) return;
    const int wrapWidth = wrap ? std::max(1, static_cast<int>(std::lround(width))) : 0;
    const SdlTextCache::Entry& entry =
        text_->Get(text, pixelSize, wrapWidth, static_cast<SdlTextCache::Align>(alignment));
    if (!entry.texture) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(entry.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry.texture, c.a);
    const float w = static_cast<float>(entry.width);
    const float h = static_cast<float>(entry.height);
    const float x = alignment == static_cast<int>(Label::Alignment::Left)    ? left
                    : alignment == static_cast<int>(Label::Alignment::Right) ? left + width - w
                                                                             : left + (width - w) * 0.5f;
    const SDL_FRect dst{x, top + (height - h) * 0.5f, w, h};
    SDL_RenderCopyF(target_, entry.texture, nullptr, &dst);
    ++drawn_;
}

void SdlSceneRenderer::NoteMissing(const std::string& name) {
    if (missingLogged_.contains(name)) return;
    missingLogged_.insert(name);
    Debug::LogWarning("The sprite '" + name + "' has no manifest entry; it is drawn as a magenta box");
}

}  // namespace platform
