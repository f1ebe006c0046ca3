#pragma once
// Checks a shown window's layout as the person sees it: every text fits its widget, no two
// sibling widgets overlap and every widget lies inside its window. Screenshots for a look.

#include <QString>
#include <QStringList>

class QWidget;

// The faults found in the window and its visible child widgets; empty when sound.
QStringList GeometrieFehler(const QWidget* fenster);

// The width a text needs in the widget's font: its widest line.
int TextBreite(const QWidget* w, const QString& text);

// Saves a picture of the window as name.png in the test output folder ($TAVREL_SCREENSHOTS, else
// test-output/ in the build folder).
void Bildschirmfoto(QWidget* fenster, const QString& name);
