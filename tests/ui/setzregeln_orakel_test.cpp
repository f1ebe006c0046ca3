// The set-up dialog's FEN import and its check before a game starts, against chess.js's verdict
// on random and picked positions (tests/oracle/fixtures-setup.mjs): what it refuses, what it lets
// a game start from, and the legal moves and FEN of the positions it takes.

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

#include "engine/legale_zuege.h"
#include "model/fen.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/spielzuege.h"
#include "ui/setup/setzregeln.h"

namespace {

struct Fall {
    QString text, fen, quelle, fenAus;
    bool fenOk, grenzenOk, randbauer, koenigeOk, gegnerImSchach, spielbar;
    QStringList zuege;
};

std::vector<Fall> faelle() {
    QFile datei(QStringLiteral(TAVREL_ORACLE_DIR "/setup-positions.json"));
    if (!datei.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << datei.fileName().toStdString() << " (ctest makes it)";
        return {};
    }
    std::vector<Fall> liste;
    for (const QJsonValue& v : QJsonDocument::fromJson(datei.readAll()).array()) {
        const QJsonObject o = v.toObject();
        Fall f{o["text"].toString(),
               o["fen"].toString(),
               o["quelle"].toString(),
               o["fenAus"].toString(),
               o["fenOk"].toBool(),
               o["grenzenOk"].toBool(),
               o["randbauer"].toBool(),
               o["koenigeOk"].toBool(),
               o["gegnerImSchach"].toBool(),
               o["spielbar"].toBool(),
               {}};
        for (const QJsonValue& z : o["zuege"].toArray()) {
            f.zuege << z.toString();
        }
        liste.push_back(f);
    }
    return liste;
}

// The game's castling flags for the time of a test.
struct RochadenWahren {
    bool posG = gv_rochade_posG_offen, posK = gv_rochade_posK_offen;
    bool negG = gv_rochade_negG_offen, negK = gv_rochade_negK_offen;
    ~RochadenWahren() {
        gv_rochade_posG_offen = posG;
        gv_rochade_posK_offen = posK;
        gv_rochade_negG_offen = negG;
        gv_rochade_negK_offen = negK;
    }
};

QStringList unsereZuege(const Setzen::Import& imp, bool weissUnten) {
    const LegalMoveList liste =
        LegalMoves(imp.Brett, weissUnten, !imp.UntenAmZug, imp.EPFeld, TTools::castlingStateOfGame());
    QStringList zuege;
    for (int i = 0; i < liste.Anzahl; ++i) {
        const ZugEintrag& z = liste.Zuege[i];
        QString zug =
            TTools::FeldName(z.Von, weissUnten).toLower() + TTools::FeldName(z.Nach, weissUnten).toLower();
        if (z.Status & ST_WANDLUNG) {
            zug += 'q';
        }
        zuege << zug;
    }
    zuege.sort();
    return zuege;
}

TEST(SetzOrakel, ImportAndStartCheckAgreeWithChessJs) {
    const RochadenWahren wahren;
    const std::vector<Fall> liste = faelle();
    ASSERT_GE(liste.size(), 400u);
    int gespielt = 0, verweigertSchach = 0, verweigertKoenig = 0, mitEp = 0;
    for (const Fall& f : liste) {
        const std::string name = f.quelle.toStdString() + ": " + f.text.toStdString();
        for (bool weissUnten : {true, false}) {
            const Setzen::Import imp = Setzen::FenImportieren(f.text, weissUnten, gc_Grundstellung, true);
            const bool einlesbar = f.grenzenOk && !f.randbauer;
            ASSERT_EQ(imp.Fehler == 0, einlesbar) << name;
            if (!einlesbar) {
                continue;
            }
            const Setzen::Pruefung pruefung = Setzen::StellungPruefen(imp.Brett, imp.UntenAmZug);
            EXPECT_EQ(pruefung == Setzen::Pruefung::Ok, f.spielbar) << name << (weissUnten ? "" : " turned");
            if (!f.koenigeOk) {
                EXPECT_EQ(pruefung, Setzen::Pruefung::KoenigFehlt) << name;
                ++verweigertKoenig;
                continue;
            }
            if (f.gegnerImSchach) {
                EXPECT_EQ(pruefung, Setzen::Pruefung::GegnerImSchach) << name;
                ++verweigertSchach;
                continue;
            }
            ASSERT_TRUE(f.spielbar) << name;
            ++gespielt;
            // The game starts with the castlings the boxes show and the imported en-passant square.
            Setzen::FlaggenAusBoxen(imp.Boxen, weissUnten, gv_rochade_posG_offen, gv_rochade_posK_offen,
                                    gv_rochade_negG_offen, gv_rochade_negK_offen);
            EXPECT_EQ(unsereZuege(imp, weissUnten), f.zuege) << name << (weissUnten ? "" : " turned");
            const QString memo = TTools::FenSchreiben(
                imp.Brett, weissUnten, imp.UntenAmZug, 0, gv_rochade_negK_offen, gv_rochade_negG_offen,
                gv_rochade_posK_offen, gv_rochade_posG_offen, imp.UntenAmZug == weissUnten, imp.EPFeld);
            const QStringList unsere = memo.split(' ');
            const QStringList ihre = f.fenAus.split(' ');
            EXPECT_EQ(unsere.mid(0, 3), ihre.mid(0, 3)) << name;
            if (ihre[3] != "-") {
                EXPECT_EQ(unsere[3], ihre[3]) << name;
                ++mitEp;
            }
        }
    }
    // Every kind of case is there.
    EXPECT_GT(gespielt, 100);
    EXPECT_GT(verweigertSchach, 50);
    EXPECT_GT(verweigertKoenig, 50);
    EXPECT_GT(mitEp, 10);
}

}  // namespace
