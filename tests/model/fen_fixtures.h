#pragma once
// The FEN fixtures that chess.js writes (tests/oracle/fixtures-fen.mjs).

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace fen_fixtures {

struct Position {
    QString fen;
    QString quelle;
    bool grenzenOk = true;  // piece counts that promotions can reach
    QStringList zuege;      // sorted, promotions once (as a queen)
    qint64 perft3 = 0;
};

struct Perft {
    QString fen;
    int tiefe = 0;
    qint64 knoten = 0;
};

inline QJsonArray lies(const char* name) {
    QFile file(QStringLiteral(TAVREL_ORACLE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << file.fileName().toStdString() << " (ctest makes it)";
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).array();
}

inline std::vector<Position> positionen() {
    std::vector<Position> liste;
    for (const QJsonValue& v : lies("fen-positions.json")) {
        const QJsonObject o = v.toObject();
        Position p;
        p.fen = o["fen"].toString();
        p.quelle = o["quelle"].toString();
        p.grenzenOk = o["grenzenOk"].toBool();
        for (const QJsonValue& z : o["zuege"].toArray())
            p.zuege << z.toString();
        p.perft3 = o["perft3"].toInteger();
        liste.push_back(p);
    }
    return liste;
}

inline std::vector<Perft> standardPerft() {
    std::vector<Perft> liste;
    for (const QJsonValue& v : lies("fen-perft.json")) {
        const QJsonObject o = v.toObject();
        liste.push_back({o["fen"].toString(), o["tiefe"].toInt(), o["knoten"].toInteger()});
    }
    return liste;
}

// Placement, side to move and castling field.
inline QString ersteDreiFelder(const QString& fen) {
    return fen.split(' ').mid(0, 3).join(' ');
}

}  // namespace fen_fixtures
