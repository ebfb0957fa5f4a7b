#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <string>

// Components that move the textures of the renderer on their object. Templates name them as they
// are spelled here: uvAnimation and UVAnimation are two classes.

namespace Vesk {

// Scrolls one texture of one material, without ever wrapping the offset.
class uvAnimation final : public Component {
public:
    static void Describe(Fields<uvAnimation>& fields);

protected:
    void OnAfterFrame() override;

private:
    int materialIndex = 0;
    std::string textureName = "_MainTex";
    Vector2 uvAnimationRate{1, 0};
    Vector2 uvOffset{0};
};

// Tints and tiles the first material, and scrolls its main texture.
class UVAnimation final : public Component {
public:
    static void Describe(Fields<UVAnimation>& fields);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool pauseTimer = false; // whether it stops with the game
    Vector2 uvDefaultTiling{1};
    Vector2 uvDefaultOffset{0};
    Vector2 uvOffsetSpeed{0};
    Color matDefaultColor = Color::kWhite;

    Vector2 m_offset{0};
};

// Scrolls "_MainTex" and "_Cutout" of one material, each at its own speed.
class UVScroller2 final : public Component {
public:
    static void Describe(Fields<UVScroller2>& fields);

protected:
    void OnFrame() override;

private:
    int targetMaterialSlot = 0;
    float speedX = 0;
    float speedY = 0.5f;
    float speedX2 = 0;
    float speedY2 = 0.5f;

    Vector2 _mainOffset{0};
    Vector2 _cutoutOffset{0};
};

// Turns the texture of the shared material, and so of every object that uses that.
class RotateUV final : public Component {
public:
    static void Describe(Fields<RotateUV>& fields);

protected:
    void OnFrame() override;

private:
    float mfSpeed = 10;
    Vector2 mRotationCenter{0.5f};
};

} // namespace Vesk
