// The bare baseline of the program's start: a Qt Widgets window over the same
// database, its client table in a grid, shown maximised, quitting once the
// window is on screen (as the program does with TERVENIX_STARTUP_PROBE).
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tervenix_bare_window DATABASE\n");
        return 2;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        if (!db.open())
            return 1;
        QSqlQueryModel model;
        model.setQuery(QStringLiteral("SELECT * FROM KLIENT ORDER BY NazwaSkrocona"), db);
        QMainWindow window;
        auto* grid = new QTableView(&window);
        grid->setModel(&model);
        grid->horizontalHeader()->setStretchLastSection(true);
        window.setCentralWidget(grid);
        window.showMaximized();
        QTimer::singleShot(0, &window, [] {
            QApplication::processEvents();
            QApplication::quit();
        });
        app.exec();
    }
    return 0;
}
