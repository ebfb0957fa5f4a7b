#pragma once

#include "ui/widgets/animated/carousels/CarouselItems.h"
#include "ui/widgets/animated/carousels/VUICameraView.h"

namespace Vesk {

class UIButton;

// A vertical wheel. Its 2N + 1 items stand at the offsets -N to N from the centre, and show a
// longer list of entries, which the script fills in as they come into view.
class VUICircleSprite : public VUICameraView {
public:
    static void Describe(Fields<VUICircleSprite>& fields);
    static void Bind(LuaBinding<VUICircleSprite>& bind);

    // Puts every item exactly at its offset.
    void resetPos() { PlaceItems(0); }

    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragOut(SceneObject& dragged) override;
    void OnDragEnd() override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct circleView {
        // The direction of the step, or 0 while it has none.
        int bReverse = 0;
        bool bMoving = false;
        bool bPressed = false;
        // From -1 to 1; above 0 the items move towards the higher offsets.
        float mPrecent = 0;
        float mScroll = 0;
    };

    void Lua_InitPos(int entryCount, std::string_view kind, std::string_view path,
                     std::optional<std::string_view> prefix, std::optional<double> firstEntry);
    int Lua_GetVisibleIndex(ILuaState& lua) const;
    void Lua_AdjustDepth();

    int countNum() const { return 2 * _createNum + 1; }
    bool CanStep() const { return _spList.Count() > 0 && _virtualNum > 0; }
    int EntryAt(int offset) const;
    Vector3 PositionAt(int offset) const;

    void initPos(std::string_view kind, std::string_view path, std::string_view prefix);
    void adjustDepth(int centre);
    void PlaceItems(float progress);
    void ReportSelection();

    void upClick() { startMoving(1); }
    void downClick() { startMoving(-1); }
    // Returns whether a new motion has begun.
    bool startMoving(int direction);
    void RunByItself();
    void stopMoving(int steps);
    void LetGo();

    int _createNum = 0;
    // For the offsets 0 to N; the others mirror them.
    std::vector<Vector3> _posList;
    Vector3 _cameraPos{0};
    Vector3 _viewRootPos{0};
    Ref<UIButton> upArrow;
    Ref<UIButton> downArrow;

    CarouselItems _spList;
    // The item at the centre, now and before the last step.
    int dwCurrentIndex = 0;
    int dwPreIndex = 0;
    // The number of entries, and the one at the centre.
    int _virtualNum = 0;
    int _virtualIndex = 0;
    circleView elliInfo;
    LuaCallback _pfnOnSelectChange;
    LuaCallback _pfnOnIndexShow;
};

} // namespace Vesk
