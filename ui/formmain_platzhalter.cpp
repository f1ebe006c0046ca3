// Stand-ins for the routines that later work builds: the history navigation, the keyboard
// shortcuts, the colour swap, loading and saving games. They keep their final
// interfaces; most only leave a trace line.

#include <QKeyEvent>
#include <QListWidget>

#include "model/spielzuege.h"
#include "ui/formbrett.h"
#include "ui/formmain.h"

// Quick load and quick save of later work.
void TFormMain::Spielladenschnell1Click() {
    TraceEintrag("Spielladenschnell1Click");
}

void TFormMain::SpielspeichernschnellS1Click() {
    TraceEintrag("SpielspeichernschnellS1Click");
}

void TFormMain::Spielladen() {
    TraceEintrag("Spielladen " + vDateinamePartie);
}

void TFormMain::Spielspeichern() {
    TraceEintrag("Spielspeichern");
}
