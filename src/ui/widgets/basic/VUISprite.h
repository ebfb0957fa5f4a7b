#pragma once

#include "ui/framework/VUIWidget.h"

#include <optional>

namespace Vesk {

class UISprite;

// One picture of an atlas, which scripts can change. Its operations throw without a toolkit sprite.
class VUISprite : public VUIWidget {
public:
    static void Bind(LuaBinding<VUISprite>& bind);

    UISprite* GetUISprite() const;
    const std::string& GetSprite() const;
    void SetSprite(std::string_view name);
    // The name last set, whether or not it loaded; empty for the atlas of a template.
    std::string_view GetAtlas() const { return _atlas ? *_atlas : std::string_view(); }
    // By interface resource path. An atlas that does not load leaves the sprite without one.
    void SetAtlas(std::string_view name);
    // Only a filled sprite has an amount: any other reads -1 and ignores writes.
    float GetFillAmount() const;
    void SetFillAmount(float value);

    bool WidgetReadOper(ILuaState& lua, std::string_view key) override;
    bool WidgetWriteOper(ILuaState& lua, std::string_view key) override;

protected:
    void FindParts() override;

    Ref<UISprite> _sprite;
    std::optional<std::string> _atlas;

private:
    bool OffersKey(std::string_view key) const;
};

} // namespace Vesk
