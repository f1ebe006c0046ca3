#pragma once
// Message boxes: the model and the windows show them through this interface, which the GUI
// implements and tests answer.

#include <QString>

enum class BoxArt { Information, Warnung, Fehler, Bestaetigung };
enum class BoxKnoepfe { Ok, JaAbbruch, JaNein };
enum class BoxAntwort { Ok, Ja, Nein, Abbruch };

class MeldungsBox {
public:
    virtual ~MeldungsBox() = default;
    // Shows the text (lines separated by carriage returns) and returns the button pressed.
    // GUI thread only.
    virtual BoxAntwort Zeige(BoxArt art, BoxKnoepfe knoepfe, const QString& text) = 0;
};

// The box in force (none: boxes are only traced). Not owned.
void setMeldungsBox(MeldungsBox* box);
MeldungsBox* meldungsBox();

// The cautious answer of a box nobody sees: Ok, Abbruch or Nein.
BoxAntwort VorsichtigeAntwort(BoxKnoepfe knoepfe);

// Traces "MeldungsBox: " and the text and shows it through the box in force. Without one the
// answer is the cautious one: Ok, Abbruch or Nein.
BoxAntwort ZeigeMeldungsBox(BoxArt art, BoxKnoepfe knoepfe, const QString& text);
