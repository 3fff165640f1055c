/*
 * Records each drawing call as a CanvasCall in the order made, and tracks the font and line width
 * those calls set. Setters update that state and log the new value. Text and line calls copy the
 * state in force at that moment, so a test can check which font or width each piece was drawn in.
 * textWidth answers from the character-count model, not from a real font.
 */
#include "printing/recordingcanvas.h"

namespace {

// Builds a call with only its kind set. Every other field keeps its zero or empty default, so
// unused fields compare equal across calls.
CanvasCall Call(CanvasCall::Kind kind) {
    CanvasCall call;
    call.kind = kind;
    return call;
}

} // namespace

void RecordingCanvas::setFontFace(const QString& face) {
    font_.face = face;
    CanvasCall call = Call(CanvasCall::FontFace);
    call.text = face;
    calls_.append(call);
}

void RecordingCanvas::setFontSize(double points) {
    font_.size = points;
    CanvasCall call = Call(CanvasCall::FontSize);
    call.value = points;
    calls_.append(call);
}

void RecordingCanvas::setFontBold(bool bold) {
    font_.bold = bold;
    CanvasCall call = Call(CanvasCall::FontBold);
    // The flag goes into the shared numeric field as 0 or 1.
    call.value = bold ? 1 : 0;
    calls_.append(call);
}

void RecordingCanvas::setFontItalic(bool italic) {
    font_.italic = italic;
    CanvasCall call = Call(CanvasCall::FontItalic);
    call.value = italic ? 1 : 0;
    calls_.append(call);
}

double RecordingCanvas::textWidth(const QString& text) {
    CanvasCall call = Call(CanvasCall::TextWidth);
    call.text = text;
    call.font = font_;
    calls_.append(call);
    // With the default 0.2 mm per character and point, "abc" at 10 points gives 0.2 × 10 × 3 = 6
    // mm.
    return modelWidth(text, font_.size);
}

void RecordingCanvas::drawText(double x, double y, const QString& text) {
    CanvasCall call = Call(CanvasCall::Text);
    call.text = text;
    call.x = x;
    call.y = y;
    call.font = font_;
    calls_.append(call);
}

void RecordingCanvas::setLineWidth(int dots) {
    lineWidth_ = dots;
    CanvasCall call = Call(CanvasCall::LineWidth);
    call.lineWidth = dots;
    calls_.append(call);
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2) {
    CanvasCall call = Call(CanvasCall::Line);
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    // This is the width last set, or 1 if setLineWidth was never called.
    call.lineWidth = lineWidth_;
    calls_.append(call);
}

void RecordingCanvas::drawRectangle(double x, double y, double width, double height) {
    CanvasCall call = Call(CanvasCall::Rectangle);
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    call.lineWidth = lineWidth_;
    calls_.append(call);
}

void RecordingCanvas::fillRectangle(double x, double y, double width, double height, quint32 rgb) {
    CanvasCall call = Call(CanvasCall::Fill);
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    // A fill records no line width, so that field stays 0.
    call.rgb = rgb;
    calls_.append(call);
}

QList<CanvasCall> RecordingCanvas::callsOf(CanvasCall::Kind kind) const {
    QList<CanvasCall> out;
    for (const CanvasCall& call : calls_)
        if (call.kind == kind)
            out.append(call);
    return out;
}
