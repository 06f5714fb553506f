#pragma once

#include "PreparedReport.h"

#include <QWidget>

namespace tvx::print {

/// The preview's page surface: one page of a prepared report on a grey
/// desk, drawn at a zoom where 100 % is the paper's real size on the screen.
class PageView : public QWidget {
    Q_OBJECT
public:
    /// Grey space around the page, in pixels.
    static constexpr int kGap = 12;

    explicit PageView(QWidget* parent = nullptr);

    /// The report to show; it must outlive the view (the preview owns both).
    void setReport(const PreparedReport* report);
    void setPageIndex(int index);
    void setZoom(int percent);
    int zoom() const { return zoom_; }

    /// The paper's size in pixels of this screen at `percent` zoom.
    QSizeF paperPixels(int percent) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateSize();

    const PreparedReport* report_ = nullptr;
    int index_ = 0;
    int zoom_ = 100;
};

} // namespace tvx::print
