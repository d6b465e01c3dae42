// Board geometry: a cell is addressed by its top-left pixel (column * 16, row * 16).
#pragma once

inline constexpr int kCellSize = 16;
inline constexpr int kBoardColumns = 40;
inline constexpr int kBoardRows = 30;
inline constexpr int kBoardWidth = kBoardColumns * kCellSize; // 640
inline constexpr int kBoardHeight = kBoardRows * kCellSize; // 480
