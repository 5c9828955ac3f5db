#pragma once
// The program's icon: a ring-side scoreboard (the match clock over the Blue and Red scores), compiled
// into the program from resources/tarnivel.svg.
#include <QIcon>

namespace shell {

// The icon drawn at the sizes title bars, task bars and window switchers ask for (16 to 256 pixels);
// a null icon only when the compiled-in drawing is missing.
QIcon ProgramIcon();

// Makes the program's icon the application's window icon, so every window and dialog shows it
// without setting one of its own. Called once by main(), before the first window opens.
void InstallProgramIcon();

}  // namespace shell
