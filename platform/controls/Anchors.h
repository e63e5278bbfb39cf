/*
 * Defines anchor flags that combine by OR, alignment choices and size limits.
 */
#pragma once

#include <cstdint>

enum TAnchorKind : uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = uint8_t;
// 1 | 2 gives 3.
constexpr TAnchors kDefaultAnchors = akLeft | akTop;

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0; // 0: no limit
    int MaxHeight = 0;
};
