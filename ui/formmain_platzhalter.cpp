// Stand-ins for the routines that later work builds: the history navigation, the keyboard
// shortcuts, the colour swap, loading and saving games and the UCI dialog. They keep their final
// interfaces; most only leave a trace line.

#include <QKeyEvent>
#include <QListWidget>

#include "model/spielzuege.h"
#include "ui/formbrett.h"
#include "ui/formmain.h"

// Stand-in for the keyboard shortcuts: no key has a command yet.
void TFormMain::TasteAusfuehren(QKeyEvent* taste, bool& behandelt) {
    TraceEintrag("TasteAusfuehren " + QString::number(taste->key()));
    behandelt = false;
}

void TFormMain::Figurentausch() {
    TraceEintrag("Figurentausch");
}

void TFormMain::Spielladen() {
    TraceEintrag("Spielladen " + vDateinamePartie);
}

void TFormMain::Spielspeichern() {
    TraceEintrag("Spielspeichern");
}

void TFormMain::PMI_UCIClick() {
    TraceEintrag("PMI_UCIClick");
}
