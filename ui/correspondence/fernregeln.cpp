#include "ui/correspondence/fernregeln.h"

#include <algorithm>
#include <cstdlib>

#include "mail/mailnachricht.h"
#include "model/spielstand.h"

namespace Fernregeln {

QString MeinName(const QString& nameMensch, const QString& standardName, const QString& mailName,
                 const QString& smtpUser) {
    if (nameMensch != standardName) {
        return nameMensch;
    }
    QString name = mailName.left(10);
    if (name.size() < 3) {
        name = smtpUser.left(10);
    }
    if (name.size() < 3) {
        name = nameMensch;
    }
    return name;
}

int IntervallMs(const QString& sekunden, bool& ok) {
    const QString t = sekunden.trimmed();
    ok = !t.isEmpty() && t.size() <= 6;
    for (const QChar c : t) {
        ok = ok && c >= '0' && c <= '9';
    }
    if (!ok) {
        return 5000;
    }
    const int ms = t.toInt() * 1000;
    return ms < 5000 ? 5000 : ms;
}

bool IstEigeneAdresse(const QString& gegner, const QString& smtpUser, const QString& eigeneAdresse) {
    const QString g = gegner.trimmed().toUpper();
    return g == smtpUser.trimmed().toUpper() || g == eigeneAdresse.trimmed().toUpper();
}

void EntferneZeilenende(QString& text) {
    for (int i = 0; i < 2; ++i) {
        if (!text.isEmpty() && (text.back() == '\r' || text.back() == '\n')) {
            text.chop(1);
        }
    }
}

QString AdressTeil(const QString& absender) {
    const QString adresse = addressPart(absender);
    const qsizetype at = adresse.indexOf('@');
    if (at <= 0 || at != adresse.lastIndexOf('@') || at == adresse.size() - 1) {
        return {};
    }
    for (const QChar c : adresse) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c == ',' || c == ';' || c == '<' ||
            c == '>' || c == '"') {
            return {};
        }
    }
    return adresse;
}

QString TextAusMail(const QString& text, int laenge) {
    QString sauber;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == ';') {
            continue;
        }
        sauber += c;
        if (sauber.size() >= laenge) {
            break;
        }
    }
    return sauber;
}

QString TextFuerKonfig(const QString& text) {
    QString latin1 = text;
    for (QChar& c : latin1) {
        if (c.unicode() > 0xFF) {
            c = QChar('?');
        }
    }
    return latin1;
}

std::vector<PartieZug> PartieZuege(const typ_history& history, int maxHistory, bool weissUnten) {
    std::vector<PartieZug> zuege;
    for (int i = 0; i <= maxHistory && i < static_cast<int>(history.size()); ++i) {
        const HistoryEintrag& e = history[i];
        if (e.Von <= 0) {
            break;
        }
        PartieZug zug;
        zug.Von = weissUnten ? e.Von : 119 - e.Von;
        zug.Nach = weissUnten ? e.Nach : 119 - e.Nach;
        zug.Wandlung = (e.Status & ST_WANDLUNG) ? std::abs(e.WandlungsFigur) : 0;
        zuege.push_back(zug);
    }
    return zuege;
}

EmpfangsUrteil PruefeEmpfangenePartie(const std::vector<PartieZug>& hier,
                                      const std::vector<PartieZug>& empfangen, int back, bool ichHabeWeiss) {
    const long basis = static_cast<long>(hier.size()) - 2L * back;
    if (back < 0 || basis < 0) {
        return EmpfangsUrteil::Rueckschritt;
    }
    const long neu = static_cast<long>(empfangen.size());
    // Other moves are named before the length: a different game may be as long as this one.
    for (long i = 0; i < std::min(basis, neu); ++i) {
        if (!(hier[i] == empfangen[i])) {
            return EmpfangsUrteil::Abweichung;
        }
    }
    if (neu <= basis) {
        return EmpfangsUrteil::Rueckschritt;
    }
    if (neu > basis + 1) {
        return EmpfangsUrteil::ZuVieleZuege;
    }
    // Half-move basis (counted from 0) is white's when basis is even.
    const bool weissZieht = basis % 2 == 0;
    if (weissZieht == ichHabeWeiss) {
        return EmpfangsUrteil::NichtAmZug;
    }
    return EmpfangsUrteil::Angenommen;
}

SpielSicherung::SpielSicherung()
    : m_stellung(gv_Stellung),
      m_history(gv_history),
      m_max(gv_max_history),
      m_zaehler(gv_zaehler_history),
      m_weissUnten(gv_mensch_hat_weiss),
      m_rechte(TTools::castlingStateOfGame()),
      m_startRechte(gameStartCastlingState),
      m_wandlung(gv_WandlungsFigur) {}

SpielSicherung::~SpielSicherung() {
    gv_Stellung = m_stellung;
    gv_history = m_history;
    gv_max_history = m_max;
    gv_zaehler_history = m_zaehler;
    gv_mensch_hat_weiss = m_weissUnten;
    TTools::setCastlingStateOfGame(m_rechte);
    gameStartCastlingState = m_startRechte;
    gv_WandlungsFigur = m_wandlung;
}

}  // namespace Fernregeln
