#pragma once
// Chooses a language in the language window as the person does, with a click on its button.

#include <QString>

#include "ui/language/frmlg.h"

inline void WaehleSprache(TFrmLg& fenster, const QString& sprache) {
    if (sprache == "English") {
        fenster.BitBtn_EnglishClick();
    } else if (sprache == "French") {
        fenster.BitBtn_FrenchClick();
    } else {
        fenster.BitBtn_GermanClick();
    }
}
