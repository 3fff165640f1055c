#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

/// A CSV text as the exports write it: UTF-8 with a byte order mark (so that
/// spreadsheet programs read the Arabic texts right), one header line, fields
/// separated by commas and quoted after RFC 4180 when they hold a comma, a
/// quote or a line break, every line ended by CRLF.
QByteArray CsvDocument(const QStringList& header, const QList<QStringList>& rows);

/// One field, quoted when it has to be.
QByteArray CsvField(const QString& text);

/// A number as the exports write it: "." as the decimal point, no exponent,
/// no thousands separator, the shortest form ("12.35", "7", "0.1").
QString CsvNumberText(double value);
