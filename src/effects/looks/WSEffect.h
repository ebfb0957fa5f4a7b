#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Vesk {

class Material;

// Scripts name these by number; any other is `normal`.
enum class WSEffectType : int { normal, attack };

// Gives the skinned mesh on its object another material for a while.
class WSEffect final : public Component {
public:
    static void Describe(Fields<WSEffect>& fields);

    void ChangeMaterialType(WSEffectType type, float time);

protected:
    void OnAfterFrame() override;

private:
    void Show(WSEffectType type) const;

    std::vector<std::shared_ptr<Material>> _materials; // by type
    float _mInterval = 0;
    bool _isChanged = false;
};

// Passes a change on to every WSEffect at or below its object.
class WSEffectControl final : public Component {
public:
    void ChangeWSEffectType(WSEffectType dwType, float time);
};

} // namespace Vesk
