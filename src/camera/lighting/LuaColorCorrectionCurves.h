#pragma once

#include "host/binding/LuaExport.h"

namespace Vesk {

class ColorCurvesEffect;

// The scripts' face of the colour curves on its object. It adds the effect when there is none.
class LuaColorCorrectionCurves : public LuaExport {
public:
    static void Bind(LuaBinding<LuaColorCorrectionCurves>& bind);

    void Init() override;
    // None before Init.
    ColorCurvesEffect* animCurve() const;

    Keys PropertyString() const override;
    std::string ExportProperty(Keys strProperty = {}) override;
    void ImportProperty(int dwIndex) override;

protected:
    void OnCreate() override;

private:
    Ref<ColorCurvesEffect> _curves;
};

} // namespace Vesk
