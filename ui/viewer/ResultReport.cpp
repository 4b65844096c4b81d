/*
 * Draws the one-page PDF report. DrawReport sets up an A4 writer with its metadata. DrawHeader
 * then lays out an HTML text document with the result names, the input and result tables side by
 * side, any give-up note and the model's assumptions. DrawPlots renders the five plots in the
 * space that is left. The header must be drawn first, because its measured height decides where
 * the plots begin.
 */
#include "ui/viewer/ResultReport.h"

#include <QChart>
#include <QDateTime>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <pwd.h>
#include <unistd.h>

#include "ui/charts/ChartExport.h"
#include "ui/viewer/ResultPlots.h"
#include "ui/viewer/ResultText.h"

namespace {

// Laid out in pixels at 96 per inch, the screen's measure, so fonts and charts
// come out as they are sized on screen.
constexpr int kLayoutResolution = 96;
// The page margin on all four sides; kGap is in layout pixels, between the header and the plots
// and between plots.
constexpr qreal kMarginMm = 14;
constexpr qreal kGap = 8;

enum class TCellKind { Heading, Text, Number };

// The text is HTML-escaped. Number cells are right-aligned and warning cells are red.
QString Cell(const QString& text, TCellKind kind = TCellKind::Text, bool warning = false) {
    const char* tag = kind == TCellKind::Heading ? "th" : "td";
    QString attributes;
    if (kind == TCellKind::Number) attributes += QStringLiteral(" align=\"right\"");
    if (warning) attributes += QStringLiteral(" style=\"color:#c00000\"");
    return QStringLiteral("<%1%2>%3</%1>").arg(QLatin1String(tag), attributes, text.toHtmlEscaped());
}

// Rows first up to, but not including, end. values and warning are indexed by result, so each row
// needs one entry per result.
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

// What the figures rest on, for a reader who has only the page.
const char* const kAssumptions =
    "Model: steady, isothermal, laminar flow of an inelastic power-law fluid, "
    "η = η0·(γ̇/γ0)^(n−1), through an end-fed cavity of area A = Ain·(1 − x/W)^γ closed at its far "
    "end and a plane slot of gap H whose land runs linearly from Lin to Lend; one-dimensional "
    "(lubrication) flow along the cavity with friction shape factor λ, hydraulic diameter 4A/Pe and an "
    "inertia term with shape factor α; the width is cut into 50 segments, each with the fluid's "
    "properties of its start, integrated by Runge–Kutta–Gill steps; the entrance pressure is the one "
    "that leaves no flow at the closed end.";

QString ResultNames(const std::vector<TShownResult>& results) {
    QStringList names;
    for (const TShownResult& result : results) names.append(result.name);
    return names.join(QStringLiteral(", "));
}

// Rows 0 up to kResultRowCount go to the result table and the rest to the input table, so
// SummaryRows must put the result rows first. The arguments fill %1 to %6 in order, and an empty
// note leaves nothing between the paragraph and the tables.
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
             TableHtml(QStringLiteral("Result"), rows, 0, kResultRowCount, results), note) +
           QStringLiteral("<p style=\"font-size:8px\">%1</p>").arg(QString::fromUtf8(kAssumptions).toHtmlEscaped());
}

// A zero margin starts the text at the painter's origin. The text width is set before drawing so
// that the wrapping matches the page, and the height is returned so the plots can go below it.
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
    // For example, an area 900 px high gives a headline of (900 − 16)·0.36 = 318.24 and rows of
    // (884 − 318.24)/2 = 282.88. With the two gaps these add back up to 900.
    const qreal headlineHeight = (area.height() - 2 * kGap) * 0.36;
    const qreal rowHeight = (area.height() - 2 * kGap - headlineHeight) / 2;
    const qreal halfWidth = (area.width() - kGap) / 2;
    // The order is the headline, then each row's left and right place. This matches kPlotKinds,
    // which DrawPlots indexes with the same p.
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
    // Each chart is put in the scene while it is sized and drawn, then taken out and deleted. So
    // only one chart exists at a time, and the scene is empty when it goes.
    for (std::size_t p = 0; p < kPlotKinds.size(); ++p) {
        QChart* chart = NewResultChart(kPlotKinds[p], results, TChartLook::Light);
        scene.addItem(chart);
        chart->resize(places[p].size());
        RenderChart(chart, painter, places[p]);
        scene.removeItem(chart);
        delete chart;
    }
}

// The person the system knows as running the program: the account's full
// name where it has one, else its login name.
QString ReportAuthor() {
    // No account for the user id gives an empty author.
    const passwd* account = ::getpwuid(::getuid());
    if (account == nullptr) return QString();
    // Only the part before the first comma of the account's comment field is used, and a null
    // field counts as empty. For example "Full Name,Room,Phone" gives "Full Name".
    const QString fullName = QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "").section(u',', 0, 0);
    return fullName.isEmpty() ? QString::fromLocal8Bit(account->pw_name) : fullName;
}

// The document's title, author and the program that made it, where PDF readers
// show them, and the model's assumptions as its description; the author has
// no place of its own in this writer, so the whole metadata packet is given.
QByteArray XmpMetadata(const QString& title, const QString& author, const QString& creator) {
    const QString packet = QStringLiteral(R"(<?xpacket begin="%1" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/">
<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:xmp="http://ns.adobe.com/xap/1.0/">
<dc:format>application/pdf</dc:format>
<dc:title><rdf:Alt><rdf:li xml:lang="x-default">%2</rdf:li></rdf:Alt></dc:title>
<dc:creator><rdf:Seq><rdf:li>%3</rdf:li></rdf:Seq></dc:creator>
<dc:description><rdf:Alt><rdf:li xml:lang="x-default">%4</rdf:li></rdf:Alt></dc:description>
<xmp:CreatorTool>%5</xmp:CreatorTool>
<xmp:CreateDate>%6</xmp:CreateDate>
</rdf:Description>
</rdf:RDF>
</x:xmpmeta>
<?xpacket end="w"?>)");
    // Every value is escaped, so a title holding & or < keeps the packet well-formed. The creation
    // time is given in UTC, in ISO form.
    return packet
        .arg(QChar(0xFEFF), title.toHtmlEscaped(), author.toHtmlEscaped(),
             QString::fromUtf8(kAssumptions).toHtmlEscaped(), creator.toHtmlEscaped(),
             QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
        .toUtf8();
}

TWriteFailure DrawReport(QIODevice& device, const std::vector<TShownResult>& results) {
    QPdfWriter writer(&device);
    writer.setResolution(kLayoutResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    const QString title = QStringLiteral("Slot die flow: ") + ResultNames(results);
    const QString creator = QStringLiteral("Fluvane ") + QStringLiteral(FLUVANE_VERSION);
    writer.setTitle(title);
    writer.setCreator(creator);
    writer.setDocumentXmpMetadata(XmpMetadata(title, ReportAuthor(), creator));
    QPainter painter;
    // Each failure is returned as its reason; std::nullopt means the page was drawn.
    if (!painter.begin(&writer)) return QStringLiteral("the report could not be started");
    // The drawable page in layout pixels, with its origin inside the margins. On A4 that is (210 −
    // 28) mm ≈ 687.9 px wide and (297 − 28) mm ≈ 1016.7 px high.
    const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kLayoutResolution).size());
    const qreal headerHeight = DrawHeader(painter, results, page.width());
    DrawPlots(painter, results, page.adjusted(0, headerHeight + kGap, 0, 0));
    // Ending the painter finishes the PDF, so its failure is reported as well.
    if (!painter.end()) return QStringLiteral("the report could not be finished");
    return std::nullopt;
}

}  // namespace

TWriteFailure WriteResultReport(const QString& path, const std::vector<TShownResult>& results) {
    return WriteFileDrawn(path, [&results](QIODevice& device) { return DrawReport(device, results); });
}
