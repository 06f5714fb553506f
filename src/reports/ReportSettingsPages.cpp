// The tabs of the test report settings form and the controls bound to the
// settings tables' fields.
#include "reports/ReportSettingsForm.h"

#include "platform/system/AppSettings.h"
#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbMemo.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/ErrorHandling.h"
#include "reports/ReportDomainTabs.h"
#include "reports/ReportSettingsRules.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::reports {

namespace {

/// A scrolling page with one column of controls.
QWidget* page(QVBoxLayout*& column)
{
    auto* inner = new QWidget;
    column = new QVBoxLayout(inner);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    return scroll;
}

QToolButton* arrow(Qt::ArrowType type)
{
    auto* b = new QToolButton;
    b->setArrowType(type);
    b->setFixedSize(18, 12);
    return b;
}

const QStringList kFonts{QStringLiteral("Arial"),           QStringLiteral("Calibri"),
                         QStringLiteral("Bookman Old Style"), QStringLiteral("MS Sans Serif"),
                         QStringLiteral("Times New Roman"),   QStringLiteral("Zurich BlkEx BT")};

} // namespace

void ReportSettingsForm::check(QBoxLayout* into, data::Table& table, const QString& caption, const QString& field)
{
    auto* box = new widgets::DbCheckBox(caption, &table, field);
    box->setObjectName(field);
    into->addWidget(box);
}

void ReportSettingsForm::memo(QBoxLayout* into, data::Table& table, const QString& caption, const QString& field)
{
    into->addWidget(new QLabel(caption));
    auto* text = new widgets::DbMemo(&table, field);
    text->setObjectName(field);
    text->setFixedHeight(64);
    into->addWidget(text);
}

void ReportSettingsForm::edit(QBoxLayout* into, data::Table& table, const QString& caption, const QString& field)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption));
    auto* text = new widgets::DbEdit(&table, field);
    text->setObjectName(field);
    row->addWidget(text, 1);
    into->addLayout(row);
}

void ReportSettingsForm::radios(QBoxLayout* into, data::Table& table, const QString& caption,
                                const QString& field, const QStringList& choices)
{
    auto* group = new widgets::DbRadioGroup(caption);
    group->setObjectName(field);
    group->setItems(choices);
    group->setColumns(int(choices.size()));
    group->bind(&table, field);
    into->addWidget(group);
}

QWidget* ReportSettingsForm::buildGeneralPage()
{
    QVBoxLayout* column = nullptr;
    QWidget* result = page(column);
    const QStringList sides{QStringLiteral("Prawy"), QStringLiteral("Lewy"), QStringLiteral("Gora"),
                            QStringLiteral("Dol")};
    const QStringList captions{QStringLiteral("prawy"), QStringLiteral("lewy"), QStringLiteral("górny"),
                               QStringLiteral("dolny")};
    for (const auto& [stem, title] : {std::pair{QStringLiteral("MarginesPionowa"),
                                                QStringLiteral("Marginesy dla stron pionowych:")},
                                      std::pair{QStringLiteral("MarginesPozioma"),
                                                QStringLiteral("Marginesy dla stron poziomych:")}}) {
        auto* box = new QGroupBox(title);
        auto* row = new QHBoxLayout(box);
        for (int i = 0; i < sides.size(); ++i) {
            const QString field = stem + sides[i];
            auto* edit = new widgets::DbEdit(&general_, field);
            edit->setObjectName(field);
            edit->setFixedWidth(48);
            auto* up = arrow(Qt::UpArrow);
            auto* down = arrow(Qt::DownArrow);
            up->setObjectName(field + QStringLiteral("Up"));
            down->setObjectName(field + QStringLiteral("Down"));
            // A value still being typed is taken first, so the step starts from it.
            connect(up, &QToolButton::clicked, this, [this, edit, field] {
                widgets::guarded([&] {
                    edit->commit();
                    stepMargin(field, true);
                });
            });
            connect(down, &QToolButton::clicked, this, [this, edit, field] {
                widgets::guarded([&] {
                    edit->commit();
                    stepMargin(field, false);
                });
            });
            auto* arrows = new QVBoxLayout;
            arrows->setSpacing(0);
            arrows->addWidget(up);
            arrows->addWidget(down);
            row->addWidget(new QLabel(captions[i]));
            row->addWidget(edit);
            row->addLayout(arrows);
            row->addWidget(new QLabel(QStringLiteral("cm")));
        }
        row->addStretch(1);
        column->addWidget(box);
    }

    auto* font = new widgets::DbComboBox;
    font->setObjectName(QStringLiteral("CzcionkaTyp"));
    font->setItems(kFonts);
    font->bind(&general_, QStringLiteral("CzcionkaTyp"));
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(QStringLiteral("Domyślna czcionka")));
    fontRow->addWidget(font, 1);
    column->addLayout(fontRow);

    column->addWidget(new QLabel(QStringLiteral("Domyślny katalog dla sprawozdań z badań:")));
    directory_ = new QLineEdit(tvx::settings().reportDirectory);
    directory_->setObjectName(QStringLiteral("directory"));
    auto* browse = new QPushButton(QStringLiteral("..."));
    browse->setFixedWidth(32);
    connect(browse, &QPushButton::clicked, this, [this] { widgets::guarded([this] { browseDirectory(); }); });
    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(directory_, 1);
    dirRow->addWidget(browse);
    column->addLayout(dirRow);
    check(column, general_, QStringLiteral("Proste tablicowe sprawozdanie z badań"), QStringLiteral("Proste"));
    column->addStretch(1);
    return result;
}

QWidget* ReportSettingsForm::buildFirstPage()
{
    QVBoxLayout* c = nullptr;
    QWidget* result = page(c);
    auto& g = general_;
    check(c, g, QStringLiteral("Drukuj pierwszą stronę sprawozdania z badań."), QStringLiteral("Drukuj1Strone"));
    check(c, g, QStringLiteral("Drukuj nagłówek strony"), QStringLiteral("Str1Naglowek"));
    radios(c, g, QStringLiteral("Umieść w nagłówku:"), QStringLiteral("Str1NagLogo"),
           {QStringLiteral("Logo laboratorium"), QStringLiteral("Nazwa laboratorium"),
            QStringLiteral("Nazwa laboratorium i adres"), QStringLiteral("Nic")});
    check(c, g, QStringLiteral("Dodatkowy znak"), QStringLiteral("Str1NagDrugiZnak"));
    check(c, g, QStringLiteral("Znak akredytacji"), QStringLiteral("Str1NagZnakPCA"));
    check(c, g, QStringLiteral("Drukuj nazwę i dane klienta"), QStringLiteral("Str1Klient"));
    check(c, g, QStringLiteral("Drukuj tytuł sprawozdania z badań"), QStringLiteral("Str1TytulSpr"));
    edit(c, g, QStringLiteral("Tekst umieszczony w tytule:"), QStringLiteral("Str1TytulSprText"));
    check(c, g, QStringLiteral("Drukuj numer sprawozdania z badań"), QStringLiteral("Str1NrSprawozdania"));
    edit(c, g, QStringLiteral("Tekst umieszczony przed numerem sprawozdania:"), QStringLiteral("Str1NrSprText"));
    check(c, g, QStringLiteral("Drukuj numer zlecenia"), QStringLiteral("Str1NrZlecenia"));
    edit(c, g, QStringLiteral("Tekst umieszczony przed numerem zlecenia:"), QStringLiteral("Str1NrZleceniaText"));
    check(c, g, QStringLiteral("Drukuj wykonawców badań, opracowujących sprawozdania i autoryzację"),
          QStringLiteral("Str1Wykonawcy"));
    check(c, g, QStringLiteral("Drukuj zarządzenie dokumentem "), QStringLiteral("Str1ZarzodzDok"));
    check(c, g, QStringLiteral("Drukuj stopkę strony"), QStringLiteral("Str1Stopka"));
    radios(c, g, QStringLiteral("Umieść w stopce:"), QStringLiteral("Str1StopkaNazwa"),
           {QStringLiteral("Nazwa laboratorium"), QStringLiteral("Nazwa laboratorium i adres"), QStringLiteral("Nic")});
    radios(c, g, QString(), QStringLiteral("Str1StopkaMail"),
           {QStringLiteral("Adres email"), QStringLiteral("Adres email i nr telefonu"), QStringLiteral("Nic")});
    c->addStretch(1);
    return result;
}

QWidget* ReportSettingsForm::buildLastPage()
{
    QVBoxLayout* c = nullptr;
    QWidget* result = page(c);
    auto& g = general_;
    check(c, g, QStringLiteral("Drukuj oststnią stronę sprawozdania z badań."), QStringLiteral("OstatniaStrona"));
    check(c, g, QStringLiteral("Drukuj informacje o zawartości sprawozdania (liczba stron, tabel, rysunków)"),
          QStringLiteral("OstatniaZawartosc"));
    check(c, g, QStringLiteral("Drukuj część informacyjną"), QStringLiteral("OstatniaInfo"));
    memo(c, g, QStringLiteral("Tekst zamieszczony w części informacyjnej:"), QStringLiteral("OstatniaInfoText"));
    check(c, g, QStringLiteral("Drukuj oświadczenie"), QStringLiteral("OstatniaOswiadczenia"));
    memo(c, g, QStringLiteral("Tekst zamieszczony w oświadczeniu"), QStringLiteral("OstatniaOswiadczenieText"));
    check(c, g, QStringLiteral("Drukuj napis KONIEC SPRAWOZDANIA Z BADAŃ"), QStringLiteral("OststniaKoniec"));
    c->addStretch(1);
    return result;
}

QWidget* ReportSettingsForm::buildBodyPage1()
{
    QVBoxLayout* c = nullptr;
    QWidget* result = page(c);
    auto& g = general_;
    check(c, g, QStringLiteral("Drukuj nagłówek stron"), QStringLiteral("OpisNaglowek"));
    radios(c, g, QStringLiteral("Umieść w nagłówku:"), QStringLiteral("OpisNagLogo"),
           {QStringLiteral("Logo laboratorium"), QStringLiteral("Nazwa laboratorium"),
            QStringLiteral("Nazwa laboratorium i adres"), QStringLiteral("Znak akredytacji"), QStringLiteral("Nic")});
    check(c, g, QStringLiteral("Numer sprawozdania z badań"), QStringLiteral("OpisNagNrSpr"));
    edit(c, g, QStringLiteral("Tekst przed nr:"), QStringLiteral("OpisNagNrSprText"));
    check(c, g, QStringLiteral("Numerację stron"), QStringLiteral("OpisNagStrony"));
    check(c, g, QStringLiteral("Drukuj stopkę stron"), QStringLiteral("OpisStopka"));
    radios(c, g, QStringLiteral("Umieść w stopce:"), QStringLiteral("OpisStopkaNazwa"),
           {QStringLiteral("Nazwa laboratorium"), QStringLiteral("Nazwa laboratorium i adres"), QStringLiteral("Nic")});
    check(c, g, QStringLiteral("Numer sprawozdania z badań"), QStringLiteral("OpisStopkaNrSpr"));
    edit(c, g, QStringLiteral("Tekst przed nr:"), QStringLiteral("OpisStopkaNrSprText"));
    check(c, g, QStringLiteral("Numerację stron"), QStringLiteral("OpisStopkaStrony"));
    check(c, body_, QStringLiteral("Drukuj punkt KLIENT (nazwa i adres klienta)"), QStringLiteral("Klient"));
    memo(c, body_, QStringLiteral("Tekst umieszczony przed danymi klienta"), QStringLiteral("KlientTextPrzed"));
    memo(c, body_, QStringLiteral("Tekst umieszczony po danych klienta"), QStringLiteral("KlientTextPo"));
    check(c, bodyB_, QStringLiteral("Drukuj punkt PODSTAWA WYKONANIA POMIARÓW"), QStringLiteral("PodstawaBadan"));
    memo(c, bodyB_, QString(), QStringLiteral("PodstawaBadanText"));
    c->addStretch(1);
    return result;
}

QWidget* ReportSettingsForm::buildBodyPage2()
{
    QVBoxLayout* c = nullptr;
    QWidget* result = page(c);
    auto& b = body_;
    check(c, b, QStringLiteral("Drukuj punkt DATA WYKONANIA POMIARÓW"), QStringLiteral("DataBadan"));
    memo(c, b, QStringLiteral("Tekst umieszczony przed datą"), QStringLiteral("DataBadanTextPrzed"));
    memo(c, b, QStringLiteral("Tekst umieszczony po dacie"), QStringLiteral("DataBadanTextPo"));
    check(c, b, QStringLiteral("Drukuj punkt UPRAWNIENIA LABORATORIUM "), QStringLiteral("UprawnieniaLab"));
    memo(c, b, QStringLiteral("Tekst umieszczony w punkcie uprawnienia"), QStringLiteral("UprawnieniaLabText"));
    check(c, b, QStringLiteral("Drukuj punkt CEL BADAŃ i POMIARÓW"), QStringLiteral("CalBadan"));
    memo(c, b, QStringLiteral("Tekst umieszczony w punkcie cel"), QStringLiteral("CelBadanText"));
    check(c, b, QStringLiteral("Drukuj punkt METODYKA POMIARÓW i BADAŃ"), QStringLiteral("MatodykaBadan"));
    memo(c, b, QStringLiteral("Tekst umieszczony w punkcie metodyka"), QStringLiteral("MetodykaBadanText"));
    check(c, b, QStringLiteral("Umieść zakres badań"), QStringLiteral("ZakresBadan"));
    c->addStretch(1);
    return result;
}

QWidget* ReportSettingsForm::buildBodyPage3()
{
    QVBoxLayout* c = nullptr;
    QWidget* result = page(c);
    auto& b = body_;
    check(c, b, QStringLiteral("Drukuj punkt WARUNKI METROLOGICZNE"), QStringLiteral("WarunkiMet"));
    memo(c, b, QStringLiteral("Tekst umieszczony w punkcie warunki metrologiczne"), QStringLiteral("WarunkiMetText"));
    check(c, b, QStringLiteral("Drukuj punkt OCENA NARAŻENIA ZAWODOWEGO - podstawy prawne"),
          QStringLiteral("OcenaPodstawa"));
    memo(c, b, QStringLiteral("Tekst umieszczony w punkcie podstawy prawne"), QStringLiteral("OcenaPodstawaText"));
    check(c, b, QStringLiteral("Umieść wartości dopuszczalne"), QStringLiteral("WartosciDopuszczalne"));
    check(c, b, QStringLiteral("Drukuj punkt WYNIKI POMIARÓW"), QStringLiteral("WynikiBadan"));
    memo(c, b, QStringLiteral("Tekst umieszczony w punkcie wyniki pomiarów"), QStringLiteral("WynikiBadanText"));
    check(c, b, QStringLiteral("Drukuj punkt OCENA WYNIKÓW BADAŃ"), QStringLiteral("OcenaWyników"));
    memo(c, b, QStringLiteral("Tekst umieszczony w punkcie ocena wyników badań"), QStringLiteral("OcenaWynikowText"));
    check(c, b, QStringLiteral("Tablicowa ocena wyników badań"), QStringLiteral("Dane1L"));
    auto* order = new widgets::DbRadioGroup;
    order->setObjectName(QStringLiteral("Dane2L"));
    order->setItems({QStringLiteral("Ocena wyników bań przed tabelami z badań"),
                     QStringLiteral("Ocena wyników badań po tabelach z badań")},
                    {true, false});
    order->bind(&b, QStringLiteral("Dane2L"));
    c->addWidget(order);
    c->addStretch(1);
    return result;
}

QWidget* ReportSettingsForm::buildMethodsPage()
{
    auto* result = new QWidget;
    auto* column = new QVBoxLayout(result);
    column->addWidget(new QLabel(QStringLiteral("Szczegóły umieszczane w punkcie METODA POMIARÓW I BADAŃ:")));
    domainTabs_ = new QTabWidget;
    domainTabs_->setUsesScrollButtons(true);
    for (int i = 0; i < reportDomainTabs().size(); ++i)
        domainTabs_->addTab(buildDomainPage(i), reportDomainTabs().at(i).caption);
    domainTabs_->setCurrentIndex(0);
    connect(domainTabs_, &QTabWidget::currentChanged, this,
            [this](int index) { widgets::guarded([this, index] { domainTabChanged(index); }); });
    column->addWidget(domainTabs_);
    return result;
}

QWidget* ReportSettingsForm::buildDomainPage(int index)
{
    const ReportDomainTab& tab = reportDomainTabs().at(index);
    QVBoxLayout* c = nullptr;
    QWidget* result = page(c);
    auto& m = methods_;
    check(c, m, QStringLiteral("Drukuj punkt OPIS METODY BADAWCZEJ"), QStringLiteral("OpisMetody"));
    memo(c, m, QStringLiteral("Tekst umieszczony w punkcie opis metody badawczej"), QStringLiteral("OpisMetodyText"));
    check(c, m, QStringLiteral("Drukuj punkt APARATURA POMIAROWA"), QStringLiteral("AparaturaPomiarowa"));
    memo(c, m, QStringLiteral("Tekst umieszczony w punkcie aparatura pomiarowa (przed tabelą z aparaturą)"),
         QStringLiteral("AparaturaPomiarowaText"));
    check(c, m, QStringLiteral("Drukuj punkt INFORMACJE O WARUNKACH BADAŃ"), QStringLiteral("Warunki"));
    memo(c, m, QStringLiteral("Tekst umieszczony w punkcie informacje o warunkach badań"),
         QStringLiteral("WarunkiText"));
    check(c, m, QStringLiteral("Drukuj punkt PODWYKONAWSTWO OZNACZEŃ"), QStringLiteral("Podwykonastwo"));
    memo(c, m, QStringLiteral("Tekst umieszczony w punkcie podwykonawstwo oznaczeń"),
         QStringLiteral("PodwykonastwoText"));
    check(c, m, QStringLiteral("Pionowa orientacja stron zawierających tabele z wynikami badań"),
          QStringLiteral("StrPionowa"));
    widgets::DbRadioGroup* layout = nullptr;
    if (!tab.layouts.isEmpty()) {
        QStringList captions;
        QVariantList values;
        for (const LayoutChoice& choice : tab.layouts) {
            captions << choice.caption;
            values << QString::number(choice.layout);
        }
        layout = new widgets::DbRadioGroup(QStringLiteral("Tabela z wynikami:"));
        layout->setObjectName(QStringLiteral("Dane1A"));
        layout->setItems(captions, values);
        layout->setColumns(int(captions.size()));
        layout->bind(&m, QStringLiteral("Dane1A"));
        auto* show = new QPushButton(QStringLiteral("Pokaż"));
        show->setToolTip(QStringLiteral("Pokaż przykład tabeli."));
        connect(show, &QPushButton::clicked, this, [this] { widgets::guarded([this] { showLayoutExample(); }); });
        auto* row = new QHBoxLayout;
        row->addWidget(layout, 1);
        row->addWidget(show);
        c->addLayout(row);
    }
    layoutGroups_.append(layout);
    if (tab.sortOrder) {
        auto* sort = new widgets::DbRadioGroup(QStringLiteral("Sortuj tabele z wynikami:"));
        sort->setObjectName(QStringLiteral("Dane1L"));
        sort->setItems({QStringLiteral("Po stanowiskach"), QStringLiteral("Po czynnikach")}, {true, false});
        sort->setColumns(2);
        sort->bind(&m, QStringLiteral("Dane1L"));
        // Choosing the order already stored re-applies the layout's orientation too.
        for (int i = 0; i < sort->count(); ++i)
            connect(sort->button(i), &QRadioButton::clicked, this, [this] {
                widgets::guarded([this] {
                    if (methods_.isEditing())
                        layoutChanged(methods_, QStringLiteral("Dane1L"));
                });
            });
        c->addWidget(sort);
    }
    c->addStretch(1);
    return result;
}

QWidget* ReportSettingsForm::buildLettersPage()
{
    auto* result = new QWidget;
    auto* column = new QVBoxLayout(result);
    column->addWidget(new QLabel(QStringLiteral("Tą zakładkę należy wypełnić jeśli występują problemy")));
    column->addWidget(new QLabel(QStringLiteral("z polskimi czcionkami w generowanym sprawozdaniu.")));
    auto* box = new QGroupBox;
    auto* radios = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    const struct {
        const char* caption;
        WordMode mode;
    } choices[] = {{"Word dla Windows 95 wersja 7.0 lub niższa.", WordMode::Word7OrOlder},
                   {"Word wersje wyższe.", WordMode::Newer},
                   {"Zaawansowane.", WordMode::Advanced}};
    for (const auto& choice : choices) {
        auto* button = new QRadioButton(QString::fromUtf8(choice.caption));
        group->addButton(button);
        radios->addWidget(button);
        wordButtons_.append(button);
        const WordMode mode = choice.mode;
        connect(button, &QRadioButton::clicked, this, [this, mode] { chooseWordMode(mode); });
    }
    column->addWidget(box);
    phrase_ = new QLineEdit(tvx::settings().phrase);
    phrase_->setObjectName(QStringLiteral("phrase"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Fraza:")));
    row->addWidget(phrase_, 1);
    column->addLayout(row);
    auto* help = new QPushButton(QStringLiteral("Pomoc"));
    connect(help, &QPushButton::clicked, this, [] {
        tvx::interaction().openWithShell(paths::helpDocument(QStringLiteral("Czcionki.pdf")));
    });
    column->addWidget(help, 0, Qt::AlignLeft);
    column->addStretch(1);
    // The remembered mode is shown as it is: the remembered phrase stays in its edit.
    const WordMode mode = tvx::settings().wordMode;
    wordButtons_[mode == WordMode::Word7OrOlder ? 0 : mode == WordMode::Newer ? 1 : 2]->setChecked(true);
    phrase_->setEnabled(mode == WordMode::Advanced);
    return result;
}

} // namespace tvx::reports
