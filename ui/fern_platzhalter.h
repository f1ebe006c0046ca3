#pragma once
// Stand-in for the mail library's poll findings until its polling lands; the window uses
// these names.

#include <QString>

struct AbrufErgebnis {
    int art = 0;
    int kennung = 0;
    QString absender;
    QString name;
    bool nameGelesen = false;
    bool weiss = false;
    QString text;
    int back = 0;
    QString fehler;
    bool bereinigt = false;
};
