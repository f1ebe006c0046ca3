#pragma once
// The configuration file "Schach-Konfig.cfg" in the data folder and its record gv_cfg.

#include <QString>

#include "model/konfig_typ.h"

inline constexpr char gc_KonfigDatei[] = "Schach-Konfig.cfg";
inline constexpr char gc_KonfigVersion[] = "3.49";

// gv_appl_path + "Schach-Konfig.cfg".
QString configFilePath();

namespace TTools {
// Reads the file into gv_cfg. False when it is missing (nothing changes) or a read failed
// (gv_cfg.Fehlermeldung := the message; the lines read so far stay applied). The first line
// with an unusable value goes to gv_cfg.Syntaxfehler while that is 0. Lines may end in CR LF
// or LF.
bool KonfigLesen();

// Applies one line to gv_cfg; False when it names a key but its value is unusable.
bool KonfigZeile(const QString& zeile);

// Writes the whole file from gv_cfg (97 lines, Latin-1, CR LF, mode 0600), replacing any old
// file atomically. Passwords in the older scrambled form are written in the protected form
// (and so kept in gv_cfg). On a failure the old file stays, gv_cfg.Fehlermeldung := the message,
// and the result is False.
bool KonfigSchreiben();

// Deletes the file; True when it existed and was deleted.
bool KonfigLoeschen();

// Writes the file from gv_cfg only when it exists: what the exit, the dialogs and the version
// check do instead of deleting and writing. False when it is missing (nothing is created) or
// the write failed (then as KonfigSchreiben).
bool rewriteConfigIfExists();
}  // namespace TTools

// True when a name, path or address can be stored in the file as entered: no ";" (the reader
// would cut the value there), no control characters, Latin-1 only. The dialogs refuse other
// text. Passwords are not checked here: only their stored form goes into the file.
bool isStorableConfigText(const QString& text);
