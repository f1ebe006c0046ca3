#pragma once
// The message boxes of the program as Qt message boxes.

#include "model/meldungsbox.h"

class QWidget;

class QtMeldungsBox : public MeldungsBox {
public:
    // Boxes are shown over the active window, or over eltern when none is active.
    explicit QtMeldungsBox(QWidget* eltern = nullptr) : m_eltern(eltern) {}
    BoxAntwort Zeige(BoxArt art, BoxKnoepfe knoepfe, const QString& text) override;

private:
    QWidget* m_eltern;
};
