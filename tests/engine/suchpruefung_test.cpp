// The bounded search against the committed results of the full-width search: on a sample of the
// position set, every root move's value, status bits, Drohe, Drohe2, Sturm1, Sturm2 and best line
// must be those of the reference (a hash over them per position). The whole set is checked by
// tools/search-benchmark.sh.

#ifdef TAVREL_CLI

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <map>

#include "support/cli_lauf.h"

namespace {

using cli_test::Lauf;
using cli_test::laufen;

const QString Daten = QStringLiteral(TAVREL_SOURCE_DIR "/tests/engine/data/");

QStringList zeilen(const QString& name) {
    QFile f(Daten + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
    QStringList liste;
    QTextStream ein(&f);
    while (!ein.atEnd()) {
        const QString z = ein.readLine().trimmed();
        if (!z.isEmpty() && !z.startsWith('#')) {
            liste << z;
        }
    }
    return liste;
}

struct Referenz {
    QString hash;
    long long knoten = 0;
};

// Reference results by depth and position.
std::map<int, std::map<QString, Referenz>> referenz() {
    std::map<int, std::map<QString, Referenz>> r;
    for (const QString& z : zeilen("search-reference.txt")) {
        const QStringList t = z.split(' ', Qt::SkipEmptyParts);
        if (t.size() >= 5) {
            r[t[1].mid(1).toInt()][t[0]] = Referenz{t[2], t[4].toLongLong()};
        }
    }
    return r;
}

// The positions of the set by their ids.
QHash<QString, QString> stellungen() {
    QHash<QString, QString> s;
    for (const QString& z : zeilen("search-positions.txt")) {
        s.insert(z.section(' ', 0, 0), z);
    }
    return s;
}

// Runs search-check on the positions and compares each line's hash with the reference.
void pruefe(const QString& suche, int tiefe, const QStringList& ids, const std::map<QString, Referenz>& ref) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath("positions.txt");
    {
        const QHash<QString, QString> alle = stellungen();
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream aus(&f);
        for (const QString& id : ids) {
            aus << alle.value(id) << '\n';
        }
    }
    const Lauf l = laufen(
        {"search-check", datei, "--depth", QString::number(tiefe), "--search", suche, "--threads", "4"});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QStringList ergebnis = l.aus.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(ergebnis.size(), ids.size());
    for (const QString& z : ergebnis) {
        const QStringList t = z.split(' ');
        SCOPED_TRACE((suche + " depth " + QString::number(tiefe) + " " + t[0]).toStdString());
        ASSERT_TRUE(ref.count(t[0]));
        EXPECT_EQ(t[2], ref.at(t[0]).hash) << z.toStdString();
        if (suche == "full") {
            EXPECT_EQ(t[4].toLongLong(), ref.at(t[0]).knoten);
        }
    }
}

// Every k-th position of the reference at that depth whose full-width search took at most
// maxKnoten nodes (the sample stays quick under the sanitizers).
QStringList stichprobe(const std::map<QString, Referenz>& ref, int k, long long maxKnoten) {
    QStringList ids;
    int n = 0;
    for (const auto& [id, r] : ref) {
        if (r.knoten <= maxKnoten && n++ % k == 0) {
            ids << id;
        }
    }
    return ids;
}

}  // namespace

TEST(SearchCheck, TheReferenceCoversTheSet) {
    const auto ref = referenz();
    const QHash<QString, QString> alle = stellungen();
    EXPECT_GE(alle.size(), 300);
    for (int tiefe = 4; tiefe <= 6; ++tiefe) {
        ASSERT_TRUE(ref.count(tiefe));
        EXPECT_EQ(ref.at(tiefe).size(), static_cast<size_t>(alle.size())) << tiefe;
    }
    for (int tiefe = 7; tiefe <= 10; ++tiefe) {
        ASSERT_TRUE(ref.count(tiefe));
        EXPECT_GE(ref.at(tiefe).size(), 5u) << tiefe;
    }
}

TEST(SearchCheck, TheFullWidthSearchStillGivesTheReference) {
    const auto ref = referenz();
    pruefe("full", 4, stichprobe(ref.at(4), 16, 2000000), ref.at(4));
}

TEST(SearchCheck, TheBoundedSearchGivesTheFullWidthResults) {
    const auto ref = referenz();
    const std::pair<int, std::pair<int, long long>> proben[] = {
        {4, {3, 5000000}},  {5, {8, 20000000}}, {6, {16, 40000000}}, {7, {3, 80000000}},
        {8, {2, 80000000}}, {9, {3, 80000000}}, {10, {3, 80000000}},
    };
    for (const auto& [tiefe, probe] : proben) {
        const QStringList ids = stichprobe(ref.at(tiefe), probe.first, probe.second);
        ASSERT_FALSE(ids.isEmpty()) << tiefe;
        pruefe("bounded", tiefe, ids, ref.at(tiefe));
    }
}

#endif
