// The least that GL needs for a shader, for the bare draws that the engine is held against.
#pragma once

#include <string_view>

enum BareAttribute : unsigned { BarePosition, BarePlace, BareTint };

// `colour` is an expression in `picture`, `place` and `tint`.
unsigned bareProgram(std::string_view colour);
