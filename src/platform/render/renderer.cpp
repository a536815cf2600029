/*
 * Draws a frame by walking the scene tree for cameras and lights, then letting the cameras paint
 * over one another in their order. A camera first lays down its background or sky, then gathers
 * its layers one at a time into the shared draw list, whose items go to the mesh, blob and shape
 * painters. Two pieces of state run through all of this: _hasDepth, which notes whether the depth
 * buffer may need clearing, and the scissor rectangle, which is the picture except while a clipped
 * item is drawn.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/gl/view.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_tree.h"

namespace ostrela {
namespace {

// The sky is a grid of coloured vertices over the picture.
constexpr uint32_t kSkyColumns = 4;
constexpr uint32_t kSkyRows = 24;

// A rasteriser without a GPU is faster when it is told that nothing is clipped.
void ClipTo(const PixelRect& rect) {
    (rect.size == Engine::Get().config().screenSize ? glDisable : glEnable)(GL_SCISSOR_TEST);
    glScissor(rect.origin.x, rect.origin.y, rect.size.x, rect.size.y);
}

// Clamping to the picture keeps a clip window off the black bars: with a picture from 0 to 640, a
// window from -20 to 100 becomes 0 to 100. One wholly outside ends up with size 0, and the maximum
// keeps sizes from going negative, which glScissor rejects.
PixelRect PixelsOf(const DrawScope::Window& clip, const Camera& camera) {
    const PixelRect picture = Screen::Picture();
    const auto pixelOf = [&](Vec3 corner) {
        const Vec2 pixel = glm::round(camera.WorldToScreen(corner));
        return PixelSize(glm::clamp(pixel, Vec2(picture.origin), Vec2(picture.origin + picture.size)));
    };
    const PixelSize low = pixelOf(clip.low);
    return {low, glm::max(pixelOf(clip.high) - low, 0)};
}

// The weights add up to 1, so greys keep their brightness. Like any glClear, this fills only the
// scissor rectangle while that test is on.
void Fill(Color color, float saturation) {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const Color shown = Lerp(Color{grey, grey, grey}, color, saturation);
    glClearColor(shown.r, shown.g, shown.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

DrawStats Renderer::Draw() {
    _stats = {};
    _textures.BeginFrame();
    _meshes.BeginFrame();
    _cameras.clear();
    _lights.clear();
    _lighting = &_plainLighting;
    for (const auto& node : Engine::Get().tree().topNodes()) FindCamerasAndLights(*node);
    // Stable, so cameras of equal order are drawn in tree order, the later one on top.
    std::ranges::stable_sort(_cameras, {}, &Camera::order);

    const PixelRect picture = Screen::Picture();
    glViewport(picture.origin.x, picture.origin.y, picture.size.x, picture.size.y);
    // This blending expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Comes before ClipTo so that the bars beside the picture turn black too.
    Fill(kBlack, 1);
    // What the framebuffer holds at the start is unknown, so the flag is set to make ClearDepth
    // really clear.
    _hasDepth = true;
    ClearDepth();
    ClipTo(picture);
    for (Camera* camera : _cameras) {
        DrawCamera(*camera, camera == _cameras.front());
        camera->SetCoveredTop(0);
    }
    glDisable(GL_SCISSOR_TEST);
    return _stats;
}

// A hidden node hides its whole subtree. Types are compared exactly, so a class derived from
// Camera or Light would not be found. Of several active Lightings, the last in tree order wins.
void Renderer::FindCamerasAndLights(const Node& node) {
    if (!node.isShown()) return;
    for (const auto& component : node.components()) {
        if (!component->isActive()) continue;
        const Component& drawn = *component;
        const std::type_info& type = typeid(drawn);
        if (type == typeid(Camera)) _cameras.push_back(static_cast<Camera*>(component.get()));
        if (type == typeid(Light)) _lights.push_back(static_cast<Light*>(component.get()));
        if (type == typeid(Lighting)) _lighting = static_cast<Lighting*>(component.get());
    }
    for (const auto& child : node.children()) FindCamerasAndLights(*child);
}

void Renderer::DrawCamera(const Camera& camera, bool isFirst) {
    View view{camera, camera.WorldToClip(), *_lighting, _lights, false};
    _meshes.BeginView(view);
    _shapes.BeginView(view);
    // Depth left by an earlier camera must not hide what this one draws.
    ClearDepth();
    if (camera.clear() == Camera::Clear::Sky && _lighting->_sky) {
        // Without a sky in the lighting, a Sky camera falls through to its background colour. A
        // Depth camera keeps the picture below it, unless it is the first and there is none.
        DrawSky(*_lighting->_sky, camera);
    } else if (camera.clear() != Camera::Clear::Depth || isFirst) {
        Fill(camera.background(), camera.saturation());
    }
    for (const Layer layer : camera.layers()) {
        view.hasFog = layer == Layer::World;
        DrawLayer(view, layer);
    }
}

void Renderer::DrawSky(const Sky& sky, const Camera& camera) {
    const PixelRect picture = Screen::Picture();
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t row = 0; row <= kSkyRows; ++row) {
        for (uint32_t column = 0; column <= kSkyColumns; ++column) {
            const Vec2 share = Vec2(column, row) / Vec2(kSkyColumns, kSkyRows);
            const Ray ray = camera.ScreenRay(Vec2(picture.origin) + share * Vec2(picture.size));
            const auto here = static_cast<uint32_t>(vertices.size());
            // The point lies on the pixel's own ray, so it projects back to that pixel and the
            // grid covers the picture.
            vertices.push_back({.position = ray.origin + ray.direction, .color = sky.ColorToward(ray.direction)});
            if (row == kSkyRows || column == kSkyColumns) continue;
            // The corners run around the cell, with 5 vertices to a row: vertex 0 gives 0, 1, 6
            // and 5. The last row and column start no cell.
            const uint32_t corners[] = {here, here + 1, here + kSkyColumns + 2, here + kSkyColumns + 1};
            for (const uint32_t corner : kQuadIndices) indices.push_back(corners[corner]);
        }
    }
    const Color first = vertices.front().color;
    const bool isEven =
        std::ranges::all_of(vertices, [first](const DrawVertex& vertex) { return vertex.color == first; });
    // A sky of a single colour needs no grid; a clear does the same.
    if (isEven) return Fill(first, camera.saturation());
    _shapes.Load(vertices, indices);
    _shapes.Draw({.isDepthTested = false}, 0, static_cast<uint32_t>(indices.size()));
}

void Renderer::DrawLayer(const View& view, Layer layer) {
    _list.Gather(view.camera, layer);
    std::span items(_list.items());
    if (!IsDrawnInTreeOrder(layer)) {
        // Relies on the list having its opaque items in front. They are drawn before the list's
        // vertices are loaded, so a shape among them would have nothing to draw from.
        const size_t opaqueCount = std::ranges::count_if(items, &DrawList::Item::IsOpaque);
        DrawItems(view, items.first(opaqueCount), false);
        _blobs.Draw(_list.blobs(), view.camera, _shapes);
        items = items.subspan(opaqueCount);
    }
    // Loaded after the blobs, which are drawn with the same shape painter.
    _shapes.Load(_list.vertices(), _list.indices());
    DrawItems(view, items, IsDrawnInTreeOrder(layer));
}

void Renderer::DrawItems(const View& view, std::span<const DrawList::Item> items, bool isInTreeOrder) {
    bool isCovered = false;
    for (auto item = items.begin(); item != items.end(); ++item) {
        // Meshes that a canvas has been drawn over no longer hide what comes after it.
        const bool usesDepth = item->mesh.mesh || item->paint.isDepthTested;
        // For a mesh, a canvas shape and another mesh, depth is cleared once, before the second
        // mesh. It happens before the item's clip is set, as glClear would otherwise clear only
        // inside that clip.
        if (isInTreeOrder && isCovered && usesDepth) ClearDepth();
        isCovered = !usesDepth;

        if (item->scope.clip) ClipTo(PixelsOf(*item->scope.clip, view.camera));
        if (item->mesh.mesh) {
            _meshes.Draw(view, item->mesh, item->scope.opacity);
            _hasDepth = true;
        } else {
            // Joins neighbours into one draw: indices 0 to 5 and 6 to 11 become 12 from 0. The
            // first item's clip and the last one's paint serve the whole run, so RunsOnInto may
            // hold only where these agree.
            const uint32_t first = item->firstIndex;
            while (item + 1 != items.end() && item->RunsOnInto(*(item + 1))) ++item;
            _shapes.Draw(item->paint, first, item->firstIndex + item->indexCount - first);
        }
        if (item->scope.clip) ClipTo(Screen::Picture());
    }
}

void Renderer::ClearDepth() {
    if (!std::exchange(_hasDepth, false)) return;
    // glClear leaves depth untouched while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace ostrela
