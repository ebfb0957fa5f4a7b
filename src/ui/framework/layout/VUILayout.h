#pragma once

#include "ui/framework/VUIWidget.h"

#include <vector>

namespace Vesk {

class VUILayoutLayer;
class VUISprite;

// A tooltip or menu that scripts build at run time: up to four overlapping layers of rows, on a
// background that is sized around them. Its origin is its top left corner.
class VUILayout : public VUIWidget {
public:
    static void Bind(LuaBinding<VUILayout>& bind);

    // Above every depth that a layout or its content has had so far.
    static int NextDepth();

    // None, with a warning, when it has four.
    VUILayoutLayer* AddLayer();
    // Destroys the layers at once.
    void Clear();
    // Measures and places everything.
    void Readjust();

    // The size of the background; 0 without one.
    int GetCurWidth() const;
    int GetCurHeight() const;

    void RefLua() override;

private:
    void Lua_SetBackground(std::string_view atlas, std::string_view sprite);
    void Lua_SetPadding(int top, int right, int bottom, int left);
    void PlaceLayers();

    std::vector<Ref<VUILayoutLayer>> _layers;
    Ref<VUISprite> _bgSprite;
    int _dwPaddingTop = 0;
    int _dwPaddingRight = 0;
    int _dwPaddingBottom = 0;
    int _dwPaddingLeft = 0;
};

} // namespace Vesk
