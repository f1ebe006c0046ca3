// tavrel-cli: a developer tool around the chess model.
//   tavrel-cli fen FEN                     read the FEN and write it back
//   tavrel-cli moves FEN                   the legal moves, one a line ("e2e4", "e7e8q")
//   tavrel-cli perft FEN DEPTH [--divide]  count the legal move paths; last line "nodes N"
//   tavrel-cli analyse FEN [--moves M1 M2 ...] [--level L] [--threads T] [--hash on|off]
//                     [--random R] [--seed S] [--terms] [--html DIR] [--search full|bounded]
//                     [--deep-depth D] [--timeout off|N]
//                                          analyse for the side to move: bestmove, score, depth,
//                                          nodes, ms, cpu; eco after a book move; the HTML pages
//   tavrel-cli bench [--threads T] [--depth D] [--hash on|off] [--level L] [--search full|bounded]
//                                          pool runs over a fixed suite; "signature N" (nodes),
//                                          "values H" (root results), "total nodes N ms T nps R"
//   tavrel-cli search-check FILE [--depth D] [--search full|bounded] [--threads T] [--only ID]
//                     [--moves]            first pool runs over a file of positions, a hash of
//                                          the root results per position
//   tavrel-cli search-bench [DEPTH]        every root move of fixed positions, one engine, no table
//   tavrel-cli pgn FILE                    the games of a PGN file: number, White, Black, Result,
//                                          half-moves, tab-separated
//   tavrel-cli pgn FILE N                  game N (from 1) replayed: the FEN of its final position,
//                                          then the game as written; status 1 when a move or a
//                                          tag could not be read
// FEN may be "startpos". Bad input gives a message on standard error and exit status 2.

#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

#include "cli_pgn.h"
#include "cli_position.h"

int benchCommand(const QStringList& args);
int analyseCommand(const QStringList& args);
int poolBenchCommand(const QStringList& args);
int suchPruefungCommand(const QStringList& args);

namespace {

int gebrauch() {
    std::fputs(
        "usage: tavrel-cli fen FEN\n"
        "       tavrel-cli moves FEN\n"
        "       tavrel-cli perft FEN DEPTH [--divide]\n"
        "       tavrel-cli analyse FEN [--moves M1 M2 ...] [--level L] [--threads T] [--hash on|off]\n"
        "                          [--random R] [--seed S] [--terms] [--html DIR]\n"
        "                          [--search full|bounded] [--deep-depth D] [--timeout off|N]\n"
        "       tavrel-cli bench [--threads T] [--depth D] [--hash on|off] [--level L]\n"
        "                        [--search full|bounded]\n"
        "       tavrel-cli search-check FILE [--depth D] [--search full|bounded] [--threads T]\n"
        "                               [--only ID] [--moves]\n"
        "       tavrel-cli search-bench [DEPTH]\n"
        "       tavrel-cli pgn FILE [N]\n"
        "FEN may be \"startpos\".\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    try {
        if (args.size() == 2 && args[0] == "fen") {
            return befehlFen(args[1]);
        }
        if (args.size() == 2 && args[0] == "moves") {
            return befehlMoves(args[1]);
        }
        if ((args.size() == 3 || (args.size() == 4 && args[3] == "--divide")) && args[0] == "perft") {
            return befehlPerft(args[1], args[2], args.size() == 4);
        }
        if (!args.isEmpty() && args[0] == "analyse") {
            return analyseCommand(args.mid(1));
        }
        if (!args.isEmpty() && args[0] == "bench") {
            return poolBenchCommand(args.mid(1));
        }
        if (!args.isEmpty() && args[0] == "search-check") {
            return suchPruefungCommand(args.mid(1));
        }
        if (!args.isEmpty() && args[0] == "search-bench") {
            return benchCommand(args.mid(1));
        }
        if (args.size() == 2 && args[0] == "pgn") {
            return befehlPgnListe(args[1]);
        }
        if (args.size() == 3 && args[0] == "pgn") {
            return befehlPgnPartie(args[1], args[2]);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrel-cli: internal error: %s\n", e.what());
        return 1;
    }
    return gebrauch();
}
