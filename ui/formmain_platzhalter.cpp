// Stand-ins for the routines that later work builds: the UCI dialog. They keep their final
// interfaces and only leave a trace line.

#include <QKeyEvent>
#include <QListWidget>

#include "model/spielzuege.h"
#include "ui/formbrett.h"
#include "ui/formmain.h"

void TFormMain::PMI_UCIClick() {
    TraceEintrag("PMI_UCIClick");
}
