#include "ui/viewer/ResultReport.h"

#include <QChart>
#include <QDateTime>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "ui/charts/ChartExport.h"
#include "ui/viewer/ResultPlots.h"
#include "ui/viewer/ResultText.h"

namespace {

// Laid out in pixels at 96 per inch, the screen's measure, so fonts and charts
// come out as they are sized on screen.
constexpr int kLayoutResolution = 96;
constexpr qreal kMarginMm = 14;
constexpr qreal kGap = 8;

enum class TCellKind { Heading, Text, Number };

QString Cell(const QString& text, TCellKind kind = TCellKind::Text, bool warning = false) {
    const char* tag = kind == TCellKind::Heading ? "th" : "td";
    QString attributes;
    if (kind == TCellKind::Number) attributes += QStringLiteral(" align=\"right\"");
    if (warning) attributes += QStringLiteral(" style=\"color:#c00000\"");
    return QStringLiteral("<%1%2>%3</%1>").arg(QLatin1String(tag), attributes, text.toHtmlEscaped());
}

QString TableHtml(const QString& heading, const std::vector<TSummaryRow>& rows, std::size_t first,
                  std::size_t end, const std::vector<TShownResult>& results) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\" width=\"100%\">"
                                  "<tr>");
    html += Cell(heading, TCellKind::Heading) + Cell(QStringLiteral("Unit"), TCellKind::Heading);
    for (const TShownResult& result : results) html += Cell(result.name, TCellKind::Heading);
    html += QStringLiteral("</tr>");
    for (std::size_t r = first; r < end; ++r) {
        html += QStringLiteral("<tr>") + Cell(rows[r].quantity) + Cell(rows[r].unit);
        for (std::size_t c = 0; c < results.size(); ++c)
            html += Cell(rows[r].values[c], TCellKind::Number, rows[r].warning[c]);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString ResultNames(const std::vector<TShownResult>& results) {
    QStringList names;
    for (const TShownResult& result : results) names.append(result.name);
    return names.join(QStringLiteral(", "));
}

QString HeaderHtml(const std::vector<TShownResult>& results) {
    const std::vector<TSummaryRow> rows = SummaryRows(results);
    const QString giveUp = GiveUpNoteText(results);
    const QString note =
        giveUp.isEmpty() ? QString() : QStringLiteral("<p style=\"color:#c00000\"><b>%1</b></p>").arg(giveUp.toHtmlEscaped());
    return QStringLiteral("<h2>Slot die flow: %1</h2>"
                          "<p>Fluvane %2, report of %3</p>%6"
                          "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td width=\"58%\" valign=\"top\">%4</td><td width=\"2%\"></td>"
                          "<td valign=\"top\">%5</td></tr></table>")
        .arg(ResultNames(results).toHtmlEscaped(), QStringLiteral(FLUVANE_VERSION),
             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             TableHtml(QStringLiteral("Input"), rows, kResultRowCount, rows.size(), results),
             TableHtml(QStringLiteral("Result"), rows, 0, kResultRowCount, results), note);
}

qreal DrawHeader(QPainter& painter, const std::vector<TShownResult>& results, qreal width) {
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPixelSize(10);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(HeaderHtml(results));
    document.setTextWidth(width);
    document.drawContents(&painter);
    return document.size().height();
}

// The outflow deviation gets the full width; the other four share two rows.
std::vector<QRectF> PlotPlaces(const QRectF& area) {
    const qreal headlineHeight = (area.height() - 2 * kGap) * 0.36;
    const qreal rowHeight = (area.height() - 2 * kGap - headlineHeight) / 2;
    const qreal halfWidth = (area.width() - kGap) / 2;
    std::vector<QRectF> places = {QRectF(area.topLeft(), QSizeF(area.width(), headlineHeight))};
    for (int row = 0; row < 2; ++row) {
        const qreal top = area.top() + headlineHeight + kGap + row * (rowHeight + kGap);
        places.emplace_back(area.left(), top, halfWidth, rowHeight);
        places.emplace_back(area.left() + halfWidth + kGap, top, halfWidth, rowHeight);
    }
    return places;
}

void DrawPlots(QPainter& painter, const std::vector<TShownResult>& results, const QRectF& area) {
    const std::vector<QRectF> places = PlotPlaces(area);
    QGraphicsScene scene;
    for (std::size_t p = 0; p < kPlotKinds.size(); ++p) {
        QChart* chart = NewResultChart(kPlotKinds[p], results, TChartLook::Light);
        scene.addItem(chart);
        chart->resize(places[p].size());
        RenderChart(chart, painter, places[p]);
        scene.removeItem(chart);
        delete chart;
    }
}

}  // namespace

bool WriteResultReport(const QString& path, const std::vector<TShownResult>& results) {
    QPdfWriter writer(path);
    writer.setResolution(kLayoutResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Slot die flow: ") + ResultNames(results));
    writer.setCreator(QStringLiteral("Fluvane ") + QStringLiteral(FLUVANE_VERSION));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kLayoutResolution).size());
    const qreal headerHeight = DrawHeader(painter, results, page.width());
    DrawPlots(painter, results, page.adjusted(0, headerHeight + kGap, 0, 0));
    return painter.end();
}
