#pragma once
// The main window's shortcut table: which command a key starts.

#include <QString>
#include <Qt>

namespace Tasten {

enum class Befehl {
    Keiner,
    Stop,
    Ende,
    Anfang,
    Zurueck,
    Vor,
    FenExport,
    SetzeFiguren,
    LadenSchnell,
    SpeichernSchnell,
    Hinweise,
    NeuesSpiel,
    Figurentausch,
    Beenden,  // Alt+F4: starts the exit and is left unhandled
};

// The command of a key (a Qt key code with its modifiers). Letters act with or without Shift;
// keys of the numeric keypad other than its arrows start nothing.
Befehl BefehlDerTaste(int taste, Qt::KeyboardModifiers modifikatoren);

// Ctrl+C (character code 3): the protocol to the clipboard, in the main and the board window.
bool ProtokollKopieren(int taste, Qt::KeyboardModifiers modifikatoren, const QString& text);

}  // namespace Tasten
