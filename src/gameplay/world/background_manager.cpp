/*
 * Keeps scenery around the hero by carrying a few pieces from back to front, and sets light and
 * fog by theme. InitThemeBackground has to come first: it spawns the pieces and stores the theme,
 * by which the strip's measures and the environment are looked up from then on. OnFrame relies on
 * the deque running from the hindmost piece to the foremost. It moves pieces forward only, so the
 * strip is laid out anew when the hero is put back.
 */
#include "gameplay/world/background_manager.h"

#include <cmath>
#include <string_view>

#include "gameplay/hero/player_controller.h"
#include "gameplay/world/environment_manager.h"
#include "platform/render/lighting.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace ostrela {
namespace {

struct Strip {
    std::string_view prefab;
    Vec3 firstPosition;
    float pieceLength;
};

// By BackgroundTheme.
constexpr Strip kStrips[] = {
    {"Prefab/Background/Forest/Forest_Repeat", {-15, -12, 44.5f}, 30},
    {"Prefab/Background/InstantDungeonLava/Boss_Lava_Pattern", {-15.5f, -12, 44}, 60},
    {"Prefab/Background/TimeTrial/TimeTrialBackground", {0, -12, 0}, 30},
};

constexpr int kPieceCount = 4;
constexpr Vec3 kStartPlatformPosition{-15, -12, -15.3f};
constexpr Vec3 kLavaEndPosition{-30.5f, -12, 250};
// The lava strip grows no further once a piece stands beyond this; the crater covers the rest.
constexpr float kLavaStripLimit = 200;
// How far behind the hero a strip is laid from, and at what distance a piece is moved to the front.
constexpr float kStripBehind = 20;
constexpr float kRecycleDistance = 50;
constexpr float kNoFogStart = 200;
constexpr float kNoFogEnd = 300;

// Pieces are placed in deque order, which keeps the hindmost first: from z -20 with a length of 30
// they stand at -20, 10, 40 and 70.
void LayStrip(const std::deque<Ref<Node>>& pieces, const Strip& strip, float z) {
    for (const Ref<Node>& piece : pieces) {
        piece->SetPosition({strip.firstPosition.x, strip.firstPosition.y, z});
        z += strip.pieceLength;
    }
}

}  // namespace

void BackgroundManager::Describe(Fields& fields) {
    fields.Link(FIELD(_directionalLight));
    fields.Link(FIELD(_marketLight));
}

void BackgroundManager::OnCreate() {
    _sharedInstance = this;
    _environmentManager = &node().Get<EnvironmentManager>();
}

Node* BackgroundManager::InitThemeBackground(BackgroundTheme theme) {
    for (const Ref<Node>& piece : _backgroundTile) piece->Destroy();
    _backgroundTile.clear();
    // Set before ApplyEnvironment, which looks the environment up by it.
    _backgroundTheme = theme;
    ApplyEnvironment();

    const Strip& strip = kStrips[Index(theme)];
    for (int piece = 0; piece < kPieceCount; ++piece) _backgroundTile.emplace_back(&Spawn(strip.prefab, &node()));
    LayStripFrom(strip.firstPosition.z);

    if (theme == BackgroundTheme::InstantDungeonLava) {
        Spawn("Prefab/Background/InstantDungeonLava/Boss_Lava_End", kLavaEndPosition).SetParent(&node());
    }
    if (theme != BackgroundTheme::Forest) return nullptr;
    _startPlatform = &Spawn("Prefab/Background/Forest/Forest_Platform", kStartPlatformPosition);
    return _startPlatform.get();
}

void BackgroundManager::SetThemeWaypointStart() {
    // The forest and lava strips are first laid from about z 44, which would leave an arrival at z
    // 0 without ground. The time trial's strip already begins at 0.
    if (_backgroundTheme != BackgroundTheme::TimeTrial) LayStripFrom(-kStripBehind);
}

// Piece k goes to (-15, -12, hero z - 20 + 30 k) as in the forest, whatever the theme. Two strips would then not meet
// the scenery beside them and keep to whole pieces of their own: the forest's while the start platform, with its own
// stretch of valley, still stands, and the lava's, whose pieces are longer.
void BackgroundManager::RepositionBackgroundTile() {
    const float wanted = Hero().node().position().z - kStripBehind;
    const bool isOnItsOwn = _backgroundTheme == BackgroundTheme::TimeTrial ||
                            (_backgroundTheme == BackgroundTheme::Forest && !_startPlatform);
    if (isOnItsOwn) return LayStrip(_backgroundTile, kStrips[Index(BackgroundTheme::Forest)], wanted);

    const float length = kStrips[Index(_backgroundTheme)].pieceLength;
    const float start = _backgroundTile.front()->position().z;
    // Shifts the strip by whole pieces, to the last joint at or behind the wanted z. With lava
    // pieces from 44 and a wanted z of 130, floor(86 / 60) is 1 and the strip starts at 104; for a
    // wanted z of 10 the floor is -1, and it goes back to -16.
    LayStripFrom(start + length * std::floor((wanted - start) / length));
}

void BackgroundManager::LayStripFrom(float z) {
    LayStrip(_backgroundTile, kStrips[Index(_backgroundTheme)], z);
}

void BackgroundManager::OnFrame() {
    if (_backgroundTile.empty()) return;
    // A copy of the reference, because pop_front below drops the deque's own.
    const Ref<Node> hindmost = _backgroundTile.front();
    if (hindmost->position().z >= Hero().node().position().z - kRecycleDistance) return;

    const Vec3 foremost = _backgroundTile.back()->position();
    // Laid from -20, the lava strip reaches 160, gains one piece at 220 and then stops; laid from
    // 44, it reaches 224 and stays as it is.
    if (_backgroundTheme == BackgroundTheme::InstantDungeonLava && foremost.z > kLavaStripLimit) return;
    // With forest pieces from 44.5 to 134.5, the hindmost goes to 164.5 once the hero is past
    // 94.5.
    hindmost->SetPosition(foremost + kStrips[Index(_backgroundTheme)].pieceLength * kForward);
    _backgroundTile.pop_front();
    _backgroundTile.push_back(hindmost);
}

const ThemeEnvironment& BackgroundManager::environment() const {
    return _environmentManager->_themeEnv[Index(_backgroundTheme)];
}

void BackgroundManager::ApplyEnvironment() {
    const ThemeEnvironment& theme = environment();
    _directionalLight->_intensity = theme._directionalLightIntensity;
    _directionalLight->_color = theme._directionalLightColor;
    _directionalLight->node().SetRotation(Euler(theme._directionalLightRotation));

    auto& lighting = node().Get<Lighting>();
    lighting._sky = theme._skyboxMaterial;
    lighting._fogColor = theme._fogColor;
    lighting._ambientSky = theme._ambientSkyColor;
    lighting._ambientEquator = theme._ambientEquatorColor;
    lighting._ambientGround = theme._ambientGroundColor;
    // Fills in the fog distances and the ambient intensity, so a change of theme also switches the
    // run's lighting on.
    SetEnvironmentLightOnOff(true);
}

void BackgroundManager::SetEnvironmentLightOnOff(bool isOn) {
    auto& lighting = node().Get<Lighting>();
    lighting._fogStart = isOn ? static_cast<float>(environment()._startDistance) : kNoFogStart;
    lighting._fogEnd = isOn ? static_cast<float>(environment()._endDistance) : kNoFogEnd;
    lighting._ambientIntensity = isOn ? environment()._ambientIntensity : 0;
    _directionalLight->SetEnabled(isOn);
}

// Switching off leaves the ambient intensity at 0, so the run's light needs
// SetEnvironmentLightOnOff(true) after this call, not before it.
void BackgroundManager::SetAmbientLightForMarket(bool isOn) {
    auto& lighting = node().Get<Lighting>();
    lighting._ambient = isOn ? Lighting::Ambient::Flat : Lighting::Ambient::ThreeColor;
    lighting._ambientSky = isOn ? kWhite : environment()._ambientSkyColor;
    lighting._ambientIntensity = isOn ? 1 : 0;
}

}  // namespace ostrela
