#pragma once

#include "platform/widgets/layout/UIItemLayout.h"

namespace Vesk {

// Puts its children in rows and columns, each as large as the widgets in it.
class UITable : public UIItemLayout {
public:
    // The way in which rows follow each other.
    enum class Direction { Down, Up };

    static void Describe(Fields<UITable>& fields);

    // The table's layout for any items. Without columns they make one row. Each is centred on its
    // row's height, and the padding goes on every side of it.
    static void ArrangeInCells(std::span<SceneObject* const> items, int columns,
                               Direction direction, Vector2 padding);

    void SetColumns(int columns) { _columns = columns; }
    void SetDirection(Direction direction) { _direction = direction; }
    void SetPadding(Vector2 padding) { _padding = padding; }

protected:
    void Arrange(std::span<SceneObject* const> items) override;

private:
    int _columns = 0;
    Direction _direction = Direction::Down;
    Vector2 _padding{0, 0};
};

VESK_ENUM_NAMES(UITable::Direction, Down, Up)

} // namespace Vesk
