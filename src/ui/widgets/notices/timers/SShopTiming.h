#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

// Takes the minutes that pass on the wall clock off three labels of days, hours and minutes, which
// scripts fill.
class SShopTiming : public VUIWidget {
public:
    static void Describe(Fields<SShopTiming>& fields);
    static void Bind(LuaBinding<SShopTiming>& bind);

    // The labels were right at the nearest time with that minute of the hour.
    void SetMin(int minute);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void TakeOff(std::int64_t passed);

    // Without it, and without SetMin, the count begins with the next full hour.
    Ref<SceneObject> m_pObj;
    Ref<SceneObject> m_pLabDay;
    Ref<SceneObject> m_pLabHour;
    Ref<SceneObject> m_pLabMin;
    // The minute since 1970 that was last acted on.
    std::optional<std::int64_t> sMin;
};

} // namespace Vesk
