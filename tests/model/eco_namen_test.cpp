// The two embedded lists of opening names, and how the game-list dialog finds a book line's
// name in them: at the first place where the code occurs, the name after the next blank.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <set>

#include "book_test_support.h"

namespace {

struct Eintrag {
    QString von;
    QString bis;
    QString name;
};

QByteArray resource(const char* path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

std::vector<Eintrag> eintraege(const QString& text) {
    static const QRegularExpression zeile("^([A-E][0-9][0-9])(?:-([A-E][0-9][0-9]))? ([^\r\n]+)$");
    std::vector<Eintrag> result;
    for (const QString& z : text.split("\r\n")) {
        const QRegularExpressionMatch m = zeile.match(z);
        EXPECT_TRUE(m.hasMatch()) << z.toStdString();
        result.push_back(
            {m.captured(1), m.captured(2).isEmpty() ? m.captured(1) : m.captured(2), m.captured(3)});
    }
    return result;
}

// The name lookup of the game-list dialog for one code; empty when the code does not occur.
QString nameIn(const QString& ecoText, const QString& code) {
    const int stelle = ecoText.indexOf(code);
    if (stelle < 0) {
        return {};
    }
    const int blank = ecoText.indexOf(' ', stelle);
    const int ende = ecoText.indexOf("\r\n", blank);
    return ecoText.mid(blank + 1, ende < 0 ? -1 : ende - blank - 1);
}

std::set<QString> bookCodes() {
    std::set<QString> codes;
    for (const book_test::Linie& l : book_test::linien(book_test::eingebettetesBuch())) {
        codes.insert(QString::fromStdString(l.eco));
    }
    return codes;
}

struct Liste {
    const char* path;
    int anzahl;
    bool letzteZeileMitEnde;
};

class EcoNames : public ::testing::TestWithParam<Liste> {};

TEST_P(EcoNames, EntriesInCodeOrderStartingWithBookCodes) {
    const QByteArray bytes = resource(GetParam().path);
    EXPECT_EQ(bytes.endsWith("\r\n"), GetParam().letzteZeileMitEnde);
    EXPECT_EQ(bytes.count("\r\n"), GetParam().anzahl - (GetParam().letzteZeileMitEnde ? 0 : 1));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));  // no bare line feeds
    QString text = QString::fromLatin1(bytes);
    if (text.endsWith("\r\n")) {
        text.chop(2);
    }
    const std::vector<Eintrag> liste = eintraege(text);
    ASSERT_EQ(static_cast<int>(liste.size()), GetParam().anzahl);
    const std::set<QString> codes = bookCodes();
    static const QRegularExpression codeArtig("[A-E][0-9][0-9]");
    QString letzter;
    for (const Eintrag& e : liste) {
        EXPECT_GT(e.von, letzter) << e.name.toStdString();
        EXPECT_LE(e.von, e.bis) << e.name.toStdString();
        EXPECT_EQ(codes.count(e.von), 1u) << e.von.toStdString() << " is no code of the book";
        EXPECT_FALSE(e.name.contains(codeArtig)) << e.name.toStdString();
        letzter = e.bis;
    }
}

TEST_P(EcoNames, EveryBookLineGetsTheNameOfItsRange) {
    QString text = QString::fromLatin1(resource(GetParam().path));
    const std::vector<Eintrag> liste = eintraege(text.endsWith("\r\n") ? text.chopped(2) : text);
    QString vorige;  // a code that does not occur shows the name of the row before it
    for (const book_test::Linie& l : book_test::linien(book_test::eingebettetesBuch())) {
        const QString code = QString::fromStdString(l.eco);
        const QString gefunden = nameIn(text, code);
        const QString gezeigt = gefunden.isEmpty() ? vorige : gefunden;
        vorige = gezeigt;
        QString erwartet;
        for (const Eintrag& e : liste) {
            if (e.von <= code && code <= e.bis) {
                erwartet = e.name;
            }
        }
        ASSERT_FALSE(erwartet.isEmpty()) << code.toStdString() << " lies in no entry";
        EXPECT_EQ(gezeigt, erwartet) << code.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EcoNames,
                         ::testing::Values(Liste{":/ecotext.txt", 106, true},
                                           Liste{":/ecotexteng.txt", 66, false}));

TEST(EcoNamesGerman, UmlautsAreLatin1) {
    const QByteArray bytes = resource(":/ecotext.txt");
    EXPECT_TRUE(bytes.contains("Franz\xf6sische Verteidigung"));
    EXPECT_TRUE(bytes.contains("K\xf6nigsindische Verteidigung"));
    EXPECT_TRUE(bytes.contains("Vorsto\xdf"));
    EXPECT_FALSE(bytes.contains("\xc3"));  // no UTF-8 sequences
}

}  // namespace
