// The Tools menu's drawing tools: how a click, a drag or the keys lay pegs of the chosen colour.
#pragma once

#include "Resource.h"
#include "Shapes.h"

#include <cstdint>
#include <optional>

enum class EDrawTool : std::int32_t { Pegs, Fill, Line, Rectangle, Ellipse, Letters };

// The tools' commands stand in tool order.
static_assert(ID_TOOLS_LETTERS - ID_TOOLS_PEGS == static_cast<unsigned>(EDrawTool::Letters));

constexpr unsigned CommandOfDrawTool(EDrawTool tool)
{
    return ID_TOOLS_PEGS + static_cast<unsigned>(tool);
}

// The command must be one of ID_TOOLS_PEGS .. ID_TOOLS_LETTERS.
constexpr EDrawTool DrawToolOfCommand(unsigned nID)
{
    return static_cast<EDrawTool>(nID - ID_TOOLS_PEGS);
}

// The outline a shape tool drags; empty for the other tools.
constexpr std::optional<EShape> ShapeOfDrawTool(EDrawTool tool)
{
    switch (tool) {
    case EDrawTool::Line:
        return EShape::Line;
    case EDrawTool::Rectangle:
        return EShape::Rectangle;
    case EDrawTool::Ellipse:
        return EShape::Ellipse;
    default:
        return std::nullopt;
    }
}
