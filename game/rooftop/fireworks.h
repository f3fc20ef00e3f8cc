// Fireworks over the rooftop's backdrop: one after another, each somewhere new, for as long as the backdrop is shown.
#pragma once

#include "ui/stagecraft.h"

void fireworkAfterFirework(Node* sky);
