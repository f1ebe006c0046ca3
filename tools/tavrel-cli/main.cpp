// Developer tool: tavrel-cli COMMAND [ARGS]
//   bench [depth]   search fixed positions with one thread and no table; prints a signature

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int benchCommand(const QStringList& args);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.first() == QLatin1String("bench")) {
        return benchCommand(args.mid(1));
    }
    std::fprintf(stderr, "usage: tavrel-cli bench [depth]\n");
    return 2;
}
