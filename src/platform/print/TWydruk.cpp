#include "TWydruk.h"

#include "PageView.h"
#include "PrintOutput.h"
#include "platform/system/Interaction.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tvx::print {

namespace {

TWydruk* g_current = nullptr;

// Entries of the zoom list; the first two are computed from the view.
enum ZoomEntry { WholePageEntry = 0, PageWidthEntry = 1 };
const int kStartEntry = 4; // "100%"

bool systemPrintDialog(QPrinter& printer, int pageCount, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

QString fileNameFor(const QString& title)
{
    QString name = title;
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Wydruk") : name;
}

} // namespace

TWydruk::TWydruk(QWidget* parent) : QDialog(parent)
{
    if (!g_current)
        g_current = this;
    setWindowTitle(QStringLiteral("Podgląd wydruku."));
    setMinimumSize(800, 600);
    setSizeGripEnabled(true);
    chooser_ = [this](QPrinter& printer, int pageCount) {
        return systemPrintDialog(printer, pageCount, this);
    };

    auto* tools = new QVBoxLayout;
    addButton(tools, "printButton", QStringLiteral("&Drukuj"), QStringLiteral("Drukuj dokument"),
              &TWydruk::print);
    addButton(tools, "firstButton", QStringLiteral("Pierwsza"), QStringLiteral("Pierwsza strona"),
              &TWydruk::firstPage);
    addButton(tools, "priorButton", QStringLiteral("&Poprzednia"), QStringLiteral("Poprzednia strona"),
              &TWydruk::priorPage);
    addButton(tools, "nextButton", QStringLiteral("&Następna"), QStringLiteral("Następna strona"),
              &TWydruk::nextPage);
    addButton(tools, "lastButton", QStringLiteral("Ostatnia"), QStringLiteral("Ostatnia strona"),
              &TWydruk::lastPage);
    addButton(tools, "wholePageButton", QStringLiteral("Do strony"), QStringLiteral("Cała strona"),
              &TWydruk::zoomWholePage);
    addButton(tools, "pageWidthButton", QStringLiteral("Do szerokości"), QStringLiteral("Do szerokości"),
              &TWydruk::zoomPageWidth);
    addButton(tools, "zoomInButton", QStringLiteral("+"), QStringLiteral("Powiększ widok"), &TWydruk::zoomIn);
    addButton(tools, "zoomOutButton", QStringLiteral("−"), QStringLiteral("Pomniejsz widok"),
              &TWydruk::zoomOut);

    zoomList_ = new QComboBox;
    zoomList_->setObjectName(QStringLiteral("zoomList"));
    zoomList_->setEditable(true);
    zoomList_->setInsertPolicy(QComboBox::NoInsert);
    zoomList_->addItems({QStringLiteral("Cała strona"), QStringLiteral("Do szerokości"),
                         QStringLiteral("50%"), QStringLiteral("80%"), QStringLiteral("100%"),
                         QStringLiteral("120%"), QStringLiteral("140%"), QStringLiteral("160%")});
    zoomList_->setCurrentIndex(kStartEntry);
    connect(zoomList_, &QComboBox::activated, this, &TWydruk::chooseZoom);
    connect(zoomList_->lineEdit(), &QLineEdit::returnPressed, this, &TWydruk::applyTypedZoom);
    tools->addWidget(zoomList_);

    addButton(tools, "pdfButton", QStringLiteral("Zapisz PDF"), QStringLiteral("Zapisz wydruk jako plik PDF"),
              &TWydruk::savePdf);
    tools->addStretch(1);
    addButton(tools, "closeButton", QStringLiteral("&Zamknij"), QStringLiteral("Zamknij podgląd."),
              &TWydruk::reject);

    view_ = new PageView;
    view_->setObjectName(QStringLiteral("pageView"));
    view_->setReport(&report_);
    scroll_ = new QScrollArea;
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(true);

    auto* status = new QHBoxLayout;
    auto label = [status](const char* name) {
        auto* l = new QLabel;
        l->setObjectName(QLatin1String(name));
        l->setFrameShape(QFrame::StyledPanel);
        status->addWidget(l);
        return l;
    };
    pageLabel_ = label("pageLabel");
    countLabel_ = label("pageCountLabel");
    zoomLabel_ = label("zoomLabel");
    titleLabel_ = label("titleLabel");
    status->setStretchFactor(titleLabel_, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(tools);
    body->addWidget(scroll_, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(body, 1);
    main->addLayout(status);
    updateStatus();
}

TWydruk::~TWydruk()
{
    if (g_current == this)
        g_current = nullptr;
}

TWydruk* TWydruk::current()
{
    return g_current;
}

QPushButton* TWydruk::addButton(QVBoxLayout* column, const char* name, const QString& text,
                                const QString& hint, void (TWydruk::*slot)())
{
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, slot);
    column->addWidget(button);
    return button;
}

void TWydruk::setReport(PreparedReport report)
{
    report_ = std::move(report);
    view_->setReport(&report_);
    page_ = 0;
    view_->setPageIndex(0);
    updateStatus();
}

void TWydruk::showTitle()
{
    titleLabel_->setText(report_.title);
}

int TWydruk::zoom() const
{
    return view_->zoom();
}

void TWydruk::goToPage(int index)
{
    page_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    view_->setPageIndex(page_);
    updateStatus();
}

void TWydruk::firstPage()
{
    goToPage(0);
}

void TWydruk::priorPage()
{
    goToPage(page_ - 1);
}

void TWydruk::nextPage()
{
    goToPage(page_ + 1);
}

void TWydruk::lastPage()
{
    goToPage(pageCount() - 1);
}

void TWydruk::setZoom(int percent)
{
    view_->setZoom(std::clamp(percent, kMinZoom, kMaxZoom));
    zoomList_->setEditText(QStringLiteral("%1%").arg(zoom()));
    updateStatus();
}

void TWydruk::zoomIn()
{
    setZoom(zoom() + kZoomStep);
}

void TWydruk::zoomOut()
{
    setZoom(zoom() - kZoomStep);
}

int TWydruk::fitZoom(bool widthOnly) const
{
    const QSize room = scroll_->maximumViewportSize() - QSize(2 * PageView::kGap, 2 * PageView::kGap);
    const QSizeF paper = view_->paperPixels(100);
    if (widthOnly) {
        // The page will be taller than the view: leave room for the scroll bar.
        const int bar = scroll_->verticalScrollBar()->sizeHint().width();
        return int(100.0 * (room.width() - bar) / paper.width());
    }
    return int(100.0 * std::min(room.width() / paper.width(), room.height() / paper.height()));
}

void TWydruk::zoomWholePage()
{
    setZoom(fitZoom(false));
}

void TWydruk::zoomPageWidth()
{
    setZoom(fitZoom(true));
}

void TWydruk::chooseZoom(int entry)
{
    if (entry == WholePageEntry)
        zoomWholePage();
    else if (entry == PageWidthEntry)
        zoomPageWidth();
    else if (entry > PageWidthEntry)
        setZoom(zoomList_->itemText(entry).remove(QLatin1Char('%')).toInt());
}

void TWydruk::applyTypedZoom()
{
    const QString text = zoomList_->currentText();
    const int entry = zoomList_->findText(text);
    if (entry >= 0) {
        chooseZoom(entry);
        return;
    }
    bool ok = false;
    const int percent = QString(text).remove(QLatin1Char('%')).trimmed().toInt(&ok);
    setZoom(ok ? percent : zoom());
}

void TWydruk::updateStatus()
{
    pageLabel_->setText(QStringLiteral("Strona: %1").arg(pageCount() > 0 ? page_ + 1 : 0));
    countLabel_->setText(QStringLiteral("Stron: %1").arg(pageCount()));
    zoomLabel_->setText(QStringLiteral("Rozmiar: %1%").arg(zoom()));
}

void TWydruk::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    updateStatus();
}

void TWydruk::print()
{
    if (pageCount() == 0)
        return;
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageLayout(report_.page.pageLayout());
    printer_->setPrintRange(QPrinter::AllPages);
    printer_->setFromTo(0, 0);
    if (!chooser_(*printer_, pageCount()))
        return;
    int first = 0, last = 0;
    if (printer_->printRange() == QPrinter::PageRange) {
        first = printer_->fromPage();
        last = printer_->toPage();
    }
    if (!PrintOutput::print(report_, *printer_, first, last))
        tvx::interaction().error(QStringLiteral("Nie udało się wydrukować dokumentu."));
}

void TWydruk::savePdf()
{
    if (pageCount() == 0)
        return;
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(fileNameFor(report_.title) + QStringLiteral(".pdf"));
    QString path = tvx::interaction().pickSaveFile(QStringLiteral("Zapisz PDF"), proposed,
                                                   QStringLiteral("Dokumenty PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    QString problem;
    if (!PrintOutput::savePdf(report_, path, &problem))
        tvx::interaction().error(problem);
}

} // namespace tvx::print
