#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_rect.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/sdl/SdlFonts.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

class Camera;
class Canvas;
class Component;
class Graphic;
class Image;
class Label;
class ParticleSystem;
class RawImage;
class SkeletonAnimation;
class SkeletonAnimationState;
class SkeletonData;
class SkeletonGraphic;
class SortingGroup;
class Renderer;
class SdlDiscCache;
class SdlPictureCache;
struct SpriteLook;
class SdlTextCache;
class Sprite;
class SpriteRenderer;

// Draws the retained models into an SDL renderer whose logical size is the game's screen, at the engine's
// Render stage: every enabled camera by depth (its world renderers by sorting layer, order in layer, material
// queue, then creation), then every UI canvas over the world by sorting layer and order, its elements in
// hierarchy order. Art does not exist, so a sprite draws as its manifest picture (an emoji of the picture font),
// or as its manifest shape where it has none or the font is missing; a sprite that the manifest does not know
// draws as a magenta box with its name (logged once per name).
class SdlSceneRenderer {
public:
    // The game's backdrop where no camera clears.
    static constexpr Color BACKDROP = {32.0f / 255.0f, 36.0f / 255.0f, 44.0f / 255.0f, 1.0f};
    static constexpr Color MISSING = {1.0f, 0.0f, 1.0f, 1.0f};

    SdlSceneRenderer(SDL_Renderer* target, std::unique_ptr<SdlFonts> fonts);
    ~SdlSceneRenderer();
    SdlSceneRenderer(const SdlSceneRenderer&) = delete;
    SdlSceneRenderer& operator=(const SdlSceneRenderer&) = delete;

    // Draws at the Render stage of the current engine from now on (again after a new engine is built).
    void Attach();
    // One whole picture of the current state, into the target.
    void DrawFrame();

    SdlTextCache& textCache() { return *text_; }
    SdlPictureCache& pictureCache() { return *pictures_; }
    // Shapes drawn by the last frame (sprites, images and texts), for tests and the benchmark.
    int drawnLastFrame() const { return drawn_; }
    // Whether fills and shapes wholly under opaque rectangles drawn later are left out (they are by default; the
    // picture is the same either way).
    void leaveOutCovered(bool value) { leaveOutCovered_ = value; }

private:
    // A parallelogram on the screen: SDL pixels of its (0, 0) corner and its two sides; (u, v) in 0..1 map into it.
    struct Quad {
        Vector2 origin;
        Vector2 ax;
        Vector2 ay;
        Vector2 At(float u, float v) const { return origin + ax * u + ay * v; }
    };
    struct WorldItem {
        enum class Kind : uint8_t { Sprite, Skeleton, Canvas };
        // Where its sorting group (or, without one, itself) sorts; a group's renderers keep together, after the
        // renderers of no group at the same layer and order.
        int unitLayer;
        int unitOrder;
        uint32_t unit;  // 0: no group; else the group's number + 1
        int layer;
        int order;
        int queue;
        uint32_t sequence;  // creation order among the renderers found this frame, then the draw's place
        Renderer* renderer;
        Canvas* canvas;  // instead of a renderer: a canvas in the world
        Quad quad;
        Color tint;
        bool hidden;   // off the camera's picture, or wholly under an opaque rectangle drawn later
        bool scrolls;  // its material moves or scales its texture
        Kind kind;
    };
    // One camera's turn: its clip in SDL pixels and its items, a range of items_.
    struct CameraPass {
        Camera* camera;
        SDL_Rect clip;
        size_t first;
        size_t end;
        uint32_t clearSequence;
    };
    // Output pixels that an opaque fill drawn at `sequence` surely paints over, whichever renderer draws it.
    struct Cover {
        int x0, y0, x1, y1;
        uint32_t sequence;
    };
    struct Span {
        int y0, y1;
    };

    void CollectCamera(Camera& camera);
    bool PlaceSprite(const SpriteRenderer& renderer, const Camera& camera, const SDL_Rect& clip, Quad& quad) const;
    bool PlaceSkeleton(const SkeletonAnimation& skeleton, const Camera& camera, const SDL_Rect& clip, Quad& quad) const;
    static bool Visible(const Quad& quad, const SDL_Rect& clip);
    // A skeleton (in the world or on a canvas) is its manifest shape with its name, and under it the animation its
    // first track plays; one without data is a magenta box named after its object.
    void DrawSkeleton(const SkeletonData* data, const SkeletonAnimationState* state, const std::string& objectName,
                      const Quad& quad, const Color& tint);
    void DrawSkeletonGraphic(const SkeletonGraphic& skeleton);
    void DrawLabels(std::string_view label, std::string_view below, const Quad& quad, const Color& color);
    // Playing particle systems of the camera's culling mask, over its renderers (they have no sorting of their own).
    void DrawParticles(const Camera& camera);
    void DrawCamera(const CameraPass& pass);
    // A canvas over the screen, or one in the world seen through `camera`.
    void DrawCanvas(Canvas& canvas, const Camera* camera);
    // Narrows `clip` (SDL pixels of the logical screen) to the enabled rectangle masks at or above the graphic,
    // up to its canvas; `masked` tells whether any applied. False when nothing of the graphic can show.
    bool MaskClip(const Graphic& graphic, const Canvas& canvas, SDL_Rect& clip, bool& masked) const;
    // A point of a canvas element in SDL pixels (through the camera of a canvas in the world).
    Vector2 ToPicture(const Vector3& world) const;
    void DrawImage(const Image& image);
    // The sweeping highlight of the image's shine effect, over the image.
    void DrawShine(const Image& image);
    void DrawSliced(const Image& image, const Quad& quad, const Color& tint);
    void DrawRawImage(const RawImage& image);
    // A texture has no pixels of its own here: it shows as a checker of 8 x 8 cells in the colour and a darker
    // shade, repeating past its edges, so the part `uv` picks (and its scrolling) can be seen.
    void DrawChecker(const Quad& quad, const Rect& uv, const Color& color);
    void DrawLabel(const Label& label);
    // The sprite's picture where it has one (unless `shapeOnly`), else its shape with its label.
    void DrawShape(const Sprite* sprite, const Quad& quad, const Color& tint, bool shapeOnly = false);
    // The look's picture (over its shape, when the look says so), tinted; false when it has none that can be drawn,
    // and then nothing was drawn.
    bool DrawPicture(const SpriteLook& look, const Quad& quad, const Color& tint);
    // Whether what the look draws stays inside its rectangle (a label, or a picture placed past an edge, may not).
    bool StaysInside(const SpriteLook& look) const;
    void DrawShapeLabel(const Sprite* sprite, const Quad& quad, const Color& tint);
    void DrawLook(int shape, const Quad& quad, const Color& color);
    // A round shape from a picture of a disc; false when the quad is not a rectangle (then it is triangles).
    bool DrawDisc(const Quad& quad, const Color& color);
    void FillPolygon(const Quad& quad, const Vector2* uv, size_t count, const Color& color);
    // The part (u0, v0)-(u1, v1) of the quad.
    void FillQuadPart(const Quad& quad, float u0, float v0, float u1, float v1, const Color& color);
    void FillRect(float x, float y, float w, float h, const Color& color);
    void DrawText(std::string_view text, int pixelSize, float left, float top, float width, float height, int alignment,
                  const Color& color, bool wrap);
    void NoteMissing(const std::string& name, std::string_view kind = "sprite");
    Color TintOf(const Graphic& graphic) const;
    // Set while an image with the grey-scale material draws: its pictures and shapes lose their colour.
    bool grayscale_ = false;

    // Where a sprite draws as one opaque upright rectangle, that rectangle (SDL pixels of the logical screen).
    static bool OpaqueRect(const Sprite* sprite, const Quad& quad, const Color& tint, SDL_FRect& out);
    void AddCover(const SDL_FRect& rect, const SDL_Rect& clip, uint32_t sequence);
    // Fills the rectangle (inside `clip`) where no opaque rectangle drawn after `sequence` paints over it: a
    // full-screen fill under a world that covers the screen is left out, which the software renderer pays for
    // on every frame.
    void FillUncovered(const SDL_Rect& rect, uint32_t sequence, const Color& color);
    // Whether the box (SDL pixels of the logical screen) is wholly under one opaque rectangle drawn after `sequence`.
    bool Covered(float minX, float minY, float maxX, float maxY, uint32_t sequence) const;

    SDL_Renderer* target_;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlTextCache> text_;
    uint64_t serial_ = 0;
    Engine::FrameSystemId system_ = 0;
    std::set<std::string, std::less<>> missingLogged_;
    int drawn_ = 0;
    std::unique_ptr<SdlDiscCache> discs_;
    std::unique_ptr<SdlPictureCache> pictures_;
    float scaleX_ = 1.0f;  // output pixels per logical pixel
    float scaleY_ = 1.0f;
    bool leaveOutCovered_ = true;
    uint32_t sequence_ = 0;
    const Camera* projection_ = nullptr;  // while a canvas in the world is drawn  // drawing order within the frame:
                                          // the backdrop, then each camera's clear and items

    // Kept between frames, so a warm frame allocates nothing.
    std::vector<Component*> found_;
    std::vector<Camera*> cameras_;
    std::vector<WorldItem> items_;
    std::vector<CameraPass> passes_;
    std::vector<const SortingGroup*> groups_;
    std::vector<const ParticleSystem*> particles_;
    std::vector<Cover> covers_;
    std::vector<Span> spans_;
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vector2> polygon_;
};

}  // namespace platform
