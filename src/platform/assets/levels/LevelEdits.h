#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace Vesk {

class Asset;
class Component;
class SceneObject;
class Template;

// Carries what an authoring operation changes in the scene over into the level's file. The
// operation reports each change after making it, and the rest of the file keeps its meaning. The
// reports do nothing while no level is open, and throw for what the file cannot name.
namespace LevelEdits {

// For a level that is built but not yet switched to.
void Open(const Template& level);
// Rewrites the file if anything was reported.
void Save();
void Close();

// A new child with its name and pose: a copy of the template, or else an empty object.
void AddObject(const SceneObject& object, const SceneObject* original);
// With its default fields.
void AddComponent(const Component& component);

void SetTemplate(const Component& component, std::string_view field, const SceneObject* original);
void SetAsset(const Component& component, std::string_view field, const Asset* asset);
void SetAssets(const Component& component, std::string_view field,
               std::span<const Asset* const> assets);

} // namespace LevelEdits

} // namespace Vesk
