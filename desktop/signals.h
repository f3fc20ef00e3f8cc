// What the host's process does with the signals that would end it without a word.
#pragma once

// A write beyond the file-size limit fails, as a full disc does, and the save's notice says so; the game plays on.
void refuseOversizedWritesInsteadOfEnding();
