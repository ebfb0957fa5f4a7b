#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Color.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vesk {

class UIFont;
class UILabel;

// The labels of floating numbers, which are made once and used again, with their fonts and styles.
// The UI manager owns the one instance.
class VUIEffectNumManager {
public:
    // A style. Scripts rely on this: what it leaves out stays as the label's last user left it.
    struct fontEffect {
        std::optional<float> fontSize;
        std::optional<float> effectStyle;
        std::optional<float> spacingX;
        std::optional<float> spacingY;
        std::optional<Color> color;
        std::optional<Color> effectColor;
    };

    void AddEffectFont(std::string_view path);
    // A font that does not load is tried again the next time.
    std::shared_ptr<UIFont> GetEffectFont(std::string_view path);
    // The first style of an id stays. A negative id is ignored.
    void Addfonteffect(int mTypeID, const fontEffect& data);

    // Makes labels until that many are free, within reason.
    void InitFixNumLabel(int num);
    // The one that has rested longest, in that style; none when none can be made. Throws for a
    // style with a number that is not whole.
    UILabel* GetEffectLabel(int eType);
    void RecoverEffectLabel(UILabel* label);

private:
    static UILabel* CreateNewEffectLabel();
    void FormatFontEffect(UILabel& label, int eType) const;

    std::map<std::string, std::shared_ptr<UIFont>, std::less<>> _fontList;
    std::vector<Ref<UILabel>> _labelBufferPool;
    std::map<int, fontEffect> _fontEffectList;
};

} // namespace Vesk
