#pragma once
// One plot of the viewer with its readout line and its buttons: reset the
// zoom, save as PNG, save as SVG.

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/viewer/ResultPlots.h"

class QLabel;
class QToolButton;
class TPlotView;

class TPlotPanel : public QWidget {
public:
    TPlotPanel(TPlotKind kind, QWidget* parent);

    // Draws the results anew (the zoom goes back to the whole plot).
    void ShowResults(const std::vector<TShownResult>& results);

    TPlotKind Kind() const { return kind_; }
    TPlotView* View() const { return view_; }
    QChart* Chart() const;
    QLabel* Readout() const { return readout_; }

    // What the PNG… and SVG… buttons do; the viewer asks for the file.
    std::function<void(TPlotPanel&)> onExportPng;
    std::function<void(TPlotPanel&)> onExportSvg;

private:
    QToolButton* NewButton(const QString& text, const QString& tip);

    TPlotKind kind_;
    TPlotView* view_;
    QLabel* readout_;
};
