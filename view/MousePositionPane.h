// What the board view needs of the window it sits in: a place to name the cell under the pointer.
#pragma once

#include <QString>

class IMousePositionPane {
public:
    virtual ~IMousePositionPane() = default;
    virtual void SetMousePositionText(const QString& text) = 0; // shown at once
};
