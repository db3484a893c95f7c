// The program's side of the bench's measurements, in a process of its own with nothing of the
// bench's linked (no test library, no allocation counter):
//   vexilon-child startup|idle|rss
//   vexilon-child open I N
//   vexilon-child zoom I [first]
//   vexilon-child clicks N [levels|ripple]
#include "children.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto number = [&](int i) { return argc > i ? std::atoi(argv[i]) : 0; };
    QApplication platform(argc, argv);
    if (mode == u"startup") {
        return children::startup();
    }
    if (mode == u"idle") {
        return children::idle();
    }
    if (mode == u"open") {
        return children::open(number(2), number(3));
    }
    if (mode == u"zoom") {
        return children::zoom(number(2), argc <= 3 || std::strcmp(argv[3], "first") != 0);
    }
    if (mode == u"rss") {
        return children::rss();
    }
    if (mode == u"clicks") {
        return children::clicks(number(2), argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    }
    std::fprintf(stderr, "vexilon-child: unknown mode\n");
    return 2;
}
