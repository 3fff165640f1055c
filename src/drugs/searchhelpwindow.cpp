#include "searchhelpwindow.h"
#include "common/programface.h"

#include "common/texts.h"
#include "ui/layoutunits.h"
#include "ui/theme.h"
#include "ui/windowfit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

QPixmap SearchHelpPicture() {
    QPixmap picture(643, 577);
    picture.fill(QColor(0xFF, 0xFF, 0xE8));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont titleFont(QString::fromUtf16(ProgramFace));
    titleFont.setPixelSize(26);
    titleFont.setBold(true);
    p.fillRect(QRect(0, 0, 643, 56), Theme::DialogBlue);
    p.setPen(Theme::TitleGreen);
    p.setFont(titleFont);
    p.drawText(QRect(0, 0, 643, 56), Qt::AlignCenter, Texts::starSearchTitle());

    QFont headFont(QString::fromUtf16(ProgramFace));
    headFont.setPixelSize(18);
    headFont.setBold(true);
    QFont cellFont(QString::fromUtf16(ProgramFace));
    cellFont.setPixelSize(14);
    QFont patternFont(QStringLiteral("DejaVu Sans Mono"));
    patternFont.setPixelSize(18);
    patternFont.setBold(true);

    const int left = 16, right = 627, split = 190, top = 66, rowHeight = 50;
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::ListBlue);
    p.drawRect(QRect(left, top, right - left, 40));
    p.setPen(Qt::white);
    p.setFont(headFont);
    p.drawText(QRect(left, top, split - left, 40), Qt::AlignCenter, Texts::searchHelpTyped());
    p.drawText(QRect(split, top, right - split, 40), Qt::AlignCenter, Texts::searchHelpFinds());

    // The meanings are Arabic sentences with Latin examples inside them: they
    // read as right-to-left paragraphs. The names found are Latin lines.
    const int meaningFlags = Qt::AlignVCenter | Qt::AlignRight | Qt::AlignAbsolute | Qt::TextForceRightToLeft;
    int y = top + 40;
    bool shade = false;
    // Each search text is matched anywhere in the field: a star stands for any
    // run of characters, "?" for one character, "#" for one digit.
    for (const Texts::SearchHelpRow& e : Texts::searchHelpRows()) {
        p.setPen(Qt::NoPen);
        p.setBrush(shade ? Theme::CellYellow : QColor(0xFF, 0xFF, 0xFF));
        p.drawRect(QRect(left, y, right - left, rowHeight));
        p.setPen(Theme::CellGreen);
        p.setFont(patternFont);
        p.drawText(QRect(left, y, split - left, rowHeight), Qt::AlignCenter, e.typed);
        p.setPen(QColor(0x1F, 0x1F, 0x1F));
        p.setFont(cellFont);
        const QString& examples = e.finds;
        const QRect finds(split + 10, y + 2, right - split - 20, rowHeight - 4);
        if (examples.isEmpty()) {
            p.drawText(finds, meaningFlags, e.meaning);
        } else {
            const int half = finds.height() / 2;
            p.drawText(finds.adjusted(0, 0, 0, -half), meaningFlags, e.meaning);
            p.setPen(Theme::ListBlue);
            p.drawText(finds.adjusted(0, half, 0, 0), Qt::AlignVCenter | Qt::AlignRight, examples);
        }
        y += rowHeight;
        shade = !shade;
    }
    p.setPen(QPen(Theme::ListBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(left, top, right - left, y - top));
    p.drawLine(split, top, split, y);

    p.setFont(cellFont);
    p.setPen(Theme::DialogBlue);
    p.drawText(QRect(left, y + 8, right - left, 577 - y - 12),
               Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextWordWrap |
                   Qt::TextForceRightToLeft,
               Texts::searchHelpNote());
    return picture;
}

SearchHelpWindow::SearchHelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SearchHelpWindow"));
    setWindowTitle(Texts::searchHelpTitle());
    // A fixed single border with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The window holds the whole picture: 9480 x 8685 layout units of outer
    // size would cut a few pixels of its right edge at 96 DPI.
    const QSize designed = SearchHelpPicture().size().expandedTo(LayoutRect(0, 0, 9480, 8685).size());
    // On a small or scaled screen the picture shrinks with the window.
    const double scale = ScaleToFit(designed + EstimatedFrame(), QGuiApplication::primaryScreen());
    setFixedSize(designed * scale);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("helpPicture"));
    picture->setPixmap(SearchHelpPicture());
    picture->setScaledContents(true);
    picture->setGeometry(QRect(QPoint(0, 0), SearchHelpPicture().size() * scale));
}
