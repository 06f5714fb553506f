// The bare baseline of a command line start: a Qt Core program that prints
// one line and ends.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "Użycie: tervenix_bare_core\n";
    return 0;
}
