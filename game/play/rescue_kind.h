// What a rescue is offered for. The numbers index the offer's texts and pictures.
#pragma once

enum class Rescue { MoreGuests = 0, MoreTime = 1, Anger = 2, Scorch = 3, Trash = 4 };

// A broken fail rule, as against a missed goal.
constexpr bool isMishap(Rescue kind) { return kind != Rescue::MoreGuests && kind != Rescue::MoreTime; }
