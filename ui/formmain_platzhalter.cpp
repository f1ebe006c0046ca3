// Stand-ins for the routines that later work builds: the person's and the computer's move, the
// history navigation, the colour swap, loading and saving games and the UCI dialog. They keep
// their final interfaces and only leave a trace line.

#include "ui/formmain.h"

void TFormMain::bewegeFigurMensch() {
    TraceEintrag("bewegeFigurMensch");
}

void TFormMain::bewegeFigurComputer(int index) {
    TraceEintrag("bewegeFigurComputer " + QString::number(index));
}

void TFormMain::ToolButton_ZugZurueckClick() {
    TraceEintrag("ToolButton_ZugZurueckClick");
}

void TFormMain::ZugVor_History() {
    TraceEintrag("ZugVor_History");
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
