// What the tests expect of every board, written out rather than computed: the star points per
// board size, and a game whose engine says nothing.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "tirvo/rules/game.h"

namespace tirvo::view {

using rules::NoSignals;

using Points = std::set<std::pair<int32_t, int32_t>>;

inline const std::pair<int32_t, Points> STARPOINTS[] = {
    {19, {{4, 4}, {4, 16}, {16, 4}, {16, 16}, {10, 10}}},
    {13, {{4, 4}, {4, 10}, {10, 4}, {10, 10}, {7, 7}}},
    {9, {{4, 4}, {4, 6}, {6, 4}, {6, 6}, {5, 5}}},
    {7, {{4, 4}}},
    {6, {{3, 3}, {3, 4}, {4, 3}, {4, 4}}},
    {4, {{1, 1}, {1, 4}, {4, 1}, {4, 4}}},
    {3, {{2, 2}}},
    {2, {}},
};

}  // namespace tirvo::view
