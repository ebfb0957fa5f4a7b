#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

// Small components that levels carry, which do all their work as they are created.
namespace Vesk {

class Material;
class Shader;

// Remembers the size of the screen.
class ScreenManager : public Component {
public:
    Vector2 LastScreenSize() const { return lastScreenSize; }

protected:
    void OnCreate() override;

private:
    Vector2 lastScreenSize{0};
};

// Keeps shaders loaded that nothing else in the level refers to.
class ShaderLoader : public Component {
public:
    static void Describe(Fields<ShaderLoader>& fields);

private:
    std::vector<std::shared_ptr<Shader>> m_Shaders;
};

// Gives a material one of the engine's shaders, by name.
class ManualLoadShader : public Component {
public:
    static void Describe(Fields<ManualLoadShader>& fields);

protected:
    void OnCreate() override;

private:
    std::shared_ptr<Material> mat;
    std::string shader = "Terrain/Layers";
};

} // namespace Vesk
