// The embedded text table: its format, and every text number the program uses with the wording
// that is fixed for it.

#include "sprachdatei_pruefung.h"

#include <set>

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {
QByteArray leseDatei(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << pfad.toStdString();
        return {};
    }
    return datei.readAll();
}

QByteArray quellDatei() {
    return leseDatei(QString(TAVREL_SOURCE_DIR) + "/resources/languages.txt");
}

struct Vorgabe {
    int id;
    QString deutsch;   // empty: worded by us
    QString englisch;  // empty: worded by us
    QString ort;
};

// tests/model/data/text_ids.tsv: id, German, English, where the text is used.
std::vector<Vorgabe> vorgaben() {
    const QString text =
        QString::fromUtf8(leseDatei(QString(TAVREL_SOURCE_DIR) + "/tests/model/data/text_ids.tsv"));
    std::vector<Vorgabe> liste;
    for (const QString& zeile : text.split('\n', Qt::SkipEmptyParts)) {
        if (zeile.startsWith('#')) {
            continue;
        }
        const QStringList felder = zeile.split('\t');
        if (felder.size() != 4) {
            ADD_FAILURE() << "bad line in text_ids.tsv: " << zeile.toStdString();
            continue;
        }
        liste.push_back({felder[0].toInt(), felder[1], felder[2], felder[3]});
    }
    return liste;
}

QString id4(int id) {
    return QString("%1").arg(id, 4, 10, QChar('0'));
}
}  // namespace

TEST(Sprachdatei, IsSoundLatin1WithCrLfAndTheSameIdsInEverySection) {
    TextAbschnitte abschnitte;
    const QStringList fehler = PruefeSprachdatei(quellDatei(), &abschnitte);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    EXPECT_EQ(abschnitte.size(), 3u);
}

TEST(Sprachdatei, EmbeddedResourceIsTheFileByteForByte) {
    const QByteArray eingebettet = leseDatei(":/languages.txt");
    EXPECT_FALSE(eingebettet.isEmpty());
    const QByteArray datei = quellDatei();
    EXPECT_TRUE(eingebettet == datei)
        << eingebettet.size() << " embedded bytes, " << datei.size() << " in the file";
}

TEST(Sprachdatei, HoldsEveryUsedIdWithItsFixedWording) {
    TextAbschnitte abschnitte;
    PruefeSprachdatei(quellDatei(), &abschnitte);
    const auto liste = vorgaben();
    ASSERT_GT(liste.size(), 250u);
    for (const Vorgabe& v : liste) {
        for (const QString& sprache : QStringList{"German", "English", "French"}) {
            EXPECT_TRUE(abschnitte[sprache].count(v.id))
                << sprache.toStdString() << " lacks " << id4(v.id).toStdString() << " ("
                << v.ort.toStdString() << ")";
        }
        if (!v.deutsch.isEmpty()) {
            EXPECT_EQ(abschnitte["German"][v.id].toStdString(), v.deutsch.toStdString())
                << id4(v.id).toStdString();
        }
        if (!v.englisch.isEmpty()) {
            EXPECT_EQ(abschnitte["English"][v.id].toStdString(), v.englisch.toStdString())
                << id4(v.id).toStdString();
        }
    }
    // Nothing in the table that no one uses.
    std::set<int> benutzt;
    for (const Vorgabe& v : liste) {
        EXPECT_TRUE(benutzt.insert(v.id).second) << "listed twice: " << v.id;
    }
    for (const auto& [id, text] : abschnitte["German"]) {
        EXPECT_TRUE(benutzt.count(id)) << "not in the list: " << id4(id).toStdString();
    }
}

TEST(Sprachdatei, FrenchWordsThatOthersRelyOn) {
    TextAbschnitte abschnitte;
    PruefeSprachdatei(quellDatei(), &abschnitte);
    auto& fr = abschnitte["French"];
    EXPECT_EQ(fr[9530], "Humain");  // default player name
    EXPECT_EQ(fr[9531], "Tavrel");
    // The protocol cuts the lower-cased colour word plus a blank to 5 characters.
    EXPECT_EQ(fr[9500].toLower(), "blanc");
    EXPECT_EQ(fr[9501].toLower(), "noir");
    EXPECT_EQ(abschnitte["German"][0], "Schachbrett");
}

TEST(Sprachdatei, CaptionsEndInTheKeyNameOfTheirLanguage) {
    TextAbschnitte abschnitte;
    PruefeSprachdatei(quellDatei(), &abschnitte);
    const QStringList sprachen{"German", "English", "French"};
    const std::vector<std::pair<int, QStringList>> tasten = {
        {51, {"L", "L", "L"}},
        {52, {"S", "S", "S"}},
        {56, {"Ctrl+C", "Ctrl+C", "Ctrl+C"}},
        {58, {"Alt+F4", "Alt+F4", "Alt+F4"}},
        {71, {"F2", "F2", "F2"}},
        {72, {"Pos1", "Home", QString::fromUtf8("Début")}},
        {73, {"Ende", "End", "Fin"}},
        {74, {"F3", "F3", "F3"}},
        {75, {"F", "F", "F"}},
        {76, {"E", "E", "E"}},
        {111, {"F1", "F1", "F1"}}};
    for (const auto& [id, namen] : tasten) {
        for (int i = 0; i < sprachen.size(); ++i) {
            const QString text = abschnitte[sprachen[i]][id];
            EXPECT_TRUE(text.endsWith("  " + namen[i]))
                << sprachen[i].toStdString() << " " << id << ": " << text.toStdString();
        }
    }
}

// The check itself finds each kind of fault.
TEST(Sprachdatei, CheckFindsEachKindOfFault) {
    const QByteArray gut =
        "[Language \"German\"]\r\n*** Menu ***\r\n0050 Datei\r\n0051 Laden\r\n"
        "[Language \"English\"]\r\n0050 File\r\n0051 Load\r\n"
        "[Language \"French\"]\r\n0050 Fichier\r\n0051 Charger\r\n";
    EXPECT_TRUE(PruefeSprachdatei(gut).isEmpty()) << PruefeSprachdatei(gut).join('\n').toStdString();

    struct Fall {
        const char* was;
        QByteArray bytes;
        const char* fehler;
    };
    QByteArray ohneFranzoesisch = gut.left(gut.indexOf("[Language \"French\""));
    QByteArray doppelt = gut;
    doppelt.replace("0051 Load", "0050 Load");
    QByteArray leer = gut;
    leer.replace("0051 Charger", "0051   ");
    QByteArray fehlt = gut;
    fehlt.replace("0051 Charger\r\n", "");
    QByteArray zuviel = gut;
    zuviel.replace("0051 Load\r\n", "0051 Load\r\n0052 Save\r\n");
    QByteArray c1 = gut;
    c1.replace("Datei", "Date\x85");
    QByteArray utf8 = gut;
    utf8.replace("Laden",
                 "L\xC3\xA4"
                 "den");
    QByteArray nurLf = gut;
    nurLf.replace("0050 File\r\n", "0050 File\n");
    const std::vector<Fall> faelle = {
        {"section missing", ohneFranzoesisch, "section French missing"},
        {"id twice", doppelt, "English 0050: id twice"},
        {"empty text", leer, "French 0051: empty text"},
        {"id missing in one section", fehlt, "French lacks 0051"},
        {"id only in one section", zuviel, "German lacks 0052"},
        {"C1 control byte", c1, "byte 0x85"},
        {"UTF-8 text", utf8, "UTF-8 sequence"},
        {"bare line feed", nurLf, "line feed without carriage return"},
    };
    for (const Fall& f : faelle) {
        const QString alle = PruefeSprachdatei(f.bytes).join('\n');
        EXPECT_TRUE(alle.contains(f.fehler)) << f.was << ": " << alle.toStdString();
    }
}

// A move is never called a draw: where the German text speaks of a move ("Zug", "Züge"), the
// English and the French text do not say "draw" or "nulle", and these words stand only where
// the German says "Remis".
TEST(Sprachdatei, MovesAndDrawsAreToldApart) {
    TextAbschnitte abschnitte;
    PruefeSprachdatei(quellDatei(), &abschnitte);
    const QRegularExpression zug(QString::fromUtf8("\\b(Zug|Züge|Zügen)\\b"));
    for (const auto& [id, deutsch] : abschnitte["German"]) {
        const QString englisch = abschnitte["English"][id].toLower();
        const QString franzoesisch = abschnitte["French"][id].toLower();
        const bool remis = deutsch.contains("Remis");
        if (zug.match(deutsch).hasMatch() && !remis) {
            EXPECT_FALSE(englisch.contains("draw"))
                << id4(id).toStdString() << ": " << englisch.toStdString();
            EXPECT_FALSE(franzoesisch.contains("nul")) << id4(id).toStdString();
        }
        if (englisch.contains("draw")) {
            EXPECT_TRUE(remis) << id4(id).toStdString() << ": " << englisch.toStdString();
        }
        if (franzoesisch.contains("nulle")) {
            EXPECT_TRUE(remis) << id4(id).toStdString();
        }
        if (remis) {
            EXPECT_TRUE(englisch.contains("draw") || englisch.contains("tie")) << id4(id).toStdString();
            EXPECT_TRUE(franzoesisch.contains("nul")) << id4(id).toStdString();
        }
    }
}
