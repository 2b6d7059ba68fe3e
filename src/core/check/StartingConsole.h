#pragma once

namespace corvid {

// Lets a windowed program print to the console of the command that started it: on Windows such a
// program has none of its own, so its standard output and error, where they lead nowhere, are
// joined to the starting command's console if there is one. Output sent to a file or a pipe stays
// there. Elsewhere the program always has them: nothing is done.
void useStartingConsole();

} // namespace corvid
