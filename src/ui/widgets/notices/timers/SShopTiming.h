#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

// Takes the minutes that pass on the wall clock off three labels of days, hours and minutes, which
// scripts fill, one minute at a time.
class SShopTiming : public VUIWidget {
public:
    static void Describe(Fields<SShopTiming>& fields);
    static void Bind(LuaBinding<SShopTiming>& bind);

    // The minute of the hour at which the labels were last right.
    void SetMin(int minute);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static void TakeOffOneMinute(std::int64_t& minutes, std::int64_t& hours, std::int64_t& days);

    // Without it, and without SetMin, the count begins with the minute after the full hour.
    Ref<SceneObject> m_pObj;
    Ref<SceneObject> m_pLabDay;
    Ref<SceneObject> m_pLabHour;
    Ref<SceneObject> m_pLabMin;
    // The minute of the hour that was last acted on.
    int sMin = 0;
};

} // namespace Vesk
