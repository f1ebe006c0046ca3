#pragma once
// The data folder gv_appl_path: every file that the program writes for itself lives there.

#include <QByteArray>
#include <QString>

// $TAVREL_HOME when set, else the application's data location (~/.local/share/Tavrel/ once the
// application is named "Tavrel"); absolute, with a trailing separator.
QString dataFolderPath();

// Sets gv_appl_path to dataFolderPath() and creates the folder. False, with the reason in
// fehler, when it cannot be created (gv_appl_path is set all the same).
bool setupDataFolder(QString* fehler = nullptr);

// Replaces the file atomically with the bytes (mode 0600): a crash leaves the old file or the new
// one, never a part. False, with the reason in fehler, when it cannot be written; the old file
// then stays.
bool writeFileAtomically(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);
