#pragma once

#include "PreparedReport.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tvx::print {

class PageView;

/// "Podgląd wydruku." — the print preview of every printout. A tool column on
/// the left (print, page moves, zoom, PDF, close), the page in the middle and a
/// status line "Strona:", "Stron:", "Rozmiar:" and the report's title below.
/// At most one preview exists at a time (see current()). Page moves stop at the
/// first and last page; zoom steps by 5 % between 10 % and 500 %.
///
/// Widgets carry object names for tests: printButton, firstButton,
/// priorButton, nextButton, lastButton, wholePageButton, pageWidthButton,
/// zoomInButton, zoomOutButton, pdfButton, closeButton, zoomList, pageLabel,
/// pageCountLabel, zoomLabel, titleLabel, pageView.
class TWydruk : public QDialog {
    Q_OBJECT
public:
    /// Sets up the printer for a print: the system print dialog in production
    /// (page range, copies, printer). False when the user cancelled.
    using PrinterChooser = std::function<bool(QPrinter& printer, int pageCount)>;

    static constexpr int kMinZoom = 10;
    static constexpr int kMaxZoom = 500;
    static constexpr int kZoomStep = 5;

    explicit TWydruk(QWidget* parent = nullptr);
    ~TWydruk() override;

    /// The preview that exists now, or nullptr.
    static TWydruk* current();

    /// Attaches the prepared pages and shows the first.
    void setReport(PreparedReport report);
    const PreparedReport& report() const { return report_; }
    /// Shows the report's title in the status line.
    void showTitle();

    int currentPage() const { return page_; } ///< 0-based
    int pageCount() const { return report_.pageCount(); }
    int zoom() const; ///< percent

    /// Replaces the system print dialog (tests, or a fixed printer).
    void setPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }

public Q_SLOTS:
    /// "&Drukuj": asks for the printer, then prints the chosen range (or all
    /// pages when no range was chosen) in the chosen number of copies.
    void print();
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    /// "Do strony": the zoom at which the whole page fits the view.
    void zoomWholePage();
    /// "Do szerokości": the zoom at which the page's width fits the view.
    void zoomPageWidth();
    void zoomIn();
    void zoomOut();
    void setZoom(int percent);
    /// "Zapisz PDF": asks for a file through Interaction and writes every page.
    void savePdf();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(QVBoxLayout* column, const char* name, const QString& text, const QString& hint,
                           void (TWydruk::*slot)());
    void goToPage(int index);
    void chooseZoom(int entry);
    void applyTypedZoom();
    int fitZoom(bool widthOnly) const;
    void updateStatus();

    PreparedReport report_;
    int page_ = 0;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QComboBox* zoomList_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    PrinterChooser chooser_;
};

} // namespace tvx::print
