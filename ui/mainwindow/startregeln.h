#pragma once
// The rules of the program start that need no window: the command line, the configuration
// version, the check of the stored window positions and the check of the external engine.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "model/konfig_typ.h"

struct Befehlszeile {
    bool Lernen = false;   // the first argument is "lerne" (any case)
    QString Gewichte;      // the weight list that follows it
    QString StartePartie;  // otherwise the first argument: a game file, possibly empty
};

// argumente: the arguments without the program's name.
Befehlszeile BefehlszeileAuswerten(const QStringList& argumente);

// The first, the third and the fourth character of the version text as a number ("3.41" gives
// 341); 329 when they make no number.
int VersionsNummer(const QString& version);
// A configuration of that version number gets "Limit high deep" 5000.
inline bool GrenzeZuruecksetzen(int versionsNummer) {
    return versionsNummer < 330 || versionsNummer > 399;
}

// Height of the title bar strip that must lie on a screen.
constexpr int TitelleistenHoehe = 20;

// True when a screen holds the title bar of a window whose frame starts at pos and has the
// width: its full height and at least 60 pixels of its width (all of it when narrower).
bool TitelleisteAufBildschirm(QPoint pos, int breite, const QList<QRect>& bildschirme);

// The check of the five stored window positions in the order main window, board window, UCI
// dialog, correspondence window, set-up dialog. When one of them is off the screens, all five
// go back to their defaults and the result is false.
bool FensterPruefen(gt_cfg_type& cfg, const QList<QRect>& bildschirme);

// The first word of the engine's command line names an executable file (a path, or a name
// found on PATH).
bool EngineAusfuehrbar(const QString& befehlszeile);
