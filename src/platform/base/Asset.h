#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Vesk {

// Shared data such as a texture, mesh, material or template, loaded from a file or made by code.
// Users hold a std::shared_ptr, so an asset lives exactly as long as something needs it.
class Asset : public std::enable_shared_from_this<Asset> {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }

    // Drops the content although users remain, as unloading a bundle with its objects does. What
    // is left is empty and harmless to use.
    virtual void Discard() {}

    // An asset inside this one, such as a model's clip. Files name it "path#name".
    virtual std::shared_ptr<Asset> FindPart(std::string_view /*name*/, const std::type_info&) {
        return nullptr;
    }

private:
    std::string _name;
};

// Finds the assets that a file refers to.
class AssetResolver {
public:
    // The asset of that path without extension, or none. The type chooses among files of one name.
    virtual std::shared_ptr<Asset> Resolve(std::string_view path, const std::type_info& type) = 0;

protected:
    ~AssetResolver() = default;
};

} // namespace Vesk
