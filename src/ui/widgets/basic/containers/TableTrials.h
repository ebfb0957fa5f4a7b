#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UITable;

// For trying out a table: each click adds a copy of `item` to the one on the object "gridObj".
class TestInstantiate : public Component, public PointerListener {
public:
    static void Describe(Fields<TestInstantiate>& fields);

    void OnClick() override;

protected:
    void OnStart() override;

private:
    TemplateRef _item;
    Ref<UITable> _table;
    int _count = 0;
};

// Puts its object near the bottom of the interface when it starts.
class TestPosition : public Component {
protected:
    void OnStart() override;
};

} // namespace Vesk
