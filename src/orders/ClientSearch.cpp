#include "ClientSearch.h"

#include "platform/data/Connection.h"
#include "platform/data/Table.h"

namespace tvx::orders {

namespace {
const QString kKey = QStringLiteral("NumerRec");
}

ClientSearch::ClientSearch(data::Connection& connection, data::Table& clients)
    : clients_(clients), query_(connection)
{
    setField(ClientSearchField::ShortName);
}

QString ClientSearch::searchSql(ClientSearchField field, const data::SqlDialect& dialect)
{
    QString column;
    switch (field) {
    case ClientSearchField::ShortName:
        column = QStringLiteral("NazwaSkrocona");
        break;
    case ClientSearchField::FullName:
        column = QStringLiteral("NazwaPelna");
        break;
    case ClientSearchField::Nip:
        column = QStringLiteral("NIP");
        break;
    case ClientSearchField::ContactPerson:
        column = QStringLiteral("OsobaKontaktowa");
        break;
    }
    return QStringLiteral("SELECT NumerRec,NazwaSkrocona, NazwaPelna, NIP, OsobaKontaktowa FROM KLIENT\n"
                          "WHERE ") +
           dialect.likeIgnoringCase(column, QStringLiteral(":Lancuch"));
}

void ClientSearch::setField(ClientSearchField field)
{
    field_ = field;
    query_.close();
    query_.setSql(searchSql(field, query_.connection().dialect()));
    inProgress_ = false;
}

void ClientSearch::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    inProgress_ = false;
}

ClientSearch::Outcome ClientSearch::find()
{
    if (!inProgress_) {
        query_.close();
        query_.setParam(QStringLiteral("Lancuch"), data::SqlDialect::containsPattern(text_));
        query_.open();
        if (query_.isEmpty())
            return Outcome::NotFound;
        query_.first();
        inProgress_ = true;
        showHit();
        return Outcome::Found;
    }
    if (query_.eof())
        return Outcome::Finished;
    // A move that finds no further row keeps the last hit and marks the end.
    query_.next();
    showHit();
    return Outcome::Found;
}

void ClientSearch::showHit()
{
    clients_.locate(kKey, query_.value(kKey));
}

} // namespace tvx::orders
