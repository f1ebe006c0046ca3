// tavrel-cli: a developer tool around the chess model.
//   tavrel-cli fen FEN                     read the FEN and write it back
//   tavrel-cli moves FEN                   the legal moves, one a line ("e2e4", "e7e8q")
//   tavrel-cli perft FEN DEPTH [--divide]  count the legal move paths; last line "nodes N"
//   tavrel-cli bench [depth]               search fixed positions with one thread and no table;
//                                          prints a signature
// FEN may be "startpos". Bad input gives a message on standard error and exit status 2.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

#include "cli_position.h"

int benchCommand(const QStringList& args);

namespace {

int gebrauch() {
    std::fputs(
        "usage: tavrel-cli fen FEN\n"
        "       tavrel-cli moves FEN\n"
        "       tavrel-cli perft FEN DEPTH [--divide]\n"
        "       tavrel-cli bench [depth]\n"
        "FEN may be \"startpos\".\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (!args.isEmpty() && args[0] == "bench") {
            return benchCommand(args.mid(1));
        }
        if (args.size() == 2 && args[0] == "fen") {
            return befehlFen(args[1]);
        }
        if (args.size() == 2 && args[0] == "moves") {
            return befehlMoves(args[1]);
        }
        if ((args.size() == 3 || (args.size() == 4 && args[3] == "--divide")) && args[0] == "perft") {
            return befehlPerft(args[1], args[2], args.size() == 4);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrel-cli: internal error: %s\n", e.what());
        return 1;
    }
    return gebrauch();
}
