#pragma once
// The sparring console. (Placeholder: the console's own work replaces this body.)
#include <QWidget>

class frmOSMatch : public QWidget {
    Q_OBJECT
public:
    explicit frmOSMatch(QWidget* parent = nullptr);

#include "frmOSMatch_Run.inc"
#include "frmOSMatch_Scoring.inc"
};

// The one console of the run: other windows reach it only through these, never by a kept pointer.
frmOSMatch* LoadedConsole();  // nullptr while it is not loaded
frmOSMatch& ShowConsole();    // loads it (running its start-up) when needed, shows it and brings it to the front
