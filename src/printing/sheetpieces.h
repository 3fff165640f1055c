#pragma once

#include "printing/fittedtext.h"
#include "printing/sheetcanvas.h"

#include <QString>
#include <QStringList>

/// Small pieces of drawing that the supplier sheets and the statements share.

/// The program's face, upright, bold or not, at `points`.
void SetSheetFont(SheetCanvas& canvas, double points, bool bold);

/// Where the top of a text's line goes, shrunk from `points` to the fitted
/// size, so that its baseline stays where the line of `points` has it.
double KeptBaselineTop(double top, double points, const FittedText& fitted);

/// `text` in the middle of the band from `left`, `width` wide.
void DrawCentred(SheetCanvas& canvas, double left, double width, double y, const QString& text);

/// A caption, its colon and its value (left out when empty): pieces of one
/// direction each, laid from the right in reading order, so that no printing
/// path can reorder the mixed line.
QStringList WithColon(const QString& caption, const QString& value = {});

/// The width of `pieces` laid as DrawPieces lays them: a blank between two
/// pieces, none before a colon.
double PiecesWidth(SheetCanvas& canvas, const QStringList& pieces);

/// Lays `pieces` leftward from `right`; returns the left edge of what was drawn.
double DrawPieces(SheetCanvas& canvas, double right, double y, const QStringList& pieces);
