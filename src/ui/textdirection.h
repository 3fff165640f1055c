#pragma once

#include <QString>

/// Which way a text reads. Texts the program writes in Arabic are right-to-left
/// paragraphs; a stored text (drug name, company, pharmacy) reads in the
/// direction of its first strong letter; numbers and expiry months read left
/// to right. The windows themselves keep their left-to-right placement.
namespace TextDirection {

/// The direction of a stored text: that of its first strong letter (Arabic
/// or Hebrew letters read right to left, Latin ones left to right). A text
/// without a letter (a number, an expiry, signs, nothing) reads left to right.
Qt::LayoutDirection OfStoredText(const QString& text);

/// `text` laid out as a paragraph of `direction` inside a line of `context`:
/// a text of the other direction is wrapped in an embedding, so that
/// "02 دواء" keeps its number on the right on a left-to-right line. A text
/// of the context's direction comes back unchanged; trailing spaces (a
/// stored field's padding) stay outside the embedding, at the line's end.
QString Embedded(const QString& text, Qt::LayoutDirection direction,
                 Qt::LayoutDirection context = Qt::LeftToRight);

/// A stored text embedded in its own direction (OfStoredText) for a line of `context`.
QString StoredForDisplay(const QString& text, Qt::LayoutDirection context = Qt::LeftToRight);

/// `text` as an isolate of `direction` (a left-to-right or right-to-left
/// isolate closed by its pop): laid out on its own, so that neither its
/// neutral ends ("A/B:C*D?", a quote, an equals sign) nor a number's minus
/// take their place from the line around it, and it changes nothing of that
/// line either. For a text put into a table cell or into a sentence of its
/// own line. An empty text stays empty.
QString Isolated(const QString& text, Qt::LayoutDirection direction);

/// A stored text isolated in its own direction (OfStoredText).
QString IsolatedStored(const QString& text);

/// A number, a date or a sum of money isolated left to right: "-4.05"
/// keeps its minus in front in a right-to-left line.
QString IsolatedNumber(const QString& text);

} // namespace TextDirection
