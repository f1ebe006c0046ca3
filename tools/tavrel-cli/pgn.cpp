// The command pgn.

#include <QTextStream>

#include <vector>

#include "cli_ausgabe.h"
#include "cli_pgn.h"
#include "model/fen.h"
#include "model/meldung.h"
#include "model/spielstand.h"
#include "records/pgn_lesen.h"
#include "records/pgn_nachspielen.h"
#include "records/pgn_schreiben.h"
#include "records/pgn_zugtext.h"

namespace {

// The failure reports of the reader go to standard error.
class FehlerAusgabe : public MeldungsSink {
public:
    FehlerAusgabe() { setMeldungsSink(this); }
    ~FehlerAusgabe() override { setMeldungsSink(nullptr); }
    void Meldung(bool, bool, const QString& text) override { err() << "tavrel-cli: " << text << Qt::endl; }
};

bool liste(const QString& pfad, std::vector<Partiekopf>& partien) {
    QString ergebnisText;
    QString fehler;
    PgnSpielOhneFenster spiel;
    if (TTools::PgnLaden(pfad, ergebnisText, -1, fehler, partien, spiel)) {
        return true;
    }
    if (!fehler.isEmpty()) {
        err() << "tavrel-cli: " << fehler << Qt::endl;
    }
    return false;
}

// The full-move number of a FEN, 1 when it has none.
int zugnummer(const QString& fen) {
    const QStringList felder = fen.split(' ', Qt::SkipEmptyParts);
    const int nummer = felder.size() >= 6 ? felder[5].toInt() : 1;
    return nummer >= 1 ? nummer : 1;
}

}  // namespace

int befehlPgnListe(const QString& pfad) {
    FehlerAusgabe ausgabe;
    std::vector<Partiekopf> partien;
    if (!liste(pfad, partien)) {
        return 2;
    }
    // The half-moves as the movetexts name them, without replaying.
    std::vector<PgnPartie> texte;
    QString meldung;
    readPgnFile(pfad, -1, texte, meldung);
    for (size_t i = 0; i < partien.size(); ++i) {
        const Partiekopf& k = partien[i];
        const int halbzuege =
            i < texte.size() ? countMoveTokens(texte[i].Zugtext, texte[i].Kopf.Ergebnis.text()) : 0;
        aus() << (i + 1) << '\t' << k.NameWeiss.text() << '\t' << k.NameSchwarz.text() << '\t'
              << k.Ergebnis.text() << '\t' << halbzuege << '\n';
    }
    aus().flush();
    return 0;
}

int befehlPgnPartie(const QString& pfad, const QString& nummerText) {
    bool ok = false;
    const int nummer = nummerText.toInt(&ok);
    if (!ok || nummer < 1) {
        err() << "tavrel-cli: the game number counts from 1: \"" << nummerText << '"' << Qt::endl;
        return 2;
    }
    FehlerAusgabe ausgabe;
    std::vector<Partiekopf> partien;
    if (!liste(pfad, partien)) {
        return 2;
    }
    if (nummer > static_cast<int>(partien.size())) {
        err() << "tavrel-cli: the file holds " << partien.size() << " games" << Qt::endl;
        return 2;
    }
    QString ergebnisText;
    QString fehler;
    PgnSpielOhneFenster spiel;
    if (!TTools::PgnLaden(pfad, ergebnisText, nummer - 1, fehler, partien, spiel)) {
        if (!fehler.isEmpty()) {
            err() << "tavrel-cli: " << fehler << Qt::endl;
        }
        return 2;
    }
    const Partiekopf& kopf = partien[nummer - 1];
    // The replay leaves the game at its start: its moves are played on a copy.
    const bool weissBeginnt = kopf.FEN.isEmpty() || (kopf.Status & PK_FEN_WEISS_AM_ZUG);
    const EndStellung ende =
        playRecordedMoves(gv_Stellung, !weissBeginnt, TTools::castlingStateOfGame(), true);
    const int halbzuege = 2 * (zugnummer(kopf.FEN.text()) - 1) + (weissBeginnt ? 0 : 1) + ende.halbzuege;
    const TTools::CastlingState& r = ende.rechte;
    aus() << TTools::FenSchreiben(ende.stellung, true, !ende.obenAmZug, halbzuege, r.negK, r.negG, r.posK,
                                  r.posG, true, ende.epFeld)
          << '\n'
          << TTools::PgnText(kopf) << "\r\n";
    aus().flush();
    if (!fehler.isEmpty()) {
        err() << "tavrel-cli: " << fehler << Qt::endl;
        return 1;
    }
    return 0;
}
