/*
 * Two small helpers for trying out a layout: one fills a table click by click, the other moves its
 * object to a fixed place.
 */
#include "ui/widgets/basic/containers/TableTrials.h"

#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/layout/UITable.h"

namespace Vesk {

VESK_COMPONENT(TestInstantiate, Component);

void TestInstantiate::Describe(Fields<TestInstantiate>& fields) {
    fields.Add("item", &TestInstantiate::_item);
}

void TestInstantiate::OnClick() {
    // Names count up from "item0". OnStart must have found the table before the first click.
    UITools::AddChild(&_table->Owner(), *_item).SetName(fmt::format("item{}", _count++));
    _table->SetRepositionNow(true);
}

void TestInstantiate::OnStart() {
    _table = Require(SceneGraph::Find("gridObj")).Get<UITable>();
}

VESK_COMPONENT(TestPosition, Component);

void TestPosition::OnStart() {
    constexpr Vector3 kPlace{0, -0.8f, 0};
    Owner().SetPosition(kPlace);
}

} // namespace Vesk
