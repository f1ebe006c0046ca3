#include "records/pgn_zugtext.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

#include "model/notation.h"
#include "model/spieltypen.h"
#include "model/texte.h"

namespace {

bool istLinie(QChar c) {
    return c >= 'a' && c <= 'h';
}

bool istRang(QChar c) {
    return c >= '1' && c <= '8';
}

// The value of a promotion letter, 0 when it names no piece a pawn may become.
int wandlungAus(QChar buchstabe) {
    const QChar gross = buchstabe.toUpper();
    if (QStringLiteral("NBRQSLTD").contains(gross)) {
        return TTools::BuchstabeFigur(gross);
    }
    return 0;
}

// Textual evaluation symbols that some programs write in place of glyphs.
bool istBewertungszeichen(const QString& wort) {
    static const std::array<const char*, 12> zeichen{"+-",  "-+",  "+/-", "-/+", "+=",  "=+",
                                                     "+/=", "=/+", "=",   "~",   "=/~", "e.p."};
    for (const char* z : zeichen) {
        if (wort == QLatin1String(z)) {
            return true;
        }
    }
    static const QRegularExpression nurZeichen(QStringLiteral("^[!?]+$"));
    return nurZeichen.match(wort).hasMatch();
}

void wortAufnehmen(std::vector<PgnToken>& tokens, const QString& wort) {
    if (wort == "1-0" || wort == "0-1" || wort == "1/2-1/2" || wort == "*") {
        tokens.push_back({PgnToken::Ergebnis, wort});
        return;
    }
    static const QRegularExpression nummer(QStringLiteral("^(\\d+)(\\.*)(.*)$"));
    const QRegularExpressionMatch treffer = nummer.match(wort);
    // A bare number counts as a move number only without anything glued to it.
    if (treffer.hasMatch() && (!treffer.captured(2).isEmpty() || treffer.captured(3).isEmpty())) {
        tokens.push_back({PgnToken::Zugnummer, treffer.captured(1)});
        if (!treffer.captured(3).isEmpty()) {
            wortAufnehmen(tokens, treffer.captured(3));
        }
        return;
    }
    static const QRegularExpression nag(QStringLiteral("^\\$\\d*$"));
    static const QRegularExpression punkte(QStringLiteral("^\\.+$"));
    if (nag.match(wort).hasMatch() || punkte.match(wort).hasMatch() || istBewertungszeichen(wort)) {
        return;
    }
    tokens.push_back({PgnToken::Zug, wort});
}

}  // namespace

namespace TTools {

QString KommentarWeg(const QString& zeile) {
    QString rest = zeile;
    while (true) {
        const qsizetype auf = rest.indexOf('{');
        const qsizetype zu = rest.indexOf('}');
        if (auf < 0) {
            return rest;
        }
        if (zu < 0) {
            return rest.left(auf);
        }
        if (auf < zu) {
            rest.remove(auf, zu - auf + 1);
        } else {
            rest.remove(0, zu + 1);
        }
    }
}

QString ErgebnisText(const QString& text, int& position) {
    struct Ergebnis {
        const char* token;
        int id;
        const char* deutsch;
    };
    static const std::array<Ergebnis, 4> ergebnisse{{{"1/2-1/2", 9020, "Remis"},
                                                     {"1-0", 9021, "Weiß gewinnt"},
                                                     {"0-1", 9022, "Schwarz gewinnt"},
                                                     {"*", 9023, "Partie ist offen"}}};
    for (const Ergebnis& e : ergebnisse) {
        const qsizetype stelle = text.indexOf(QLatin1String(e.token));
        if (stelle >= 0) {
            position = static_cast<int>(stelle) + 1;
            return TFrmLgTexte::Text(e.id, QString::fromUtf8(e.deutsch));
        }
    }
    position = 0;
    return QString();
}

int SanZerlegen(const QString& token, bool schwarzAmZug, int& figur, int& hinweis, int& wandlungsFigur) {
    int ziel = -1;
    figur = 0;
    hinweis = 0;
    wandlungsFigur = DAME;
    const qsizetype n = token.size();
    // Back over trailing marks ("+", "#", "!", "?") and a promotion to the rank digit.
    qsizetype k = n - 1;
    while (k >= 1 && !istRang(token[k])) {
        --k;
    }
    if (k >= 1 && istRang(token[k]) && istLinie(token[k - 1])) {
        FeldNummer(token.mid(k - 1, 2), ziel);
        figur = BuchstabeFigur(token[0]);
        // The promotion piece follows the rank digit, with or without "=".
        if (k + 1 < n) {
            const bool mitGleich = token[k + 1] == '=';
            const qsizetype stelle = mitGleich ? k + 2 : k + 1;
            const int wandlung = stelle < n ? wandlungAus(token[stelle]) : 0;
            if (wandlung != 0) {
                wandlungsFigur = wandlung;
            } else if (mitGleich) {
                ziel = -1;  // "=" and no piece a pawn may become
            }
        }
    }
    if (ziel > 0) {
        qsizetype j = k - 2;  // the character before the target's file letter
        if (j >= 0) {
            QChar c = token[j];
            if (c == '-') {
                if (j < 2) {
                    ziel = -2;
                } else if (istLinie(token[j - 2])) {
                    if (FeldNummer(token.mid(j - 2, 2), hinweis)) {
                        figur = 0;
                    } else {
                        hinweis = 0;
                        ziel = -3;
                    }
                }
            } else {
                if (c == 'x' || c == 'X') {
                    --j;
                    c = j >= 0 ? token[j] : QChar();
                }
                if (j >= 0 && istLinie(c)) {
                    hinweis = c.unicode() - 'a' + 1;
                } else if (j >= 0 && istRang(c)) {
                    hinweis = (10 - (c.unicode() - '0')) * 10;
                    if (j >= 1 && istLinie(token[j - 1])) {
                        FeldNummer(token.mid(j - 1, 2), hinweis);
                        figur = 0;
                    }
                }
            }
        }
    }
    if (ziel < 0) {
        const QString gross = token.toUpper();
        if (gross.contains("O-O-O") || gross.contains("0-0-0")) {
            figur = KOENIG;
            ziel = 93;
        } else if (gross.contains("O-O") || gross.contains("0-0")) {
            figur = KOENIG;
            ziel = 97;
        }
        if (ziel > 0 && schwarzAmZug) {
            ziel -= 70;
        }
    }
    return ziel;
}

}  // namespace TTools

std::vector<PgnToken> pgnTokens(const QString& zugtext) {
    std::vector<PgnToken> tokens;
    int tiefe = 0;  // of the variations
    bool zeilenAnfang = true;
    QString wort;
    const auto wortEnde = [&]() {
        if (!wort.isEmpty() && tiefe == 0) {
            wortAufnehmen(tokens, wort);
        }
        wort.clear();
    };
    const qsizetype n = zugtext.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = zugtext[i];
        if (c == '\n' || c == '\r') {
            wortEnde();
            zeilenAnfang = true;
            continue;
        }
        if (zeilenAnfang && c == '%') {
            while (i + 1 < n && zugtext[i + 1] != '\n' && zugtext[i + 1] != '\r') {
                ++i;
            }
            continue;
        }
        zeilenAnfang = false;
        if (c == '{') {
            wortEnde();
            const qsizetype zu = zugtext.indexOf('}', i + 1);
            i = zu < 0 ? n : zu;
        } else if (c == ';') {
            wortEnde();
            while (i + 1 < n && zugtext[i + 1] != '\n' && zugtext[i + 1] != '\r') {
                ++i;
            }
        } else if (c == '(') {
            wortEnde();
            ++tiefe;
        } else if (c == ')') {
            wortEnde();
            if (tiefe > 0) {
                --tiefe;
            }
        } else if (c.isSpace()) {
            wortEnde();
        } else {
            if (c == '$') {
                wortEnde();
            }
            wort += c;
        }
    }
    wortEnde();
    return tokens;
}

PgnZugfolge pgnZugfolge(const QString& zugtext, const QString& ergebnisTag) {
    std::vector<PgnToken> tokens = pgnTokens(zugtext);
    const std::vector<PgnToken> ende = pgnTokens(ergebnisTag);
    const bool endetMitTag =
        !ende.empty() && ende.size() <= tokens.size() &&
        std::equal(ende.begin(), ende.end(), tokens.end() - static_cast<std::ptrdiff_t>(ende.size()),
                   [](const PgnToken& a, const PgnToken& b) { return a.art == b.art && a.text == b.text; });
    if (endetMitTag) {
        tokens.resize(tokens.size() - ende.size());
        if (ende.size() == 1 && ende[0].art == PgnToken::Ergebnis) {
            tokens.push_back(ende[0]);
        }
    }
    PgnZugfolge folge;
    for (const PgnToken& t : tokens) {
        if (t.art == PgnToken::Ergebnis) {
            folge.ergebnis = t.text;
            break;
        }
    }
    int zuegeSeitNummer = -1;  // moves since the last move number; -1 before the first number
    for (const PgnToken& t : tokens) {
        if (t.art == PgnToken::Ergebnis) {
            break;
        }
        if (t.art == PgnToken::Zugnummer) {
            zuegeSeitNummer = 0;
            continue;
        }
        int figur = 0;
        int hinweis = 0;
        int wandlung = DAME;
        if (TTools::SanZerlegen(t.text, false, figur, hinweis, wandlung) <= 20) {
            if (zuegeSeitNummer == 2) {
                continue;  // a word after a pair's second move
            }
            folge.vollstaendig = false;
            break;
        }
        folge.zuege.push_back(t.text);
        if (zuegeSeitNummer >= 0) {
            ++zuegeSeitNummer;
        }
        if (t.text.contains('#')) {
            break;
        }
    }
    return folge;
}

int countMoveTokens(const QString& zugtext, const QString& ergebnisTag) {
    return static_cast<int>(pgnZugfolge(zugtext, ergebnisTag).zuege.size());
}
