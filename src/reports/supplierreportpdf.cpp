#include "reports/supplierreportpdf.h"

#include "common/linkfreefiles.h"
#include "common/texts.h"
#include "printing/reportprinting.h"
#include "reports/supplierreport.h"
#include "ui/textdirection.h"
#include "ui/theme.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <array>

namespace {

constexpr int Resolution = 600;
constexpr double MarginMm = 15;
constexpr double RowMm = 7.5;
constexpr double TitleMm = 12;
constexpr double DateLineMm = 8;
constexpr double FooterMm = 8;
constexpr double CellPaddingMm = 1.5;
// From the right edge: company, number of drugs, quantity, value (180 mm in all).
constexpr std::array<double, 4> ColumnMm = {90, 26, 30, 34};

struct Sheet {
    QPainter& painter;
    double unitsPerMm;
    double rightMm; // the table's right edge, from the printable area's left

    double units(double mm) const { return mm * unitsPerMm; }

    void text(double leftMm, double topMm, double widthMm, double heightMm, const QString& s,
              int flags) const {
        const QRectF box(units(leftMm + CellPaddingMm), units(topMm), units(widthMm - 2 * CellPaddingMm),
                         units(heightMm));
        // The page is a right-to-left one; a Latin company name keeps its own order.
        const QString shown = TextDirection::StoredForDisplay(
            QFontMetricsF(painter.font(), painter.device()).elidedText(s, Qt::ElideRight, box.width()),
            Qt::RightToLeft);
        painter.drawText(box, flags, shown);
    }

    // One table row: cells from the right, framed; a header or total row is shaded.
    void row(double topMm, const std::array<QString, 4>& cells, bool shaded) const {
        double right = rightMm;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const double left = right - ColumnMm[c];
            const QRectF cell(units(left), units(topMm), units(ColumnMm[c]), units(RowMm));
            if (shaded)
                painter.fillRect(cell, QColor(225, 225, 225));
            painter.drawRect(cell);
            const int align = c == 0 ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter
                                     : Qt::AlignHCenter | Qt::AlignVCenter;
            text(left, topMm, ColumnMm[c], RowMm, cells[c], align);
            right = left;
        }
    }
};

std::array<QString, 4> cellsOf(const QString& caption, const PageTotals& t) {
    return {caption, QString::number(t.drugCount), TotalText(t.quantity), TotalText(t.value)};
}

bool paintReport(QPdfWriter& writer, const SupplierReport& report, const QDate& date) {
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setLayoutDirection(Qt::RightToLeft);
    QPen pen(Qt::black);
    pen.setWidthF(0.25 * writer.resolution() / 25.4);
    painter.setPen(pen);

    const double unitsPerMm = writer.resolution() / 25.4;
    const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
    const double widthMm = area.width() / unitsPerMm;
    const double heightMm = area.height() / unitsPerMm;
    double tableMm = 0;
    for (double w : ColumnMm)
        tableMm += w;
    const Sheet sheet{painter, unitsPerMm, (widthMm + tableMm) / 2};
    const double tableLeftMm = sheet.rightMm - tableMm;

    // Every company line, then the overall line.
    std::vector<std::array<QString, 4>> lines;
    for (const SupplierTotals& s : report.suppliers)
        lines.push_back(cellsOf(SupplierDisplayName(s), s.totals));
    lines.push_back(cellsOf(SupplierOverallCaption(), report.overall));

    const double firstTopMm = TitleMm + DateLineMm;
    const int firstRows = static_cast<int>((heightMm - firstTopMm - FooterMm) / RowMm) - 1;
    const int laterRows = static_cast<int>((heightMm - FooterMm) / RowMm) - 1;
    int sheets = 1;
    for (int left = static_cast<int>(lines.size()) - firstRows; left > 0; left -= laterRows)
        ++sheets;

    const QStringList header = SupplierReportHeader();
    std::size_t next = 0;
    for (int s = 1; s <= sheets; ++s) {
        if (s > 1 && !writer.newPage())
            return false;
        double top = 0;
        if (s == 1) {
            painter.setFont(Theme::ProgramFont(16, true));
            sheet.text(tableLeftMm, 0, tableMm, TitleMm, Texts::supplierReportTitle(), Qt::AlignCenter);
            painter.setFont(Theme::ProgramFont(10, false));
            // The date is embedded left to right: in a right-to-left line its
            // hyphens would otherwise set the parts in reverse (13-12-2026).
            sheet.text(tableLeftMm, TitleMm, tableMm, DateLineMm,
                       Texts::supplierPdfDate(date.toString(QStringLiteral("yyyy-MM-dd"))),
                       Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
            top = firstTopMm;
        }
        painter.setFont(Theme::ProgramFont(10, true));
        sheet.row(top, {header.at(0), header.at(1), header.at(2), header.at(3)}, true);
        top += RowMm;
        const int rows = s == 1 ? firstRows : laterRows;
        for (int r = 0; r < rows && next < lines.size(); ++r, ++next) {
            const bool overall = next + 1 == lines.size();
            painter.setFont(Theme::ProgramFont(10, overall));
            sheet.row(top, lines[next], overall);
            top += RowMm;
        }
        painter.setFont(Theme::ProgramFont(9, false));
        sheet.text(tableLeftMm, heightMm - FooterMm, tableMm, FooterMm, Texts::supplierPdfPageLine(s, sheets),
                   Qt::AlignCenter);
    }
    return painter.end();
}

} // namespace

FileResult SaveSupplierReportPdf(const SupplierReport& report, const QString& path, const QDate& date) {
    return WriteFileAtomically(
        path, WriteRole::Export,
        [&](QIODevice& file) {
            QPdfWriter writer(&file);
            writer.setTitle(Texts::supplierReportTitle());
            writer.setCreator(QStringLiteral("ex-report"));
            writer.setResolution(Resolution);
            return writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                    QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                                    QPageLayout::Millimeter)) &&
                   paintReport(writer, report, date);
        },
        [&path](const QString& reason) { return PdfSaveErrorMessage(path, reason); });
}
