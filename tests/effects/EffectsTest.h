/*
 * Gives the effect tests a booted engine with three materials, and short ways to build objects
 * from JSON and read their current look. Spawn parses a template and returns an instance of it;
 * MaterialOf and ShaderOf look at the renderer that is found in an object's tree.
 */
#pragma once

#include "platform/assets/Assets.h"
#include "platform/base/DataNode.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Template.h"
#include "resources/ResourcesTest.h"
#include "support/Near.h"

namespace Vesk::Testing {

class EffectsTest : public ResourcesTest {
protected:
    void SetUp() override {
        files.Write("BuiltIn/Paint.material.json", R"({"shader": "Lit"})");
        files.Write("BuiltIn/Glow.material.json", R"({"shader": "Effects/Additive"})");
        files.Write("BuiltIn/Blades.material.json", R"({"shader": "Lit/Grass"})");
        Boot();
    }

    static SceneObject& Spawn(std::string_view json) {
        const auto source = Template::Read(DataNode::Parse(json, "test"), "", Assets::Resolver());
        return source->Root().Instantiate();
    }

    // With its skin on the child "Skin", as an actor wears it.
    static SceneObject& SpawnBody() {
        // The body itself has no renderer, so a look added to it has to search the tree for the
        // skin.
        return Spawn(R"({"children": [
            {"name": "Skin", "components": {"SkinnedMeshRenderer": {"materials": ["Paint"]}}}]})");
    }

    static const std::shared_ptr<Material>& MaterialOf(const SceneObject& object) {
        return Require(object.GetInTree<Renderer>()).SharedMaterial();
    }

    static std::string ShaderOf(const SceneObject& object) {
        return MaterialOf(object)->GetShader()->Name();
    }
};

} // namespace Vesk::Testing
