#pragma once
// The 22 x 22 pictures of the main window's tool buttons, drawn in code.

#include <QIcon>

enum class Werkzeugsymbol {
    Start,
    LadenSchnell,
    SpeichernSchnell,
    Vorschlag,
    Remis,
    Anfang,
    ZugZurueck,
    Stop,
    ZugVor,
    Ende,
    Info,
};

QIcon WerkzeugIcon(Werkzeugsymbol symbol);
