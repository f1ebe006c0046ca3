#include "ui/mainwindow/anzeigeregeln.h"

#include <QLocale>

#include <cmath>

#include "model/notation.h"
#include "model/texte.h"

namespace {
QString stufeName(int stufe) {
    QString name;
    TTools::StufeText(stufe, name);
    return name;
}

QString zahl(double wert) {
    return QLocale().toString(wert, 'f', 1);
}
}  // namespace

AnzeigeZustand AnzeigeRegeln(const AnzeigeStand& s) {
    using namespace Spielmodus;
    AnzeigeZustand z;
    const int modus = s.SpieltGegen;

    z.FortschrittSichtbar = !(s.MenschAmZug || modus == Fernschach);
    z.StufeHaken = s.Schwierigkeit >= 1 && s.Schwierigkeit <= 4 ? s.Schwierigkeit : 0;
    z.FigurentauschText = s.FremdePartie ? 77 : 74;
    z.Speichern = !s.PartieGesichert || s.FigurenVersetzt;
    z.EroeffnungAnsehen = s.Eroeffnung;

    // A new game would replace the correspondence game on the board while its window keeps it.
    z.Start = modus != Fernschach;
    z.Figurentausch = !(modus == Fernschach || !s.MenschAmZug || s.AutoLauf);
    z.SetzeFiguren = z.Figurentausch;
    if (s.SpielEnde) {
        z.Figurentausch = false;
    }

    if (modus == MenschGegenUci || modus == Fernschach || modus == MenschGegenMensch) {
        z.Stufen = false;
        z.Optimieren = false;
        if (modus != MenschGegenMensch) {
            z.SetzeFiguren = false;
        }
    } else {
        z.Stufen = true;
        z.Optimieren = true;
        z.SetzeFiguren = true;
    }

    if (modus == Fernschach || modus == MenschGegenMensch) {
        z.Fernschach = false;
        z.WerFaengtAn = false;
        z.MenschMensch = modus == Fernschach ? false : s.MenschMenschAn;
    } else {
        z.Fernschach = true;
        z.WerFaengtAn = true;
        z.MenschMensch = true;
    }

    // The correspondence window keeps the engine items off while it is open.
    z.MenschUci = !s.FenStart && modus != Fernschach;

    z.Stop = s.AutoLauf || (!s.MenschAmZug && modus != Fernschach);

    if (s.Zaehler <= s.MaxHistory && !z.Stop) {
        z.Vor = true;
        z.BisEnde = true;
    } else {
        z.Vor = s.VorschlagSetzen;
        z.BisEnde = false;
    }

    z.Zurueck = !z.Stop && s.MenschAmZug && s.Zaehler >= 1 &&
                (s.Zaehler >= 2 || modus == MenschGegenMensch || s.EinzigerHalbzugUnten);

    z.Vorschlag = s.VorschlagWartet;

    if (s.RemisMoeglich && !s.SpielEnde) {
        z.RemisHinweis = s.RemisHinweisZug == 0 || s.Zaehler - s.RemisHinweisZug > 19;
        z.Remis = true;
    }

    auto leeren = [&z](int von) {
        for (int i = von; i <= 4; ++i) {
            z.Panels[i] = QString();
        }
    };
    if (modus == Fernschach) {
        z.Panels[0] = TFrmLgTexte::Text(9606, "Fernschach");
        leeren(1);
    } else if (modus == MenschGegenUci) {
        z.Panels[0] = "UCI " + QString::number(s.UciZeit);
        leeren(1);
    } else if (modus == MenschGegenMensch) {
        z.Panels[0] = TFrmLgTexte::Text(570, "Mensch gegen Mensch");
        leeren(1);
    } else {
        z.Panels[0] = stufeName(s.Schwierigkeit);
        if (s.Zaehler >= 1) {
            if (s.MaxHistory >= 0 && s.LetzterHalbzugBuch && !s.FremdePartie) {
                z.Panels[3] = TFrmLgTexte::Text(640, "Eröffng.DB");
                z.Panels[4] = s.BuchEcoFortsetzung;
            } else if (s.Rechenzeit > 0) {
                z.Panels[3] = zahl(s.BerechneteZuege / 1000.0) + " MZ";
                z.Panels[4] = zahl(static_cast<double>(s.BerechneteZuege) / s.Rechenzeit * 60.0) + " MZ/min";
            } else if (s.Rechenzeit == 0) {
                leeren(1);
                if (s.FremdePartie) {
                    z.Panels[4] = QStringLiteral("Playback");
                }
            }
        }
    }
    return z;
}

int SituationAusBewertung(int mittel) {
    if (mittel == 0) {
        return 0;
    }
    return static_cast<int>(std::nearbyint((mittel + 50) * 0.08)) + 1;
}
