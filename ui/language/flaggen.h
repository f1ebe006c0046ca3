#pragma once
// The flag pictures of the language buttons, drawn by code.

#include <QPixmap>
#include <QString>

// The flag of "German", "English" or "French" in the given size; an empty pixmap otherwise.
QPixmap Flagge(const QString& sprache, QSize groesse);
